// After one visit the page opens and computes without a network: the service
// worker keeps every file of the site.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, newPage, openLink, waitForState, figuresOf, cliJson } from './harness.mjs';

let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser.close(); });

test('after one visit the page opens and computes offline', async () => {
  const page = await newPage(browser);
  await openLink(browser, page, '#acres=50000');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await browser.context.setOffline(true);
  try {
    const fragment = '#acres=88000&lairs=150&race=nekro&without=vodotok&research=yes';
    const offline = await newPage(browser);
    await offline.goto(`${browser.base}${fragment}`);
    await waitForState(offline);
    const expected = await cliJson(fragment);
    const shown = await figuresOf(offline);
    for (const [key, value] of Object.entries(expected)) assert.equal(shown[key], String(value), key);
    // And a plan, on workers of their own.
    await offline.click('button[name=compute]');
    await offline.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done', null, { timeout: 120000 });
    assert.deepEqual(offline.errors, []);
  } finally {
    await browser.context.setOffline(false);
  }
});

test('the page of a first visit plans offline once its copy is kept', async () => {
  // A profile of its own: no copy from the test before.
  const fresh = await openBrowser();
  try {
    const page = await newPage(fresh);
    await openLink(fresh, page, '#acres=50000');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await fresh.context.setOffline(true);
    // The chart library was not fetched yet: it comes from the copy.
    await page.click('button[name=compute]');
    await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done', null, { timeout: 120000 });
    await page.waitForSelector('#chart canvas');
    assert.deepEqual(page.errors, []);
  } finally {
    await fresh.context.setOffline(false);
    await fresh.close();
  }
});

test('the manifest names the page and its icon', async () => {
  const page = await newPage(browser);
  await page.goto(browser.base);
  const href = await page.$eval('link[rel=manifest]', (link) => link.href);
  const manifest = await (await page.request.get(href)).json();
  assert.equal(manifest.name, 'Quorvel Magic');
  const icon = await page.request.get(new URL(manifest.icons[0].src, href).href);
  assert.equal(icon.status(), 200);
  assert.match(await icon.text(), /<svg/);
});
