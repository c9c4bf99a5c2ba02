// The plan's chart: the mages' power (its own scale, right) and the ley
// lines, universities, libraries and houses (left) against acres, with the
// player's land marked by a vertical line; a land without a mix (null) is a
// gap in every line. uPlot draws it on a canvas, and draws it once more, at
// a size of its own, for the PNG download. uPlot is loaded when the chart is
// first drawn: a player who never plans never fetches it.
import { figureName } from './vocabulary.js';
import { element } from './dom.js';
import { grouped } from './numbers.js';

const COLOURS = ['#d00000', '#0000c8', '#008000', '#a000a0', '#c08000'];
// Every figure is a whole number: the axes step by whole numbers only and
// write them in digit groups, as the page writes its figures.
const WHOLE_STEPS = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9].flatMap((power) => [1, 2, 5].map((m) => m * 10 ** power));
const groupedTicks = (plot, ticks) => ticks.map((tick) => grouped(Math.round(tick)));
const groupedValue = (plot, value) => (value === null || value === undefined ? '–' : grouped(Math.round(value)));
// The saved picture's chart, in CSS pixels: the same on every screen (drawn
// at a phone's width, its legend ran past the edge).
const PICTURE = { width: 960, height: 360 };

// The words of `text` in lines no wider than `width` as ctx measures them.
function wrapped(ctx, text, width) {
  const lines = [];
  for (const word of text.split(' ')) {
    const longer = lines.length ? `${lines.at(-1)} ${word}` : word;
    if (lines.length && ctx.measureText(longer).width <= width) lines[lines.length - 1] = longer;
    else lines.push(word);
  }
  return lines;
}

export class PlanChart {
  constructor(container, vocabulary) {
    this.container = container;
    this.vocabulary = vocabulary;
    // The figures drawn, by their keys: the CSV's columns of each line.
    this.keys = vocabulary.planner.chart;
    this.playerLand = null;
    this.plot = null;
    this.library = null;
    this.drawn = Promise.resolve();
  }

  // uPlot, fetched once, on the first call.
  loadLibrary() {
    this.library ??= import('uplot').then((module) => module.default);
    return this.library;
  }

  width() {
    return Math.max(280, this.container.clientWidth || 600);
  }

  options() {
    const { vocabulary } = this;
    const buildings = vocabulary.planner.buildingsAxis;
    return {
      width: this.width(),
      height: 300,
      scales: { x: { time: false } },
      axes: [
        { label: figureName(vocabulary, 'acres'), values: groupedTicks, incrs: WHOLE_STEPS },
        { scale: 'count', label: buildings, size: 60, values: groupedTicks, incrs: WHOLE_STEPS },
        { scale: 'power', side: 1, label: vocabulary.captions.magesPower, size: 80, grid: { show: false }, values: groupedTicks, incrs: WHOLE_STEPS },
      ],
      series: [
        { label: figureName(vocabulary, 'acres'), value: groupedValue },
        ...this.keys.map((key, i) => ({
          label: key === 'power' ? vocabulary.captions.magesPower : figureName(vocabulary, key),
          scale: key === 'power' ? 'power' : 'count',
          stroke: COLOURS[i],
          width: key === 'power' ? 2.5 : 1.5,
          points: { show: false },
          value: groupedValue,
        })),
      ],
      hooks: { draw: [(plot) => this.markPlayerLand(plot)] },
    };
  }

  // The player's land as a vertical line, where it lies in the plan's range.
  markPlayerLand(plot) {
    const land = this.playerLand;
    const [min, max] = [plot.scales.x.min, plot.scales.x.max];
    if (land === null || min === undefined || land < min || land > max) return;
    const x = Math.round(plot.valToPos(land, 'x', true));
    const { ctx, bbox } = plot;
    ctx.save();
    ctx.strokeStyle = '#000000';
    ctx.lineWidth = 2 * devicePixelRatio;
    ctx.setLineDash([6 * devicePixelRatio, 4 * devicePixelRatio]);
    ctx.beginPath();
    ctx.moveTo(x, bbox.top);
    ctx.lineTo(x, bbox.top + bbox.height);
    ctx.stroke();
    ctx.fillStyle = '#000000';
    ctx.font = `${12 * devicePixelRatio}px sans-serif`;
    ctx.fillText(this.vocabulary.planner.yourLandLine, x + 4 * devicePixelRatio, bbox.top + 14 * devicePixelRatio);
    ctx.restore();
  }

  // data: [acres, ...one array per key of this.keys], equally long. The chart
  // shows the data of the last call once uPlot is there; the promise says
  // when (and rejects when uPlot could not be loaded).
  show(data, playerLand) {
    this.playerLand = playerLand;
    this.data = data;
    this.drawn = this.loadLibrary().then((uPlot) => {
      if (!this.plot) this.plot = new uPlot(this.options(), this.data, this.container);
      else if (this.plot.data !== this.data) this.plot.setData(this.data);
    });
    return this.drawn;
  }

  // No lines: the plan they showed no longer holds.
  clear() {
    this.data = [[], ...this.keys.map(() => [])];
    if (this.plot) this.plot.setData(this.data);
  }

  setPlayerLand(land) {
    this.playerLand = land;
    if (this.plot) this.plot.redraw(false, false);
  }

  resize() {
    if (this.plot) this.plot.setSize({ width: this.width(), height: 300 });
  }

  // What the legend names, in the chart's order: [label, colour, dashed],
  // the player's land last where the chart marks it.
  legendEntries() {
    const entries = this.plot.series.slice(1).map((series, i) => [series.label, COLOURS[i], false]);
    const [min, max] = [this.plot.scales.x.min, this.plot.scales.x.max];
    const land = this.playerLand;
    if (land !== null && min !== undefined && land >= min && land <= max) {
      entries.push([this.vocabulary.planner.yourLandLine, '#000000', true]);
    }
    return entries;
  }

  // The chart drawn once more at `size` in a frame out of sight; resolves
  // with the plot once drawn (its caller destroys it).
  async drawnAt(size) {
    const uPlot = await this.loadLibrary();
    const frame = element('div', { class: 'offscreen-chart', 'aria-hidden': 'true' });
    document.body.append(frame);
    return new Promise((resolve) => {
      const options = { ...this.options(), ...size, legend: { show: false }, cursor: { show: false } };
      options.hooks = { draw: [...options.hooks.draw, (plot) => resolve({ plot, frame })] };
      new uPlot(options, this.plot.data, frame);
    });
  }

  // The chart as a PNG on white, as the window's planner saves it: the line
  // naming its settings above it, its legend below, each wrapped within the
  // picture's width.
  async png(settingsLine) {
    await this.drawn;
    const { plot, frame } = await this.drawnAt(PICTURE);
    try {
      return await this.picture(plot, settingsLine);
    } finally {
      plot.destroy();
      frame.remove();
    }
  }

  // The legend's entries in rows no wider than `width`: [[{ label, colour,
  // dashed, width }]], each entry a line's sample and its label.
  legendRows(ctx, width, scale) {
    const rows = [[]];
    let used = 0;
    for (const [label, colour, dashed] of this.legendEntries()) {
      const entry = { label, colour, dashed, width: 26 * scale + ctx.measureText(label).width };
      if (rows.at(-1).length && used + entry.width > width) {
        rows.push([]);
        used = 0;
      }
      rows.at(-1).push(entry);
      used += entry.width + 16 * scale;
    }
    return rows;
  }

  picture(plot, settingsLine) {
    const source = plot.ctx.canvas;
    const scale = source.width / PICTURE.width;
    const line = 20 * scale;
    const pad = 8 * scale;
    const canvas = document.createElement('canvas');
    canvas.width = source.width;
    const ctx = canvas.getContext('2d');
    const writing = () => {
      ctx.fillStyle = '#000000';
      ctx.font = `${13 * scale}px sans-serif`;
      ctx.textBaseline = 'middle';
    };
    writing();
    const heading = wrapped(ctx, settingsLine, canvas.width - 2 * pad);
    const legend = this.legendRows(ctx, canvas.width - 2 * pad, scale);
    canvas.height = source.height + (heading.length + legend.length) * line + 2 * pad;  // which resets ctx
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    writing();
    heading.forEach((text, i) => ctx.fillText(text, pad, pad + (i + 0.5) * line));
    const top = pad + heading.length * line;
    ctx.drawImage(source, 0, top);
    legend.forEach((row, i) => drawLegendRow(ctx, row, pad, top + source.height + (i + 0.5) * line, scale));
    return new Promise((resolve, reject) => canvas.toBlob((png) => {
      if (png) resolve(png);
      else reject(new Error('the browser made no PNG of the chart'));
    }, 'image/png'));
  }
}

// One row of the legend from x, its middle at y.
function drawLegendRow(ctx, row, x, y, scale) {
  let left = x;
  for (const { label, colour, dashed, width } of row) {
    ctx.strokeStyle = colour;
    ctx.lineWidth = 3 * scale;
    ctx.setLineDash(dashed ? [4 * scale, 3 * scale] : []);
    ctx.beginPath();
    ctx.moveTo(left, y);
    ctx.lineTo(left + 20 * scale, y);
    ctx.stroke();
    ctx.fillText(label, left + 26 * scale, y);
    left += width + 16 * scale;
  }
}
