// What the page says when a link or a field carried a value it could not
// use: one Czech line per correction (from the module: { key, given, used,
// why }), naming what was given and what is used instead, a number used in
// digit groups as the page writes its figures; a few lines at most, then
// how many more, and a long value cut short.
import { PAGE_WORDS } from './page_words.js';
import { grouped } from './numbers.js';

const MOST_LINES = 3;
const MOST_GIVEN = 40;

function short(text) {
  const chars = [...text];
  return chars.length > MOST_GIVEN ? `${chars.slice(0, MOST_GIVEN).join('')}…` : text;
}

// What is used, as the page writes it: a whole number in digit groups, any
// other value (a range, a race's key, a pin's options) as the link has it.
const usedText = (used) => grouped(used);

export function correctionText({ key, given, used, why }) {
  if (why === 'given-twice') return `V odkazu bylo „${key}“ dvakrát , to nejde – použito ${usedText(used)} .`;
  const said = `„${short(`${key}=${given}`)}“`;
  if (why === 'unknown-key') return `V odkazu bylo ${said} , to stránka nezná – vynecháno .`;
  if (used === '') return `V odkazu bylo ${said} , to nejde – vynecháno .`;
  return `V odkazu bylo ${said} , to nejde – použito ${usedText(used)} .`;
}

// A value typed into the form, by the setting's Czech name.
export function fieldCorrectionText({ given, used }, name) {
  return `V poli „${name}“ bylo „${short(given)}“ , to nejde – použito ${usedText(used)} .`;
}

// lineOf(correction) gives its line.
export function showCorrections(element, corrections, lineOf = correctionText) {
  const lines = corrections.slice(0, MOST_LINES).map(lineOf);
  if (corrections.length > MOST_LINES) lines.push(PAGE_WORDS.moreCorrections(corrections.length - MOST_LINES));
  element.textContent = lines.join('\n');
  element.hidden = corrections.length === 0;
}
