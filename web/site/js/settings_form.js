// The window's settings as a form, made by going over the settings table of
// the module's vocabulary: a field for a whole number, a group of radio
// buttons for one of a list, boxes for a list (ticked for a facility the
// gub has, as the window's boxes are, in a group of their own whose caption
// says so), a choice for yes or no, and a box for a switch with its counts
// beside it. Each control is named with its setting's key and labelled with
// its Czech caption, which is its accessible name. The
// form reports what is typed as it stands, and which number field is being
// typed; the module reads it as the window's fields read (a text that is no
// number counts as the lower limit, a number out of range as the nearest
// limit), and the value used is written back when the field is left.
//
// The window writes the land and the lairs as one sentence, "Rozloha gubu :
// [50000] akrů . Z toho je Dračích Doupat : [150]": a caption that begins in
// lower case ends the sentence of the field before it. Its first words
// ("akrů .") stand beside that field for the eye, so that a narrow screen
// never breaks them off onto a line of their own; for a screen reader the
// caption stays whole, the name of its own field.
import { element, labelled } from './dom.js';
import { PAGE_WORDS } from './page_words.js';

export class SettingsForm {
  // onChange(typed, typing) returns the settings as the module read them,
  // or null when it holds them back while the number field `typing` (the
  // key of the field typed in, or null) is typed. places: { switch's key:
  // element } for a switch whose box and counts stand elsewhere on the page
  // (the gub's own buildings, in the planner's "what to build").
  constructor(container, vocabulary, onChange, places = {}) {
    this.rows = vocabulary.settings;
    this.onChange = onChange;
    this.controls = new Map();
    const switches = new Set(this.rows.map((row) => row.switch).filter(Boolean));
    let numbers = null;  // the row of whole numbers being filled
    const parts = [];
    for (const row of this.rows) {
      if (row.switch) continue;  // a count stands with its switch
      if (row.kind === 'whole-number') {
        if (!numbers) parts.push(numbers = element('div', { class: 'row' }));
        numbers.append(this.numberLabel(row, numbers.lastElementChild));
        continue;
      }
      numbers = null;
      if (row.kind === 'one-of') {
        parts.push(element('fieldset', {}, element('legend', { text: row.caption }),
          element('div', { class: 'race-grid' }, ...this.radios(row))));
      } else if (row.kind === 'list-of') {
        parts.push(element('fieldset', {}, element('legend', { text: PAGE_WORDS.facilities }),
          element('div', { class: 'row' }, ...this.boxes(row))));
      } else if (switches.has(row.key)) {
        const counts = this.rows.filter((count) => count.switch === row.key);
        const part = element('fieldset', {}, element('legend', {}, labelled(row.caption, this.switchBox(row))),
          element('div', { class: 'row' }, ...counts.map((count) => labelled(count.caption, this.numberField(count)))));
        if (places[row.key]) places[row.key].append(part);
        else parts.push(part);
      } else {
        parts.push(element('div', { class: 'row' }, labelled(row.caption, this.choice(row))));
      }
    }
    this.copyLink = element('button', { type: 'button', id: 'copy-link', text: vocabulary.captions.copyLink });
    this.copyStatus = element('span', { id: 'copy-status', role: 'status' });
    container.append(...parts, element('div', { class: 'row' }, this.copyLink, this.copyStatus));

    for (const place of [container, ...Object.values(places)]) {
      place.addEventListener('input', (event) => this.changed(event.target, false));
      place.addEventListener('change', (event) => this.changed(event.target, true));
    }
  }

  // A number field with its caption; one that ends the sentence of the
  // label before (`before`) gives it its first words.
  numberLabel(row, before) {
    const ends = /^(\p{Ll}[^.]* \.) (.+)$/u.exec(row.caption);
    if (!before || !ends) return labelled(row.caption, this.numberField(row));
    before.append(element('span', { class: 'caption-end', 'aria-hidden': 'true', text: ends[1] }));
    return element('label', {}, element('span', { class: 'visually-hidden', text: `${ends[1]} ` }), ends[2], this.numberField(row));
  }

  numberField(row) {
    const input = element('input', { type: 'text', name: row.key, inputmode: 'numeric', autocomplete: 'off' });
    this.controls.set(row.key, { row, read: () => input.value, show: (value) => { input.value = String(value); }, input });
    return input;
  }

  radios(row) {
    const radios = row.choices.map((choice) => element('input', { type: 'radio', name: row.key, value: choice.key }));
    this.controls.set(row.key, {
      row,
      read: () => radios.find((radio) => radio.checked)?.value ?? row.default,
      show: (value) => { for (const radio of radios) radio.checked = radio.value === value; },
    });
    return row.choices.map((choice, i) => labelled(choice.caption, radios[i]));
  }

  // Ticked for a choice not in the list.
  boxes(row) {
    const boxes = row.choices.map((choice) => element('input', { type: 'checkbox', name: row.key, value: choice.key }));
    this.controls.set(row.key, {
      row,
      read: () => boxes.filter((box) => !box.checked).map((box) => box.value),
      show: (value) => { for (const box of boxes) box.checked = !value.includes(box.value); },
    });
    return row.choices.map((choice, i) => labelled(choice.caption, boxes[i]));
  }

  choice(row) {
    const select = element('select', { name: row.key },
      ...row.choices.map((choice) => element('option', { value: choice.key, text: choice.caption })));
    this.controls.set(row.key, { row, read: () => select.value, show: (value) => { select.value = value; } });
    return select;
  }

  // A yes/no that switches its counts on: a box, ticked for yes.
  switchBox(row) {
    const box = element('input', { type: 'checkbox', name: row.key });
    const [no, yes] = row.choices.map((choice) => choice.key);
    this.controls.set(row.key, { row, read: () => (box.checked ? yes : no), show: (value) => { box.checked = value === yes; }, box });
    return box;
  }

  // What the player typed and ticked, keyed by the settings' keys.
  typed() {
    return Object.fromEntries([...this.controls].map(([key, control]) => [key, control.read()]));
  }

  // A field typed in (left: false) or left, a box ticked, a choice made.
  changed(target, left) {
    const control = this.controls.get(target.name);
    const typing = !left && control?.input === target ? target.name : null;
    const settings = this.onChange(this.typed(), typing);
    if (settings === null) return;  // held until the number is one or the field is left
    this.copyStatus.textContent = '';  // it told of the link before this change
    this.updateEnabled();
    // A field left shows the value in use; a count its switch's rules left
    // out (the box ticked, the switch read as off) keeps what was typed,
    // which the refusal quotes.
    const leftOut = control?.row.switch && settings[control.row.switch] !== this.controls.get(control.row.switch).read();
    if (left && control?.input === target && !leftOut) control.show(settings[target.name]);
  }

  updateEnabled() {
    for (const { row, input } of this.controls.values()) {
      if (row.switch) input.disabled = !this.controls.get(row.switch).box.checked;
    }
  }

  show(settings) {
    for (const [key, control] of this.controls) control.show(settings[key]);
    this.updateEnabled();
  }
}
