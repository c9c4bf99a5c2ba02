// The page as a Czech player reads and uses it: figures in digit groups (the
// contract's data-value keeps the command line's plain form), the power
// sentence whole, a gub without a mix told so instead of a panel of zeros, a
// land typed with its digits grouped taken as that land and anything else
// answered with a Czech line, corrections that stay a few short lines and go
// once the player edits, Czech names for the controls, the regions and the
// progress bar, no empty chart or table before a plan, a long plan asked
// for first, the focus kept on "Spočítat", the facilities in a group that
// says what a tick means, and on a phone the power kept in sight.
import { test, before, after, beforeEach, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, newPage, openLink, waitForState, figuresOf, cliJson, runCli, grouped } from './harness.mjs';

let browser;
let page;
before(async () => { browser = await openBrowser(); });
beforeEach(async () => { page = await newPage(browser); });
afterEach(async () => {
  assert.deepEqual(page.errors, []);
  await page.close();
});
after(async () => { await browser.close(); });

const LINK = '#acres=50000&lairs=150&race=lid&without=kanaly&research=yes';

function visibleText(selector) {
  return page.$eval(selector, (node) => node.innerText);
}

test('figures are written in digit groups, their data-value as --json gives them, the power sentence whole', async () => {
  const expected = await cliJson(LINK);
  await openLink(browser, page, LINK);
  const shown = await page.$$eval('#panel [data-field]', (nodes) => Object.fromEntries(nodes.map((node) => [node.dataset.field, node.textContent])));
  for (const key of ['power', 'mages', 'scientists', 'universities', 'houses', 'acres', 'evaluations']) {
    assert.equal(shown[key], grouped(expected[key]), key);
  }
  assert.ok(expected.power >= 1000000, 'a power of seven digits shows the groups');
  const figures = await figuresOf(page);
  assert.equal(figures.power, String(expected.power));
  const sentence = await page.$eval('#panel [data-field=power]', (node) => node.parentElement.textContent);
  assert.equal(sentence, `Pokud postavíš v gubu tyto budovy měli by mít Tvojí mágové ( přibližně ) sílu ${grouped(expected.power)} .`);
});

test('a gub without a mix is told so in Czech, with no panel of zeros, as the command line says', async () => {
  const fragment = '#acres=10000&lairs=150&race=gin&research=no&non-mage-people=2147483647';
  const cli = await runCli(['--acres', '10000', '--non-mage-people', '2147483647', '--json']);
  assert.equal(cli.code, 3);
  await openLink(browser, page, fragment);
  assert.equal(await visibleText('#panel .no-result'), 'Žádný výsledek : hledání nenašlo žádnou skladbu budov , která by mágům dala sílu .');
  assert.equal(await page.isVisible('#panel dl'), false);
  assert.equal(await page.isVisible('#panel [data-field=power]'), false);
  const figures = await figuresOf(page);
  for (const [key, value] of Object.entries(JSON.parse(cli.stdout))) assert.equal(figures[key], String(value), key);
});

// [what the player types into the land, the land the page computes with,
//  the Czech line, or null]
const TYPED_LANDS = [
  ['50 000', 50000, null],
  ['50\u00a0000', 50000, null],
  ['123\u202f456', 123456, null],
  ['50.000', 10000, 'V poli „Rozloha gubu“ bylo „50.000“ , to nejde – použito 10000 .'],
  ['50k', 10000, 'V poli „Rozloha gubu“ bylo „50k“ , to nejde – použito 10000 .'],
  ['5 0000', 10000, 'V poli „Rozloha gubu“ bylo „5 0000“ , to nejde – použito 10000 .'],
];

for (const [typed, used, line] of TYPED_LANDS) {
  test(`a land typed as ${JSON.stringify(typed)} computes with ${used}${line ? ' and says so' : ''}`, async () => {
    await openLink(browser, page, LINK);
    await page.evaluate(() => { document.body.dataset.state = 'typing'; });
    await page.fill('input[name=acres]', typed);
    await waitForState(page);
    const expected = await cliJson(LINK.replace('acres=50000', `acres=${used}`));
    const figures = await figuresOf(page);
    for (const [key, value] of Object.entries(expected)) assert.equal(figures[key], String(value), key);
    if (line === null) assert.equal(await page.isVisible('#corrections'), false);
    else assert.equal(await visibleText('#corrections'), line);
    await page.press('input[name=acres]', 'Tab');
    assert.equal(await page.inputValue('input[name=acres]'), String(used));
  });
}

test('corrections are a few wrapped lines with how many more, gone once the player edits', async () => {
  const unknown = Array.from({ length: 5000 }, (_, i) => `k${i}=1`).join('&');
  const long = 'x'.repeat(100000);
  await openLink(browser, page, `#acres=${long}&${unknown}`);
  const lines = (await visibleText('#corrections')).split('\n');
  assert.equal(lines.length, 4, lines.join('\n'));
  assert.match(lines[0], /^V odkazu bylo „acres=x{30,40}…“ , to nejde – použito 50000 \.$/);
  assert.equal(lines[3], '… a 4998 dalších .');
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'wider than the screen');
  await page.fill('input[name=lairs]', '151');
  assert.equal(await page.isVisible('#corrections'), false);
});

test('controls, regions and the progress bar have Czech names', async () => {
  await openLink(browser, page, `${LINK}&sweep=40000:42000:1000`);
  await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done');
  // Each field by its caption, the window's text.
  for (const name of ['Rozloha gubu :', 'akrů . Z toho je Dračích Doupat :', 'Domy :', 'Ekonomické budovy :', 'Lidi mimo mágy :', 'Od :', 'Do :', 'Krok :', 'Cílová rozloha :']) {
    assert.equal(await page.getByRole('textbox', { name, exact: true }).count(), 1, name);
  }
  assert.equal(await page.getByRole('radio', { name: 'Obr' }).count(), 1);
  assert.equal(await page.getByRole('checkbox', { name: 'Kanály' }).count(), 1);
  for (const name of ['Nastavení', 'Výsledek', 'Plán růstu']) assert.equal(await page.getByRole('region', { name, exact: true }).count(), 1, name);
  assert.equal(await page.getByRole('progressbar', { name: 'Průběh plánu' }).count(), 1);
});

test('the facilities stand in a group of their own whose caption says a tick means the gub has one', async () => {
  await openLink(browser, page, LINK);
  const groups = await page.$$eval('#settings fieldset', (sets) => sets.map((set) => ({
    legend: set.querySelector('legend').textContent,
    boxes: [...set.querySelectorAll('input[name=without]')].map((box) => box.value),
  })));
  const facilities = groups.find((group) => group.boxes.length > 0);
  assert.equal(facilities.legend, 'Zařízení gubu ( zaškrtnuté gub má )');
  assert.deepEqual(facilities.boxes, ['kanaly', 'norak', 'vodarna', 'vodotok']);
  assert.equal(groups.filter((group) => group.boxes.length > 0).length, 1);
});

test('no empty chart, table or progress before the first plan; "Spočítat" keeps the focus', async () => {
  await openLink(browser, page, LINK);
  for (const selector of ['#chart', '.table-frame', '#planner progress', '.progress-text']) {
    assert.equal(await page.isVisible(selector), false, selector);
  }
  await page.fill('input[name=sweep-from]', '40000');
  await page.fill('input[name=sweep-to]', '45000');
  await page.focus('button[name=compute]');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done');
  assert.equal(await page.evaluate(() => document.activeElement.name), 'compute');
  for (const selector of ['#chart', '.table-frame', '#planner progress']) assert.equal(await page.isVisible(selector), true, selector);
});

test('a plan of more than 100,000 lands is asked for first, and a no leaves the planner as it was', async () => {
  await openLink(browser, page, LINK);
  await page.fill('input[name=sweep-from]', '10000');
  await page.fill('input[name=sweep-to]', '500000');
  await page.fill('input[name=sweep-step]', '1');
  const asked = new Promise((resolve) => page.once('dialog', (dialog) => { resolve(dialog.message()); dialog.dismiss(); }));
  await page.click('button[name=compute]');
  assert.equal(await asked, 'Plán 490\u202f001 velikostí gubu potrvá dlouho . Spočítat ho ?');
  assert.equal(await page.$eval('#planner', (node) => node.dataset.plan), 'idle');
  assert.equal(await page.isVisible('#chart'), false);
  // A plan shown follows a range edited to one of minutes only once agreed.
  // (10,000 to 110,000 by 1,000 is 101 lands; by 1, 100,001.)
  await page.fill('input[name=sweep-to]', '110000');
  await page.fill('input[name=sweep-step]', '1000');
  await page.click('button[name=compute]');
  await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done');
  const askedAgain = new Promise((resolve) => page.once('dialog', (dialog) => { resolve(dialog.message()); dialog.dismiss(); }));
  await page.fill('input[name=sweep-step]', '1');
  await page.press('input[name=sweep-step]', 'Tab');
  assert.equal(await askedAgain, 'Plán 100\u202f001 velikostí gubu potrvá dlouho . Spočítat ho ?');
  assert.equal(await page.$eval('#planner', (node) => node.dataset.plan), 'done');
});

test('on a phone the power stays in sight while the land is edited', async () => {
  await page.setViewportSize({ width: 360, height: 740 });
  const expected = await cliJson(LINK);
  await openLink(browser, page, LINK);
  await page.focus('input[name=acres]');
  const box = await page.$eval('#summary', (node) => { const r = node.getBoundingClientRect(); return { top: r.top, bottom: r.bottom }; });
  assert.ok(box.top >= 0 && box.bottom <= 740, JSON.stringify(box));
  assert.equal(await visibleText('#summary'), `Síla mágů : ${grouped(expected.power)}`);
  await page.setViewportSize({ width: 1280, height: 800 });
  assert.equal(await page.isVisible('#summary'), false, 'the desktop shows the panel beside the settings');
});
