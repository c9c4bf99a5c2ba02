// What the browser tests share: the built site served on a free port, the
// system's Chromium driven by playwright-core (no browser download), the
// page's figures read through its contract (data-field, data-value,
// data-state), and the native command line to compare them with.
import { chromium } from 'playwright-core';
import { execFile } from 'node:child_process';
import { mkdtemp, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { serveSite } from '../serve.mjs';

const run = promisify(execFile);
export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const SITE = process.env.QUORVEL_WEB_SITE ?? join(ROOT, 'build-web/site');
export const CLI = process.env.QUORVEL_CLI ?? join(ROOT, 'build/cli/quorvel-magic-cli');

// In this sandbox (root, no display, a closed network) Chromium needs these.
const CHROMIUM_ARGS = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// A served site and a browser with a fresh profile, for one test file;
// options go to the browser's context (serviceWorkers: 'block' for a test
// that routes the site's files: a service worker would answer from its
// copy instead).
export async function openBrowser(site = SITE, options = {}) {
  const server = await serveSite(site, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = await mkdtemp(join(tmpdir(), 'quorvel-web-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.QUORVEL_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: CHROMIUM_ARGS,
    viewport: { width: 1280, height: 800 },
    acceptDownloads: true,
    ...options,
  });
  const port = server.address().port;
  return {
    base,
    context,
    server,
    // The server started again on the same address, as after a new release
    // is put on the host (it lists the folder's files when it starts).
    async restartServer() {
      this.server.closeAllConnections();
      await new Promise((done) => this.server.close(done));
      this.server = await serveSite(site, port);
    },
    async close() {
      await context.close();
      await new Promise((done) => this.server.close(done));
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// The module's glue as the site names it, with a hash of its contents:
// what a script imports to call the module as the page's workers do.
export async function moduleGlueName(site = SITE) {
  const glue = (await readdir(site)).find((name) => /^quorvel-magic-[A-Z2-7]{8}\.js$/.test(name));
  if (glue === undefined) throw new Error(`no module glue in ${site}`);
  return glue;
}

// A page whose errors fail the test instead of passing unseen.
export async function newPage(browser) {
  const page = await browser.context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(String(error)));
  page.on('console', (message) => { if (message.type() === 'error') page.errors.push(message.text()); });
  return page;
}

export async function waitForState(page, state = 'done') {
  await page.waitForFunction((wanted) => document.body.dataset.state === wanted, state);
}

// Opens the page at a link's fragment and waits for its figures.
export async function openLink(browser, page, fragment) {
  await page.goto(`${browser.base}${fragment}`);
  await waitForState(page);
}

// Opens another link in a page already showing the site, as a player pastes
// one into the address bar: no reload, the page reads the new fragment.
export async function switchLink(page, fragment) {
  await page.evaluate((hash) => {
    document.body.dataset.state = 'switching';
    location.hash = hash;
  }, fragment);
  await waitForState(page);
}

// { key: data-value } of every figure in the result panel.
export function figuresOf(page) {
  return page.$$eval('#panel [data-field]', (nodes) => Object.fromEntries(nodes.map((node) => [node.dataset.field, node.dataset.value])));
}

// The command line's arguments for a fragment: the link's keys are its
// option names.
export function cliArguments(fragment) {
  const args = [];
  for (const [key, value] of new URLSearchParams(fragment.replace(/^#/, ''))) args.push(`--${key}`, value);
  return args;
}

// The command line's output and exit code; 3 ("no result") is an answer too.
export async function runCli(args) {
  try {
    const { stdout } = await run(CLI, args, { maxBuffer: 1 << 28 });
    return { stdout, code: 0 };
  } catch (error) {
    if (error.code === 3) return { stdout: error.stdout, code: 3 };
    throw error;
  }
}

// A whole number as the page writes it for a Czech player: in groups of
// three digits with a narrow no-break space between them.
export function grouped(value) {
  return String(value).replace(/^([+-]?)(\d+)$/, (all, sign, digits) => sign + digits.replace(/\B(?=(\d{3})+$)/g, '\u202f'));
}

export async function cliJson(fragment) {
  const { stdout } = await runCli([...cliArguments(fragment), '--json']);
  return JSON.parse(stdout);
}

// Waits for the comparison's rows, or the pins' columns, for the settings
// shown.
export async function waitForComparison(page) {
  await page.waitForFunction(() => document.querySelector('[data-comparison]').dataset.comparison === 'done');
}

export async function waitForPins(page) {
  await page.waitForFunction(() => document.querySelector('[data-pins]').dataset.pins === 'done');
}

// The command line's JSON lines, one object a line.
export async function cliJsonLines(args) {
  const { stdout } = await runCli([...args, '--json']);
  return stdout.trimEnd().split('\n').map((line) => JSON.parse(line));
}

// The command line's arguments of a pin as the link carries it
// ("acres:60000;race:obr").
export function pinArguments(pin) {
  return pin.split(';').flatMap((pair) => {
    const colon = pair.indexOf(':');
    return [`--${pair.slice(0, colon)}`, pair.slice(colon + 1)];
  });
}

// The fields of a line of a comparison's CSV, keyed by its header: its first
// field in double quotes where it holds a comma.
export function comparisonCsvRow(header, line) {
  const keys = header.split(',');
  const quoted = /^"((?:[^"]|"")*)",(.*)$/.exec(line);
  const fields = quoted ? [quoted[1].replaceAll('""', '"'), ...quoted[2].split(',')] : line.split(',');
  return Object.fromEntries(keys.map((key, i) => [key, fields[i]]));
}

// A JSON row of the command line as its CSV writes the fields: a number or
// a text as it is, true and false as words, null (no change) empty.
export function asCsvFields(json) {
  return Object.fromEntries(Object.entries(json).map(([key, value]) => [key, value === null ? '' : String(value)]));
}
