// The plan's table, scrolled virtually: only the rows in sight are in the
// page, so that a plan of every acre from 10,000 to 500,000 (490,001 rows)
// scrolls as lightly as one of ten.
import { element } from './dom.js';
import { grouped } from './numbers.js';

const ROW_PIXELS = 22;
// Rows drawn above and below the ones in sight, so that a quick scroll does
// not show blank space before the next frame.
const SPARE_ROWS = 10;

// The ratio as the result panel writes it on a Czech page: the CSV's text
// with its one separator a comma (both are one character, so the cut to six
// characters cuts the same digits); the whole numbers in digit groups.
function cellText(text, column) {
  return column.decimalComma ? text.replace('.', ',') : grouped(text);
}

export class PlanTable {
  constructor(container, columns) {
    this.columns = columns;  // [{ index, caption, decimalComma }]: the CSV's column and its caption
    this.frame = element('div', { class: 'table-frame', tabindex: 0, role: 'region', 'aria-label': 'tabulka' });
    this.spacer = element('div', { class: 'table-spacer' });
    this.table = element('table');
    this.head = element('thead', {}, element('tr', {}, ...columns.map((column) => element('th', { text: column.caption }))));
    this.body = element('tbody');
    this.table.append(this.head, this.body);
    this.frame.append(this.spacer, this.table);
    container.append(this.frame);
    this.rowText = () => null;
    this.count = 0;
    this.frame.addEventListener('scroll', () => this.redrawSoon());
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
      rows.push(element('tr', {}, ...this.columns.map((column) => element('td', { text: cells ? cellText(cells[column.index], column) : '…' }))));
    }
    this.body.replaceChildren(...rows);
  }
}
