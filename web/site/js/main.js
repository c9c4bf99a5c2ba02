// The page: the settings, the result, the planner and the link, wired
// together. The address's fragment always holds the settings; a change
// replaces it (no history entry per keystroke), and a link opened shows its
// figures at once.
import { loadVocabulary } from './vocabulary.js';
import { readFragment, writeFragment, moduleSettings, defaultSweep } from './link.js';
import { SettingsForm } from './settings_form.js';
import { renderResult } from './result_panel.js';
import { RunControl } from './run_control.js';
import { Planner } from './planner.js';
import { showCorrections } from './corrections.js';
import { keepOfflineCopy } from './new_version.js';

const $ = (id) => document.getElementById(id);

async function start() {
  let loaded;
  try {
    loaded = await loadVocabulary();
  } catch (error) {
    document.body.dataset.state = 'error';
    $('corrections').textContent = `Výpočet se nepovedl , zkus to znova . ( ${error.message} )`;
    $('corrections').hidden = false;
    // A newer version may be the mend: the page still offers it.
    keepOfflineCopy($('new-version'));
    return;
  }
  const { vocabulary, module } = loaded;
  document.title = vocabulary.captions.title;
  $('title').textContent = vocabulary.captions.title;
  $('running-text').textContent = vocabulary.captions.running;

  let settings;
  let writtenFragment = '';
  const writeLink = () => {
    writtenFragment = writeFragment(settings, vocabulary);
    history.replaceState(null, '', writtenFragment);
  };
  const growToOf = (s) => s.growTo ?? module.defaultGrowthTarget(s.acres);

  const runs = new RunControl({
    indicator: $('running'),
    onResult: (answer) => {
      renderResult($('panel'), answer, vocabulary);
      $('panel').hidden = false;
      planner.showGrowth(growToOf(settings));
    },
    onError: (message) => { $('panel').hidden = false; $('panel').textContent = message; },
  });
  let growthAsked = 0;
  const planner = new Planner($('planner'), vocabulary, module, {
    settings: () => moduleSettings(settings),
    onRange: (sweep) => { settings.sweep = sweep; writeLink(); },
    onGrowTo: (land) => { settings.growTo = land; writeLink(); },
    growTo: async (to) => {
      const asked = ++growthAsked;
      const answer = await runs.growTo(moduleSettings(settings), to);
      return asked === growthAsked ? answer : null;
    },
  });
  const form = new SettingsForm($('settings'), vocabulary, (read) => {
    settings = { ...settings, ...read };
    writeLink();
    planner.showLand(settings.acres, growToOf(settings));
    runs.request(moduleSettings(settings));
    planner.settingsChanged();
  });

  // Opens the settings of a link: figures at once, the plan and the growth
  // step too when the link asks for them.
  const open = (fragment) => {
    const read = readFragment(fragment, vocabulary, module);
    settings = read.settings;
    showCorrections($('corrections'), read.corrections);
    form.show(settings);
    planner.showRange(settings.sweep ?? defaultSweep(settings.acres, vocabulary, module));
    planner.showLand(settings.acres, growToOf(settings));
    writeLink();
    runs.now(moduleSettings(settings));
    // A link without a range shows no plan, whatever plan was shown.
    if (settings.sweep) planner.run(settings.sweep);
    else planner.clear();
  };
  open(location.hash);
  // A link pasted into the address bar of the open page.
  addEventListener('hashchange', () => {
    if (location.hash !== writtenFragment) open(location.hash);
  });

  form.copyLink.addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(location.href);
      form.copyLink.dataset.copied = 'true';
    } catch (error) {
      // Without the clipboard (an insecure origin, a refused permission) the
      // link is still in the address bar; say why it was not copied.
      form.copyLink.dataset.copied = 'false';
      form.copyLink.title = String(error.message);
    }
  });
  keepOfflineCopy($('new-version'));
}

start();
