// The page's side of one module worker: a question becomes a promise of its
// answer. An answer with "error" (the module's refusal or failed-run
// message) rejects with it, a refusal with the key of what it refused as
// the error's "setting". A worker that did not start (its script or its
// module could not be loaded) or broke down (its module trapped) answers
// nothing more: every question waiting and every later one rejects with
// the page's Czech word for it, and `failed` tells its owner to take a new
// one. What went wrong is written to the console for whoever looks.
import { MODULE_WORKER_URL } from './site_files.js';
import { PAGE_WORDS } from './page_words.js';

export class ModuleWorker {
  constructor() {
    this.worker = new Worker(MODULE_WORKER_URL, { type: 'module' });
    this.pending = new Map();
    this.nextId = 1;
    this.failed = false;
    this.worker.onmessage = ({ data }) => this.settle(data);
    // A script that could not be fetched gives a plain event, without a message.
    this.worker.onerror = (event) => this.fail(event.message || `the worker's script ${MODULE_WORKER_URL} did not start`);
  }

  ask(kind, payload) {
    if (this.failed) return Promise.reject(new Error(PAGE_WORDS.workerFailed));
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.worker.postMessage({ id, kind, ...payload });
    });
  }

  settle({ id, answer, broken }) {
    if (broken !== undefined) {
      this.fail(broken);
      return;
    }
    const waiting = this.pending.get(id);
    if (!waiting) return;
    this.pending.delete(id);
    // A refusal keeps the key of what it refused, which the page may name.
    if (answer.error !== undefined) waiting.reject(Object.assign(new Error(answer.error), { setting: answer.setting }));
    else waiting.resolve(answer);
  }

  fail(reason) {
    if (this.failed) return;
    console.error(`a module worker failed: ${reason}`);
    this.failed = true;
    this.worker.terminate();
    for (const waiting of this.pending.values()) waiting.reject(new Error(PAGE_WORDS.workerFailed));
    this.pending.clear();
  }

  // Ends the worker and whatever it is computing; pending questions are
  // dropped, not answered.
  terminate() {
    this.worker.terminate();
    this.pending.clear();
  }
}
