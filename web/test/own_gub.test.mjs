// The gub's own buildings in the page, against the command line: "what to
// build" with them is --grow-to's with them (what to build keeping every
// building, the share of the best, what keeping costs), the build plan's
// table and CSV download are --sweep's with them byte for byte, the three
// counts go into the link and come out of it, and counts or a target the
// rules refuse are refused with the command line's line, nothing computed.
import { test, before, after, beforeEach, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { openBrowser, newPage, openLink, runCli, cliArguments, grouped } from './harness.mjs';

let browser;
let page;
before(async () => { browser = await openBrowser(); });
beforeEach(async () => { page = await newPage(browser); });
afterEach(async () => { await page.close(); });
after(async () => { await browser.close(); });

const BEST_OF_50K = 'ley-lines=12737&universities=7947&libraries=370';
const refusal = (line) => `Tvoje budovy takhle spočítat nejdou . ( ${line} )`;

async function planState(state) {
  await page.waitForFunction((wanted) => document.querySelector('#planner').dataset.plan === wanted, state, { timeout: 120000 });
}

async function buildListDone() {
  await page.waitForFunction(() => ['done', 'error'].includes(document.querySelector('#build-next ul').dataset.state));
}

// The command line's line refusing the arguments, without its name.
async function cliRefusal(args) {
  const answer = await runCli(args).then(() => null, (error) => error);
  assert.equal(answer?.code, 2, `the command line took ${args.join(' ')}`);
  return answer.stderr.replace(/^quorvel-magic-cli: /, '').trimEnd();
}

// A CSV line's fields as the page's table writes them: the ratio with a
// decimal comma, what a step builds with its sign, every whole number in
// digit groups; a step without a mix keeps its land and says so where its
// power would be.
function shownCells(header, line) {
  const keys = header.split(',');
  const fields = line.split(',');
  const found = fields[keys.indexOf('found')] === 'true';
  return keys.flatMap((key, i) => {
    if (key === 'found') return [];
    const field = fields[i];
    if (!found) return [key === 'power' ? 'bez výsledku' : ['acres', 'thousands'].includes(key) ? grouped(field) : ''];
    if (key === 'ratio') return [field.replace('.', ',')];
    if (key.startsWith('build_')) return [grouped(Number(field) > 0 ? `+${field}` : field)];
    return [grouped(field)];
  });
}

// [name, the link's settings, the planner's range, the name of the saved table]
const PLANS = [
  ['from the best mix of 50,000 acres, over more than one block of steps',
    `#acres=50000&lairs=150&race=gin&research=no&${BEST_OF_50K}`, '50000:100000:1000', 'plan-stavby-50000-gin.csv'],
  ['buildings that leave the houses below zero, every step without a mix',
    '#acres=10000&lairs=150&race=obr&research=no&ley-lines=5500&universities=4000&libraries=300', '10000:12000:1000', 'plan-stavby-10000-obr.csv'],
];

for (const [name, settings, sweep, fileName] of PLANS) {
  test(`the build plan's table and CSV download are --sweep's with the buildings: ${name}`, async () => {
    const expected = runCli([...cliArguments(settings.replace(/acres=\d+&?/, '')), '--sweep', sweep]);
    await openLink(browser, page, `${settings}&sweep=${sweep}`);
    await planState('done');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('button[name=save-table]')]);
    assert.equal(download.suggestedFilename(), fileName);
    const csv = (await expected).stdout;
    assert.equal((await readFile(await download.path())).toString('utf8'), csv);

    const [header, ...lines] = csv.trimEnd().split('\n');
    const headings = await page.$$eval('.table-frame thead th', (cells) => cells.map((cell) => cell.textContent));
    assert.equal(headings.length, header.split(',').length - 1);
    assert.deepEqual(headings.slice(-3), ['Laboratoře navíc', 'Síla navíc', 'Cena zachování']);
    const rows = await page.$$eval('.table-frame tbody tr', (trs) => trs.slice(0, 3).map((tr) => [...tr.cells].map((cell) => cell.textContent)));
    assert.deepEqual(rows, lines.slice(0, 3).map((line) => shownCells(header, line)));
    assert.deepEqual(page.errors, []);
  });
}

test('"what to build" with the buildings is --grow-to\'s with them, the share with a decimal comma', async () => {
  const settings = '#acres=10000&lairs=150&race=gin&research=no&ley-lines=2000&universities=2400&libraries=57';
  const cli = runCli([...cliArguments(settings), '--grow-to', '10500', '--json']);
  await openLink(browser, page, `${settings}&grow-to=10500`);
  await buildListDone();
  const json = JSON.parse((await cli).stdout);
  const shown = await page.$$eval('#build-next [data-build]', (items) => Object.fromEntries(items.map((item) => [item.dataset.build, Number(item.dataset.value)])));
  assert.deepEqual(shown, json.build);
  assert.equal(await page.textContent('.own-share'), `Tvůj gub má ${json.share_percent.replace('.', ',')} % síly nejlepšího mixu .`);
  assert.ok(json.keeping_cost >= 1000, 'a cost in digit groups');
  assert.equal(await page.textContent('.own-keeping'), `Zachovat všechny budovy stojí sílu ${grouped(json.keeping_cost)} .`);
  // The counts stand in their fields in "what to build", the box ticked.
  assert.equal(await page.isChecked('#build-next input[name=own-buildings]'), true);
  assert.equal(await page.inputValue('#build-next input[name=universities]'), '2400');
  assert.deepEqual(page.errors, []);
});

test('the three counts go into the link as typed and leave it with the box', async () => {
  await openLink(browser, page, '#acres=50000&lairs=150&race=gin&research=no');
  assert.equal(await page.isVisible('.own-share'), false);
  await page.check('input[name=own-buildings]');
  for (const [key, value] of new URLSearchParams(BEST_OF_50K)) await page.fill(`input[name=${key}]`, value);
  await page.locator('input[name=libraries]').blur();
  await page.waitForFunction((keys) => location.hash.includes(keys), BEST_OF_50K);
  await buildListDone();
  assert.equal(await page.textContent('.own-share'), 'Tvůj gub má 100,0 % síly nejlepšího mixu .');
  await page.uncheck('input[name=own-buildings]');
  await page.waitForFunction(() => !location.hash.includes('ley-lines'));
  await buildListDone();
  assert.equal(await page.isVisible('.own-share'), false);
  assert.deepEqual(page.errors, []);
});

// [name, the link opened, what is typed after, the command line's arguments,
// where the refusal shows]
const REFUSED = [
  ['one count of three in a link', '#acres=10000&lairs=150&ley-lines=2500', null,
    ['--acres', '10000', '--lairs', '150', '--ley-lines', '2500'], '.own-refusal'],
  ['counts typed beyond the land with the lairs', '#acres=10000&lairs=150',
    { 'ley-lines': '6000', universities: '3800', libraries: '100' },
    ['--acres', '10000', '--lairs', '150', '--ley-lines', '6000', '--universities', '3800', '--libraries', '100'], '.own-refusal'],
  ['counts beyond the plan\'s first land', `#acres=50000&lairs=150&${BEST_OF_50K}&sweep=10000:20000:1000`, null,
    ['--sweep', '10000:20000:1000', '--lairs', '150', ...cliArguments(BEST_OF_50K)], '.planner-message'],
  ['a target below the gub\'s land', `#acres=50000&lairs=150&${BEST_OF_50K}`, { 'grow-to': '40000' },
    ['--acres', '50000', '--lairs', '150', ...cliArguments(BEST_OF_50K), '--grow-to', '40000'], '#build-next li'],
];

for (const [name, fragment, typed, args, where] of REFUSED) {
  test(`refused with the command line's line, nothing computed: ${name}`, async () => {
    const line = cliRefusal(args);
    await openLink(browser, page, fragment);
    if (typed) {
      if (!typed['grow-to']) await page.check('input[name=own-buildings]');
      for (const [key, value] of Object.entries(typed)) await page.fill(`input[name=${key}]`, value);
      await page.locator(`input[name=${Object.keys(typed).at(-1)}]`).press('Enter');
    }
    const text = refusal(await line);
    await page.waitForFunction(([selector, wanted]) => document.querySelector(selector)?.textContent === wanted, [where, text]);
    assert.equal(await page.getAttribute('#planner', 'data-plan'), 'idle');
    // Counts left out are no buildings to build on: "what to build" shows
    // nothing rather than the figures without them.
    if (where === '.own-refusal') {
      await buildListDone();
      const figures = await page.$$eval('#build-next [data-build]', (items) => items.map((item) => item.textContent));
      assert.ok(figures.length > 0 && figures.every((figure) => figure === '–'), figures.join(' '));
    }
    assert.equal((await page.textContent('#corrections')).includes(await line), false);
    assert.deepEqual(page.errors, []);
  });
}
