// The page's benchmark (not a test): a 500,000-acre run in Chromium, as the
// page's worker makes it, beside the same run in-process in the native
// benchmark; a plan of 10,001 lands in the page beside the command line's
// sweep of the same lands; a build plan of 100 steps with the gub's own
// buildings in the page beside the command line's; --compare all at 500,000 acres (15 runs) in the
// page beside the command line's; the memory of one instance of the module
// (the page keeps one on its thread and one in each worker) when it starts
// and after its heaviest questions; the site's size as transferred (gzip, as
// the page's server and any common static host send it), what a first visit
// costs and how soon the first figures show. Prints them all, with the
// ratios measured in this one run.
//   node web/bench/web_bench.mjs [SITE]
import { execFile } from 'node:child_process';
import { access, mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, relative, resolve } from 'node:path';
import { promisify } from 'node:util';
import { gzipSync } from 'node:zlib';
import { openBrowser, newPage, moduleGlueName, openLink, CLI, ROOT, SITE } from '../test/harness.mjs';
import { firstVisits, median as medianOf } from './first_visit.mjs';

const run = promisify(execFile);
const SAMPLES = 15;
const RUNS_PER_SAMPLE = 10;  // the browser's clock is coarse: many runs a sample
const FIRST_VISITS = 5;
const PLAN = '20000:30000:1';
const PLANS = 3;
const NATIVE_BENCH = join(ROOT, 'build/bench/full_run_bench');
// The comparison of docs/performance.md: 15 runs, the player's own, 8 races, 5
// facility variants and research.
const COMPARED = { acres: 500000, without: 'kanaly,norak', kind: 'all' };
const COMPARISONS = 9;
// A build plan of 100 steps of 1,000 acres from the best mix of 50,000
// acres: each step a search that keeps every building, one after another on
// one worker in the page as in the command line.
const BUILD_SETTINGS = 'acres=50000&lairs=150&race=gin&research=no&ley-lines=12737&universities=7947&libraries=370';
const BUILD_PLAN = '50000:149000:1000';
const BUILD_PLANS = 5;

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
  return page.evaluate(async ({ runs, perSample, glue }) => {
    const { default: create } = await import(`./${glue}`);
    const module = await create();
    // As the page's worker hands them over: one text of the settings.
    const settings = 'acres=500000&lairs=150&race=gin&research=no';
    const times = [];
    for (let i = 0; i < runs + 1; i++) {
      const start = performance.now();
      for (let j = 0; j < perSample; j++) {
        const answer = module.run(settings);
        if (answer.error) throw new Error(answer.error);
      }
      const took = (performance.now() - start) / perSample;
      if (i >= 1) times.push(took);  // the first sample warms the engine up
    }
    return times.sort((a, b) => a - b);
  }, { runs: SAMPLES, perSample: RUNS_PER_SAMPLE, glue });
}

// The same run in-process in the native benchmark, when it is built: its
// median time of the filtered run at 500,000 acres.
async function nativeRunTime() {
  try {
    await access(NATIVE_BENCH);
  } catch {
    return null;
  }
  const directory = await mkdtemp(join(tmpdir(), 'quorvel-bench-'));
  try {
    const out = join(directory, 'native.json');
    await run(NATIVE_BENCH, ['--benchmark_filter=^Filtered/500000', `--benchmark_out=${out}`,
      '--benchmark_out_format=json'], { maxBuffer: 1 << 24 });
    const report = JSON.parse(await readFile(out, 'utf8'));
    const median = report.benchmarks.find((b) => b.aggregate_name === 'median');
    return median.real_time;  // milliseconds, the benchmark's unit
  } finally {
    await rm(directory, { recursive: true, force: true });
  }
}

// A plan of the page's planner from its link until the table is whole, on
// as many workers as the browser reports cores.
async function planTimes(browser) {
  const times = [];
  for (let i = 0; i < PLANS; i++) {
    const page = await newPage(browser);
    await openLink(browser, page, '#acres=25000&lairs=150&race=gin&research=no');
    const start = Date.now();
    await page.evaluate((plan) => { location.hash = `acres=25000&lairs=150&race=gin&research=no&sweep=${plan}`; }, PLAN);
    await page.waitForFunction(() => document.querySelector('[data-plan]')?.dataset.plan === 'done', null, { timeout: 600000 });
    times.push((Date.now() - start) / 1000);
    await page.close();
  }
  return times.sort((a, b) => a - b);
}

// The build plan from the link's change until its table is whole, on a
// page that shows the buildings' figures already.
async function buildPlanTimes(browser) {
  const times = [];
  for (let i = 0; i < BUILD_PLANS; i++) {
    const page = await newPage(browser);
    await openLink(browser, page, `#${BUILD_SETTINGS}`);
    const start = Date.now();
    await page.evaluate(([settings, plan]) => { location.hash = `${settings}&sweep=${plan}`; }, [BUILD_SETTINGS, BUILD_PLAN]);
    await page.waitForFunction(() => document.querySelector('[data-plan]')?.dataset.plan === 'done', null, { timeout: 600000 });
    times.push((Date.now() - start) / 1000);
    await page.close();
  }
  return times.sort((a, b) => a - b);
}

async function cliBuildPlanTimes() {
  const args = ['--sweep', BUILD_PLAN];
  for (const [key, value] of new URLSearchParams(BUILD_SETTINGS)) if (key !== 'acres') args.push(`--${key}`, value);
  const times = [];
  for (let i = 0; i < BUILD_PLANS; i++) {
    const start = Date.now();
    await run(CLI, args, { maxBuffer: 1 << 24 });
    times.push((Date.now() - start) / 1000);
  }
  return times.sort((a, b) => a - b);
}

async function sweepTimes() {
  const times = [];
  for (let i = 0; i < PLANS; i++) {
    const start = Date.now();
    await run(CLI, ['--sweep', PLAN, '--lairs', '150'], { maxBuffer: 1 << 28 });
    times.push((Date.now() - start) / 1000);
  }
  return times.sort((a, b) => a - b);
}

// The comparison as the page's worker makes it, the module's one call
// timed where it runs (one sample warms the engine up first), and from the
// player's choice of the kind until its rows are shown.
async function comparisonTimes(browser) {
  const page = await newPage(browser);
  const settings = `acres=${COMPARED.acres}&without=${COMPARED.without}`;
  await openLink(browser, page, `#${settings}`);
  const glue = await moduleGlueName(site);
  const inModule = await page.evaluate(async ({ samples, glue, settings, kind }) => {
    const { default: create } = await import(`./${glue}`);
    const module = await create();
    const times = [];
    for (let i = 0; i < samples + 1; i++) {
      const start = performance.now();
      const answer = module.compare(settings, kind);
      if (answer.error) throw new Error(answer.error);
      if (answer.order.length !== 15) throw new Error(`${answer.order.length} rows, not 15`);
      if (i >= 1) times.push(performance.now() - start);
    }
    return times.sort((a, b) => a - b);
  }, { samples: COMPARISONS, glue, settings, kind: COMPARED.kind });
  const shown = [];
  for (let i = 0; i < COMPARISONS; i++) {
    await page.selectOption('select[name=compare]', '');
    const start = await page.evaluate(() => performance.now());
    await page.selectOption('select[name=compare]', COMPARED.kind);
    await page.waitForFunction(() => document.querySelector('[data-comparison]').dataset.comparison === 'done');
    shown.push(await page.evaluate(() => performance.now()) - start);
  }
  await page.close();
  return { inModule, shown: shown.sort((a, b) => a - b) };
}

// The bytes of an instance's memory when it starts, and after a
// 500,000-acre run, --compare all there and a plan's block of 32 of the
// largest lands.
async function moduleMemory(browser) {
  const page = await newPage(browser);
  await page.goto(browser.base);
  const memory = await page.evaluate(async (glue) => {
    const { default: create } = await import(`./${glue}`);
    const module = await create();
    const start = module.HEAP8.buffer.byteLength;
    module.run('acres=500000&without=kanaly,norak');
    module.compare('acres=500000&without=kanaly,norak', 'all');
    module.planRows('acres=500000', 500000 - 31 * 1000, 1000, 32);
    return { start, after: module.HEAP8.buffer.byteLength };
  }, await moduleGlueName(site));
  await page.close();
  return memory;
}

async function cliComparisonTimes() {
  const times = [];
  for (let i = 0; i < COMPARISONS; i++) {
    const start = process.hrtime.bigint();
    await run(CLI, ['--acres', String(COMPARED.acres), '--without', COMPARED.without, '--compare', COMPARED.kind],
      { maxBuffer: 1 << 24 });
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  return times.sort((a, b) => a - b);
}

const site = resolve(process.argv[2] ?? SITE);
const browser = await openBrowser(site);
try {
  const times = await runTimes(browser);
  const median = times[Math.floor(times.length / 2)];
  const native = await nativeRunTime();
  const versus = native === null ? ' (build/bench/full_run_bench is not built: no native run to compare)'
    : `; the native in-process run ${native.toFixed(2)} ms: ${(median / native).toFixed(2)} times; goal 2`;
  console.log(`a 500,000-acre run in Chromium: median ${median.toFixed(2)} ms of ${times.length} samples of ${RUNS_PER_SAMPLE} runs (fastest ${times[0].toFixed(2)} ms, slowest ${times.at(-1).toFixed(2)} ms)${versus}`);
  const plans = await planTimes(browser);
  const sweeps = await sweepTimes();
  const plan = plans[Math.floor(plans.length / 2)];
  const sweep = sweeps[Math.floor(sweeps.length / 2)];
  console.log(`a plan of ${PLAN} (10,001 lands) in the page: median ${plan.toFixed(2)} s of ${PLANS}; quorvel-magic-cli --sweep ${PLAN}: ${sweep.toFixed(2)} s; ${(plan / sweep).toFixed(2)} times; goal 3`);
  const buildPlans = await buildPlanTimes(browser);
  const cliBuildPlans = await cliBuildPlanTimes();
  const buildPlan = buildPlans[Math.floor(buildPlans.length / 2)];
  const cliBuildPlan = cliBuildPlans[Math.floor(cliBuildPlans.length / 2)];
  console.log(`a build plan of 100 steps (${BUILD_PLAN} from the best mix of 50,000 acres) in the page: median ${buildPlan.toFixed(3)} s of ${BUILD_PLANS}; quorvel-magic-cli --sweep ${BUILD_PLAN} with the buildings: ${cliBuildPlan.toFixed(3)} s; ${(buildPlan / cliBuildPlan).toFixed(2)} times; goal 3`);
  const comparison = await comparisonTimes(browser);
  const cliComparison = await cliComparisonTimes();
  const mid = (values) => values[Math.floor(values.length / 2)];
  console.log(`--acres ${COMPARED.acres} --without ${COMPARED.without} --compare ${COMPARED.kind} (15 runs) in Chromium: `
    + `the module's call median ${mid(comparison.inModule).toFixed(1)} ms of ${COMPARISONS} (fastest ${comparison.inModule[0].toFixed(1)} ms), `
    + `from the choice of the kind to the rows shown ${mid(comparison.shown).toFixed(1)} ms; `
    + `quorvel-magic-cli, start to end: ${mid(cliComparison).toFixed(1)} ms (fastest ${cliComparison[0].toFixed(1)} ms); `
    + `${(mid(comparison.inModule) / mid(cliComparison)).toFixed(2)} times`);
  const memory = await moduleMemory(browser);
  const mib = (bytes) => `${(bytes / 1024 / 1024).toFixed(1)} MiB`;
  console.log(`an instance of the module: ${mib(memory.start)} of memory at its start, ${mib(memory.after)} after a 500,000-acre run, --compare all there and a plan's block of 32 lands`);
  const size = await siteSize(site);
  console.log(`the site (${relative(process.cwd(), site) || site}): ${(size.gzipped / 1024).toFixed(1)} kB as transferred (gzip), ${(size.plain / 1024).toFixed(1)} kB on disk; goal 400 kB`);
} finally {
  await browser.close();
}
const visits = await firstVisits(site, FIRST_VISITS);
const ms = (values) => values.map((value) => value.toFixed(0)).join(', ');
console.log(`a first visit, offline copy included: ${(medianOf(visits.bytes) / 1024).toFixed(1)} kB sent in ${medianOf(visits.requests)} requests (median of ${FIRST_VISITS}); goal 150 kB in 15 requests`);
console.log(`the first figures: ${medianOf(visits.cold).toFixed(0)} ms cold (median of ${ms(visits.cold)}), ${medianOf(visits.warm).toFixed(0)} ms warm (median of ${ms(visits.warm)}); goal 1000 ms cold`);
