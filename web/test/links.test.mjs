// A link opened in the page gives, field by field, the native command line's
// --json for the same options: every race, facility sets, both research
// answers, presets, non-mage people, the land's and the lairs' limits, and a
// gub with no result.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, newPage, openLink, switchLink, figuresOf, cliJson } from './harness.mjs';

const LINKS = [
  ['gin at the default land', '#acres=50000&lairs=150&race=gin&research=no'],
  ['broucek', '#acres=64000&lairs=150&race=broucek&research=no'],
  ['lid with research', '#acres=50000&lairs=150&race=lid&research=yes'],
  ['skret', '#acres=120000&lairs=300&race=skret&research=no'],
  ['trpos', '#acres=33333&lairs=150&race=trpos&research=yes'],
  ['hobit', '#acres=250000&lairs=150&race=hobit&research=no'],
  ['nekro', '#acres=77777&lairs=10&race=nekro&research=no'],
  ['obr', '#acres=45000&lairs=150&race=obr&research=yes'],
  ['efl', '#acres=90000&lairs=500&race=efl&research=no'],
  ['the smallest land', '#acres=10000&lairs=150&race=gin&research=no'],
  ['the largest land', '#acres=500000&lairs=150&race=gin&research=no'],
  ['a half thousand that rounds down', '#acres=10500&lairs=150&race=gin&research=no'],
  ['a half thousand that rounds up', '#acres=17500&lairs=150&race=efl&research=no'],
  ['no dragon lairs', '#acres=50000&lairs=0&race=hobit&research=no'],
  ['the most dragon lairs', '#acres=50000&lairs=1000&race=obr&research=yes'],
  ['without canals', '#acres=50000&lairs=150&race=gin&without=kanaly&research=no'],
  ['without norak', '#acres=60000&lairs=150&race=broucek&without=norak&research=no'],
  ['without the waterworks', '#acres=70000&lairs=150&race=obr&without=vodarna&research=yes'],
  ['without the watercourse', '#acres=80000&lairs=150&race=broucek&without=vodotok&research=no'],
  ['lid without canals and norak, research', '#acres=50000&lairs=150&race=lid&without=kanaly,norak&research=yes'],
  ['obr without canals and norak', '#acres=55000&lairs=150&race=obr&without=kanaly,norak&research=no'],
  ['broucek without the watercourse and waterworks', '#acres=40000&lairs=150&race=broucek&without=vodarna,vodotok&research=yes'],
  ['skret without every facility', '#acres=150000&lairs=150&race=skret&without=kanaly,norak,vodarna,vodotok&research=no'],
  ['efl without every facility, research', '#acres=300000&lairs=150&race=efl&without=kanaly,norak,vodarna,vodotok&research=yes'],
  ['preset houses and economic buildings', '#acres=50000&lairs=150&race=gin&research=no&preset-houses=20000&preset-economic=500'],
  ['preset houses only', '#acres=80000&lairs=150&race=lid&research=yes&preset-houses=30000'],
  ['preset economic buildings only', '#acres=60000&lairs=150&race=nekro&research=no&preset-economic=1000'],
  ['presets with research and a missing facility', '#acres=100000&lairs=200&race=trpos&without=norak&research=yes&preset-houses=45000&preset-economic=2000'],
  ['non-mage people', '#acres=50000&lairs=150&race=gin&research=no&non-mage-people=20000'],
  ['non-mage people with research', '#acres=200000&lairs=150&race=hobit&research=yes&non-mage-people=150000'],
  ['no non-mage people but the box ticked', '#acres=50000&lairs=150&race=efl&research=no&non-mage-people=0'],
  ['presets and non-mage people together', '#acres=120000&lairs=150&race=obr&without=vodotok&research=no&preset-houses=60000&preset-economic=800&non-mage-people=50000'],
  ['more non-mage people than the gub holds: no result', '#acres=10000&lairs=150&race=gin&research=no&non-mage-people=2000000000'],
  ['more preset houses than the land: no result', '#acres=10000&lairs=150&race=gin&research=no&preset-houses=2000000000'],
];

// One page for every link: the first is opened, the others pasted into its
// address, which is also how a player opens a second link.
let browser;
let page;
before(async () => {
  browser = await openBrowser();
  page = await newPage(browser);
});
after(async () => { await browser.close(); });

LINKS.forEach(([name, fragment], i) => {
  test(`a link gives the command line's figures: ${name}`, async () => {
    const expected = cliJson(fragment);
    if (i === 0) await openLink(browser, page, fragment);
    else await switchLink(page, fragment);
    const shown = await figuresOf(page);
    for (const [key, value] of Object.entries(await expected)) {
      assert.equal(shown[key], String(value), `${key} of ${fragment}`);
    }
    assert.deepEqual(page.errors, []);
  });
});
