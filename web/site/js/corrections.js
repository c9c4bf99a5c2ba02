// What the page says when a link carried a value it could not use: one
// Czech line per correction, naming what the link said and what is used.

export function correctionText({ key, given, used }) {
  const said = given === null || given === '' ? `„${key}“` : `„${key}=${given}“`;
  if (used === '') return `V odkazu bylo ${said} , to stránka nezná – vynecháno .`;
  return `V odkazu bylo ${said} , to nejde – použito ${used} .`;
}

export function showCorrections(element, corrections) {
  element.textContent = corrections.map(correctionText).join('\n');
  element.hidden = corrections.length === 0;
}
