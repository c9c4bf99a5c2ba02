// The module's door, called in Chromium as a hostile script would call it:
// NaN, infinity, numbers beyond 32 bits, texts and objects where numbers
// belong, a target outside the lands, more lands than a plan holds. Each is
// refused with an error naming what it refused, never answered with figures
// that pass for a result; and refused calls leave the module's heap where it
// was.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, newPage } from './harness.mjs';

let browser;
let page;
before(async () => {
  browser = await openBrowser();
  page = await newPage(browser);
  await page.goto(browser.base);
  await page.evaluate(async () => {
    const { default: create } = await import('./quorvel-magic.js');
    window.door = await create();
    window.good = JSON.stringify({ acres: 10000 });
  });
});
after(async () => { await browser.close(); });

// [name, the call as the page's script writes it, the key its error names]
const HOSTILE = [
  ['NaN dragon lairs', 'door.runJson(JSON.stringify({ acres: 10000, lairs: NaN }))', 'lairs'],
  ['an infinite land', 'door.runJson(JSON.stringify({ acres: Infinity }))', 'acres'],
  ['a land of 2**32+10000', 'door.runJson(JSON.stringify({ acres: 2 ** 32 + 10000 }))', 'acres'],
  ['a land of 1e308', 'door.runJson(JSON.stringify({ acres: 1e308 }))', 'acres'],
  ['a land in words', 'door.runJson(JSON.stringify({ acres: "fifty thousand" }))', 'acres'],
  ['a land that is an object', 'door.runJson(JSON.stringify({ acres: { n: 50000 } }))', 'acres'],
  ['a race that is a number', 'door.runJson(JSON.stringify({ race: 3 }))', 'race'],
  ['settings as an object, not one text', 'door.runJson({ acres: 50000 })', 'settings'],
  ['settings as NaN', 'door.runJson(NaN)', 'settings'],
  ['a target of NaN', 'door.growToJson(good, NaN)', 'grow-to'],
  ['a target of infinity', 'door.growToJson(good, Infinity)', 'grow-to'],
  ['a target of 2**32+10000', 'door.growToJson(good, 2 ** 32 + 10000)', 'grow-to'],
  ['a target of 1e308', 'door.growToJson(good, 1e308)', 'grow-to'],
  ['a target of 500001', 'door.growToJson(good, 500001)', 'grow-to'],
  ['a target of 9999', 'door.growToJson(good, 9999)', 'grow-to'],
  ['a target in words', 'door.growToJson(good, "sixty thousand")', 'grow-to'],
  ['a target that is an object', 'door.growToJson(good, {})', 'grow-to'],
  ['a plan of 2**31-1 lands', 'door.planRowsJson(good, 10000, 1000, 2 ** 31 - 1)', 'sweep-count'],
  ['a plan from NaN', 'door.planRowsJson(good, NaN, 1000, 1)', 'sweep-from'],
  ['a plan by infinity', 'door.planRowsJson(good, 10000, Infinity, 1)', 'sweep-step'],
];

for (const [name, call, key] of HOSTILE) {
  test(`the module refuses ${name}, naming ${key}`, async () => {
    const answer = JSON.parse(await page.evaluate(call));
    assert.equal(answer.setting, key, JSON.stringify(answer));
    assert.equal(typeof answer.error, 'string');
    assert.equal(answer.power, undefined);
    assert.equal(answer.csv, undefined);
  });
}

test('2,000 refused calls with a 64 KiB text leave the heap where it was', async () => {
  const grown = await page.evaluate(() => {
    const big = 'x'.repeat(64 * 1024);
    const calls = [
      () => door.runJson(JSON.stringify({ acres: big })),
      () => door.runJson(JSON.stringify({ race: big })),
      () => door.runJson(big),
      () => door.growToJson(good, big),
      () => door.planRowsJson(JSON.stringify({ without: big }), 10000, 1000, 1),
      () => door.planRowsJson(good, big, 1000, 1),
    ];
    for (const call of calls) call();  // the heap grows once, to hold the largest
    const before = door.heapInUse();
    for (let i = 0; i < 2000; i++) {
      const answer = JSON.parse(calls[i % calls.length]());
      if (answer.setting === undefined) throw new Error(`call ${i % calls.length} was not refused`);
    }
    return door.heapInUse() - before;
  });
  assert.ok(grown <= 64 * 1024, `the heap grew by ${grown} bytes`);
});
