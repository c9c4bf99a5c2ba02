// Pinned settings: each pin's column is the command line's single run of
// its settings (--json), beside the current settings' column, its change
// of power against them, and the figures that differ marked by a sign and
// in words; "Připnout" keeps the settings now and "Odepnout" lets one go,
// both in the link, whose pins a fresh page shows the same; bad pins and
// bad comparisons in a link are corrected with a Czech line.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, newPage, openLink, switchLink, waitForState, waitForPins, cliJson, runCli, pinArguments, comparisonCsvRow, asCsvFields } from './harness.mjs';

let browser;
let page;
before(async () => {
  browser = await openBrowser();
  page = await newPage(browser);
});
after(async () => { await browser.close(); });

// The columns as the page shows them: [{ line (its CSV line), cells: { key:
// { value, differs, text } } }].
function columnsOf(p) {
  return p.$$eval('#comparison thead th[data-pin]', (heads) => heads.map((head) => {
    const cells = {};
    for (const cell of document.querySelectorAll(`#comparison td[data-pin="${head.dataset.pin}"]`)) {
      cells[cell.dataset.field] = { value: cell.dataset.value, differs: cell.dataset.differs === 'true', text: cell.textContent };
    }
    return { line: head.dataset.csv, cells };
  }));
}

// A column's figures under the keys of the comparison's CSV.
let csvHeader;
async function figuresOf(column) {
  csvHeader ??= (await runCli(['--acres', '10000', '--compare', 'research', '--csv'])).stdout.split('\n')[0];
  return comparisonCsvRow(csvHeader, column.line);
}

// The command line's single run of settings, its fields as the CSV writes
// them, under the keys of its --json (the comparison's own keys apart).
function sameFigures(fields, json) {
  const { variant, power_change, power_change_percent, ...figures } = fields;
  assert.deepEqual(figures, asCsvFields(json));
  return { variant, power_change, power_change_percent };
}

// The pins of the page's link, in the order of their columns.
async function pinsOfLink(p) {
  return new URLSearchParams((await p.evaluate(() => location.hash)).slice(1)).getAll('pin');
}

const FIGURES = ['power', 'mages', 'scientists', 'ley_lines', 'universities', 'houses', 'libraries', 'towers', 'labs'];

test('each pin is the command line\'s single run of its settings, its change and its differences shown', async () => {
  const fragment = '#acres=50000&lairs=150&race=lid&without=kanaly&research=yes'
    + '&pin=acres:50000;race:obr;without:kanaly;research:yes&pin=acres:120000;lairs:300;race:broucek;without:norak,vodotok'
    + '&pin=acres:10000;race:obr;non-mage-people:70000&pin=acres:80000;race:lid;research:no;preset-houses:30000';
  await openLink(browser, page, fragment);
  await waitForPins(page);
  const columns = await columnsOf(page);
  assert.equal(columns.length, 5);
  const own = await cliJson(fragment.slice(0, fragment.indexOf('&pin=')));
  assert.deepEqual(sameFigures(await figuresOf(columns[0]), own), { variant: '', power_change: '0', power_change_percent: '0.0' });
  const pins = await pinsOfLink(page);
  assert.equal(pins.length, 4);
  for (const [i, pin] of pins.entries()) {
    const column = columns[i + 1];
    const expected = JSON.parse((await runCli([...pinArguments(pin), '--json'])).stdout);
    sameFigures(await figuresOf(column), expected);
    for (const key of FIGURES) {
      assert.equal(column.cells[key].value, String(expected[key]), `${key} of ${pin}`);
      const shown = column.cells[key].text !== '';
      assert.equal(column.cells[key].differs, shown && expected[key] !== own[key], `${key} of ${pin} marked`);
      if (column.cells[key].differs) assert.match(column.cells[key].text, /^≠ .* \( liší se \)$/);
    }
    const change = expected.found ? String(expected.power - own.power) : '';
    assert.equal(column.cells.power_change.value, change, pin);
  }
  // The pin without a mix says so.
  assert.equal(columns[3].cells.power.text.replace(/^≠ | \( liší se \)$/g, ''), 'bez výsledku');
  assert.deepEqual(page.errors, []);
});

test('"Připnout" keeps the settings now, the link carries the pins, and a fresh page shows them the same', async () => {
  await switchLink(page, '#acres=60000&lairs=150&race=gin&research=no');
  await page.click('button[name=pin]');
  await waitForPins(page);
  await page.check('input[name=race][value=efl]');
  await page.fill('input[name=lairs]', '420');
  await waitForState(page);
  await waitForPins(page);
  await page.click('button[name=pin]');
  await waitForPins(page);
  const fragment = await page.evaluate(() => location.hash);
  assert.equal(fragment, '#acres=60000&lairs=420&race=efl&research=no'
    + '&pin=acres:60000;lairs:150;race:gin;research:no&pin=acres:60000;lairs:420;race:efl;research:no');
  const columns = await columnsOf(page);
  assert.deepEqual(columns.map((column) => column.cells.variant.text), ['Tvoje nastavení', 'Dračí Doupata 150 , Rasa Gin', 'Tvoje nastavení']);
  // The same settings again: said why not.
  await page.click('button[name=pin]');
  assert.equal(await page.textContent('.pin-status'), 'Tohle nastavení už je připnuté .');

  const other = await newPage(browser);
  try {
    await openLink(browser, other, fragment);
    await waitForPins(other);
    assert.deepEqual(await columnsOf(other), columns);
    assert.equal(await other.evaluate(() => location.hash), fragment);
  } finally {
    await other.close();
  }

  await page.click('th[data-pin="1"] button[name=unpin]');
  await waitForPins(page);
  assert.equal(await page.evaluate(() => location.hash), '#acres=60000&lairs=420&race=efl&research=no&pin=acres:60000;lairs:420;race:efl;research:no');
  await page.click('th[data-pin="1"] button[name=unpin]');
  assert.equal(await page.isVisible('#comparison .pins-frame'), false);
  assert.equal(await page.evaluate(() => location.hash), '#acres=60000&lairs=420&race=efl&research=no');
  assert.deepEqual(page.errors, []);
});

test('a double click on "Připnout" pins the settings once and says why not twice', async () => {
  await switchLink(page, '#acres=70000&lairs=150&race=obr&research=no');
  await page.dblclick('button[name=pin]');
  await waitForPins(page);
  assert.deepEqual(await pinsOfLink(page), ['acres:70000;lairs:150;race:obr;research:no']);
  assert.equal((await columnsOf(page)).length, 2);
  assert.equal(await page.textContent('.pin-status'), 'Tohle nastavení už je připnuté .');
  assert.deepEqual(page.errors, []);
});

test('no more than four pins: a fifth is refused with a word why', async () => {
  const four = ['10000', '20000', '30000', '40000'].map((acres) => `&pin=acres:${acres}`).join('');
  await switchLink(page, `#acres=50000${four}`);
  await waitForPins(page);
  await page.click('button[name=pin]');
  assert.equal(await page.textContent('.pin-status'), 'Víc připnout nejde , nejdřív nějaké odepni .');
  assert.equal((await columnsOf(page)).length, 5);
});

// [name, the link, the Czech line, the link as the page writes it back]
const BAD_LINKS = [
  ['a comparison of no kind', '#acres=50000&compare=rasy', 'V odkazu bylo „compare=rasy“ , to nejde – vynecháno .', '#acres=50000&lairs=150&race=gin&research=no'],
  ['an empty comparison', '#acres=50000&compare=', 'V odkazu bylo „compare=“ , to nejde – vynecháno .', '#acres=50000&lairs=150&race=gin&research=no'],
  ['a pin\'s land below the smallest', '#acres=50000&pin=acres:9999;race:obr',
    'V odkazu bylo „pin=acres:9999;race:obr“ , to nejde – použito acres:10000;lairs:150;race:obr;research:no .',
    '#acres=50000&lairs=150&race=gin&research=no&pin=acres:10000;lairs:150;race:obr;research:no'],
  ['a pin of an option the page does not know', '#acres=50000&pin=colour:red',
    'V odkazu bylo „pin=colour:red“ , to nejde – vynecháno .', '#acres=50000&lairs=150&race=gin&research=no'],
  ['a pin with a race given twice', '#acres=50000&pin=race:obr;race:efl',
    'V odkazu bylo „pin=race:obr;race:efl“ , to nejde – použito acres:50000;lairs:150;race:obr;research:no .',
    '#acres=50000&lairs=150&race=gin&research=no&pin=acres:50000;lairs:150;race:obr;research:no'],
  ['a fifth pin', '#acres=50000&pin=acres:10000&pin=acres:20000&pin=acres:30000&pin=acres:40000&pin=acres:60000',
    'V odkazu bylo „pin=acres:60000“ , to nejde – vynecháno .',
    '#acres=50000&lairs=150&race=gin&research=no&pin=acres:10000;lairs:150;race:gin;research:no&pin=acres:20000;lairs:150;race:gin;research:no'
    + '&pin=acres:30000;lairs:150;race:gin;research:no&pin=acres:40000;lairs:150;race:gin;research:no'],
];

for (const [name, fragment, line, written] of BAD_LINKS) {
  test(`a bad link opens with what is used and says so in Czech: ${name}`, async () => {
    const fresh = await newPage(browser);
    try {
      await openLink(browser, fresh, fragment);
      assert.equal(await fresh.textContent('#corrections'), line);
      assert.equal(await fresh.evaluate(() => location.hash), written);
      assert.equal(await fresh.$eval('select[name=compare]', (select) => select.value), '');
      if (written.includes('pin=')) {
        await waitForPins(fresh);
        assert.equal((await columnsOf(fresh)).length - 1, new URLSearchParams(written.slice(1)).getAll('pin').length);
      }
      assert.deepEqual(fresh.errors, []);
    } finally {
      await fresh.close();
    }
  });
}

test('a comparison and pins in one link: both follow the settings', async () => {
  const fragment = '#acres=40000&race=hobit&compare=races&pin=acres:40000;race:trpos';
  await switchLink(page, fragment);
  await waitForPins(page);
  await page.fill('input[name=acres]', '45000');
  await waitForState(page);
  await page.waitForFunction(() => document.querySelector('[data-comparison]').dataset.comparison === 'done');
  await waitForPins(page);
  const own = await cliJson('#acres=45000&race=hobit');
  sameFigures(await figuresOf((await columnsOf(page))[0]), own);
  const ownRow = await page.$eval('#comparison tr.own', (row) => ({ line: row.dataset.csv }));
  assert.deepEqual(sameFigures(await figuresOf(ownRow), own), { variant: '', power_change: '0', power_change_percent: '0.0' });
});
