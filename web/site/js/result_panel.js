// The result panel: the window's sentences and captions around the figures.
// Every figure's element carries data-field (the command line's JSON key)
// and data-value (the value exactly as that JSON gives it); the text is what
// the window shows: the ratio with a decimal comma, and under the hidden
// research answer its altered ley lines and labs.
import { element } from './dom.js';
import { figureCaption } from './vocabulary.js';

// The figures the panel does not caption: shown small under it, with their
// names, for scripts and for the curious.
const DETAIL_KEYS = ['acres', 'level', 'evaluations'];

function figure(tag, key, value, text = value) {
  return element(tag, { 'data-field': key, 'data-value': String(value), text: String(text) });
}

export function renderResult(panel, answer, vocabulary) {
  const { captions } = vocabulary;
  const shown = { ...answer, ley_lines: answer.panel.ley_lines, labs: answer.panel.labs };
  const list = element('dl');
  for (const key of vocabulary.panel) {
    list.append(element('dt', { text: figureCaption(vocabulary, key) }), figure('dd', key, answer[key], shown[key]));
  }
  const details = element('p', { class: 'details' });
  for (const key of DETAIL_KEYS) {
    details.append(element('span', {}, `${figureCaption(vocabulary, key)} `, figure('b', key, answer[key])));
  }
  details.append(element('span', { hidden: true, 'data-field': 'found', 'data-value': String(answer.found) }));
  panel.replaceChildren(
    element('p', {}, captions.headingBeforeLand, figure('span', 'thousands', answer.thousands), captions.headingAfterLand),
    list,
    element('p', {}, captions.beforePower, figure('span', 'power', answer.power), captions.sentenceEnd),
    element('p', {}, captions.beforeRatio, captions.ratioPrefix, figure('span', 'ratio', answer.ratio, answer.panel.ratio), captions.sentenceEnd),
    details);
  panel.querySelectorAll('[data-field]').forEach((node) => {
    if (node.tagName !== 'DD') node.classList.add('figure');
  });
}
