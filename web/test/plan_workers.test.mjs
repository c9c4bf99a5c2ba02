// The workers a plan runs on: made when a plan first needs them and kept
// for the page's life, so that a player who changes a setting with a plan
// shown, each change running the plan again, makes no new instance of the
// module; and a plan whose workers fail ends with the Czech failure line,
// as a failed run does, never at "0 %" for good, as a chart whose library
// cannot be fetched is told in Czech too.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, newPage, openLink, SITE } from './harness.mjs';

let browser;
before(async () => {
  // The failing files below are routed: no service worker may answer them
  // from its copy.
  browser = await openBrowser(SITE, { serviceWorkers: 'block' });
});
after(async () => { await browser.close(); });

function planState(page, state) {
  return page.waitForFunction((wanted) => document.querySelector('#planner').dataset.plan === wanted, state);
}

// [what fails, the files that fail to load from the first plan on]
const FAILURES = [
  ["the worker's script is missing", /\/module_worker-[A-Z2-7]{8}\.js$/],
  ["the worker's module is missing", /\/quorvel-magic-[A-Z2-7]{8}\.wasm$/],
];

for (const [name, file] of FAILURES) {
  test(`a plan whose workers fail ends with the Czech failure line: ${name}`, async () => {
    const page = await newPage(browser);
    let failing = false;
    await page.route(file, (route) => (failing ? route.fulfill({ status: 404, body: '' }) : route.continue()));
    await openLink(browser, page, '#acres=50000&lairs=150&race=gin&research=no');
    failing = true;
    await page.click('button[name=compute]');
    await planState(page, 'error');
    assert.equal(await page.textContent('.progress-text'), 'Nepovedlo se ( výpočet na pozadí selhal )');
    assert.equal(await page.isDisabled('button[name=cancel]'), true);
    assert.equal(await page.isDisabled('button[name=save-table]'), true);
    // What failed is told in the console, for whoever looks.
    assert.ok(page.errors.length > 0 && page.errors.every((error) => /a module worker failed/.test(error)), page.errors.join('\n'));
    // Once the files are there again, "Spočítat" plans on new workers.
    failing = false;
    await page.click('button[name=compute]');
    await planState(page, 'done');
    await page.close();
  });
}

test('a chart whose library cannot be fetched is told in Czech', async () => {
  const page = await newPage(browser);
  await page.route(/\/uPlot[^/]*\.js$/, (route) => route.fulfill({ status: 404, body: '' }));
  await openLink(browser, page, '#acres=50000&lairs=150&race=gin&research=no&sweep=10000:12000:1000');
  await planState(page, 'done');
  await page.waitForFunction(() => document.querySelector('.planner-message').textContent !== '');
  assert.equal(await page.textContent('.planner-message'), 'Nepovedlo se ( graf se nepodařilo nakreslit )');
  assert.ok(page.errors.length > 0 && page.errors.every((error) => /the chart failed|404/.test(error)), page.errors.join('\n'));
  await page.close();
});

// A block for every worker, of lands without a mix (a moment's work each):
// every plan keeps every worker busy, and 200 of them take seconds.
const PLANS = 200;

test(`${PLANS} plans in a row, each run again by a change of setting, run on the workers of the first`, async () => {
  const page = await newPage(browser);
  // The workers made and the plans begun.
  await page.addInitScript(() => {
    window.workersMade = 0;
    const Made = window.Worker;
    window.Worker = class extends Made {
      constructor(...args) {
        super(...args);
        window.workersMade += 1;
      }
    };
    window.plansBegun = 0;
    addEventListener('DOMContentLoaded', () => {
      const planner = document.querySelector('#planner');
      new MutationObserver((changes) => {
        for (const { oldValue } of changes) if (oldValue !== 'running' && planner.dataset.plan === 'running') window.plansBegun += 1;
      }).observe(planner, { attributes: true, attributeFilter: ['data-plan'], attributeOldValue: true });
    });
  });
  // The page's pauses (a run 150 ms after a change, a plan 400 ms after) are
  // skipped, not waited for.
  await page.clock.install();
  await page.goto(browser.base);
  const cores = await page.evaluate(() => navigator.hardwareConcurrency);
  const lands = 32 * cores;
  const started = performance.now();
  await page.evaluate((last) => {
    location.hash = `#acres=50000&lairs=150&race=gin&research=no&non-mage-people=2147483647&sweep=10000:${last}:1`;
  }, 10000 + lands - 1);
  await planState(page, 'done');
  const made = await page.evaluate(() => window.workersMade);
  assert.ok(made <= cores + 1, `${made} workers for ${cores} cores`);
  for (let i = 1; i <= PLANS; i++) {
    const lairs = String(150 + (i % 2));
    // The player's edit, as a key typed into the field gives it.
    await page.evaluate((value) => {
      const field = document.querySelector('input[name=lairs]');
      field.value = value;
      field.dispatchEvent(new Event('input', { bubbles: true }));
    }, lairs);
    await page.clock.runFor(500);
    await page.waitForFunction((value) => document.querySelector('#planner').dataset.plan === 'done'
      && document.body.dataset.state === 'done' && new URLSearchParams(location.hash.slice(1)).get('lairs') === value, lairs);
  }
  console.log(`${PLANS} plans of ${lands} lands on ${cores} cores took ${((performance.now() - started) / 1000).toFixed(1)} s`);
  assert.equal(await page.evaluate(() => window.plansBegun), PLANS + 1);
  assert.equal(await page.evaluate(() => window.workersMade), made, 'workers made after the first plan');
  assert.deepEqual(page.errors, []);
  await page.close();
});
