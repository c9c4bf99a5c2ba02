// The page on a phone's 360 × 740: the land's sentence keeps its "akrů ."
// beside the land's field, a table wider than the screen says that it
// scrolls sideways, and every control a finger hits is 44 pixels tall.
import { test, before, after, beforeEach, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, newPage, openLink, waitForComparison, waitForPins } from './harness.mjs';

let browser;
let page;
before(async () => { browser = await openBrowser(); });
beforeEach(async () => {
  page = await newPage(browser);
  await page.setViewportSize({ width: 360, height: 740 });
});
afterEach(async () => {
  assert.deepEqual(page.errors, []);
  await page.close();
});
after(async () => { await browser.close(); });

// A comparison, four pins and a plan: every control the page has.
const EVERYTHING = '#acres=50000&lairs=150&race=lid&without=kanaly&research=yes&sweep=40000:42000:1000&compare=races'
  + '&pin=acres:60000;race:obr&pin=acres:70000;race:efl&pin=acres:80000;race:gin&pin=acres:90000;race:nekro';

test('"akrů ." stands on the line of the land\'s field, and the lairs\' caption stays whole for a screen reader', async () => {
  await openLink(browser, page, '#acres=50000');
  const lines = await page.evaluate(() => {
    const middle = (box) => (box.top + box.bottom) / 2;
    const land = document.querySelector('input[name=acres]').getBoundingClientRect();
    const lairs = document.querySelector('input[name=lairs]').getBoundingClientRect();
    // Where the "akrů ." the eye sees is drawn (not the one kept for a
    // screen reader).
    const texts = document.createTreeWalker(document.querySelector('#settings'), NodeFilter.SHOW_TEXT);
    let shown = null;
    while (!shown && texts.nextNode()) {
      const at = texts.currentNode.textContent.indexOf('akrů .');
      if (at < 0 || texts.currentNode.parentElement.closest('.visually-hidden')) continue;
      shown = document.createRange();
      shown.setStart(texts.currentNode, at);
      shown.setEnd(texts.currentNode, at + 'akrů .'.length);
    }
    return { land: middle(land), lairs: middle(lairs), acres: shown && middle(shown.getBoundingClientRect()), landHeight: land.height };
  });
  assert.ok(lines.acres !== null, 'no "akrů ." in sight');
  assert.ok(Math.abs(lines.acres - lines.land) < lines.landHeight / 2, JSON.stringify(lines));
  assert.equal(await page.getByRole('textbox', { name: 'akrů . Z toho je Dračích Doupat :', exact: true }).count(), 1);
  assert.equal(await page.getByRole('textbox', { name: 'Rozloha gubu :', exact: true }).count(), 1);
});

test('a table wider than the screen says that it scrolls sideways; one that fits says nothing', async () => {
  await openLink(browser, page, EVERYTHING);
  await waitForPins(page);
  await waitForComparison(page);
  const cue = 'Tabulka je širší než obrazovka , posuň ji do strany .';
  const pinsCue = page.locator('[data-pins] .scroll-cue');
  assert.equal(await pinsCue.isVisible(), true);
  assert.equal(await pinsCue.textContent(), cue);
  assert.equal(await page.$eval('.pins-frame', (frame) => frame.dataset.more), 'right');
  // Scrolled to its end, more lies to the left only.
  await page.$eval('.pins-frame', (frame) => { frame.scrollLeft = frame.scrollWidth; });
  await page.waitForFunction(() => document.querySelector('.pins-frame').dataset.more === 'left');
  // On a desktop the pins' table fits.
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.waitForFunction(() => document.querySelector('[data-pins] .scroll-cue').hidden);
});

test('every control of the phone\'s page is at least 44 pixels tall', async () => {
  await openLink(browser, page, EVERYTHING);
  await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done');
  await waitForPins(page);
  await waitForComparison(page);
  const small = await page.$$eval('button, select, input[type=text], label', (nodes) => nodes
    .filter((node) => node.checkVisibility())
    .map((node) => ({ what: `${node.tagName.toLowerCase()} ${node.name || node.textContent.trim().slice(0, 30)}`, height: node.getBoundingClientRect().height }))
    .filter(({ height }) => height < 44));
  assert.deepEqual(small, []);
});
