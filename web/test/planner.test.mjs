// The growth planner in the page: its CSV download is byte for byte the
// command line's --sweep, its chart downloads as a PNG, "what to build"
// gives --grow-to's differences, a bad range is refused with the window's
// message, and a plan can be cancelled.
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

test('the chart downloads as a PNG picture with the line naming its settings and its legend', async () => {
  await openLink(browser, page, '#acres=15000&lairs=150&race=obr&without=norak&research=no&sweep=10000:30000:2000');
  await planState('done');
  // What the picture is drawn with, besides the chart itself.
  await page.evaluate(() => {
    window.drawnTexts = [];
    const fillText = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function drawn(text, ...rest) {
      window.drawnTexts.push(String(text));
      return fillText.call(this, text, ...rest);
    };
  });
  const png = await downloaded('save-chart');
  assert.equal(png.name, 'plan-rustu-15000-obr.png');
  assert.deepEqual([...png.bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  const texts = await page.evaluate(() => window.drawnTexts);
  assert.ok(texts.includes('Rozloha gubu 15000 akrů , Dračí Doupata 150 , Rasa Obr , chybí Norák , Věda ne'), texts.join(' | '));
  for (const entry of ['Síla mágů', 'Siločáry', 'Univerzity', 'Knihovny', 'Domky', 'Tvůj gub']) assert.ok(texts.includes(entry), `${entry} in ${texts.join(' | ')}`);
  // The picture is the chart with a line above it and the legend below.
  const pictureHeight = png.bytes.readUInt32BE(20);
  const chartHeight = await page.$eval('#chart canvas', (canvas) => canvas.height);
  assert.ok(pictureHeight > chartHeight, `${pictureHeight} against the chart's ${chartHeight}`);
});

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
