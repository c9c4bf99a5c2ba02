import { grouped, signed, decimalComma } from './numbers.js';

// A comparison as the module writes it, the command line's --compare KIND
// --csv: a header of keys, then a row for each variant in the variants'
// order, the player's own first. Its first field, what a variant changes,
// is in double quotes where it holds a comma ("without=kanaly,norak"), a
// quote in it doubled; no other field holds either.

// The fields of one line.
function fields(line) {
  const quoted = /^"((?:[^"]|"")*)",(.*)$/.exec(line);
  return quoted ? [quoted[1].replaceAll('""', '"'), ...quoted[2].split(',')] : line.split(',');
}

// [{ line, variant, found, name, cells: { key: text } }] in the variants'
// order: every figure as the CSV writes it (a change that is none is
// empty), and what the variant changes as the module names it in Czech for
// a player (the CSV's own label is the command line's option form).
export function comparisonRows(csv, names) {
  const [header, ...lines] = csv.trimEnd().split('\n');
  const keys = header.split(',');
  return lines.map((line, variant) => {
    const cells = Object.fromEntries(fields(line).map((text, i) => [keys[i], text]));
    return { line, variant, found: cells.found === 'true', name: names[variant], cells };
  });
}

// A row's field as the page shows it: the power, or that the row has no
// mix; a change and its percent with the comma of a Czech page, or the dash
// of none; a figure of the mix in digit groups, none without a mix.
export function shownField(row, key, words) {
  const text = row.cells[key];
  if (key === 'power') return row.found ? grouped(text) : words.noMix;
  if (key === 'power_change') return text === '' ? words.noChange : signed(Number(text));
  if (key === 'power_change_percent') return text === '' ? words.noChange : decimalComma(text);
  return row.found ? grouped(text) : '';
}
