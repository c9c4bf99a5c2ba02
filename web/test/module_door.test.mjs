// The module's door, called in Chromium as a hostile script would call it:
// NaN, infinity, numbers beyond 32 bits, texts and objects where numbers
// belong, a target outside the lands, more lands than a plan holds, a
// comparison of no kind, more pins than the page keeps or pins that are no
// settings. Each is
// refused with an error naming what it refused, never answered with figures
// that pass for a result; and refused calls leave the module's heap where it
// was.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, newPage, moduleGlueName } from './harness.mjs';

let browser;
let page;
before(async () => {
  browser = await openBrowser();
  page = await newPage(browser);
  await page.goto(browser.base);
  await page.evaluate(async (glue) => {
    const { default: create } = await import(`./${glue}`);
    window.door = await create();
    window.good = 'acres=10000';
  }, await moduleGlueName());
});
after(async () => { await browser.close(); });

// [name, the call as a page's script writes it, the key its error names]
const HOSTILE = [
  ['NaN dragon lairs', 'door.run(`acres=10000&lairs=${NaN}`)', 'lairs'],
  ['an infinite land', 'door.run(`acres=${Infinity}`)', 'acres'],
  ['a land of 2**32+10000', 'door.run(`acres=${2 ** 32 + 10000}`)', 'acres'],
  ['a land of 1e308', 'door.run(`acres=${1e308}`)', 'acres'],
  ['a land in words', 'door.run("acres=fifty+thousand")', 'acres'],
  ['a land that is an object', 'door.run(`acres=${{ n: 50000 }}`)', 'acres'],
  ['a race that is a number', 'door.run("race=3")', 'race'],
  ['a setting the module does not know', 'door.run("colour=blue")', 'colour'],
  ['settings as an object, not one text', 'door.run({ acres: 50000 })', 'settings'],
  ['settings as NaN', 'door.run(NaN)', 'settings'],
  ['a target of NaN', 'door.growTo(good, NaN)', 'grow-to'],
  ['a target of infinity', 'door.growTo(good, Infinity)', 'grow-to'],
  ['a target of 2**32+10000', 'door.growTo(good, 2 ** 32 + 10000)', 'grow-to'],
  ['a target of 1e308', 'door.growTo(good, 1e308)', 'grow-to'],
  ['a target of 500001', 'door.growTo(good, 500001)', 'grow-to'],
  ['a target of 9999', 'door.growTo(good, 9999)', 'grow-to'],
  ['a target in words', 'door.growTo(good, "sixty thousand")', 'grow-to'],
  ['a target that is an object', 'door.growTo(good, {})', 'grow-to'],
  ['a plan of 2**31-1 lands', 'door.planRows(good, 10000, 1000, 2 ** 31 - 1)', 'sweep-count'],
  ['a plan from NaN', 'door.planRows(good, NaN, 1000, 1)', 'sweep-from'],
  ['a plan by infinity', 'door.planRows(good, 10000, Infinity, 1)', 'sweep-step'],
  ['a link with a range that is no object', 'door.writeLink(good, 5, null, null, null)', 'sweep'],
  ['a default target from NaN', 'door.defaultGrowthTarget(NaN)', 'acres'],
  ['a default target from 2**32+10000', 'door.defaultGrowthTarget(2 ** 32 + 10000)', 'acres'],
  ['a range that is no object', 'door.readRange("10000:20000:1000")', 'sweep'],
  ['a range from NaN', 'door.readRange({ from: NaN, to: 20000, step: 1000 })', 'sweep'],
  ['a range to 2**32+10000', 'door.readRange({ from: "10000", to: String(2 ** 32 + 10000), step: "1000" })', 'sweep'],
  ['a range with a colon in a part', 'door.readRange({ from: "10000:20000", to: "", step: "1000" })', 'sweep'],
  ['a comparison of no kind', 'door.compare(good, "rasy")', 'compare'],
  ['a comparison whose kind is an object', 'door.compare(good, {})', 'compare'],
  ['pins that are a list, not one text', 'door.pinned(good, [good])', 'pin'],
  ['pins that are a number', 'door.pinned(good, 50000)', 'pin'],
  ['pins that are an object with a length', 'door.pinned(good, { length: 1, 0: good })', 'pin'],
  ['five pins', 'door.pinned(good, Array(5).fill(good).join("\\n"))', 'pin'],
  ['a pin of 9999 acres', 'door.pinned(good, "acres=9999")', 'acres'],
  ['a pin with a setting the module does not know', 'door.pinned(good, `${good}\\ncolour=blue`)', 'colour'],
  ['a link with five pins', 'door.writeLink(good, null, null, null, Array(5).fill(good).join("\\n"))', 'pin'],
  ['a link with a comparison of no kind', 'door.writeLink(good, null, null, "rasy", null)', 'compare'],
];

for (const [name, call, key] of HOSTILE) {
  test(`the module refuses ${name}, naming ${key}`, async () => {
    const answer = await page.evaluate(call);
    assert.equal(answer.setting, key, JSON.stringify(answer));
    assert.equal(typeof answer.error, 'string');
    assert.deepEqual(Object.keys(answer), ['error', 'setting']);
  });
}

test('2,000 refused calls with a 64 KiB text leave the heap where it was', async () => {
  const grown = await page.evaluate(() => {
    const big = 'x'.repeat(64 * 1024);
    const calls = [
      () => door.run(`acres=${big}`),
      () => door.run(`race=${big}`),
      () => door.run(big),
      () => door.growTo(good, big),
      () => door.planRows(`without=${big}`, 10000, 1000, 1),
      () => door.planRows(good, big, 1000, 1),
      () => door.writeLink(good, { from: big, to: 20000, step: 1000 }, null, null, null),
      () => door.readRange({ from: '10000', to: big, step: '1000' }),
      () => door.compare(good, big),
      () => door.pinned(good, `${good}\n${big}`),
      () => door.writeLink(good, null, null, null, `race=${big}`),
    ];
    for (const call of calls) call();  // the heap grows once, to hold the largest
    const before = door.heapInUse();
    for (let i = 0; i < 2000; i++) {
      const answer = calls[i % calls.length]();
      if (answer.setting === undefined) throw new Error(`call ${i % calls.length} was not refused`);
    }
    return door.heapInUse() - before;
  });
  assert.ok(grown <= 64 * 1024, `the heap grew by ${grown} bytes`);
});
