// The settings in the address's fragment, under the command line's option
// names (from the module's vocabulary):
//   #acres=50000&lairs=150&race=lid&without=kanaly,norak&research=yes
//   &preset-houses=N&preset-economic=N&non-mage-people=N&sweep=F:T:S&grow-to=B
// Reading never fails: a value that is wrong is replaced by the one the page
// uses, and each replacement is reported so that the page can say so.

// The command line's rule for a number: decimal digits with an optional sign.
const WHOLE_NUMBER = /^[+-]?\d+$/;

export function defaultSettings(vocabulary) {
  const limits = vocabulary.limits;
  return {
    acres: limits.defaultLand,
    lairs: limits.defaultLairs,
    race: vocabulary.races[0].key,
    without: [],
    research: vocabulary.link.researchNo,
    usePresets: false,
    presetHouses: 0,
    presetEconomic: 0,
    useNonMagePeople: false,
    nonMagePeople: 0,
    sweep: null,
    growTo: null,
  };
}

// A whole number within [min, max]: a number out of range goes to the
// nearest limit, text that is no number to `fallback`.
export function wholeNumberIn(text, min, max, fallback) {
  const trimmed = String(text).trim();
  if (!WHOLE_NUMBER.test(trimmed)) return { value: fallback, corrected: true };
  const number = Number(trimmed);
  const value = Math.min(max, Math.max(min, number));
  return { value, corrected: value !== number || String(value) !== trimmed };
}

// The planner's range as the window's planner checks it (the module's rule):
// null when the range is sound.
function sweepOf(text, module) {
  const parts = String(text).split(':');
  if (parts.length !== 3 || !parts.every((part) => WHOLE_NUMBER.test(part))) return null;
  const [from, to, step] = parts.map(Number);
  return module.landRangeFault(from, to, step) === 0 ? { from, to, step } : null;
}

// Reads a fragment ("#a=b&c=d" or "a=b&c=d"). Returns the settings and the
// corrections made: [{ key, given, used }], key being the link's key.
export function readFragment(fragment, vocabulary, module) {
  const keys = vocabulary.link;
  const limits = vocabulary.limits;
  const settings = defaultSettings(vocabulary);
  const corrections = [];
  const params = new URLSearchParams(String(fragment).replace(/^#/, ''));
  const correct = (key, given, used) => corrections.push({ key, given, used: String(used) });
  const number = (key, min, max, fallback) => {
    const given = params.get(key);
    const { value, corrected } = wholeNumberIn(given, min, max, fallback);
    if (corrected) correct(key, given, value);
    return value;
  };
  // The answers of research are values, not keys.
  const known = new Set(Object.entries(keys).filter(([role]) => role !== 'researchYes' && role !== 'researchNo').map(([, key]) => key));
  for (const key of params.keys()) {
    if (!known.has(key)) correct(key, params.get(key), '');
  }
  if (params.has(keys.acres)) settings.acres = number(keys.acres, limits.smallestLand, limits.largestLand, limits.defaultLand);
  if (params.has(keys.lairs)) settings.lairs = number(keys.lairs, 0, limits.mostLairs, limits.defaultLairs);
  if (params.has(keys.race)) {
    const given = params.get(keys.race);
    // As the command line: the ASCII key or the Czech caption.
    const race = vocabulary.races.find((r) => r.key === given || r.caption === given);
    if (race) settings.race = race.key;
    else correct(keys.race, given, settings.race);
  }
  if (params.has(keys.without)) {
    const given = params.get(keys.without);
    const names = given.split(',');
    const facilities = vocabulary.facilities.map((f) => f.key).filter((key) => names.includes(key));
    settings.without = facilities;
    if (names.some((name) => !facilities.includes(name))) correct(keys.without, given, facilities.join(','));
  }
  if (params.has(keys.research)) {
    const given = params.get(keys.research);
    if (given === keys.researchYes || given === keys.researchNo) settings.research = given;
    else correct(keys.research, given, settings.research);
  }
  // As the command line: either preset count given presets both, the other
  // at 0.
  if (params.has(keys.presetHouses) || params.has(keys.presetEconomic)) {
    settings.usePresets = true;
    if (params.has(keys.presetHouses)) settings.presetHouses = number(keys.presetHouses, 0, limits.mostCount, 0);
    if (params.has(keys.presetEconomic)) settings.presetEconomic = number(keys.presetEconomic, 0, limits.mostCount, 0);
  }
  if (params.has(keys.nonMagePeople)) {
    settings.useNonMagePeople = true;
    settings.nonMagePeople = number(keys.nonMagePeople, 0, limits.mostCount, 0);
  }
  if (params.has(keys.sweep)) {
    const given = params.get(keys.sweep);
    settings.sweep = sweepOf(given, module) ?? defaultSweep(settings.acres, vocabulary, module);
    if (formatSweep(settings.sweep) !== given) correct(keys.sweep, given, formatSweep(settings.sweep));
  }
  if (params.has(keys.growTo)) {
    settings.growTo = number(keys.growTo, limits.smallestLand, limits.largestLand, module.defaultGrowthTarget(settings.acres));
  }
  return { settings, corrections };
}

// The planner's range before the player sets one: as the window's planner
// opens, from the player's land to where a growing player usually looks.
export function defaultSweep(acres, vocabulary, module) {
  return { from: acres, to: module.defaultGrowthTarget(acres), step: vocabulary.limits.defaultStep };
}

export function formatSweep(sweep) {
  return `${sweep.from}:${sweep.to}:${sweep.step}`;
}

// The fragment of the settings, keys in a fixed order, a key left out where
// the command line would take its default the same way.
export function writeFragment(settings, vocabulary) {
  const keys = vocabulary.link;
  const parts = [
    [keys.acres, settings.acres],
    [keys.lairs, settings.lairs],
    [keys.race, settings.race],
  ];
  if (settings.without.length > 0) parts.push([keys.without, settings.without.join(',')]);
  parts.push([keys.research, settings.research]);
  if (settings.usePresets) {
    parts.push([keys.presetHouses, settings.presetHouses]);
    parts.push([keys.presetEconomic, settings.presetEconomic]);
  }
  if (settings.useNonMagePeople) parts.push([keys.nonMagePeople, settings.nonMagePeople]);
  if (settings.sweep) parts.push([keys.sweep, formatSweep(settings.sweep)]);
  if (settings.growTo !== null) parts.push([keys.growTo, settings.growTo]);
  // Commas and colons stay readable; nothing else in these values needs escaping.
  return '#' + parts.map(([key, value]) => `${key}=${encodeURIComponent(String(value)).replace(/%2C/g, ',').replace(/%3A/g, ':')}`).join('&');
}

// What the module takes for a run.
export function moduleSettings(settings) {
  return {
    acres: settings.acres,
    lairs: settings.lairs,
    race: settings.race,
    without: settings.without.join(','),
    research: settings.research,
    usePresets: settings.usePresets,
    presetHouses: settings.presetHouses,
    presetEconomic: settings.presetEconomic,
    useNonMagePeople: settings.useNonMagePeople,
    nonMagePeople: settings.nonMagePeople,
  };
}
