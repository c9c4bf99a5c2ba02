// A comparison as the module writes it, the command line's --compare KIND
// --csv: a header of keys, then a row for each variant in the variants'
// order, the player's own first. Its first field, what a variant changes,
// is in double quotes where it holds a comma ("without=kanaly,norak"), a
// quote in it doubled; no other field holds either.

// The fields of one line.
function fields(line) {
  const cells = [];
  let i = 0;
  while (i <= line.length) {
    if (line[i] === '"') {
      let text = '';
      for (i += 1; i < line.length; i++) {
        if (line[i] === '"' && line[i + 1] === '"') { text += '"'; i++; } else if (line[i] === '"') break;
        else text += line[i];
      }
      cells.push(text);
      i += 2;  // the closing quote and the comma
    } else {
      const end = line.indexOf(',', i);
      cells.push(line.slice(i, end === -1 ? line.length : end));
      i = end === -1 ? line.length + 1 : end + 1;
    }
  }
  return cells;
}

// [{ line, variant, found, cells: { key: text } }] in the variants' order:
// every figure as the CSV writes it (a change that is none is empty).
export function comparisonRows(csv) {
  const [header, ...lines] = csv.trimEnd().split('\n');
  const keys = header.split(',');
  return lines.map((line, variant) => {
    const cells = Object.fromEntries(fields(line).map((text, i) => [keys[i], text]));
    return { line, variant, found: cells.found === 'true', cells };
  });
}
