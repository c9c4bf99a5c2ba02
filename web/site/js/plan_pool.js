// A plan over many lands on as many module workers as the browser reports
// cores (a build plan, whose steps follow each other, on one of them) (each with its own instance of the module; WebAssembly threads would
// need cross-origin isolation, which a plain static host does not give).
// Lands are handed out in blocks to whichever worker is free, so a slow block
// holds up no other; the blocks come back in any order and are kept by their
// place, so the rows are read in land order.
//
// The workers are made when a plan first needs them and kept for the page's
// life: a browser gives a page only so many instances of WebAssembly memory
// before it refuses another, and a player who changes a setting with a plan
// shown starts a plan each time. A plan cancelled or replaced is given no
// more blocks; the block a worker is computing (a moment's work) comes and
// is dropped. Only a worker that failed is ended, and a new one takes its
// place at the next plan.
import { ModuleWorker } from './module_client.js';

// Small enough that progress moves and cancelling leaves little work under
// way, large enough that the messages cost nothing beside the runs.
export const LANDS_PER_BLOCK = 32;

// The lands of a block of a plan's range, as a worker's question takes them.
function blockOf(range, count, block) {
  const firstIndex = block * LANDS_PER_BLOCK;
  return { first: range.from + firstIndex * range.step, step: range.step, count: Math.min(LANDS_PER_BLOCK, count - firstIndex) };
}

export class PlanPool {
  constructor() {
    this.workers = [];
    this.plan = null;
  }

  static workerCount() {
    return Math.max(1, navigator.hardwareConcurrency || 1);
  }

  // `count` working workers, failed ones replaced.
  workersFor(count) {
    this.workers = this.workers.filter((worker) => !worker.failed);
    while (this.workers.length < count) this.workers.push(new ModuleWorker());
    return this.workers.slice(0, count);
  }

  // Runs the plan; onBlock(blockIndex, firstIndex, csvText) for every block
  // as it comes. Resolves true when every block came, false when cancelled
  // or replaced by another plan; rejects with the message of the first
  // block that failed (the module's, or the page's word for a failed
  // worker), and gives no block after it.
  run(settings, range, count, onBlock) {
    return this.begin(count, (blocks, plan) => {
      let nextBlock = 0;
      let blocksDone = 0;
      const feed = (worker) => {
        if (!plan.current() || nextBlock >= blocks) return;
        const block = nextBlock++;
        plan.ask(worker, 'planRows', { settings, ...blockOf(range, count, block) }, (answer) => {
          onBlock(block, block * LANDS_PER_BLOCK, answer.csv);
          if (++blocksDone === blocks) plan.done();
          else feed(worker);
        });
      };
      for (const worker of this.workersFor(Math.min(PlanPool.workerCount(), blocks))) feed(worker);
    });
  }

  // A build plan, as run() runs a plan: its steps follow each other, so its
  // blocks are made in turn on one worker, each from the step the block
  // before hands on.
  runInTurn(settings, range, count, onBlock) {
    return this.begin(count, (blocks, plan) => {
      const [worker] = this.workersFor(1);
      const next = (block, before) => {
        if (block === blocks) {
          plan.done();
          return;
        }
        plan.ask(worker, 'buildPlanRows', { settings, ...blockOf(range, count, block), before }, (answer) => {
          onBlock(block, block * LANDS_PER_BLOCK, answer.csv);
          next(block + 1, answer.next);
        });
      };
      next(0, null);
    });
  }

  // A plan under way until cancelled or replaced: start(blocks, plan) asks
  // for its blocks through plan.ask, whose answers come only while the plan
  // is current, and says when it is done.
  begin(count, start) {
    this.cancel();
    const blocks = Math.ceil(count / LANDS_PER_BLOCK);
    const token = { finish: null };
    this.plan = token;
    return new Promise((resolve, reject) => {
      token.finish = resolve;
      const plan = {
        current: () => this.plan === token,
        done: () => {
          this.plan = null;
          resolve(true);
        },
        ask: (worker, kind, question, answered) => {
          worker.ask(kind, question).then((answer) => {
            if (plan.current()) answered(answer);
          }, (error) => {
            if (!plan.current()) return;
            this.plan = null;
            reject(error);
          });
        },
      };
      if (blocks === 0) plan.done();
      else start(blocks, plan);
    });
  }

  // Gives the plan under way no more blocks; its promise resolves false.
  cancel() {
    const plan = this.plan;
    if (!plan) return;
    this.plan = null;
    plan.finish(false);
  }
}
