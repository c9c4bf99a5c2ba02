// A Web Worker with an instance of the optimiser's module of its own. It
// answers one question at a time: { id, kind, ... } -> { id, answer }, the
// module's answer as it is (a refusal or a failed run is an answer with
// "error"). A module that did not start, or a question that threw (a trap
// of the module, after which its memory is not to be trusted), answers
// { id, broken: what happened }: the page then takes another worker. A run
// is a call into WebAssembly that cannot be broken off; whoever no longer
// wants the answer lets it come and drops it.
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
    case 'buildPlanRows':
      return module.buildPlanRows(settings, question.first, question.step, question.count, question.before);
    case 'compare':
      return module.compare(settings, question.compare);
    case 'pinned':
      // The pins' settings in one text, one a line.
      return module.pinned(settings, question.pins.map(settingsQuery).join('\n'));
    default:
      throw new Error(`no question is called ${question.kind}`);
  }
}

const reasonOf = (error) => String(error?.message ?? error);

self.onmessage = async ({ data: question }) => {
  let module;
  try {
    module = await ready;
  } catch (error) {
    self.postMessage({ id: question.id, broken: `the module did not start: ${reasonOf(error)}` });
    return;
  }
  try {
    self.postMessage({ id: question.id, answer: ask(module, question) });
  } catch (error) {
    self.postMessage({ id: question.id, broken: reasonOf(error) });
  }
};
