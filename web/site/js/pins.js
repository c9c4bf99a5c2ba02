// Settings pinned beside the current ones: "Připnout" keeps the settings
// now (up to the module's most, four) as a column beside the current
// settings' column, each the single run of its settings, which the module
// makes on the result's worker with its change of power against the
// current settings and the figures that differ from theirs. A figure that
// differs is marked with a sign and said in words, not by colour alone. The
// pins travel in the link (pin=option:value;...), so that a friend who
// opens it sees the same columns beside the friend's own settings.
//
// A column's heading carries data-pin (0 the current settings, then 1...)
// and data-csv (its row of the module's comparison CSV: the single run's
// figures, its change and what it changes); its cells data-pin, data-field,
// data-value (the figure as that CSV writes it) and, where the figure shown
// is not the current one, data-differs.
import { element } from './dom.js';
import { figureName } from './vocabulary.js';
import { comparisonRows, shownField } from './comparison_csv.js';
import { settingsQuery } from './link.js';
import { cueSideways } from './scroll_cue.js';
import { PAGE_WORDS } from './page_words.js';

export class Pins {
  // hooks: { settings(): the settings now, pinned(settings, pins): the
  // module's answer, onPins(pins) }
  constructor(container, vocabulary, hooks) {
    this.vocabulary = vocabulary;
    this.words = vocabulary.comparison;
    this.hooks = hooks;
    this.section = container;
    this.pins = [];
    this.asked = 0;
    this.columns = [];
    const { words } = this;
    this.pinButton = element('button', { type: 'button', name: 'pin', text: words.pin });
    this.status = element('span', { class: 'pin-status', role: 'status' });
    this.head = element('thead');
    this.body = element('tbody');
    const frame = element('div', { class: 'compared-table pins-frame', tabindex: 0, role: 'region', 'aria-label': words.pinsTable },
      element('table', {}, this.head, this.body));
    container.append(element('h3', { text: words.pinsTitle }),
      element('div', { class: 'row' }, this.pinButton, this.status), frame);
    cueSideways(frame, PAGE_WORDS.scrollTable);
    container.dataset.pins = 'idle';
    this.pinButton.addEventListener('click', () => this.pinNow());
  }

  setState(state) {
    this.section.dataset.pins = state;
  }

  // The pins a link holds.
  show(pins) {
    this.pins = [...pins];
    this.status.textContent = '';
    if (this.pins.length === 0) this.setState('idle');
  }

  settingsChanged() {
    this.status.textContent = '';
    if (this.pins.length > 0) this.setState('running');
  }

  // Keeps the settings now beside them, unless there is no room or they are
  // pinned already.
  pinNow() {
    const { words } = this;
    if (this.pins.length >= words.mostPins) {
      this.status.textContent = words.pinsFull;
      return;
    }
    // Settings pinned already: the same (a second press of the button
    // before its column came, too), or any that the module found to change
    // nothing, whose label is empty.
    const now = this.hooks.settings();
    const same = this.pins.some((pin) => settingsQuery(pin) === settingsQuery(now));
    if (same || (this.section.dataset.pins === 'done' && this.columns.slice(1).some((pin) => pin.cells.variant === ''))) {
      this.status.textContent = words.alreadyPinned;
      return;
    }
    this.pins.push(now);
    this.changed();
  }

  unpin(index) {
    this.pins.splice(index, 1);
    this.changed();
  }

  changed() {
    this.status.textContent = '';
    this.hooks.onPins([...this.pins]);
    this.follow(this.hooks.settings());
  }

  // The pins beside the settings now, unless a later question replaced it.
  async follow(settings) {
    const asked = ++this.asked;
    if (this.pins.length === 0) {
      this.setState('idle');
      return;
    }
    this.setState('running');
    let answer;
    try {
      answer = await this.hooks.pinned(settings, this.pins);
    } catch (error) {
      if (asked === this.asked) this.fail(error.message);
      return;
    }
    if (asked !== this.asked) return;
    this.draw(answer);
    this.setState('done');
  }

  fail(message) {
    if (this.pins.length === 0) return;
    this.status.textContent = message;
    this.setState('error');
  }

  draw(answer) {
    const { words } = this;
    const columns = comparisonRows(answer.csv, answer.names);
    this.columns = columns;
    const own = columns[0];
    const heading = (row, i) => {
      const attributes = { scope: 'col', 'data-pin': i, 'data-csv': row.line };
      if (i === 0) return element('th', { ...attributes, text: words.own });
      const name = `${words.pinColumn} ${i}`;
      const unpin = element('button', { type: 'button', name: 'unpin', 'aria-label': `${words.unpin} : ${name}`, text: words.unpin });
      unpin.addEventListener('click', () => this.unpin(i - 1));
      return element('th', attributes, element('span', { text: name }), unpin);
    };
    this.head.replaceChildren(element('tr', {}, element('td'), ...columns.map(heading)));
    const line = (caption, key) => element('tr', {}, element('th', { scope: 'row', text: caption }),
      ...columns.map((row, i) => this.cell(row, i, key, key === 'variant' ? changes(row) : shownField(row, key, words), own)));
    const changes = (row) => (row.cells.variant === '' ? words.own : row.name);
    this.body.replaceChildren(
      line(words.pinChanges, 'variant'),
      line(figureName(this.vocabulary, 'power'), 'power'),
      line(words.powerChange, 'power_change'),
      line(words.percentChange, 'power_change_percent'),
      ...words.figures.map((key) => line(figureName(this.vocabulary, key), key)));
  }

  // A pin's figure that is not the current settings' is marked: the sign
  // for the eye, the words for a screen reader. What a pin changes and its
  // change of power are no figures of a run, and an empty cell (the mix of a
  // pin without one) has nothing to mark.
  cell(row, i, key, text, own) {
    const figure = !['variant', 'power_change', 'power_change_percent'].includes(key);
    const value = row.cells[key];
    const differs = i > 0 && figure && text !== '' && value !== own.cells[key];
    const cell = element('td', { 'data-pin': i, 'data-field': key, 'data-value': value, 'data-differs': differs ? 'true' : null });
    if (!differs) {
      cell.textContent = text;
      return cell;
    }
    cell.append(element('span', { class: 'differs-mark', 'aria-hidden': 'true', text: `${this.words.differsMark} ` }),
      element('b', { text }), element('span', { class: 'visually-hidden', text: ` ( ${this.words.differs} )` }));
    return cell;
  }
}
