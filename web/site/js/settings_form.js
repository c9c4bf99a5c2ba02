// The window's settings as a form: land and dragon lairs, the races and the
// facilities, research, preset buildings, non-mage people. Each control is
// named with the link's key of its setting. While the player types, the form
// reads what it can (as the window's spin edits do: a text that is no number
// counts as the lower limit, a number out of range as the nearest limit) and
// writes the value used back when the field is left.
import { element, labelled } from './dom.js';
import { wholeNumberIn } from './link.js';

export class SettingsForm {
  constructor(container, vocabulary, onChange) {
    this.vocabulary = vocabulary;
    this.onChange = onChange;
    const { captions, link, limits } = vocabulary;
    const numberField = (key, min, max) => {
      const input = element('input', { type: 'text', name: key, inputmode: 'numeric', autocomplete: 'off', 'aria-label': key });
      input.dataset.min = min;
      input.dataset.max = max;
      return input;
    };
    this.acres = numberField(link.acres, limits.smallestLand, limits.largestLand);
    this.lairs = numberField(link.lairs, 0, limits.mostLairs);
    this.presetHouses = numberField(link.presetHouses, 0, limits.mostCount);
    this.presetEconomic = numberField(link.presetEconomic, 0, limits.mostCount);
    this.nonMagePeople = numberField(link.nonMagePeople, 0, limits.mostCount);
    this.usePresets = element('input', { type: 'checkbox', name: 'use-presets' });
    this.useNonMagePeople = element('input', { type: 'checkbox', name: 'use-non-mage-people' });
    this.research = element('select', { name: link.research },
      element('option', { value: link.researchNo, text: captions.researchNo }),
      element('option', { value: link.researchYes, text: captions.researchYes }));
    this.races = vocabulary.races.map((race) => element('input', { type: 'radio', name: link.race, value: race.key }));
    // Ticked as the window's boxes are: a facility the gub has.
    this.facilities = vocabulary.facilities.map((facility) => element('input', { type: 'checkbox', name: link.without, value: facility.key }));
    this.copyLink = element('button', { type: 'button', id: 'copy-link', text: captions.copyLink });

    container.append(
      element('div', { class: 'row' }, labelled(captions.land, this.acres), labelled(captions.lairs, this.lairs)),
      element('fieldset', {}, element('legend', { text: captions.race }),
        element('div', { class: 'race-grid' }, ...vocabulary.races.map((race, i) => labelled(race.caption, this.races[i]))),
        element('div', { class: 'row' }, ...vocabulary.facilities.map((facility, i) => labelled(facility.caption, this.facilities[i])))),
      element('div', { class: 'row' }, labelled(captions.research, this.research)),
      element('fieldset', {}, element('legend', {}, labelled(captions.presetBuildings, this.usePresets)),
        element('div', { class: 'row' }, labelled(captions.presetHouses, this.presetHouses), labelled(captions.presetEconomic, this.presetEconomic))),
      element('fieldset', {}, element('legend', {}, labelled(captions.nonMagePeopleToggle, this.useNonMagePeople)),
        element('div', { class: 'row' }, labelled(captions.nonMagePeople, this.nonMagePeople))),
      element('div', { class: 'row' }, this.copyLink));

    container.addEventListener('input', () => this.changed());
    container.addEventListener('change', (event) => {
      if (event.target.dataset.min !== undefined) this.writeBack(event.target);
      this.changed();
    });
  }

  changed() {
    this.updateEnabled();
    this.onChange(this.read());
  }

  updateEnabled() {
    this.presetHouses.disabled = !this.usePresets.checked;
    this.presetEconomic.disabled = !this.usePresets.checked;
    this.nonMagePeople.disabled = !this.useNonMagePeople.checked;
  }

  numberOf(input) {
    const min = Number(input.dataset.min);
    return wholeNumberIn(input.value, min, Number(input.dataset.max), min).value;
  }

  writeBack(input) {
    input.value = String(this.numberOf(input));
  }

  // The settings as the form holds them now (the planner's part aside).
  read() {
    return {
      acres: this.numberOf(this.acres),
      lairs: this.numberOf(this.lairs),
      race: this.races.find((radio) => radio.checked)?.value ?? this.vocabulary.races[0].key,
      without: this.facilities.filter((box) => !box.checked).map((box) => box.value),
      research: this.research.value,
      usePresets: this.usePresets.checked,
      presetHouses: this.numberOf(this.presetHouses),
      presetEconomic: this.numberOf(this.presetEconomic),
      useNonMagePeople: this.useNonMagePeople.checked,
      nonMagePeople: this.numberOf(this.nonMagePeople),
    };
  }

  show(settings) {
    this.acres.value = String(settings.acres);
    this.lairs.value = String(settings.lairs);
    for (const radio of this.races) radio.checked = radio.value === settings.race;
    for (const box of this.facilities) box.checked = !settings.without.includes(box.value);
    this.research.value = settings.research;
    this.usePresets.checked = settings.usePresets;
    this.presetHouses.value = String(settings.presetHouses);
    this.presetEconomic.value = String(settings.presetEconomic);
    this.useNonMagePeople.checked = settings.useNonMagePeople;
    this.nonMagePeople.value = String(settings.nonMagePeople);
    this.updateEnabled();
  }
}
