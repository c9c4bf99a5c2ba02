// One version at a time: a page opened from one build, whose host then gets
// a new build, goes on with its own version's files, its workers and the
// chart library included, until the player accepts the new one; the page
// says in Czech that there is one, and after the player's yes the whole page
// is the new version.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { appendFile, cp, mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { buildSite } from '../build_site.mjs';
import { ROOT, openBrowser, newPage, openLink, waitForState } from './harness.mjs';

const MODULE_DIR = process.env.QUORVEL_WEB_MODULE ?? join(ROOT, 'build-web/web');

let top;
let browser;
before(async () => { top = await mkdtemp(join(tmpdir(), 'quorvel-release-')); });
after(async () => {
  await browser?.close();
  await rm(top, { recursive: true, force: true });
});

// The site's files by name: { 'main-XXXXXXXX.js': bytes, ... }.
async function filesOf(site) {
  const names = await readdir(site);
  return Object.fromEntries(await Promise.all(names.map(async (name) => [name, await readFile(join(site, name))])));
}

// The next release: the same sources with a change to the page's script,
// the worker's and the style sheet.
async function nextRelease(sources) {
  await cp(join(ROOT, 'web/site'), sources, { recursive: true });
  await appendFile(join(sources, 'js/main.js'), "\nwindow.quorvelRelease = 'B';\n");
  await appendFile(join(sources, 'js/module_worker.js'), "\nself.quorvelRelease = 'B';\n");
  await appendFile(join(sources, 'style.css'), '\nh1 { letter-spacing: 0.01em; }\n');
}

// Every response the page and its workers get, by path, and its bytes.
function recordResponses(page) {
  const seen = [];
  const onResponse = (response) => {
    if (response.request().method() !== 'GET' || response.status() !== 200) return;
    seen.push(response.body().then((body) => ({ path: new URL(response.url()).pathname, body }), () => null));
  };
  page.on('response', onResponse);
  return async () => {
    page.off('response', onResponse);
    return (await Promise.all(seen)).filter(Boolean);
  };
}

// What the server is asked from now on, as "GET /path".
function recordRequests(server) {
  const asked = [];
  const onRequest = (request) => asked.push(`${request.method} ${request.url}`);
  server.on('request', onRequest);
  return () => {
    server.off('request', onRequest);
    return asked;
  };
}

test('an open page keeps to its version until the player accepts the new one', async () => {
  const site = join(top, 'site');
  await buildSite({ moduleDir: MODULE_DIR, out: site });
  const first = await filesOf(site);
  browser = await openBrowser(site);
  const page = await newPage(browser);
  await openLink(browser, page, '#acres=50000');
  await page.evaluate(() => navigator.serviceWorker.ready);

  // The new release replaces the folder; the host serves it from now on.
  const sources = join(top, 'sources');
  await nextRelease(sources);
  await buildSite({ source: sources, moduleDir: MODULE_DIR, out: site });
  const second = await filesOf(site);
  await browser.restartServer();
  // The browser's own cache may have let go of the first release's files
  // (it does, in time): only the offline copy holds them now.
  const devtools = await browser.context.newCDPSession(page);
  await devtools.send('Network.clearBrowserCache');

  const responses = recordResponses(page);
  await page.reload();
  await waitForState(page);
  await page.waitForSelector('#new-version:not([hidden])');
  assert.match(await page.textContent('#new-version'), /^Je k dispozici nová verze/);
  const asked = recordRequests(browser.server);

  // With the notice up: a plan (its workers and the chart library) and a
  // run for a new land, all from the first release.
  await page.fill('input[name=sweep-from]', '10000');
  await page.fill('input[name=sweep-to]', '14000');
  await page.fill('input[name=sweep-step]', '1000');
  await page.click('button[name=compute]');
  await page.waitForFunction(() => document.querySelector('#planner').dataset.plan === 'done');
  await page.waitForSelector('#chart canvas');
  await page.fill('input[name=acres]', '60000');
  await waitForState(page);
  assert.equal(await page.evaluate(() => window.quorvelRelease), undefined);
  const waiting = await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting?.state);
  assert.equal(waiting, 'installed', 'the new release took over without the player');
  const got = await responses();
  assert.ok(got.some(({ path }) => /^\/module_worker-/.test(path)), 'no worker was started');
  assert.ok(got.some(({ path }) => /^\/uPlot/.test(path)), 'the chart library was not loaded');
  for (const { path, body } of got) {
    const name = path === '/' ? 'index.html' : path.slice(1);
    assert.ok(first[name], `${path} is not of the open page's release`);
    assert.ok(first[name].equals(body), `${path} is not the open page's release's file`);
  }
  // Nothing but the browser's look for a newer service worker reached the host.
  assert.deepEqual(asked().filter((request) => request !== 'GET /sw.js'), []);
  assert.deepEqual(page.errors, []);

  // The player accepts: the page reloads as the new release.
  const reloaded = page.waitForEvent('load');
  await page.click('button[name=reload-new-version]');
  await reloaded;
  await waitForState(page);
  assert.equal(await page.evaluate(() => window.quorvelRelease), 'B');
  const script = await page.$eval('script[type=module]', (node) => new URL(node.src).pathname.slice(1));
  assert.ok(second[script] && !first[script], `${script} is not the new release's script`);
  assert.equal(await page.isVisible('#new-version'), false);
  assert.deepEqual(page.errors, []);
});
