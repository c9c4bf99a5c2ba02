// The page at a desktop's 1280 × 800 and a phone's 360 × 740: usable at both
// (nothing wider than the phone's screen), and pictured; and on the desktop
// its comparison and its pinned settings, the pins on a phone too (their
// table wider than the screen, with its cue). The pictures go to
// the build folder (build-web/screenshots/), so that a test run leaves the
// checkout as it was; scripts/screenshots.sh points QUORVEL_SCREENSHOTS at
// docs/screenshots/ to renew the ones the README and docs/ show.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { mkdir } from 'node:fs/promises';
import { openBrowser, newPage, openLink, waitForComparison, waitForPins, ROOT } from './harness.mjs';

const PICTURES = process.env.QUORVEL_SCREENSHOTS ?? join(ROOT, 'build-web/screenshots');

let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser.close(); });

const SIZES = [
  ['desktop', 1280, 800],
  ['phone', 360, 740],
];

for (const [name, width, height] of SIZES) {
  test(`the page fits a ${name} screen of ${width} × ${height}`, async () => {
    const page = await newPage(browser);
    await page.setViewportSize({ width, height });
    await openLink(browser, page, '#acres=50000&lairs=150&race=lid&without=kanaly&research=yes&sweep=40000:80000:1000');
    await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done', null, { timeout: 120000 });
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'wider than the screen');
    await mkdir(PICTURES, { recursive: true });
    await page.screenshot({ path: join(PICTURES, `web-${name}.png`) });
    await page.close();
  });
}

const PINNED = '#acres=500000&lairs=150&race=gin&without=kanaly,norak&research=no'
  + '&pin=acres:500000;race:nekro;without:kanaly,norak&pin=acres:500000;without:kanaly,norak;research:yes'
  + '&pin=acres:450000;race:obr;without:kanaly';

// [picture, link, what it shows at the top of the screen, the screen]
const SECTIONS = [
  ['web-comparison', '#acres=500000&lairs=150&race=gin&without=kanaly,norak&research=no&compare=all', '#comparison', SIZES[0]],
  ['web-pins', PINNED, '[data-pins]', SIZES[0]],
  ['web-phone-pins', PINNED, '[data-pins]', SIZES[1]],
];

for (const [name, fragment, top, [screen, width, height]] of SECTIONS) {
  test(`the ${name.replace(/web-(phone-)?/, '')} on a ${screen} is pictured`, async () => {
    const page = await newPage(browser);
    await page.setViewportSize({ width, height });
    await openLink(browser, page, fragment);
    await (fragment.includes('compare=') ? waitForComparison(page) : waitForPins(page));
    await page.$eval(top, (node) => node.scrollIntoView());
    await mkdir(PICTURES, { recursive: true });
    await page.screenshot({ path: join(PICTURES, `${name}.png`) });
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
