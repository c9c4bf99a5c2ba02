// A plan of every acre from 10,000 to 500,000 (490,001 lands) keeps the page
// answering: a key typed into the land while the plan runs is handled and
// its run's figures shown before the plan ends. How long the key waited is
// printed, not judged: machines are shared and noisy.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, newPage, openLink, waitForState, figuresOf, cliJson } from './harness.mjs';

let browser;
let page;
before(async () => {
  browser = await openBrowser();
  page = await newPage(browser);
});
after(async () => { await browser.close(); });

test('the page answers input while a plan of 490,001 lands runs', async () => {
  // A plan of minutes is asked for first, from a link too.
  page.once('dialog', (dialog) => dialog.accept());
  await openLink(browser, page, '#acres=50000&lairs=150&race=gin&research=no&sweep=10000:500000:1');
  await page.waitForFunction(() => Number(document.querySelector('#planner').dataset.rowsDone) > 0);
  // When the page handled the key, and whether the plan was still running then.
  await page.evaluate(() => {
    document.querySelector('input[name=acres]').addEventListener('input', (event) => {
      window.keyHandled = { waitedMs: performance.now() - event.timeStamp, plan: document.querySelector('#planner').dataset.plan };
    }, { once: true });
  });
  await page.focus('input[name=acres]');
  await page.press('input[name=acres]', 'Home');
  await page.press('input[name=acres]', '1');
  await waitForState(page);
  const handled = await page.evaluate(() => window.keyHandled);
  const plan = await page.$eval('#planner', (node) => ({ state: node.dataset.plan, rows: Number(node.dataset.rowsDone) }));
  console.log(`a key during the plan waited ${handled.waitedMs.toFixed(1)} ms; ${plan.rows} of 490001 lands were done`);
  assert.equal(handled.plan, 'running');
  assert.equal(plan.state, 'running', 'the run after the key ended before the plan');
  // "150000": a key before the land's "50000".
  const expected = await cliJson('#acres=150000&lairs=150&race=gin&research=no');
  const shown = await figuresOf(page);
  for (const [key, value] of Object.entries(expected)) assert.equal(shown[key], String(value), key);
  await page.click('button[name=cancel]');
  await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'cancelled');
});
