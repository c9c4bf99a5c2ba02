// axe-core's default rules over the page as a player meets it, on a desktop
// and on a phone, before and after a plan, and with a comparison and pins:
// no violation. On the phone the touch targets are checked too (axe's
// target-size, 24 × 24 CSS pixels).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { openBrowser, newPage, openLink, waitForComparison, waitForPins } from './harness.mjs';

const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser.close(); });

// What axe finds on the page as it stands, or in the part of it `within`
// selects: [{ id, nodes: [selector, ...] }].
async function findings(page, options = {}, within = null) {
  await page.addScriptTag({ path: AXE });
  return page.evaluate(async ({ runOptions, part }) => {
    const results = await window.axe.run(part ? { include: [[part]] } : document, runOptions);
    return results.violations.map((v) => ({ id: v.id, help: v.help, nodes: v.nodes.map((n) => n.target.join(' ')) }));
  }, { runOptions: options, part: within });
}

const SIZES = [
  ['desktop', 1280, 800],
  ['phone', 360, 740],
];
const LINK = '#acres=50000&lairs=150&race=lid&without=kanaly&research=yes';

for (const [name, width, height] of SIZES) {
  test(`axe-core finds nothing on the ${name} layout, before and after a plan`, async () => {
    const page = await newPage(browser);
    await page.setViewportSize({ width, height });
    await openLink(browser, page, LINK);
    assert.deepEqual(await findings(page), [], 'before a plan');
    await openLink(browser, page, `${LINK}&sweep=40000:60000:1000`);
    await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done');
    assert.deepEqual(await findings(page), [], 'after a plan');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('every touch target of the phone layout is at least 24 × 24 pixels (axe-core\'s target-size)', async () => {
  const page = await newPage(browser);
  await page.setViewportSize({ width: 360, height: 740 });
  await openLink(browser, page, `${LINK}&sweep=40000:60000:1000`);
  await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done');
  assert.deepEqual(await findings(page, { runOnly: ['target-size'] }), []);
  await page.close();
});

// A comparison with a row without a mix, and pins, one of them without a
// mix: every mark and button of the section.
const COMPARED = '#acres=10000&lairs=150&race=gin&research=no&non-mage-people=70000&compare=all'
  + '&pin=acres:10000;race:obr;non-mage-people:70000&pin=acres:20000;race:efl';

for (const [name, width, height] of SIZES) {
  test(`axe-core finds nothing on the comparison and the pins, ${name} layout${name === 'phone' ? ', touch targets included' : ''}`, async () => {
    const page = await newPage(browser);
    await page.setViewportSize({ width, height });
    await openLink(browser, page, COMPARED);
    await waitForComparison(page);
    await waitForPins(page);
    assert.deepEqual(await findings(page, {}, '#comparison'), []);
    if (name === 'phone') assert.deepEqual(await findings(page, { runOnly: ['target-size'] }), []);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'wider than the screen');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
