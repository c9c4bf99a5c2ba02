// A Web Worker with an instance of the optimiser's module of its own. It
// answers one question at a time: { id, kind, ... } -> { id, answer } or
// { id, error }. A run is a call into WebAssembly that cannot be broken off;
// whoever no longer wants the answer ends the whole worker.
import createQuorvelModule from '../quorvel-magic.js';
import { settingsQuery } from './link.js';

const ready = createQuorvelModule();

// The settings go to the module as one text, which it reads by the command
// line's rules; its answers are plain objects.
function ask(module, question) {
  const settings = settingsQuery(question.settings);
  switch (question.kind) {
    case 'run':
      return module.run(settings);
    case 'growTo':
      return module.growTo(settings, question.to);
    case 'planRows':
      return module.planRows(settings, question.first, question.step, question.count);
    case 'compare':
      return module.compare(settings, question.compare);
    case 'pinned':
      // The pins' settings in one text, one a line.
      return module.pinned(settings, question.pins.map(settingsQuery).join('\n'));
    default:
      throw new Error(`no question is called ${question.kind}`);
  }
}

self.onmessage = async ({ data: question }) => {
  try {
    const module = await ready;
    self.postMessage({ id: question.id, answer: ask(module, question) });
  } catch (error) {
    self.postMessage({ id: question.id, error: String(error?.message ?? error) });
  }
};
