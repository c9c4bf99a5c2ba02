// The module on the page's own thread: only for the quick questions (the
// vocabulary, the link, the form, the planner's range). Runs happen in
// workers.
import createQuorvelModule from '../quorvel-magic.js';

export async function loadVocabulary() {
  const module = await createQuorvelModule();
  return { vocabulary: module.vocabulary(), module };
}

// A figure of a run's result by its key: { key, name, caption, text }.
export function figureOf(vocabulary, key) {
  return vocabulary.figures.find((figure) => figure.key === key);
}

// A figure's Czech name by its key (ley_lines -> Siločáry).
export function figureName(vocabulary, key) {
  return figureOf(vocabulary, key).name;
}

export function figureCaption(vocabulary, key) {
  return figureOf(vocabulary, key).caption;
}
