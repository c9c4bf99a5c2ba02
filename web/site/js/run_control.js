// Runs as the player types: each change asks for a run after a short pause
// (debounced), one run at a time on a module worker of its own, kept for the
// page's life (a worker that failed is replaced at the next question). A
// change made while a run is under way waits for it and then asks for the
// newest settings only. <body data-state> says idle, running, done or
// error; the running indicator shows only for a run that takes a while.
import { ModuleWorker } from './module_client.js';
import { PAGE_WORDS } from './page_words.js';

const DEBOUNCE_MS = 150;
const INDICATOR_AFTER_MS = 120;

// The worker of the first figures starts with the page's scripts, so that
// it loads and compiles its module while the page's own copy of the module
// (for the vocabulary) does the same: the first figures wait for one
// compile, not two one after the other.
let startedWorker = new ModuleWorker();

function takeWorker() {
  const worker = startedWorker ?? new ModuleWorker();
  startedWorker = null;
  return worker;
}

export class RunControl {
  constructor({ onResult, onError, indicator }) {
    this.ownWorker = takeWorker();
    this.onResult = onResult;
    this.onError = onError;
    this.indicator = indicator;
    this.busy = false;
    this.wanted = null;
  }

  setState(state) {
    document.body.dataset.state = state;
  }

  get worker() {
    if (this.ownWorker.failed) this.ownWorker = new ModuleWorker();
    return this.ownWorker;
  }

  // A change: the run follows after the pause.
  request(settings) {
    this.setState('running');
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.now(settings), DEBOUNCE_MS);
  }

  // A run at once (a link just opened).
  now(settings) {
    clearTimeout(this.timer);
    this.setState('running');
    this.wanted = settings;
    if (!this.busy) this.next();
  }

  async next() {
    const settings = this.wanted;
    this.wanted = null;
    this.busy = true;
    const indicatorTimer = setTimeout(() => { this.indicator.hidden = false; }, INDICATOR_AFTER_MS);
    let answer = null;
    let failure = null;
    const worker = this.worker;
    try {
      answer = await worker.ask('run', { settings });
    } catch (error) {
      // The module's failed run says so in its own line; a worker that
      // failed has only the page's word for it.
      failure = worker.failed ? new Error(PAGE_WORDS.runFailed(error.message)) : error;
    }
    clearTimeout(indicatorTimer);
    this.busy = false;
    if (this.wanted) { this.next(); return; }  // the settings changed meanwhile
    this.indicator.hidden = true;
    if (failure) {
      this.onError(failure.message);
      this.setState('error');
    } else {
      this.onResult(answer);
      this.setState('done');
    }
  }

  growTo(settings, to) {
    return this.worker.ask('growTo', { settings, to });
  }

  // A comparison of a kind and the pinned settings beside the settings are
  // a few runs each: they take their turn on the same worker, after the
  // run of the figures they stand beside.
  compare(settings, compare) {
    return this.worker.ask('compare', { settings, compare });
  }

  pinned(settings, pins) {
    return this.worker.ask('pinned', { settings, pins });
  }
}
