// "Srovnání": the player's settings beside their variants of a kind (each
// other race, each facility built where missing or lost where present, the
// other research answer, or all of them), each the single run of its
// settings, which the module makes on the result's worker and names,
// changes and sorts as the command line's table does: the table, the bars
// of the power's change, and the table saved as --compare KIND --csv prints
// it. It follows the settings as the planner does: when they change it runs
// again, and until its rows come the table is dimmed and the save waits.
//
// Every row carries data-variant (its place in the variants' order, 0 the
// player's own), data-label (what it changes in the command line's option
// form, "" for the player's own; the row shows it in Czech) and
// data-csv (its line of --compare KIND --csv); its cells data-field and
// data-value, the figure as that CSV writes it.
import { element, labelled, downloadFile } from './dom.js';
import { figureName } from './vocabulary.js';
import { ComparisonBars } from './comparison_bars.js';
import { comparisonRows, shownField } from './comparison_csv.js';
import { cueSideways } from './scroll_cue.js';
import { PAGE_WORDS } from './page_words.js';

export class Comparison {
  // hooks: { settings(): the settings now, compare(settings, kind): the module's
  // answer, onKind(kind or null) }
  constructor(container, vocabulary, hooks) {
    this.vocabulary = vocabulary;
    this.words = vocabulary.comparison;
    this.hooks = hooks;
    this.section = container;
    this.kind = null;
    this.asked = 0;
    this.answer = null;
    const { words } = this;
    this.select = element('select', { name: 'compare' }, element('option', { value: '', text: words.nothing }),
      ...words.kinds.map((kind) => element('option', { value: kind.key, text: kind.caption })));
    this.save = element('button', { type: 'button', name: 'save-comparison', text: vocabulary.planner.saveTable, disabled: true });
    this.message = element('p', { class: 'comparison-message', role: 'status' });
    this.body = element('tbody');
    const headings = [words.variant, figureName(vocabulary, 'power'), words.powerChange, words.percentChange,
      ...words.figures.map((key) => figureName(vocabulary, key))];
    const frame = element('div', { class: 'compared-table', tabindex: 0, role: 'region', 'aria-label': words.table },
      element('table', {}, element('thead', {}, element('tr', {}, ...headings.map((text) => element('th', { scope: 'col', text })))), this.body));
    const output = element('div', { class: 'comparison-output' }, frame);
    cueSideways(frame, PAGE_WORDS.scrollTable);
    this.bars = new ComparisonBars(output, words);
    container.append(element('div', { class: 'row' }, labelled(words.compareCaption, this.select), this.save), this.message, output);
    container.dataset.comparison = 'idle';

    this.select.addEventListener('change', () => {
      this.kind = this.select.value || null;
      this.hooks.onKind(this.kind);
      this.follow(this.hooks.settings());
    });
    this.save.addEventListener('click', () => {
      downloadFile(new Blob([this.answer.csv], { type: 'text/csv' }), this.answer.fileName);
    });
  }

  setState(state) {
    this.section.dataset.comparison = state;
    this.save.disabled = state !== 'done';
  }

  // The kind a link asks for, or null: shown, run once the figures come.
  showKind(kind) {
    this.kind = kind;
    this.select.value = kind ?? '';
    if (!kind) this.setState('idle');
  }

  // The settings changed: the rows shown are no longer theirs.
  settingsChanged() {
    if (!this.kind) return;
    this.setState('running');
    this.message.textContent = this.vocabulary.captions.running;
  }

  // A comparison of the settings now, unless a later one replaced it.
  async follow(settings) {
    const asked = ++this.asked;
    if (!this.kind) {
      this.answer = null;
      this.message.textContent = '';
      this.setState('idle');
      return;
    }
    this.settingsChanged();
    let answer;
    try {
      answer = await this.hooks.compare(settings, this.kind);
    } catch (error) {
      if (asked === this.asked) this.fail(error.message);
      return;
    }
    if (asked !== this.asked) return;
    this.answer = answer;
    const rows = comparisonRows(answer.csv, answer.names);
    const shown = answer.order.map((variant) => rows[variant]);
    this.body.replaceChildren(...shown.map((row) => this.rowOf(row)));
    this.bars.show(shown);
    this.message.textContent = '';
    this.setState('done');
  }

  fail(message) {
    if (!this.kind) return;
    this.answer = null;
    this.message.textContent = message;
    this.setState('error');
  }

  // A row without a mix says so where its power would be and shows no
  // figures (its data-value keeps the zeros of the CSV): zeros would pass
  // for a mix.
  rowOf(row) {
    const { words } = this;
    const { cells, found } = row;
    const own = row.variant === 0;
    const cell = (key) => element('td', { 'data-field': key, 'data-value': cells[key], text: shownField(row, key, words) });
    const label = own
      ? element('th', { scope: 'row' }, element('span', { class: 'own-mark', text: `${words.ownMark} ` }), words.own)
      : element('th', { scope: 'row', text: row.name });
    return element('tr', {
      'data-variant': row.variant, 'data-label': cells.variant, 'data-csv': row.line,
      class: [own ? 'own' : '', found ? '' : 'no-mix'].join(' ').trim() || null,
    }, label, ...['power', 'power_change', 'power_change_percent', ...words.figures].map(cell));
  }
}
