// "Srovnání" in the page: for several lands, races and facility sets, rows
// without a mix included, every row is the command line's --compare KIND
// --json row for the same settings, in the order of its table, the player's
// row marked and a row without a mix said so; the saved table is --compare
// KIND --csv, and after a change of a setting it waits for the new rows;
// the kind chosen goes into the link.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { openBrowser, newPage, openLink, switchLink, waitForComparison, runCli, cliArguments, cliJsonLines, comparisonCsvRow, asCsvFields } from './harness.mjs';

let browser;
let page;
before(async () => {
  browser = await openBrowser();
  page = await newPage(browser);
});
after(async () => { await browser.close(); });

// [name, the link]: its keys are the command line's options.
const COMPARISONS = [
  ['every variant of the largest land without canals and norak', '#acres=500000&without=kanaly,norak&compare=all'],
  ['the races on a small gub where some find no mix', '#acres=10000&non-mage-people=70000&compare=races'],
  ['the facilities of a giant producing research', '#acres=77777&race=obr&without=vodotok&research=yes&compare=facilities'],
  ['research of beetles with preset houses', '#acres=120000&race=broucek&preset-houses=40000&preset-economic=900&compare=research'],
  ['every variant of elves without any facility or lair', '#acres=33333&lairs=0&race=efl&without=kanaly,norak,vodarna,vodotok&compare=all'],
  ['every variant of a gub without a mix of its own', '#acres=10000&non-mage-people=2147483647&compare=all'],
];

// The Czech names in the order of the command line's text table, the
// player's own row (marked "*") "Tvoje nastavení".
function textOrder(table) {
  return table.trimEnd().split('\n').slice(2).map((line) => line.slice(3).split(/\s{2,}/)[0]);
}

// The rows shown, each with its fields as its line of the comparison's CSV
// has them under the command line's header.
async function shownRows(p, header) {
  const rows = await p.$$eval('#comparison tr[data-csv]', (nodes) => nodes.map((row) => ({
    label: row.dataset.label,
    line: row.dataset.csv,
    own: row.classList.contains('own'),
    text: [...row.cells].map((cell) => cell.textContent),
  })));
  return rows.map((row) => ({ ...row, fields: comparisonCsvRow(header, row.line) }));
}

COMPARISONS.forEach(([name, fragment], i) => {
  test(`the page's comparison is the command line's: ${name}`, async () => {
    const args = cliArguments(fragment);
    const [expected, table, csv] = await Promise.all([cliJsonLines(args), runCli(args), runCli([...args, '--csv'])]);
    if (i === 0) await openLink(browser, page, fragment);
    else await switchLink(page, fragment);
    await waitForComparison(page);
    const [header, ...lines] = csv.stdout.trimEnd().split('\n');
    const rows = await shownRows(page, header);
    assert.deepEqual(rows.map((row) => row.line).sort(), lines.sort(), 'the lines of --compare KIND --csv');
    assert.deepEqual(rows.map((row) => row.text[0].replace(/^\* /, '')), textOrder(table.stdout), 'the names and the order of the command line\'s table');
    const byLabel = new Map(expected.map((row) => [row.variant, row]));
    assert.equal(rows.length, expected.length);
    for (const row of rows) assert.deepEqual(row.fields, asCsvFields(byLabel.get(row.label)), row.label);
    // The player's row marked, a row without a mix said so without figures.
    const own = rows.filter((row) => row.own);
    assert.deepEqual(own.map((row) => row.label), ['']);
    assert.ok(own[0].text[0].startsWith('* Tvoje nastavení'));
    for (const row of rows.filter((r) => r.fields.found === 'false')) {
      assert.deepEqual(row.text.slice(1, 4), ['bez výsledku', '–', '–'], row.label);
    }
    assert.deepEqual(page.errors, []);
  });
});

test('the rows without a mix stand among those with one, and the bars say every change', async () => {
  await switchLink(page, COMPARISONS[1][1]);
  await waitForComparison(page);
  const header = (await runCli([...cliArguments(COMPARISONS[1][1]), '--csv'])).stdout.split('\n')[0];
  const rows = await shownRows(page, header);
  const found = (row) => row.fields.found === 'true';
  assert.ok(rows.some((row) => !found(row)) && rows.some((row) => found(row) && !row.own));
  const bars = await page.$$eval('.comparison-bars li', (items) => items.map((item) => item.querySelector('.bar-value').textContent));
  assert.deepEqual(bars, rows.map((row) => {
    if (!found(row)) return 'bez výsledku';
    return row.fields.power_change_percent === '' ? '–' : `${row.fields.power_change_percent.replace('.', ',')} %`;
  }));
});

async function savedCsv() {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('button[name=save-comparison]')]);
  return { name: download.suggestedFilename(), text: (await readFile(await download.path())).toString('utf8') };
}

test('the saved table is --compare KIND --csv, and after a change it waits for the new rows', async () => {
  const fragment = '#acres=64000&lairs=150&race=gin&without=norak&research=no&compare=facilities';
  await switchLink(page, fragment);
  await waitForComparison(page);
  let saved = await savedCsv();
  assert.equal(saved.text, (await runCli([...cliArguments(fragment), '--csv'])).stdout);
  assert.equal(saved.name, 'srovnani-64000-gin.csv');

  await page.check('input[name=race][value=obr]');
  assert.equal(await page.isDisabled('button[name=save-comparison]'), true, 'the save waits for the new rows');
  await waitForComparison(page);
  const now = await page.evaluate(() => location.hash);
  assert.match(now, /race=obr/);
  saved = await savedCsv();
  assert.equal(saved.text, (await runCli([...cliArguments(now), '--csv'])).stdout);
  assert.deepEqual(page.errors, []);
});

test('the kind chosen goes into the link, and "Nic" takes the comparison away', async () => {
  await switchLink(page, '#acres=50000&lairs=150&race=gin&research=no');
  assert.equal(await page.$eval('[data-comparison]', (node) => node.dataset.comparison), 'idle');
  assert.equal(await page.isVisible('#comparison table'), false);
  await page.selectOption('select[name=compare]', 'research');
  await waitForComparison(page);
  assert.equal(await page.evaluate(() => location.hash), '#acres=50000&lairs=150&race=gin&research=no&compare=research');
  assert.deepEqual(await page.$$eval('#comparison tr[data-label]', (nodes) => nodes.map((row) => row.dataset.label).sort()), ['', 'research=yes']);
  await page.selectOption('select[name=compare]', '');
  assert.equal(await page.evaluate(() => location.hash), '#acres=50000&lairs=150&race=gin&research=no');
  assert.equal(await page.isVisible('#comparison table'), false);
});
