// The page's side of one module worker: a question becomes a promise of its
// answer. An answer with "error" (the module's failed-run message) rejects.
import { MODULE_WORKER_URL } from './site_files.js';

export class ModuleWorker {
  constructor() {
    this.worker = new Worker(MODULE_WORKER_URL, { type: 'module' });
    this.pending = new Map();
    this.nextId = 1;
    this.worker.onmessage = ({ data }) => this.settle(data);
    this.worker.onerror = (event) => this.failAll(event.message || 'the worker failed');
  }

  ask(kind, payload) {
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.worker.postMessage({ id, kind, ...payload });
    });
  }

  settle({ id, answer, error }) {
    const waiting = this.pending.get(id);
    if (!waiting) return;
    this.pending.delete(id);
    if (error !== undefined) waiting.reject(new Error(error));
    else if (answer.error !== undefined) waiting.reject(new Error(answer.error));
    else waiting.resolve(answer);
  }

  failAll(message) {
    for (const waiting of this.pending.values()) waiting.reject(new Error(message));
    this.pending.clear();
  }

  // Ends the worker and whatever it is computing; pending questions are
  // dropped, not answered.
  terminate() {
    this.worker.terminate();
    this.pending.clear();
  }
}
