// The page's start: its heading and a loading line show at once, before the
// module is there (a slow network takes seconds to bring it); a module or a
// script that cannot be loaded is told in Czech with a button that loads
// the page again, never a blank page or emscripten's English; and a
// thousand loads of the page in one browser all start.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, newPage, waitForState, SITE } from './harness.mjs';

const TITLE = 'Quorvel Magic ( optimalizace gubu )';

let routed;
before(async () => {
  // The files below are routed: no service worker may answer them from its
  // copy.
  routed = await openBrowser(SITE, { serviceWorkers: 'block' });
});
after(async () => { await routed.close(); });

test('the heading and a loading line show at once, before the module is there', async () => {
  const page = await newPage(routed);
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route(/\/quorvel-magic-[A-Z2-7]{8}\.wasm$/, async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(`${routed.base}#acres=60000`, { waitUntil: 'commit' });
  await page.waitForSelector('#loading');
  assert.equal(await page.textContent('h1'), TITLE);
  assert.equal(await page.isVisible('h1'), true);
  assert.equal(await page.textContent('#loading'), 'Výpočet se načítá …');
  assert.equal(await page.isVisible('#loading'), true);
  release();
  await waitForState(page);
  assert.equal(await page.locator('#loading').count(), 0);
  // The heading written before the module came is the vocabulary's.
  assert.equal(await page.textContent('h1'), TITLE);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// [what is missing, the file]
const MISSING = [
  ["the module's WebAssembly", /\/quorvel-magic-[A-Z2-7]{8}\.wasm$/],
  ["the module's script", /\/quorvel-magic-[A-Z2-7]{8}\.js$/],
  ["the page's script", /\/main-[A-Z2-7]{8}\.js$/],
];

for (const [name, file] of MISSING) {
  test(`a start without ${name} says so in Czech, and its button loads the page again`, async () => {
    const page = await newPage(routed);
    await page.route(file, (route) => route.fulfill({ status: 404, body: '' }));
    await page.goto(`${routed.base}#acres=60000`);
    await waitForState(page, 'error');
    assert.equal(await page.isVisible('#start-failed'), true);
    assert.equal(await page.textContent('#start-failed p'),
      'Výpočet se nenačetl , stránka bez něj nic nespočítá . Zkontroluj připojení a načti stránku znova .');
    assert.equal(await page.isVisible('#loading'), false);
    assert.doesNotMatch(await page.innerText('body'), /abort/i);
    assert.equal(await page.textContent('h1'), TITLE);
    // The files come back: the button gives the whole page.
    await page.unroute(file);
    await page.getByRole('button', { name: 'Načíst stránku znova' }).click();
    await waitForState(page);
    assert.equal(await page.isVisible('#start-failed'), false);
    await page.close();
  });
}

const LOADS = 1000;

test(`${LOADS} loads of the page in one browser all start`, async () => {
  const browser = await openBrowser();
  try {
    const page = await newPage(browser);
    await page.goto(`${browser.base}#acres=10000`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const started = performance.now();
    const failed = [];
    for (let i = 0; i < LOADS; i++) {
      await page.goto(`${browser.base}#acres=${10000 + i}`, { waitUntil: 'commit' });
      const state = await (await page.waitForFunction(() => ['done', 'error'].includes(document.body.dataset.state) && document.body.dataset.state)).jsonValue();
      if (state !== 'done') failed.push(`${i}: ${await page.innerText('body')}`);
    }
    console.log(`${LOADS} loads of the page took ${((performance.now() - started) / 1000).toFixed(1)} s`);
    assert.deepEqual(failed, []);
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});
