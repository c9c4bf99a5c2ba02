// The growth planner: from, to and step; a plan over every land of the range
// on the module workers with its progress and a cancel; the chart, the table,
// "what to build" for a target land, and the downloads (the CSV exactly as
// the command line's --sweep prints it, the chart as PNG). With the gub's own
// buildings on ("Tvoje budovy", whose fields the settings' form puts in
// "what to build"), "what to build" starts from the gub's own mix and keeps
// every building, with the share of the best and what keeping costs, and the
// plan is the build plan: its buildings on the range's first land, as the
// command line's --sweep with them has it, its steps made in turn.
import { element, labelled, downloadFile as download } from './dom.js';
import { readLandField, readRange } from './link.js';
import { PlanPool, LANDS_PER_BLOCK } from './plan_pool.js';
import { PlanTable } from './plan_table.js';
import { PlanChart } from './plan_chart.js';
import { figureName, figureOf } from './vocabulary.js';
import { settingsQuery } from './link.js';
import { grouped, groupedWithin, signed, duration } from './numbers.js';
import { PAGE_WORDS } from './page_words.js';

// The chart is redrawn this often while a plan runs, not on every block: a
// chart of hundreds of thousands of points takes a while to draw.
const CHART_REDRAW_MS = 2000;
// A plan runs again this long after the last change of its settings, so
// that typing "150" starts one plan, not three.
const RERUN_AFTER_MS = 400;
// A plan of more lands than this takes minutes: the player is asked first.
const LONG_PLAN_LANDS = 100000;
// The time left is told once the plan has run this long, when the pace of
// its first blocks no longer misleads.
const TIME_LEFT_AFTER_MS = 3000;

const WORDS = {
  rerunning: 'Nastavení se změnilo , plán se počítá znova …',
  dropped: 'Nastavení se změnilo , nedokončený plán už neplatí .',
};

// What a plan's rows depend on: its range and every setting but the
// player's own land (each row has a land of its own).
function planKey(settings, range) {
  return JSON.stringify({ settings: { ...settings, acres: undefined }, range });
}

const landsOf = (range) => Math.floor((range.to - range.from) / range.step) + 1;
// Whether the settings give the gub's own buildings.
const ownBuildings = (settings) => settings['own-buildings'] === 'yes';
const sameRange = (a, b) => ['from', 'to', 'step'].every((part) => a[part] === b[part]);


// A plan shown always belongs to the settings shown: when a setting it used
// changes (anything but the land, or its range), a plan under way or done
// runs again for the new settings; a cancelled or failed one is taken away.
// Until the new plan is done, the planner says so and the downloads wait.
export class Planner {
  // hooks: { settings(): the module's settings now, onRange(sweep), onGrowTo(land), growTo(to) -> promise }
  constructor(container, vocabulary, module, hooks) {
    this.vocabulary = vocabulary;
    this.module = module;
    this.hooks = hooks;
    this.pool = new PlanPool();
    const words = vocabulary.planner;
    const limits = vocabulary.limits;
    this.section = container;
    container.dataset.plan = 'idle';

    const field = (name, min, max) => {
      const input = element('input', { type: 'text', name, inputmode: 'numeric', autocomplete: 'off' });
      input.dataset.min = min;
      input.dataset.max = max;
      return input;
    };
    this.from = field('sweep-from', limits.smallestLand, limits.largestLand);
    this.to = field('sweep-to', limits.smallestLand, limits.largestLand);
    this.step = field('sweep-step', limits.smallestStep, limits.largestStep);
    this.compute = element('button', { type: 'button', name: 'compute', text: words.compute });
    this.cancelButton = element('button', { type: 'button', name: 'cancel', text: words.cancel, disabled: true });
    this.progress = element('progress', { max: 1, value: 0, 'aria-label': PAGE_WORDS.planProgress });
    this.progressText = element('span', { class: 'progress-text', text: '0 %' });
    this.message = element('p', { class: 'planner-message', role: 'status' });
    this.saveTable = element('button', { type: 'button', name: 'save-table', text: words.saveTable, disabled: true });
    this.saveChart = element('button', { type: 'button', name: 'save-chart', text: words.saveChart, disabled: true });
    this.yourLand = element('output', { name: 'your-land' });
    this.growTo = field('grow-to', limits.smallestLand, limits.largestLand);
    this.buildList = element('ul');
    this.buildWhy = element('p', { class: 'build-why', hidden: true });
    // With the gub's own buildings: their fields (the settings form's), the
    // share of the best, what keeping costs, and the refusal of counts the
    // command line's rules refuse.
    this.ownBox = element('div', { class: 'own-buildings' });
    this.share = element('p', { class: 'own-share', hidden: true });
    this.keeping = element('p', { class: 'own-keeping', hidden: true });
    this.ownRefusal = element('p', { class: 'own-refusal', role: 'alert', hidden: true });
    // The chart and the table show from the first plan on, not empty before.
    const chartBox = element('div', { id: 'chart', class: 'plan-output' });

    container.append(
      element('h2', { text: words.title }),
      element('div', { class: 'row' }, labelled(words.from, this.from), labelled(words.to, this.to),
        labelled(words.step, this.step), this.compute, this.cancelButton),
      element('div', { class: 'row plan-output' }, this.progress),
      element('div', { class: 'plan-output' }, this.progressText), this.message,
      element('div', { class: 'planner-body' }, chartBox,
        element('aside', { id: 'build-next' }, element('h2', { text: words.buildNext }),
          element('div', {}, labelled(words.yourLand, this.yourLand)),
          element('div', {}, labelled(words.targetLand, this.growTo)),
          this.ownBox, this.ownRefusal, this.buildList, this.buildWhy, this.share, this.keeping,
          element('div', {}, this.saveTable, this.saveChart))));
    this.chart = new PlanChart(chartBox, vocabulary);
    // The figures the table shows, each a column of the CSV; a text (the
    // ratio) has a decimal separator, which the page writes as a comma; a land
    // without a mix keeps the figures it still has. A build plan's table shows
    // its CSV's columns, what a step builds with its sign.
    const planHeader = vocabulary.csvHeader.trimEnd().split(',');
    const buildHeader = vocabulary.ownGub.csvHeader.trimEnd().split(',');
    this.kinds = {
      plan: {
        csvHeader: vocabulary.csvHeader,
        header: planHeader,
        columns: words.table.map((key) => ({
          key,
          index: planHeader.indexOf(key),
          caption: figureName(vocabulary, key),
          decimalComma: figureOf(vocabulary, key).text,
          withoutAMix: figureOf(vocabulary, key).withoutAMix,
        })),
        table: 'table',
        chart: 'chart',
      },
      build: {
        csvHeader: vocabulary.ownGub.csvHeader,
        header: buildHeader,
        columns: vocabulary.ownGub.columns.map((column) => ({
          key: column.key,
          index: buildHeader.indexOf(column.key),
          caption: column.caption,
          decimalComma: column.kind === 'text',
          signed: column.kind === 'built',
          withoutAMix: column.withoutAMix,
        })),
        table: 'buildPlanTable',
        chart: 'buildPlanChart',
      },
    };
    this.kind = this.kinds.plan;
    this.header = this.kind.header;
    this.table = new PlanTable(container, this.kind.columns, {
      found: this.header.indexOf('found'),
      noMix: vocabulary.comparison.noMix,
      scrollCue: PAGE_WORDS.scrollTable,
    });
    this.table.frame.classList.add('plan-output');

    this.compute.addEventListener('click', () => this.start());
    // A press of "Spočítat" takes the focus from the field just typed, whose
    // change then comes before the click: the press decides about the range,
    // once. A press that ends elsewhere leaves the change to be followed.
    this.compute.addEventListener('pointerdown', () => { this.computePressed = true; });
    addEventListener('pointerup', () => setTimeout(() => this.pressEnded()), true);
    addEventListener('pointercancel', () => setTimeout(() => this.pressEnded()), true);
    this.cancelButton.addEventListener('click', () => this.cancel());
    this.saveTable.addEventListener('click', () => this.downloadCsv());
    this.saveChart.addEventListener('click', () => this.downloadPng());
    for (const input of [this.from, this.to, this.step]) {
      input.addEventListener('keydown', (event) => { if (event.key === 'Enter') this.start(); });
      input.addEventListener('change', () => this.rangeEdited());
    }
    this.growTo.addEventListener('change', () => this.growToEdited());
    this.growTo.addEventListener('keydown', (event) => { if (event.key === 'Enter') this.growToEdited(); });
    addEventListener('resize', () => this.chart.resize());
  }

  numberOf(input) {
    return readLandField(this.module, input.value);
  }

  // The range in the fields; one that needs no question is where a "no"
  // to a long plan puts the fields back.
  showRange(sweep) {
    this.showFields(sweep);
    if (!this.isLong(sweep)) this.agreedRange = sweep;
  }

  showFields(sweep) {
    this.from.value = String(sweep.from);
    this.to.value = String(sweep.to);
    this.step.value = String(sweep.step);
  }

  showLand(acres, growTo) {
    this.yourLand.value = grouped(acres);
    this.growTo.value = String(growTo);
    this.chart.setPlayerLand(acres);
  }

  // The range as typed, or null when the window's planner would refuse it.
  typedRange() {
    return readRange(this.module, { from: this.from.value, to: this.to.value, step: this.step.value });
  }

  isLong(range) {
    return landsOf(range) > LONG_PLAN_LANDS;
  }

  // Whether the player wants a plan of this range: one of minutes is asked
  // for first.
  longPlanAccepted(range) {
    return !this.isLong(range) || confirm(PAGE_WORDS.askLongPlan(grouped(landsOf(range))));
  }

  // The range the player may plan: into the link, and where a later "no"
  // puts the fields back. A long one comes here only once agreed to.
  agree(range) {
    this.agreedRange = range;
    this.hooks.onRange(range);
  }

  // A "no" to a long plan: the fields show the range agreed before, which
  // the link holds (a range not agreed never went into it).
  putBack() {
    if (this.agreedRange) this.showFields(this.agreedRange);
  }

  rangeEdited() {
    if (this.computePressed) return;  // the press decides (start())
    const range = this.typedRange();
    if (!range) return;
    // A plan shown follows its range, once the player agrees to a long one;
    // without a plan shown, "Spočítat" asks.
    const planned = this.range && sameRange(this.range, range);
    if (!planned && this.isLong(range)) {
      if (this.section.dataset.plan === 'idle') return;
      if (!this.longPlanAccepted(range)) {
        this.putBack();
        return;
      }
    }
    this.agree(range);
    this.follow(range);
  }

  // A press of "Spočítat" that came to no click: the change it held back is
  // followed now.
  pressEnded() {
    if (!this.computePressed) return;
    this.computePressed = false;
    this.rangeEdited();
  }

  // The player changed a setting: the plan and "what to build" follow.
  settingsChanged() {
    this.buildList.dataset.state = 'running';
    this.follow(this.range);
  }

  // The command line's line refusing the gub's buildings as the form or
  // the link gave them (which left them out), or null: while there is one,
  // "what to build" and the plan show nothing, as the window's do for
  // counts it refuses.
  refuseOwnBuildings(line) {
    this.refusedLine = line;
    this.ownRefusal.textContent = line === null ? '' : this.refusalText(line);
    this.ownRefusal.hidden = line === null;
    if (line !== null && this.section.dataset.plan !== 'idle') this.clear();
  }

  refusalText(line) {
    const words = this.vocabulary.ownGub;
    return `${words.refusedBefore}${line}${words.refusedAfter}`;
  }

  follow(range) {
    const state = this.section.dataset.plan;
    if (state === 'idle' || !range || this.refusedLine) return;
    const key = planKey(this.hooks.settings(), range);
    if (key === this.plannedKey) return;
    if (state === 'cancelled' || state === 'error') {
      this.clear(WORDS.dropped);
      return;
    }
    // The old plan stops at once and its rows go; the new one starts when
    // the player pauses.
    this.pool.cancel();
    this.begin(range, key);
    this.message.textContent = WORDS.rerunning;
    clearTimeout(this.rerunTimer);
    this.rerunTimer = setTimeout(() => this.run(range), RERUN_AFTER_MS);
  }

  // No plan: as before the first, with a word why.
  clear(why = '') {
    clearTimeout(this.rerunTimer);
    this.pool.cancel();
    this.range = null;
    this.plannedKey = null;
    this.blocks = [];
    this.rowsDone = 0;
    this.count = 0;
    this.table.show(0, () => null);
    this.chart.clear();
    this.progress.value = 0;
    this.progressText.textContent = '0 %';
    this.message.textContent = why;
    this.section.dataset.plan = 'idle';
    this.section.classList.remove('planned');
    this.section.dataset.rowsDone = '0';
    this.cancelButton.disabled = true;
    this.saveTable.disabled = true;
    this.saveChart.disabled = true;
  }

  start() {
    this.computePressed = false;
    const range = this.typedRange();
    if (!range) {
      this.message.textContent = this.vocabulary.planner.badRange;
      return;
    }
    if (this.refusedLine) {
      this.message.textContent = this.refusalText(this.refusedLine);
      return;
    }
    if (!this.longPlanAccepted(range)) {
      this.putBack();
      return;
    }
    this.message.textContent = '';
    this.agree(range);
    this.run(range);
  }

  // The range of a link opened: planned at once, a long one once the player
  // agrees as to one typed. A "no" leaves no plan, and no range in the link.
  openRange(range) {
    if (!this.longPlanAccepted(range)) {
      this.clear();
      this.hooks.onRange(null);
      return;
    }
    this.agree(range);
    if (this.refusedLine) {
      this.clear(this.refusalText(this.refusedLine));
      return;
    }
    this.run(range);
  }

  // A plan of `range` for the settings now: with the gub's own buildings,
  // the build plan, whose buildings stand on the range's first land.
  async run(range) {
    clearTimeout(this.rerunTimer);
    const settings = this.hooks.settings();
    const build = ownBuildings(settings);
    this.begin(range, planKey(settings, range), build ? this.kinds.build : this.kinds.plan);
    const take = (block, firstIndex, csv) => this.takeBlock(block, firstIndex, csv);
    let finished;
    try {
      finished = build
        ? await this.pool.runInTurn({ ...settings, acres: range.from }, range, this.count, take)
        : await this.pool.run(settings, range, this.count, take);
    } catch (error) {
      // Buildings that do not fit the plan's first land: refused with the
      // module's line, and no plan.
      if (build && error.setting !== undefined) this.clear(this.refusalText(error.message));
      else this.end('error', `${this.vocabulary.planner.failed} ( ${error.message} )`);
      return;
    }
    if (finished) this.end('done', '');
  }

  // An empty plan of `range` under way, of the kind given (a plan's or a
  // build plan's): no rows, no chart, no downloads.
  begin(range, key, kind = this.kind) {
    const count = landsOf(range);
    if (kind !== this.kind) {
      this.kind = kind;
      this.header = kind.header;
      this.table.setColumns(kind.columns, this.header.indexOf('found'));
    }
    this.range = range;
    this.plannedKey = key;
    this.count = count;
    this.blocks = [];
    this.cachedBlock = null;
    this.rowsDone = 0;
    this.contiguousRows = 0;
    // A land without a mix has no figures to draw: null, a gap in the chart.
    this.columns = this.chart.keys.map(() => new Array(count).fill(null));
    this.keyIndex = this.chart.keys.map((name) => this.header.indexOf(name));
    this.foundIndex = this.header.indexOf('found');
    this.section.dataset.plan = 'running';
    this.section.classList.add('planned');
    this.startedAt = performance.now();
    // "Spočítat" stays pressable (a new one starts the plan again, as in the
    // window), so Enter on it keeps the focus where it was.
    this.cancelButton.disabled = false;
    this.saveTable.disabled = true;
    this.saveChart.disabled = true;
    this.lastChartDraw = performance.now();
    this.table.show(count, (i) => this.rowText(i));
    this.chart.clear();
    this.showProgress();
  }

  takeBlock(block, firstIndex, csv) {
    const lines = csv.split('\n');
    lines.pop();  // every line ends in a newline
    this.blocks[block] = csv;
    lines.forEach((line, i) => {
      const cells = line.split(',');
      if (cells[this.foundIndex] !== 'true') return;
      this.keyIndex.forEach((index, k) => { this.columns[k][firstIndex + i] = Number(cells[index]); });
    });
    this.rowsDone += lines.length;
    while (this.blocks[Math.floor(this.contiguousRows / LANDS_PER_BLOCK)] !== undefined && this.contiguousRows < this.count) {
      this.contiguousRows = Math.min(this.count, this.contiguousRows + LANDS_PER_BLOCK);
    }
    this.showProgressSoon();
    if (this.table.shows(firstIndex, lines.length)) this.table.redrawSoon();
    if (performance.now() - this.lastChartDraw > CHART_REDRAW_MS) this.drawChart();
  }

  linesOf(block) {
    if (this.cachedBlock !== block) {
      this.cachedBlock = block;
      this.cachedLines = this.blocks[block].split('\n');
      this.cachedLines.pop();  // every line ends in a newline
    }
    return this.cachedLines;
  }

  rowText(row) {
    const block = Math.floor(row / LANDS_PER_BLOCK);
    if (this.blocks[block] === undefined) return null;
    return this.linesOf(block)[row - block * LANDS_PER_BLOCK];
  }

  showProgressSoon() {
    if (this.progressAsked) return;
    this.progressAsked = true;
    // A plan that ended meanwhile keeps the words its end wrote.
    requestAnimationFrame(() => {
      this.progressAsked = false;
      if (this.section.dataset.plan === 'running') this.showProgress();
    });
  }

  showProgress() {
    this.progress.max = this.count;
    this.progress.value = this.rowsDone;
    const percent = Math.floor((100 * this.rowsDone) / this.count);
    this.progressText.textContent = `${percent} %`;
    const elapsed = performance.now() - this.startedAt;
    if (this.section.dataset.plan === 'running' && this.rowsDone > 0 && elapsed > TIME_LEFT_AFTER_MS && this.rowsDone < this.count) {
      const left = (elapsed / 1000) * ((this.count - this.rowsDone) / this.rowsDone);
      this.progressText.textContent += ` , ${PAGE_WORDS.timeLeft(duration(left))}`;
    }
    this.section.dataset.rowsDone = String(this.rowsDone);
  }

  drawChart() {
    this.lastChartDraw = performance.now();
    const rows = this.contiguousRows;
    const acres = new Float64Array(rows);
    for (let i = 0; i < rows; i++) acres[i] = this.range.from + i * this.range.step;
    this.chart.show([acres, ...this.columns.map((column) => column.slice(0, rows))], this.hooks.settings().acres)
      .catch((error) => this.chartFailed(error));
  }

  cancel() {
    if (this.section.dataset.plan !== 'running') return;
    clearTimeout(this.rerunTimer);
    this.pool.cancel();
    const percent = Math.floor((100 * this.rowsDone) / this.count);
    this.end('cancelled', `${this.vocabulary.planner.cancelled} ( ${percent} % )`);
  }

  end(state, text) {
    this.showProgress();
    if (text) this.progressText.textContent = text;
    this.message.textContent = '';
    this.drawChart();
    this.table.redraw();
    this.section.dataset.plan = state;
    this.cancelButton.disabled = true;
    this.saveTable.disabled = state !== 'done';
    this.saveChart.disabled = state !== 'done';
  }

  // The CSV as --sweep prints it: the header, then the rows in land order.
  csvText() {
    return this.kind.csvHeader + this.blocks.join('');
  }

  // The settings line and the suggested file names, for the settings shown:
  // the plan's, with the player's land the chart marks.
  planNames() {
    const names = this.module.planNames(settingsQuery(this.hooks.settings()));
    if (names.error !== undefined) throw new Error(names.error);
    return names;
  }

  downloadCsv() {
    download(new Blob([this.csvText()], { type: 'text/csv' }), this.planNames()[this.kind.table]);
  }

  async downloadPng() {
    const names = this.planNames();
    let png;
    try {
      png = await this.chart.png(groupedWithin(names.line));
    } catch (error) {
      this.chartFailed(error);
      return;
    }
    download(png, names[this.kind.chart]);
  }

  // The chart library not fetched, or its picture not made: said in Czech,
  // the browser's reason in the console.
  chartFailed(error) {
    console.error('the chart failed:', error);
    this.message.textContent = `${this.vocabulary.planner.failed} ( ${PAGE_WORDS.chartFailed} )`;
  }

  growToEdited() {
    const { value } = this.numberOf(this.growTo);
    this.growTo.value = String(value);
    this.hooks.onGrowTo(value);
    this.showGrowth(value);
  }

  // "What to build": the difference of the best mixes at the player's land
  // and at the target, each with its sign; with the gub's own buildings,
  // from the gub's mix to the best that keeps every building, with the
  // share of the best and what keeping costs.
  async showGrowth(target) {
    const words = this.vocabulary;
    this.buildList.dataset.state = 'running';
    const own = ownBuildings(this.hooks.settings());
    let answer;
    try {
      answer = this.refusedLine ? { build: null } : await this.hooks.growTo(target);
    } catch (error) {
      // The module's line, for the buildings in the page's own words.
      this.buildList.replaceChildren(element('li', { text: own ? this.refusalText(error.message) : error.message }));
      this.showOwnLines({});
      this.buildWhy.hidden = true;
      this.buildList.dataset.state = 'error';
      return;
    }
    if (answer === null) return;  // a later question replaced this one
    const build = answer.build;
    const line = (name, key, value) => element('li', {}, `${name} : `,
      element('b', { 'data-build': key, 'data-value': String(value), text: build === null ? '–' : signed(value) }));
    this.buildList.replaceChildren(
      ...words.buildings.map((building) => line(building.name, building.key, build?.[building.key] ?? '')),
      line(words.captions.magesPower, 'power', build?.power ?? ''));
    // A dash is no difference: the step has an end without a mix, or the
    // buildings were refused (which the refusal above says).
    const { from, to } = answer;
    const why = () => answer.why ?? PAGE_WORDS.noMixToBuild(!from.found && from.acres, !to.found && to.acres);
    this.buildWhy.textContent = build === null && !this.refusedLine ? why() : '';
    this.buildWhy.hidden = this.buildWhy.textContent === '';
    this.showOwnLines(answer);
    this.buildList.dataset.state = 'done';
  }

  // The share of the best and what keeping costs, where the answer has them,
  // their figures in digit groups.
  showOwnLines({ share, keeping }) {
    for (const [line, text] of [[this.share, share], [this.keeping, keeping]]) {
      line.textContent = text ? groupedWithin(text) : '';
      line.hidden = !text;
    }
  }
}
