// The page's benchmark (not a test): a 500,000-acre run in Chromium, as the
// page's worker makes it, the site's size as transferred (gzip, as the
// page's server and any common static host send it), what a first visit
// costs and how soon the first figures show. Prints them all.
//   node web/bench/web_bench.mjs [SITE]
import { readdir, readFile } from 'node:fs/promises';
import { join, relative, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser, newPage, moduleGlueName, SITE } from '../test/harness.mjs';
import { firstVisits, median as medianOf } from './first_visit.mjs';

const RUNS = 25;
const FIRST_VISITS = 5;

async function filesUnder(directory) {
  const entries = await readdir(directory, { withFileTypes: true });
  const files = await Promise.all(entries.map((entry) => {
    const path = join(directory, entry.name);
    return entry.isDirectory() ? filesUnder(path) : [path];
  }));
  return files.flat();
}

async function siteSize(site) {
  let plain = 0;
  let gzipped = 0;
  for (const file of await filesUnder(site)) {
    const bytes = await readFile(file);
    plain += bytes.length;
    gzipped += gzipSync(bytes, { level: 9 }).length;
  }
  return { plain, gzipped };
}

async function runTimes(browser) {
  const page = await newPage(browser);
  await page.goto(browser.base);
  await page.waitForFunction(() => document.body.dataset.state === 'done');
  // The module as the page's worker loads it (its glue's name carries a
  // hash), timed where it runs.
  const glue = await moduleGlueName(site);
  return page.evaluate(async ({ runs, glue }) => {
    const { default: create } = await import(`./${glue}`);
    const module = await create();
    // As the page's worker hands them over: one text of the settings.
    const settings = 'acres=500000&lairs=150&race=gin&research=no';
    const times = [];
    for (let i = 0; i < runs + 3; i++) {
      const start = performance.now();
      const answer = module.run(settings);
      const took = performance.now() - start;
      if (answer.error) throw new Error(answer.error);
      if (i >= 3) times.push(took);  // the first runs warm the engine up
    }
    return times.sort((a, b) => a - b);
  }, { runs: RUNS, glue });
}

const site = resolve(process.argv[2] ?? SITE);
const browser = await openBrowser(site);
try {
  const times = await runTimes(browser);
  const median = times[Math.floor(times.length / 2)];
  const size = await siteSize(site);
  console.log(`a 500,000-acre run in Chromium: median ${median.toFixed(1)} ms of ${times.length} (fastest ${times[0].toFixed(1)} ms, slowest ${times.at(-1).toFixed(1)} ms); goal 30 ms`);
  console.log(`the site (${relative(process.cwd(), site) || site}): ${(size.gzipped / 1024).toFixed(1)} kB as transferred (gzip), ${(size.plain / 1024).toFixed(1)} kB on disk; goal 400 kB`);
} finally {
  await browser.close();
}
const visits = await firstVisits(site, FIRST_VISITS);
const ms = (values) => values.map((value) => value.toFixed(0)).join(', ');
console.log(`a first visit, offline copy included: ${(medianOf(visits.bytes) / 1024).toFixed(1)} kB sent in ${medianOf(visits.requests)} requests (median of ${FIRST_VISITS}); goal 150 kB in 15 requests`);
console.log(`the first figures: ${medianOf(visits.cold).toFixed(0)} ms cold (median of ${ms(visits.cold)}), ${medianOf(visits.warm).toFixed(0)} ms warm (median of ${ms(visits.warm)}); goal 1000 ms cold`);
