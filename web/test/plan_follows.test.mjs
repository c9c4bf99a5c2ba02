// A plan belongs to its settings: a race, facility, lairs or research
// changed during a plan or after it runs the plan again for the new
// settings; until it is done the downloads wait, and then the saved CSV is
// the command line's --sweep for the settings the page shows (its link, its
// form). A change that the plan did not use (the player's own land) leaves
// it be; a link without a range takes it away.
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

// A plan done in a moment, and one long enough (5,001 lands, some 150
// blocks: half a second on many cores) to be still under way when a setting
// changes during it.
const LINK = '#acres=15000&lairs=150&race=gin&research=no&sweep=10000:20000:1000';
const LONG_LINK = '#acres=15000&lairs=150&race=gin&research=no&sweep=10000:60000:10';

async function planState(state) {
  await page.waitForFunction((wanted) => document.querySelector('#planner').dataset.plan === wanted, state, { timeout: 120000 });
}

// The command line's --sweep for the settings of the page's link now.
async function expectedCsv() {
  const params = new URLSearchParams((await page.evaluate(() => location.hash)).slice(1));
  const sweep = params.get('sweep');
  for (const key of ['acres', 'sweep', 'grow-to']) params.delete(key);
  return (await runCli([...cliArguments(params.toString()), '--sweep', sweep])).stdout;
}

async function savedCsv() {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('button[name=save-table]')]);
  return (await readFile(await download.path())).toString('utf8');
}

// The table's first row as the CSV's cells it shows.
function firstTableRow() {
  return page.$eval('.table-frame tbody tr', (row) => [...row.cells].map((cell) => cell.textContent));
}

// [the setting, how the player changes it, what the link then holds]
const CHANGES = [
  ['race', (p) => p.check('input[name=race][value=obr]'), 'race=obr'],
  ['facility', (p) => p.uncheck('input[name=without][value=kanaly]'), 'without=kanaly'],
  ['number of dragon lairs', (p) => p.fill('input[name=lairs]', '420'), 'lairs=420'],
  ['research', (p) => p.selectOption('select[name=research]', 'yes'), 'research=yes'],
];

for (const [setting, change, inLink] of CHANGES) {
  for (const when of ['after', 'during']) {
    test(`a plan runs again for a changed ${setting}, ${when} the plan`, async () => {
      await openLink(browser, page, when === 'after' ? LINK : LONG_LINK);
      if (when === 'after') await planState('done');
      else {
        await page.waitForFunction(() => Number(document.querySelector('#planner').dataset.rowsDone) > 0);
        assert.equal(await page.$eval('#planner', (node) => node.dataset.plan), 'running', 'the plan ended too soon for the test');
      }
      await change(page);
      // From the change on, nothing of the old plan is shown or saved.
      assert.equal(await page.isDisabled('button[name=save-table]'), true);
      assert.equal(await page.isDisabled('button[name=save-chart]'), true);
      assert.match(await page.textContent('.planner-message'), /plán se počítá znova/);
      assert.deepEqual(new Set(await firstTableRow()), new Set(['…']));
      assert.match(await page.evaluate(() => location.hash), new RegExp(`[#&]${inLink}(&|$)`));
      await planState('done');
      const csv = await savedCsv();
      assert.equal(csv, await expectedCsv());
      const first = csv.split('\n')[1].split(',');
      assert.equal((await firstTableRow())[1], grouped(first[1]), 'the table shows another plan');
      assert.deepEqual(page.errors, []);
    });
  }
}

test('a change of the player\'s own land leaves a plan be', async () => {
  await openLink(browser, page, LINK);
  await planState('done');
  await page.fill('input[name=acres]', '20000');
  assert.equal(await page.$eval('#planner', (node) => node.dataset.plan), 'done');
  assert.equal(await savedCsv(), await expectedCsv());
});

test('a cancelled plan is taken away when a setting changes', async () => {
  await openLink(browser, page, LONG_LINK);
  await page.waitForFunction(() => Number(document.querySelector('#planner').dataset.rowsDone) > 0);
  await page.click('button[name=cancel]');
  await planState('cancelled');
  await page.check('input[name=race][value=obr]');
  assert.equal(await page.$eval('#planner', (node) => node.dataset.plan), 'idle');
  assert.equal(await page.$$eval('.table-frame tbody tr', (rows) => rows.length), 0);
  assert.equal(await page.isDisabled('button[name=save-table]'), true);
});

test('a link without a range takes the plan away', async () => {
  await openLink(browser, page, LINK);
  await planState('done');
  await page.evaluate(() => { location.hash = '#acres=15000&lairs=150&race=obr&research=no'; });
  await planState('idle');
  assert.equal(await page.$$eval('.table-frame tbody tr', (rows) => rows.length), 0);
  assert.equal(await page.isDisabled('button[name=save-table]'), true);
});
