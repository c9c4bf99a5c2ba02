// The link: what the player sets goes into the address (replaced, not a
// history entry per keystroke), the address opened elsewhere shows the same
// settings and figures, and a link with bad values opens all the same, each
// field showing the value used and a Czech line saying what was corrected.
import { test, before, after, beforeEach, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, newPage, openLink, waitForState, figuresOf } from './harness.mjs';

let browser;
let page;
before(async () => { browser = await openBrowser(); });
beforeEach(async () => { page = await newPage(browser); });
afterEach(async () => { await page.close(); });
after(async () => { await browser.close(); });

const fragmentOf = (p) => p.evaluate(() => location.hash);

// The form's settings as the player sees them.
function formOf(p) {
  return p.evaluate(() => {
    const value = (name) => document.querySelector(`[name="${name}"]`).value;
    return {
      acres: value('acres'),
      lairs: value('lairs'),
      race: document.querySelector('input[name=race]:checked')?.value,
      present: [...document.querySelectorAll('input[name=without]:checked')].map((box) => box.value),
      research: value('research'),
      usePresets: document.querySelector('[name=use-presets]').checked,
      presetHouses: value('preset-houses'),
      presetEconomic: value('preset-economic'),
      useNonMagePeople: document.querySelector('[name=use-non-mage-people]').checked,
      nonMagePeople: value('non-mage-people'),
    };
  });
}

test('a link in its written form opens as it is and stays as it is', async () => {
  const fragment = '#acres=50000&lairs=150&race=lid&without=kanaly,norak&research=yes&preset-houses=20000&preset-economic=300&non-mage-people=1000&sweep=10000:12000:1000&grow-to=75000';
  await openLink(browser, page, fragment);
  assert.equal(await fragmentOf(page), fragment);
  assert.equal(await page.isVisible('#corrections'), false);
});

test('what the player sets goes into the link, and the link opens the same page', async () => {
  await openLink(browser, page, '#acres=50000');
  const historyBefore = await page.evaluate(() => history.length);
  await page.fill('input[name=acres]', '');
  await page.type('input[name=acres]', '123456');
  await page.fill('input[name=lairs]', '321');
  await page.check('input[name=race][value=obr]');
  await page.uncheck('input[name=without][value=vodarna]');
  await page.selectOption('select[name=research]', 'yes');
  await page.check('input[name=use-non-mage-people]');
  await page.fill('input[name=non-mage-people]', '4567');
  await page.fill('input[name=grow-to]', '200000');
  await page.press('input[name=grow-to]', 'Enter');
  await waitForState(page);
  const fragment = await fragmentOf(page);
  assert.equal(fragment, '#acres=123456&lairs=321&race=obr&without=vodarna&research=yes&non-mage-people=4567&grow-to=200000');
  assert.equal(await page.evaluate(() => history.length), historyBefore, 'a keystroke is no history entry');
  const figures = await figuresOf(page);
  const form = await formOf(page);

  const other = await newPage(browser);
  try {
    await openLink(browser, other, fragment);
    assert.deepEqual(await figuresOf(other), figures);
    assert.deepEqual(await formOf(other), form);
    assert.equal(await fragmentOf(other), fragment);
  } finally {
    await other.close();
  }
});

test('"Kopírovat odkaz" copies the address with the settings', async () => {
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await openLink(browser, page, '#acres=77000&lairs=150&race=efl&research=no');
  await page.click('#copy-link');
  await page.waitForFunction(() => document.querySelector('#copy-link').dataset.copied === 'true');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), await page.evaluate(() => location.href));
  // The player sees it, and the word goes with the next change.
  assert.equal(await page.textContent('#copy-status'), 'Odkaz zkopírován .');
  await page.fill('input[name=lairs]', '151');
  assert.equal(await page.textContent('#copy-status'), '');
});

test('a copy the browser refuses is told in Czech, with why', async () => {
  await openLink(browser, page, '#acres=77000&lairs=150&race=efl&research=no');
  // The player, or the browser's settings, refused the page the clipboard.
  const devtools = await browser.context.newCDPSession(page);
  await devtools.send('Browser.setPermission', { permission: { name: 'clipboard-write' }, setting: 'denied', origin: new URL(browser.base).origin });
  await page.click('#copy-link');
  await page.waitForFunction(() => document.querySelector('#copy-link').dataset.copied === 'false');
  assert.equal(await page.textContent('#copy-status'),
    'Odkaz se nezkopíroval , vezmi ho z adresy stránky . ( prohlížeč stránce zápis do schránky nedovolil )');
  await browser.context.clearPermissions();
});

// [name, the link, the field, the value it shows, what the message says]
const BAD_LINKS = [
  ['a land that is no number', '#acres=abc', 'acres', '50000', 'V odkazu bylo „acres=abc“ , to nejde – použito 50\u202f000 .'],
  ['a land above the largest', '#acres=999999&race=gin', 'acres', '500000', 'V odkazu bylo „acres=999999“ , to nejde – použito 500\u202f000 .'],
  ['a land below the smallest', '#acres=5', 'acres', '10000', 'V odkazu bylo „acres=5“ , to nejde – použito 10\u202f000 .'],
  ['negative dragon lairs', '#acres=50000&lairs=-5', 'lairs', '0', 'V odkazu bylo „lairs=-5“ , to nejde – použito 0 .'],
  ['a number with a fraction', '#acres=50000.5', 'acres', '50000', 'V odkazu bylo „acres=50000.5“ , to nejde – použito 50\u202f000 .'],
  ['a race that is none', '#acres=50000&race=elf', 'race', 'gin', 'V odkazu bylo „race=elf“ , to nejde – použito gin .'],
  ['a facility that is none', '#acres=50000&without=kanaly,bazen', 'without', 'kanaly', 'V odkazu bylo „without=kanaly,bazen“ , to nejde – použito kanaly .'],
  ['research neither yes nor no', '#acres=50000&research=maybe', 'research', 'no', 'V odkazu bylo „research=maybe“ , to nejde – použito no .'],
  ['negative preset houses', '#acres=50000&preset-houses=-1', 'preset-houses', '0', 'V odkazu bylo „preset-houses=-1“ , to nejde – použito 0 .'],
  ['a range with To below From', '#acres=50000&sweep=20000:10000:1000', 'sweep-to', '75000', 'V odkazu bylo „sweep=20000:10000:1000“ , to nejde – použito 50000:75000:1000 .'],
  ['a key the page does not know', '#acres=50000&colour=blue', 'acres', '50000', 'V odkazu bylo „colour=blue“ , to stránka nezná – vynecháno .'],
  ['no facilities at all, which is no unknown key', '#acres=50000&without=', 'without', '', 'V odkazu bylo „without=“ , to nejde – vynecháno .'],
  ['a land given twice', '#acres=60000&acres=70000', 'acres', '60000', 'V odkazu bylo „acres“ dvakrát , to nejde – použito 60\u202f000 .'],
];

// What a field shows: a text field its text, the races the ticked one, the
// facilities the missing ones.
function fieldValue(p, name) {
  return p.evaluate((field) => {
    if (field === 'race') return document.querySelector('input[name=race]:checked').value;
    if (field === 'without') return [...document.querySelectorAll('input[name=without]:not(:checked)')].map((b) => b.value).join(',');
    return document.querySelector(`[name="${field}"]`).value;
  }, name);
}

for (const [name, fragment, field, shown, message] of BAD_LINKS) {
  test(`a bad link opens with the value used and says so: ${name}`, async () => {
    await openLink(browser, page, fragment);
    assert.equal(await fieldValue(page, field), shown);
    assert.equal(await page.isVisible('#corrections'), true);
    assert.equal(await page.textContent('#corrections'), message);
    assert.equal((await figuresOf(page)).found, 'true');
    assert.deepEqual(page.errors, []);
  });
}
