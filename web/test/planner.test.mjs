// The growth planner in the page: its CSV download is byte for byte the
// command line's --sweep, its chart downloads as a PNG (the same picture on
// a phone as on a desktop), its axes write their figures in digit groups,
// "what to build" gives --grow-to's differences, a land without a mix is
// told so in the table, a gap in the chart and a word in "what to build",
// a bad range is refused with the window's message, and a plan can be
// cancelled.
import { test, before, after, beforeEach, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { openBrowser, newPage, openLink, runCli, cliArguments, grouped } from './harness.mjs';

// A page of its own for every test: a plan left from another test must not
// answer for this one.
let browser;
let page;
before(async () => { browser = await openBrowser(); });
beforeEach(async () => { page = await newPage(browser); });
afterEach(async () => { await page.close(); });
after(async () => { await browser.close(); });

// The command line takes a range instead of a land.
function sweepArguments(settings, sweep) {
  return [...cliArguments(settings.replace(/acres=\d+&?/, '')), '--sweep', sweep];
}

async function planState(state) {
  await page.waitForFunction((wanted) => document.querySelector('#planner').dataset.plan === wanted, state, { timeout: 120000 });
}

async function downloaded(buttonName) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(`button[name=${buttonName}]`)]);
  return { name: download.suggestedFilename(), bytes: await readFile(await download.path()) };
}

// [name, the settings of the link, the planner's range, the name the saved
// table is given: the player's land and race]
const PLANS = [
  ['steps that end on the last land', '#acres=50000&lairs=150&race=gin&research=no', '10000:20000:1000', 'plan-rustu-50000-gin.csv'],
  ['a step that passes the last land', '#acres=60000&lairs=300&race=lid&without=kanaly&research=yes', '10000:12345:777', 'plan-rustu-60000-lid.csv'],
  ['every acre of a short range, with presets', '#acres=50000&lairs=150&race=obr&research=no&preset-houses=5000&preset-economic=100', '10000:10100:1', 'plan-rustu-50000-obr.csv'],
  ['a range with lands of no result', '#acres=10000&lairs=150&race=gin&research=no&non-mage-people=100000', '10000:40000:5000', 'plan-rustu-10000-gin.csv'],
];

for (const [name, settings, sweep, fileName] of PLANS) {
  test(`the plan's CSV download equals --sweep: ${name}`, async () => {
    const fragment = `${settings}&sweep=${sweep}`;
    const expected = runCli(sweepArguments(settings, sweep));
    await openLink(browser, page, fragment);
    await planState('done');
    const csv = await downloaded('save-table');
    assert.equal(csv.name, fileName);
    assert.equal(csv.bytes.toString('utf8'), (await expected).stdout);
    assert.deepEqual(page.errors, []);
  });
}

// Every text drawn on a canvas of the page about to be opened: [{ text,
// x, width (as drawn, after a squeeze to maxWidth), canvas }], and the
// canvas saved last.
function recordDrawnTexts(p) {
  return p.addInitScript(() => {
    window.drawnTexts = [];
    const fillText = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function drawn(text, x, y, maxWidth) {
      const width = Math.min(this.measureText(String(text)).width, maxWidth ?? Infinity);
      window.drawnTexts.push({ text: String(text), x, width, canvas: this.canvas });
      return fillText.call(this, text, x, y, ...(maxWidth === undefined ? [] : [maxWidth]));
    };
    const toBlob = HTMLCanvasElement.prototype.toBlob;
    HTMLCanvasElement.prototype.toBlob = function saved(...args) {
      window.savedCanvas = this;
      return toBlob.apply(this, args);
    };
  });
}

// The texts drawn on the picture saved, each with whether it lies whole
// within the picture and was drawn unsqueezed.
function savedTexts(p) {
  return p.evaluate(() => window.drawnTexts.filter((drawn) => drawn.canvas === window.savedCanvas).map(({ text, x, width, canvas }) => ({
    text,
    whole: x >= 0 && x + width <= canvas.width && Math.abs(width - canvas.getContext('2d').measureText(text).width) < 1,
  })));
}

const LEGEND = ['Síla mágů', 'Siločáry', 'Univerzity', 'Knihovny', 'Domky', 'Tvůj gub'];

for (const [screen, width, height] of [['desktop', 1280, 800], ['phone', 360, 740]]) {
  test(`the chart downloads as a PNG picture with the line naming its settings and its legend, the same on a ${screen}`, async () => {
    await page.setViewportSize({ width, height });
    await recordDrawnTexts(page);
    await openLink(browser, page, '#acres=15000&lairs=150&race=obr&without=norak&research=no&sweep=10000:30000:2000');
    await planState('done');
    const png = await downloaded('save-chart');
    assert.equal(png.name, 'plan-rustu-15000-obr.png');
    assert.deepEqual([...png.bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    const texts = await savedTexts(page);
    const line = 'Rozloha gubu 15\u202f000 akrů , Dračí Doupata 150 , Rasa Obr , chybí Norák , Věda ne';
    for (const entry of [line, ...LEGEND]) {
      const drawn = texts.find(({ text }) => text === entry);
      assert.ok(drawn, `${entry} in ${texts.map(({ text }) => text).join(' | ')}`);
      assert.ok(drawn.whole, `${entry} is cut or squeezed`);
    }
    // The picture is its own size, whatever the screen: a chart with a line
    // above it and the legend below.
    assert.equal(png.bytes.readUInt32BE(16), 960);
    assert.ok(png.bytes.readUInt32BE(20) > 360, `a picture ${png.bytes.readUInt32BE(20)} high`);
    assert.deepEqual(page.errors, []);
  });
}

test('the chart\'s axes write their figures in digit groups', async () => {
  await recordDrawnTexts(page);
  await openLink(browser, page, '#acres=150000&lairs=150&race=gin&research=no&sweep=100000:200000:5000');
  await planState('done');
  await page.waitForSelector('#chart canvas');
  const ticks = await page.evaluate(() => window.drawnTexts.filter((drawn) => drawn.canvas === document.querySelector('#chart canvas')).map(({ text }) => text));
  const figures = ticks.filter((text) => /^[\d\u202f]+$/.test(text));
  assert.ok(figures.some((text) => text.includes('\u202f')), ticks.join(' | '));
  for (const text of figures) assert.equal(text, grouped(text.replaceAll('\u202f', '')), ticks.join(' | '));
});

// Lands of 10,000 to 13,000 acres have no mix for 100,000 people who are
// no mages; from 14,000 acres on there is one.
const WITHOUT_MIX = '#acres=40000&lairs=150&race=gin&research=no&non-mage-people=100000';

test('a land without a mix shows its land and "bez výsledku" in the plan\'s table, with no figures of a mix', async () => {
  await openLink(browser, page, `${WITHOUT_MIX}&sweep=10000:20000:5000`);
  await planState('done');
  const rows = await page.$$eval('.table-frame tbody tr', (nodes) => nodes.map((row) => [...row.cells].map((cell) => cell.textContent)));
  assert.deepEqual(rows[0].slice(0, 2), ['10\u202f000', 'bez výsledku']);
  // Beyond them only what a land without a mix still has, as the window's
  // table keeps it: its thousands and the candidates evaluated there.
  const none = JSON.parse((await runCli([...cliArguments(WITHOUT_MIX.replace('acres=40000', 'acres=10000')), '--json'])).stdout);
  const kept = rows[0].slice(2).filter((text) => text !== '').sort();
  assert.deepEqual(kept, [grouped(none.evaluations), grouped(none.thousands)].sort());
  const next = JSON.parse((await runCli([...cliArguments(WITHOUT_MIX.replace('acres=40000', 'acres=15000')), '--json'])).stdout);
  assert.equal(rows[1][1], grouped(next.power));
});

test('lands without a mix are a gap in the chart, no line along zero', async () => {
  await openLink(browser, page, `${WITHOUT_MIX}&sweep=10000:40000:1000`);
  await planState('done');
  await page.waitForSelector('#chart canvas');
  // The chart's pixels of a line's colour in the column over each land.
  const coloured = await page.evaluate(() => {
    const canvas = document.querySelector('#chart canvas');
    const area = document.querySelector('#chart .u-over').getBoundingClientRect();
    const box = canvas.getBoundingClientRect();
    const scale = canvas.width / box.width;
    const ctx = canvas.getContext('2d');
    const column = (land) => {
      const x = Math.round((area.left - box.left + ((land - 10000) / 30000) * area.width) * scale);
      const { data } = ctx.getImageData(x, Math.round((area.top - box.top) * scale), 1, Math.round(area.height * scale));
      let count = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (Math.max(data[i], data[i + 1], data[i + 2]) - Math.min(data[i], data[i + 1], data[i + 2]) > 80) count += 1;
      }
      return count;
    };
    return { withoutMix: column(12500), withMix: column(30000) };
  });
  assert.equal(coloured.withoutMix, 0, 'a line drawn over lands without a mix');
  assert.ok(coloured.withMix >= 5, `only ${coloured.withMix} pixels of lines over lands with a mix`);
});

// [which has no mix, the link, what the page says of the dash]
const NO_MIX_TO_BUILD = [
  ['the player\'s land', `${WITHOUT_MIX.replace('acres=40000', 'acres=10000')}&grow-to=40000`, 'pro tvůj gub ( 10\u202f000 akrů )'],
  ['the target', `${WITHOUT_MIX}&grow-to=10000`, 'pro cílovou rozlohu ( 10\u202f000 akrů )'],
  ['either', '#acres=10000&non-mage-people=2147483647&grow-to=20000', 'pro tvůj gub ( 10\u202f000 akrů ) ani pro cílovou rozlohu ( 20\u202f000 akrů )'],
];

for (const [name, fragment, ends] of NO_MIX_TO_BUILD) {
  test(`"what to build" says why it shows "–" when ${name} has no mix`, async () => {
    await openLink(browser, page, fragment);
    await page.waitForFunction(() => document.querySelector('#build-next ul').dataset.state === 'done');
    const dashes = await page.$$eval('#build-next [data-build]', (nodes) => nodes.map((node) => node.textContent));
    assert.deepEqual([...new Set(dashes)], ['–']);
    assert.equal(await page.textContent('#build-next .build-why'),
      `„–“ znamená , že ${ends} hledání s tímhle nastavením nenašlo žádnou skladbu budov , která by mágům dala sílu .`);
    assert.equal(await page.isVisible('#build-next .build-why'), true);
  });
}

test("what to build for a target land gives --grow-to's differences", async () => {
  const settings = '#acres=50000&lairs=150&race=broucek&without=norak&research=yes';
  const expected = JSON.parse((await runCli([...cliArguments(settings), '--grow-to', '80000', '--json'])).stdout);
  await openLink(browser, page, `${settings}&grow-to=80000`);
  await page.waitForFunction(() => document.querySelector('#build-next ul').dataset.state === 'done');
  const shown = await page.$$eval('#build-next [data-build]', (nodes) => Object.fromEntries(nodes.map((n) => [n.dataset.build, n.dataset.value])));
  for (const [key, value] of Object.entries(expected.build)) assert.equal(shown[key], String(value), key);
});

const BAD_RANGES = [
  ['To below From', ['30000', '20000', '1000']],
  ['a From below the smallest land', ['9999', '20000', '1000']],
  ['a step of zero', ['10000', '20000', '0']],
  ['a From that is no number', ['deset', '20000', '1000']],
];

for (const [name, [from, to, step]] of BAD_RANGES) {
  test(`a bad range is refused with the window's message: ${name}`, async () => {
    await openLink(browser, page, '#acres=50000');
    await page.fill('input[name=sweep-from]', from);
    await page.fill('input[name=sweep-to]', to);
    await page.fill('input[name=sweep-step]', step);
    await page.click('button[name=compute]');
    assert.equal(await page.textContent('.planner-message'), 'Chybné zadání , zadej znova !');
    assert.equal(await page.$eval('#planner', (node) => node.dataset.plan), 'idle');
  });
}

test('a plan can be cancelled, and says so', async () => {
  await openLink(browser, page, '#acres=50000');
  await page.fill('input[name=sweep-from]', '10000');
  await page.fill('input[name=sweep-to]', '500000');
  await page.fill('input[name=sweep-step]', '1');
  // A plan of more than 100,000 lands is asked for first.
  page.once('dialog', (dialog) => dialog.accept());
  await page.click('button[name=compute]');
  await page.waitForFunction(() => Number(document.querySelector('#planner').dataset.rowsDone) > 0);
  // A plan of minutes says how long it has left.
  await page.waitForFunction(() => / , zbývá asi \d+ (s|min|h)/.test(document.querySelector('.progress-text').textContent), null, { timeout: 60000 });
  await page.click('button[name=cancel]');
  await planState('cancelled');
  assert.match(await page.textContent('.progress-text'), /^Zrušeno \( \d+ % \)$/);
  assert.equal(await page.isDisabled('button[name=save-table]'), true);
});

test('the table scrolls to the last of a thousand rows and keeps only those in sight', async () => {
  await openLink(browser, page, '#acres=50000&lairs=150&race=gin&research=no&sweep=10000:11000:1');
  await planState('done');
  await page.$eval('.table-frame', (frame) => { frame.scrollTop = frame.scrollHeight; });
  await page.waitForFunction(() => [...document.querySelectorAll('.table-frame tbody tr')].some((row) => row.cells[0].textContent === '11\u202f000'));
  const rows = await page.$$eval('.table-frame tbody tr', (nodes) => nodes.map((row) => [...row.cells].map((cell) => cell.textContent)));
  assert.ok(rows.length < 100, `${rows.length} rows in the page`);
  const last = rows.at(-1);
  const expected = (await runCli([...cliArguments('#lairs=150&race=gin&research=no'), '--acres', '11000', '--json'])).stdout;
  const json = JSON.parse(expected);
  assert.deepEqual(last, [...[json.acres, json.power, json.mages, json.scientists, json.ley_lines, json.universities, json.libraries, json.houses, json.towers, json.labs, json.fixed_buildings, json.level, json.evaluations, json.thousands].map(grouped), json.ratio.replace('.', ',')]);
});
