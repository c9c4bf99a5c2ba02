// The result panel: the window's sentences and captions around the figures.
// Every figure's element carries data-field (the command line's JSON key)
// and data-value (the value exactly as that JSON gives it); the text is what
// the window shows, its whole numbers in digit groups as the window's
// planner writes them under a Czech locale: the ratio with a decimal comma,
// and under the hidden research answer its altered ley lines and labs. A run
// without a mix says so in Czech instead of a panel of zeros, which would
// pass for one; its figures stay in the contract, out of sight.
import { element } from './dom.js';
import { figureCaption } from './vocabulary.js';
import { grouped } from './numbers.js';
import { PAGE_WORDS } from './page_words.js';

function figure(tag, key, value, text = grouped(value)) {
  return element(tag, { 'data-field': key, 'data-value': String(value), text: String(text) });
}

export function renderResult(panel, answer, vocabulary) {
  const { captions } = vocabulary;
  // The figures as the panel shows them where it differs from the JSON.
  const shown = { ...answer, ...answer.panel };
  const list = element('dl');
  for (const key of vocabulary.panel) {
    list.append(element('dt', { text: figureCaption(vocabulary, key) }), figure('dd', key, answer[key], grouped(shown[key])));
  }
  const details = element('p', { class: 'details' });
  // The figures the panel does not caption: shown small under it, with
  // their names, for scripts and for the curious.
  for (const key of vocabulary.details) {
    details.append(element('span', {}, `${figureCaption(vocabulary, key)} `, figure('b', key, answer[key])));
  }
  details.append(element('span', { hidden: true, 'data-field': 'found', 'data-value': String(answer.found) }));
  const figures = [
    element('p', {}, captions.headingBeforeLand, figure('span', 'thousands', answer.thousands), captions.headingAfterLand),
    list,
    element('p', {}, captions.powerSentenceStart, captions.beforePower, figure('span', 'power', answer.power), captions.sentenceEnd),
    element('p', {}, captions.beforeRatio, captions.ratioPrefix, figure('span', 'ratio', answer.ratio, shown.ratio), captions.sentenceEnd),
  ];
  if (answer.found) {
    panel.replaceChildren(...figures, details);
  } else {
    panel.replaceChildren(element('p', { class: 'no-result', text: captions.noResult }),
      element('div', { hidden: true }, ...figures), details);
  }
  panel.querySelectorAll('[data-field]').forEach((node) => {
    if (node.tagName !== 'DD') node.classList.add('figure');
  });
}

// The line that keeps the power in sight on a phone while the player edits.
export function summaryText(answer, vocabulary) {
  if (!answer.found) return PAGE_WORDS.noResultSummary;
  return `${vocabulary.captions.magesPower} : ${grouped(answer.power)}`;
}
