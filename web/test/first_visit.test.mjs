// A player's first visit fetches each file of the site once (the service
// worker's offline copy reuses what the page fetched) and stays within its
// budget of bytes and requests; the chart library comes only when the
// planner first draws.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { visit } from '../bench/first_visit.mjs';
import { SITE, openBrowser, newPage, openLink } from './harness.mjs';

const MOST_BYTES = 150 * 1024;
const MOST_REQUESTS = 15;

test('a first visit sends each file once, within 150 kB in 15 requests', async () => {
  const { bytes, requests, asked } = await visit(SITE);
  const fetched = asked.filter((line) => line.endsWith(' 200')).map((line) => line.split(' ')[1]);
  assert.deepEqual(fetched.filter((path, i) => fetched.indexOf(path) !== i), [], `fetched again: ${asked.join(', ')}`);
  assert.ok(bytes <= MOST_BYTES, `${bytes} bytes sent: ${asked.join(', ')}`);
  assert.ok(requests <= MOST_REQUESTS, `${requests} requests: ${asked.join(', ')}`);
});

test('the chart library is loaded when the planner first draws, not before', async () => {
  const browser = await openBrowser();
  try {
    const page = await newPage(browser);
    const chartLibraryAsked = () => page.evaluate(() => performance.getEntriesByType('resource').some((entry) => /uPlot/.test(entry.name)));
    await openLink(browser, page, '#acres=50000');
    assert.equal(await chartLibraryAsked(), false);
    await page.fill('input[name=sweep-from]', '10000');
    await page.fill('input[name=sweep-to]', '12000');
    await page.fill('input[name=sweep-step]', '1000');
    await page.click('button[name=compute]');
    await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done');
    await page.waitForSelector('#chart canvas');
    assert.equal(await chartLibraryAsked(), true);
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});
