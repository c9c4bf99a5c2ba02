// The settings in the address's fragment, under the command line's option
// names:
//   #acres=50000&lairs=150&race=lid&without=kanaly,norak&research=yes
//   &preset-houses=N&preset-economic=N&non-mage-people=N&sweep=F:T:S&grow-to=B
// The module reads and writes it by the command line's own rules (the
// vocabulary's link_text in C++); nothing of those rules is written here.
// Reading never fails: a value that is wrong is replaced by the one the
// page uses, and each replacement comes back as a correction.

function answerOf(text) {
  const answer = JSON.parse(text);
  if (answer.error !== undefined) throw new Error(answer.error);
  return answer;
}

// { settings, sweep, growTo, range, fragment, corrections }: the link's
// settings (keyed as the settings table keys them), its planner range and
// target or null, the range the planner shows, the fragment as the page
// writes it, and [{ key, given, used, why, message }].
export function readLink(module, fragment) {
  return answerOf(module.readLink(String(fragment)));
}

// The fragment of { settings, sweep, growTo }, "#" first.
export function writeLink(module, link) {
  return answerOf(module.writeLink(JSON.stringify(link))).fragment;
}

// The form's fields as typed ({ key: text, ... }), read as the window's
// fields read: { settings, corrections }.
export function readForm(module, typed) {
  return answerOf(module.readForm(JSON.stringify(typed)));
}

// A land typed into a field, as the window's fields read it: { value, why }.
export function readLandField(module, text) {
  return answerOf(module.readLandField(String(text)));
}
