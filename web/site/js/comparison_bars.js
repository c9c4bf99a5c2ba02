// The bars of a comparison: the power's change of every row against the
// player's own, in the table's order, drawn from a middle line (a loss to
// the left, a gain to the right) and said in words beside each bar (the
// percent, or that the row has no mix), so that no bar is told by its
// colour alone.
import { element } from './dom.js';
import { decimalComma } from './numbers.js';

export class ComparisonBars {
  constructor(container, words) {
    this.words = words;
    this.list = element('ul');
    container.append(element('figure', { class: 'comparison-bars' },
      element('figcaption', { text: words.powerChange }), this.list));
  }

  // rows: comparison_csv.js's rows, in the table's order.
  show(rows) {
    const change = (row) => Math.abs(Number(row.cells.power_change));
    const largest = Math.max(1, ...rows.map(change));
    this.list.replaceChildren(...rows.map((row) => this.bar(row, change(row) / largest)));
  }

  bar(row, share) {
    const { words } = this;
    const own = row.variant === 0;
    const change = Number(row.cells.power_change);
    const half = (side, shown) => element('span', { class: `bar-half ${side}` },
      element('span', { class: 'bar', style: `width: ${shown ? 100 * share : 0}%` }));
    const percent = row.cells.power_change_percent;
    let said = words.noMix;
    if (row.found) said = percent === '' ? words.noChange : `${decimalComma(percent)} %`;
    return element('li', { 'data-variant': row.variant, class: own ? 'own' : null },
      element('span', { class: 'bar-label', text: own ? `${words.ownMark} ${words.own}` : row.name }),
      element('span', { class: 'bar-track', 'aria-hidden': 'true' }, half('loss', change < 0), half('gain', change > 0)),
      element('span', { class: 'bar-value', 'data-field': 'power_change_percent', 'data-value': percent, text: said }));
  }
}
