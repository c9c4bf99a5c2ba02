// Whole numbers as the window's planner writes them under a Czech locale:
// digits in groups of three, a narrow no-break space between the groups
// ("1 492 154", "+7 759"). Anything else (the ratio, a text) stays as it is.

const GROUP_SEPARATOR = '\u202f';

export function grouped(value) {
  const text = String(value);
  const whole = /^([+-]?)(\d+)$/.exec(text);
  if (!whole) return text;
  return whole[1] + whole[2].replace(/\B(?=(\d{3})+$)/g, GROUP_SEPARATOR);
}

// Every whole number within a text in digit groups: "Rozloha gubu 15 000
// akrů , Dračí Doupata 150".
export function groupedWithin(text) {
  return String(text).replace(/\d+/g, (digits) => grouped(digits));
}

// A count and what it counts as Czech says it: "1 další", "2 další",
// "5 dalších", "4 998 dalších". forms: { one, few, many } (1; 2 to 4; the
// rest).
const PLURAL = new Intl.PluralRules('cs');
export function counted(count, forms) {
  const form = PLURAL.select(count);
  return `${grouped(count)} ${form === 'one' ? forms.one : form === 'few' ? forms.few : forms.many}`;
}

// A difference with its sign, in digit groups: "+7 759", "-120", "0".
export function signed(number) {
  return grouped(number > 0 ? `+${number}` : String(number));
}

// A percent as the command line's JSON writes it ("+5.7"), with the decimal
// comma of a Czech page, as the result panel writes the ratio.
export function decimalComma(text) {
  return String(text).replace('.', ',');
}

// A duration in seconds as "2 min 5 s", "40 s".
export function duration(seconds) {
  const whole = Math.max(1, Math.round(seconds));
  const minutes = Math.floor(whole / 60);
  const rest = whole % 60;
  if (minutes === 0) return `${rest} s`;
  if (minutes >= 60) return `${Math.floor(minutes / 60)} h ${minutes % 60} min`;
  return rest === 0 ? `${minutes} min` : `${minutes} min ${rest} s`;
}
