// What the page says when a link carried a value it could not use: one
// Czech line per correction (from the module: { key, given, used, why }),
// naming what the link said and what is used instead.

export function correctionText({ key, given, used, why }) {
  if (why === 'given-twice') return `V odkazu bylo „${key}“ dvakrát , to nejde – použito ${used} .`;
  const said = `„${key}=${given}“`;
  if (why === 'unknown-key') return `V odkazu bylo ${said} , to stránka nezná – vynecháno .`;
  if (used === '') return `V odkazu bylo ${said} , to nejde – vynecháno .`;
  return `V odkazu bylo ${said} , to nejde – použito ${used} .`;
}

export function showCorrections(element, corrections) {
  element.textContent = corrections.map(correctionText).join('\n');
  element.hidden = corrections.length === 0;
}
