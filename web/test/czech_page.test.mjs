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
import { openBrowser, newPage, openLink, switchLink, waitForState, figuresOf, cliJson, runCli, grouped } from './harness.mjs';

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

// [what the player types into the land, the land the page computes with
//  once the field is left, the Czech line, or null]
const TYPED_LANDS = [
  ['50 000', 50000, null],
  ['50\u00a0000', 50000, null],
  ['123\u202f456', 123456, null],
  [' 60000 ', 60000, null],
  ['\t60 000\u00a0', 60000, null],
  ['50.000', 10000, 'V poli „Rozloha gubu“ bylo „50.000“ , to nejde – použito 10\u202f000 .'],
  ['50k', 10000, 'V poli „Rozloha gubu“ bylo „50k“ , to nejde – použito 10\u202f000 .'],
  ['5 0000', 10000, 'V poli „Rozloha gubu“ bylo „5 0000“ , to nejde – použito 10\u202f000 .'],
  ['1', 10000, 'V poli „Rozloha gubu“ bylo „1“ , to nejde – použito 10\u202f000 .'],
];

for (const [typed, used, line] of TYPED_LANDS) {
  test(`a land typed as ${JSON.stringify(typed)} computes with ${used}${line ? ' and says so' : ''}`, async () => {
    await openLink(browser, page, LINK);
    await page.evaluate(() => { document.body.dataset.state = 'typing'; });
    await page.fill('input[name=acres]', typed);
    await page.press('input[name=acres]', 'Tab');
    await waitForState(page);
    const expected = await cliJson(LINK.replace('acres=50000', `acres=${used}`));
    const figures = await figuresOf(page);
    for (const [key, value] of Object.entries(expected)) assert.equal(figures[key], String(value), key);
    if (line === null) assert.equal(await page.isVisible('#corrections'), false);
    else assert.equal(await visibleText('#corrections'), line);
    assert.equal(await page.inputValue('input[name=acres]'), String(used));
  });
}

test('a land typed key by key is neither corrected nor run until it is one, and the alert says nothing meanwhile', async () => {
  await openLink(browser, page, LINK);
  // The land of every figures shown, and every line the alert got, from
  // the first key on.
  await page.evaluate(() => {
    window.landsShown = [];
    window.alerts = [];
    new MutationObserver(() => {
      if (document.body.dataset.state !== 'done') return;
      window.landsShown.push(document.querySelector('#panel [data-field=acres]').dataset.value);
    }).observe(document.body, { attributes: true, attributeFilter: ['data-state'] });
    const alert = document.querySelector('#corrections');
    new MutationObserver(() => { if (!alert.hidden) window.alerts.push(alert.textContent); })
      .observe(alert, { attributes: true, childList: true, characterData: true, subtree: true });
  });
  await page.fill('input[name=acres]', '');
  // Slower than the pause after which a change is run: every key counts.
  await page.locator('input[name=acres]').pressSequentially('150000', { delay: 250 });
  await waitForState(page);
  assert.deepEqual(await page.evaluate(() => window.alerts), []);
  const shown = await page.evaluate(() => window.landsShown);
  assert.deepEqual(shown.filter((land) => !['15000', '150000'].includes(land)), [], shown.join(', '));
  assert.equal(shown.at(-1), '150000');
  const expected = await cliJson(LINK.replace('acres=50000', 'acres=150000'));
  assert.equal((await figuresOf(page)).power, String(expected.power));
});

// [name, the link, the land it computes with]
const LINK_LANDS = [
  ['its digits grouped', '#acres=60%20000&lairs=150&race=lid&without=kanaly&research=yes', 60000],
  ['blanks around it', '#acres=%2060000%20&lairs=150&race=lid&without=kanaly&research=yes', 60000],
  ['a no-break space between its groups', '#acres=123%C2%A0456&lairs=150&race=lid&without=kanaly&research=yes', 123456],
];

for (const [name, fragment, used] of LINK_LANDS) {
  test(`a land in a link with ${name} is that land, with nothing to correct`, async () => {
    await openLink(browser, page, fragment);
    assert.equal(await page.isVisible('#corrections'), false);
    assert.equal(await page.inputValue('input[name=acres]'), String(used));
    const expected = await cliJson(LINK.replace('acres=50000', `acres=${used}`));
    const figures = await figuresOf(page);
    for (const [key, value] of Object.entries(expected)) assert.equal(figures[key], String(value), key);
    assert.match(await page.evaluate(() => location.hash), new RegExp(`^#acres=${used}&`));
  });
}

test('the planner takes its range with blanks and digit groups as the land field does', async () => {
  await openLink(browser, page, LINK);
  await page.fill('input[name=sweep-from]', ' 10 000 ');
  await page.fill('input[name=sweep-to]', '12\u202f000');
  await page.fill('input[name=sweep-step]', '1 000');
  await page.click('button[name=compute]');
  await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done');
  assert.equal(await page.$eval('#planner', (node) => node.dataset.rowsDone), '3');
  assert.match(await page.evaluate(() => location.hash), /&sweep=10000:12000:1000(&|$)/);
});

test('corrections are a few wrapped lines with how many more, gone once the player edits', async () => {
  const unknown = Array.from({ length: 5000 }, (_, i) => `k${i}=1`).join('&');
  const long = 'x'.repeat(100000);
  await openLink(browser, page, `#acres=${long}&${unknown}`);
  const lines = (await visibleText('#corrections')).split('\n');
  assert.equal(lines.length, 4, lines.join('\n'));
  assert.match(lines[0], /^V odkazu bylo „acres=x{30,40}…“ , to nejde – použito 50\u202f000 \.$/);
  assert.equal(lines[3], '… a 4\u202f998 dalších .');
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'wider than the screen');
  await page.fill('input[name=lairs]', '151');
  assert.equal(await page.isVisible('#corrections'), false);
});

// [corrections in the link, the line after the first three]
const MORE_CORRECTIONS = [[4, '… a 1 další .'], [5, '… a 2 další .'], [7, '… a 4 další .'], [8, '… a 5 dalších .'], [1025, '… a 1\u202f022 dalších .']];

for (const [count, more] of MORE_CORRECTIONS) {
  test(`${count} corrections end with "${more}"`, async () => {
    await openLink(browser, page, `#acres=50000&${Array.from({ length: count }, (_, i) => `k${i}=1`).join('&')}`);
    assert.equal((await visibleText('#corrections')).split('\n')[3], more);
  });
}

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

// Every question the page asks from now on, answered no; the list of them.
function answerNo(p) {
  const asked = [];
  p.on('dialog', (dialog) => { asked.push(dialog.message()); dialog.dismiss(); });
  return asked;
}

const planOf = (p) => p.$eval('#planner', (node) => ({ state: node.dataset.plan, rows: node.dataset.rowsDone }));
const rangeShown = (p) => p.evaluate(() => ['from', 'to', 'step'].map((part) => document.querySelector(`[name=sweep-${part}]`).value).join(':'));
const linkedRange = async (p) => new URLSearchParams((await p.evaluate(() => location.hash)).slice(1)).get('sweep');

// The lands of every plan begun from now on.
async function recordPlansBegun(p) {
  await p.evaluate(() => {
    window.plansBegun = [];
    const planner = document.querySelector('#planner');
    new MutationObserver(() => {
      if (planner.dataset.plan === 'running') window.plansBegun.push(planner.querySelector('progress').max);
    }).observe(planner, { attributes: true, attributeFilter: ['data-plan'] });
  });
  return () => p.evaluate(() => window.plansBegun);
}

// [how the player ends the typing of the step, the plans that may begin
//  after the question: the press that takes the focus from the field and
//  Enter in it leave the answer to the question; a press after a Tab is a
//  press of its own, which plans the range shown again]
const LONG_PLAN_ENDS = [
  ['"Spočítat" pressed from the field', (p) => p.click('button[name=compute]'), []],
  ['Enter in the field', (p) => p.press('input[name=sweep-step]', 'Enter'), []],
  ['a Tab, then "Spočítat"', async (p) => { await p.press('input[name=sweep-step]', 'Tab'); await p.click('button[name=compute]'); }, [491]],
];

for (const [name, end, begun] of LONG_PLAN_ENDS) {
  test(`the question before a long plan comes once, and a no runs nothing and puts the fields and the link back: ${name}`, async () => {
    await openLink(browser, page, `${LINK}&sweep=40000:60000:1000`);
    await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done');
    // Od and Do with a Tab after each: the plan shown follows them.
    await page.fill('input[name=sweep-from]', '10000');
    await page.press('input[name=sweep-from]', 'Tab');
    await page.fill('input[name=sweep-to]', '500000');
    await page.press('input[name=sweep-to]', 'Tab');
    await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done'
      && document.querySelector('#planner').dataset.rowsDone === '491');
    const before = await planOf(page);
    const asked = answerNo(page);
    const plansBegun = await recordPlansBegun(page);
    await page.fill('input[name=sweep-step]', '1');
    await end(page);
    // A plan that follows a change begins this long after it.
    await page.evaluate(() => new Promise((resolve) => { setTimeout(resolve, 600); }));
    await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done');
    assert.deepEqual(asked, ['Plán 490\u202f001 velikostí gubu potrvá dlouho . Spočítat ho ?']);
    assert.deepEqual(await plansBegun(), begun);
    assert.deepEqual(await planOf(page), before);
    assert.equal(await rangeShown(page), '10000:500000:1000');
    assert.equal(await linkedRange(page), '10000:500000:1000');
  });
}

test('without a plan shown a long range is asked for once, at "Spočítat", and a no leaves the fields and the link at the range agreed before', async () => {
  await openLink(browser, page, LINK);
  const asked = answerNo(page);
  for (const [part, value] of [['from', '10000'], ['to', '500000'], ['step', '1']]) {
    await page.fill(`input[name=sweep-${part}]`, value);
    await page.press(`input[name=sweep-${part}]`, 'Tab');
  }
  await page.click('button[name=compute]');
  assert.equal(asked.length, 1);
  assert.equal((await planOf(page)).state, 'idle');
  assert.equal(await linkedRange(page), '10000:500000:1000');
  assert.equal(await rangeShown(page), '10000:500000:1000');
});

test('a link with a long plan asks first as the form does: a no plans nothing and leaves the range out of the link, a yes plans', async () => {
  const asked = answerNo(page);
  await openLink(browser, page, '#acres=50000&sweep=10000:500000:1');
  assert.deepEqual(asked, ['Plán 490\u202f001 velikostí gubu potrvá dlouho . Spočítat ho ?']);
  assert.equal((await planOf(page)).state, 'idle');
  assert.equal(await page.evaluate(() => location.hash), '#acres=50000&lairs=150&race=gin&research=no');
  assert.equal(await rangeShown(page), '10000:500000:1');
  page.removeAllListeners('dialog');
  page.once('dialog', (dialog) => dialog.accept());
  await switchLink(page, '#acres=60000&sweep=10000:500000:1');
  await page.waitForFunction(() => Number(document.querySelector('#planner').dataset.rowsDone) > 0);
  assert.equal(await linkedRange(page), '10000:500000:1');
  await page.click('button[name=cancel]');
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
