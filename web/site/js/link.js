// The settings in the address's fragment, under the command line's option
// names:
//   #acres=50000&lairs=150&race=lid&without=kanaly,norak&research=yes
//   &preset-houses=N&preset-economic=N&non-mage-people=N
//   &ley-lines=N&universities=N&libraries=N&sweep=F:T:S&grow-to=B
//   &compare=KIND&pin=acres:60000;race:obr&pin=...
// The module reads and writes it by the command line's own rules (the
// settings/link_text.h in C++); nothing of those rules is written here.
// Reading never fails: a value that is wrong is replaced by the one the
// page uses, and each replacement comes back as a correction.

function answerOf(answer) {
  if (answer.error !== undefined) throw new Error(answer.error);
  return answer;
}

// The settings as the module takes them: one text of key=value pairs under
// the settings' keys, a list as the comma list the command line takes (left
// out when nothing is chosen). The module reads it by the command line's
// rules.
export function settingsQuery(settings) {
  const pairs = Object.entries(settings)
    .filter(([, value]) => !(Array.isArray(value) && value.length === 0))
    .map(([key, value]) => [key, Array.isArray(value) ? value.join(',') : String(value)]);
  return new URLSearchParams(pairs).toString();
}

// { settings, sweep, growTo, compare, pins, range, fragment, corrections }:
// the link's settings (keyed as the settings table keys them), its planner
// range, target and comparison's kind or null, the settings pinned, the
// range the planner shows, the fragment as the page writes it, and
// [{ key, given, used, why, message }].
export function readLink(module, fragment) {
  return answerOf(module.readLink(String(fragment)));
}

// The fragment of { settings, sweep, growTo, compare, pins }, "#" first.
export function writeLink(module, link) {
  // The pins' settings in one text, one a line.
  const pins = link.pins?.length ? link.pins.map(settingsQuery).join('\n') : null;
  return answerOf(module.writeLink(settingsQuery(link.settings), link.sweep ?? null, link.growTo ?? null,
    link.compare ?? null, pins)).fragment;
}

// The form's fields as typed ({ key: text, ... }), read as the window's
// fields read: { settings, corrections }.
export function readForm(module, typed) {
  return answerOf(module.readForm(settingsQuery(typed)));
}

// The planner's range as typed ({ from, to, step }, texts), read by the
// rule of the link's range and --sweep: { from, to, step } as numbers, or
// null where the rule refuses it.
export function readRange(module, typed) {
  const answer = module.readRange({ from: String(typed.from), to: String(typed.to), step: String(typed.step) });
  if (answer.setting === 'sweep') return null;
  return answerOf(answer);
}

// Where "what to build" looks from the player's land before the player sets
// a target.
export function defaultGrowthTarget(module, acres) {
  return answerOf(module.defaultGrowthTarget(acres)).target;
}

// A land typed into a field, as the window's fields read it: { value, why }.
export function readLandField(module, text) {
  return answerOf(module.readLandField(String(text)));
}
