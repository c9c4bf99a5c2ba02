// The plan's chart: the mages' power (its own scale, right) and the ley
// lines, universities, libraries and houses (left) against acres, with the
// player's land marked by a vertical line. uPlot draws it on a canvas, which
// is also what the PNG download saves. uPlot is loaded when the chart is
// first drawn: a player who never plans never fetches it.
import { figureName } from './vocabulary.js';

const plainNumbers = (plot, ticks) => ticks.map((tick) => String(tick));
const COLOURS = ['#d00000', '#0000c8', '#008000', '#a000a0', '#c08000'];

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
      // Whole numbers as the window writes them: plain digits, no separators.
      axes: [
        { label: figureName(vocabulary, 'acres'), values: plainNumbers },
        { scale: 'count', label: buildings, size: 60, values: plainNumbers },
        { scale: 'power', side: 1, label: vocabulary.captions.magesPower, size: 70, grid: { show: false }, values: plainNumbers },
      ],
      series: [
        { label: figureName(vocabulary, 'acres') },
        ...this.keys.map((key, i) => ({
          label: key === 'power' ? vocabulary.captions.magesPower : figureName(vocabulary, key),
          scale: key === 'power' ? 'power' : 'count',
          stroke: COLOURS[i],
          width: key === 'power' ? 2.5 : 1.5,
          points: { show: false },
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

  // The chart as a PNG on white, as the window's planner saves it: the line
  // naming its settings above it, its legend below.
  async png(settingsLine) {
    await this.drawn;
    if (!this.plot) return null;
    const source = this.plot.ctx.canvas;
    const scale = source.width / this.plot.width;
    const line = 20 * scale;
    const pad = 8 * scale;
    const canvas = document.createElement('canvas');
    canvas.width = source.width;
    canvas.height = source.height + 2 * line + 2 * pad;
    const ctx = canvas.getContext('2d');
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.fillStyle = '#000000';
    ctx.font = `${13 * scale}px sans-serif`;
    ctx.textBaseline = 'middle';
    ctx.fillText(settingsLine, pad, pad + line / 2, canvas.width - 2 * pad);
    ctx.drawImage(source, 0, pad + line);
    let x = pad;
    const y = pad + line + source.height + line / 2;
    for (const [label, colour, dashed] of this.legendEntries()) {
      ctx.strokeStyle = colour;
      ctx.lineWidth = 3 * scale;
      ctx.setLineDash(dashed ? [4 * scale, 3 * scale] : []);
      ctx.beginPath();
      ctx.moveTo(x, y);
      ctx.lineTo(x + 20 * scale, y);
      ctx.stroke();
      ctx.fillText(label, x + 26 * scale, y);
      x += 26 * scale + ctx.measureText(label).width + 16 * scale;
    }
    return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  }
}
