// A plan over many lands on as many module workers as the browser reports
// cores (each with its own instance of the module; WebAssembly threads would
// need cross-origin isolation, which a plain static host does not give).
// Lands are handed out in blocks to whichever worker is free, so a slow block
// holds up no other; the blocks come back in any order and are kept by their
// place, so the rows are read in land order.
import { ModuleWorker } from './module_client.js';

// Small enough that progress moves and cancelling ends little work, large
// enough that the messages cost nothing beside the runs.
export const LANDS_PER_BLOCK = 32;

export class PlanPool {
  constructor() {
    this.workers = [];
  }

  static workerCount() {
    return Math.max(1, navigator.hardwareConcurrency || 1);
  }

  // Runs the plan; onBlock(blockIndex, firstIndex, csvText) for every block
  // as it comes. Resolves true when every block came, false when cancelled;
  // rejects with the module's message when a run failed.
  run(settings, range, count, onBlock) {
    this.cancel();
    const blocks = Math.ceil(count / LANDS_PER_BLOCK);
    let nextBlock = 0;
    let blocksDone = 0;
    this.cancelled = false;
    return new Promise((resolve, reject) => {
      this.finish = resolve;
      if (blocks === 0) { resolve(true); return; }
      const feed = (worker) => {
        if (this.cancelled || nextBlock >= blocks) return;
        const block = nextBlock++;
        const firstIndex = block * LANDS_PER_BLOCK;
        const size = Math.min(LANDS_PER_BLOCK, count - firstIndex);
        worker.ask('planRows', { settings, first: range.from + firstIndex * range.step, step: range.step, count: size })
          .then((answer) => {
            if (this.cancelled) return;
            onBlock(block, firstIndex, answer.csv);
            if (++blocksDone === blocks) { this.stopWorkers(); this.finish = null; resolve(true); } else feed(worker);
          }, (error) => {
            if (this.cancelled) return;
            this.cancel();
            reject(error);
          });
      };
      const workers = Math.min(PlanPool.workerCount(), blocks);
      for (let i = 0; i < workers; i++) {
        const worker = new ModuleWorker();
        this.workers.push(worker);
        feed(worker);
      }
    });
  }

  stopWorkers() {
    for (const worker of this.workers) worker.terminate();
    this.workers = [];
  }

  // Ends the workers at once, whatever they are computing.
  cancel() {
    this.cancelled = true;
    this.stopWorkers();
    if (this.finish) { const finish = this.finish; this.finish = null; finish(false); }
  }
}
