// The plan's table (a plan's or a build plan's), scrolled virtually: only
// the rows in sight are in the page, so that a plan of every acre from
// 10,000 to 500,000 (490,001 rows) scrolls as lightly as one of ten. A
// land without a mix shows its land and says so where its power would be,
// with no figures: its row of zeros would pass for a mix.
import { element } from './dom.js';
import { grouped, signed } from './numbers.js';
import { cueSideways } from './scroll_cue.js';

const ROW_PIXELS = 22;
// Rows drawn above and below the ones in sight, so that a quick scroll does
// not show blank space before the next frame.
const SPARE_ROWS = 10;

// The ratio as the result panel writes it on a Czech page: the CSV's text
// with its one separator a comma (both are one character, so the cut to six
// characters cuts the same digits); the whole numbers in digit groups, what
// a build plan's step builds with its sign; an empty field stays empty.
function cellText(text, column) {
  if (column.decimalComma) return text.replace('.', ',');
  if (column.signed && text !== '') return signed(Number(text));
  return grouped(text);
}

// A cell of a land without a mix: the figures it still has (its land, the
// candidates evaluated), the word where its power would be, nothing else.
function noMixCellText(text, column, noMix) {
  if (column.withoutAMix) return grouped(text);
  return column.key === 'power' ? noMix : '';
}

export class PlanTable {
  // columns: [{ key, index, caption, decimalComma, signed, withoutAMix }],
  // the CSV's column and its caption; found: the CSV's column saying whether
  // a land has a mix; noMix: what a land without one says; scrollCue: the
  // line over a table wider than the screen.
  constructor(container, columns, { found, noMix, scrollCue }) {
    this.found = found;
    this.noMix = noMix;
    this.frame = element('div', { class: 'table-frame', tabindex: 0, role: 'region', 'aria-label': 'tabulka' });
    this.spacer = element('div', { class: 'table-spacer' });
    this.table = element('table');
    this.head = element('thead');
    this.setColumns(columns, found);
    this.body = element('tbody');
    this.table.append(this.head, this.body);
    this.frame.append(this.spacer, this.table);
    container.append(this.frame);
    cueSideways(this.frame, scrollCue);
    this.rowText = () => null;
    this.count = 0;
    this.frame.addEventListener('scroll', () => this.redrawSoon());
  }

  // The columns of another CSV (a plan's, or a build plan's), and its found
  // mark's.
  setColumns(columns, found) {
    this.columns = columns;
    this.found = found;
    this.head.replaceChildren(element('tr', {}, ...columns.map((column) => element('th', { text: column.caption }))));
  }

  // rowText(i) gives the CSV line of row i, or null while it is not computed.
  show(count, rowText) {
    this.count = count;
    this.rowText = rowText;
    this.spacer.style.height = `${(count + 1) * ROW_PIXELS}px`;
    this.redraw();
  }

  // Redraws at the next frame unless one is already asked for.
  redrawSoon() {
    if (this.frameAsked) return;
    this.frameAsked = true;
    requestAnimationFrame(() => { this.frameAsked = false; this.redraw(); });
  }

  visibleRange() {
    const first = Math.max(0, Math.floor(this.frame.scrollTop / ROW_PIXELS) - SPARE_ROWS);
    const inSight = Math.ceil(this.frame.clientHeight / ROW_PIXELS) + 2 * SPARE_ROWS;
    return { first, last: Math.min(this.count, first + inSight) };
  }

  // Whether row i is in sight (a block that arrives there is worth a redraw).
  shows(firstRow, rows) {
    const { first, last } = this.visibleRange();
    return firstRow < last && firstRow + rows > first;
  }

  redraw() {
    const { first, last } = this.visibleRange();
    this.table.style.top = `${first * ROW_PIXELS}px`;
    const rows = [];
    for (let i = first; i < last; i++) {
      const text = this.rowText(i);
      const cells = text === null ? null : text.split(',');
      const found = cells === null || cells[this.found] === 'true';
      const shown = (column) => {
        if (cells === null) return '…';
        return found ? cellText(cells[column.index], column) : noMixCellText(cells[column.index], column, this.noMix);
      };
      rows.push(element('tr', { class: found ? null : 'no-mix' }, ...this.columns.map((column) => element('td', { text: shown(column) }))));
    }
    this.body.replaceChildren(...rows);
  }
}
