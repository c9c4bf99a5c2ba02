// The page: the settings, the result, the planner, the comparison with the
// pinned settings, and the link, wired together. The address's fragment
// always holds the settings; a change replaces it (no history entry per
// keystroke), and a link opened shows its figures at once, then its
// comparison and its pins beside them. Until the module is there the page
// shows its heading and a loading line (index.html); a module that cannot
// be loaded is told in Czech with a button that loads the page again.
import { loadVocabulary } from './vocabulary.js';
import { readLink, writeLink, readForm, defaultGrowthTarget } from './link.js';
import { SettingsForm } from './settings_form.js';
import { renderResult, summaryText } from './result_panel.js';
import { RunControl } from './run_control.js';
import { Planner } from './planner.js';
import { Comparison } from './comparison.js';
import { Pins } from './pins.js';
import { showCorrections, fieldCorrectionText } from './corrections.js';
import { PAGE_WORDS } from './page_words.js';
import { keepOfflineCopy } from './new_version.js';

const $ = (id) => document.getElementById(id);

// Why a copy failed, in Czech: the browser's reason (a DOMException's
// English message) goes to the console.
function copyFailure(error) {
  console.warn('the link was not copied:', error);
  if (error?.name === 'NotAllowedError') return PAGE_WORDS.clipboardRefused;
  if (!navigator.clipboard) return PAGE_WORDS.noClipboard;
  return PAGE_WORDS.clipboardFailed;
}

async function start() {
  let loaded;
  try {
    loaded = await loadVocabulary();
  } catch (error) {
    // What failed is for whoever looks into the console; the player gets
    // the page's Czech line (index.html) and its button.
    console.error('the module did not start:', error);
    document.body.dataset.state = 'error';
    $('loading').hidden = true;
    $('start-failed').hidden = false;
    // A newer version may be the mend: the page still offers it.
    keepOfflineCopy($('new-version'));
    return;
  }
  $('loading').remove();
  const { vocabulary, module } = loaded;
  document.title = vocabulary.captions.title;
  $('title').textContent = vocabulary.captions.title;
  $('running-text').textContent = vocabulary.captions.running;
  // The regions by their Czech names.
  $('settings').setAttribute('aria-label', PAGE_WORDS.settingsRegion);
  $('result').setAttribute('aria-label', PAGE_WORDS.resultRegion);
  $('planner').setAttribute('aria-label', vocabulary.planner.title);
  $('comparison').setAttribute('aria-label', vocabulary.comparison.title);
  const settingName = (key) => vocabulary.settings.find((row) => row.key === key).name;
  // A correction that left a switch's counts out, by a rule between settings
  // (the gub's own buildings all three or none, within the land): the page's
  // refusal of them, with the module's line, where their fields are.
  const leftOut = (correction) => correction.used === '' && Boolean(vocabulary.settings.find((row) => row.key === correction.key)?.switch);
  const showCorrectionsOf = (corrections, lineOf) => {
    planner.refuseOwnBuildings(corrections.find(leftOut)?.message ?? null);
    showCorrections($('corrections'), corrections.filter((correction) => !leftOut(correction)), lineOf);
  };

  // The link: the settings as the module reads them (keyed as the settings
  // table keys them), the planner's range and the target, or null.
  let link;
  let writtenFragment = '';
  const writeAddress = (fragment = writeLink(module, link)) => {
    writtenFragment = fragment;
    history.replaceState(null, '', writtenFragment);
  };
  const growToOf = (l) => l.growTo ?? defaultGrowthTarget(module, l.settings.acres);

  const runs = new RunControl({
    indicator: $('running'),
    onResult: (answer) => {
      renderResult($('panel'), answer, vocabulary);
      $('panel').hidden = false;
      $('summary').textContent = summaryText(answer, vocabulary);
      $('summary').hidden = false;
      planner.showGrowth(growToOf(link));
      // The comparison and the pins stand beside the figures: they follow them.
      comparison.follow(link.settings);
      pins.follow(link.settings);
    },
    onError: (message) => {
      $('panel').hidden = false;
      $('panel').textContent = message;
      $('summary').hidden = true;
      comparison.fail(message);
      pins.fail(message);
    },
  });
  let growthAsked = 0;
  const planner = new Planner($('planner'), vocabulary, module, {
    settings: () => link.settings,
    onRange: (sweep) => { link.sweep = sweep; writeAddress(); },
    onGrowTo: (land) => { link.growTo = land; writeAddress(); },
    growTo: async (to) => {
      const asked = ++growthAsked;
      const answer = await runs.growTo(link.settings, to);
      return asked === growthAsked ? answer : null;
    },
  });
  const comparisonPart = document.createElement('div');
  const pinsPart = document.createElement('div');
  const title = document.createElement('h2');
  title.textContent = vocabulary.comparison.title;
  $('comparison').append(title, comparisonPart, pinsPart);
  const comparison = new Comparison(comparisonPart, vocabulary, {
    settings: () => link.settings,
    compare: (settings, kind) => runs.compare(settings, kind),
    onKind: (kind) => { link.compare = kind; writeAddress(); },
  });
  const pins = new Pins(pinsPart, vocabulary, {
    settings: () => link.settings,
    pinned: (settings, pinned) => runs.pinned(settings, pinned),
    onPins: (pinned) => { link.pins = pinned; writeAddress(); },
  });
  const form = new SettingsForm($('settings'), vocabulary, (typed, typing) => {
    const read = readForm(module, typed);
    // A number typed digit by digit ("1", "15", "150", … for 150000) is no
    // mistake yet: it is corrected, run and told once it reads as typed or
    // its field is left, not at every key.
    if (typing && read.corrections.some((correction) => correction.key === typing)) return null;
    link.settings = read.settings;
    // An edit takes the link's corrections away; what the fields hold now is
    // told instead, and a field the module read otherwise than typed says so.
    showCorrectionsOf(read.corrections, (correction) => fieldCorrectionText(correction, settingName(correction.key)));
    writeAddress();
    planner.showLand(link.settings.acres, growToOf(link));
    runs.request(link.settings);
    planner.settingsChanged();
    comparison.settingsChanged();
    pins.settingsChanged();
    return link.settings;
  }, { 'own-buildings': planner.ownBox });

  // Opens the settings of a link: figures at once, the plan and the growth
  // step too when the link asks for them.
  const open = (fragment) => {
    const read = readLink(module, fragment);
    link = { settings: read.settings, sweep: read.sweep, growTo: read.growTo, compare: read.compare, pins: read.pins };
    showCorrectionsOf(read.corrections);
    form.show(link.settings);
    comparison.showKind(link.compare);
    comparison.settingsChanged();
    pins.show(link.pins);
    pins.settingsChanged();
    planner.showRange(read.range);
    planner.showLand(link.settings.acres, growToOf(link));
    writeAddress(read.fragment);
    runs.now(link.settings);
    // A link without a range shows no plan, whatever plan was shown; a long
    // one is asked for first, as one typed is.
    if (link.sweep) planner.openRange(link.sweep);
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
      form.copyStatus.textContent = PAGE_WORDS.linkCopied;
    } catch (error) {
      // Without the clipboard (an insecure origin, a refused permission) the
      // link is still in the address bar; say why it was not copied.
      form.copyLink.dataset.copied = 'false';
      form.copyStatus.textContent = PAGE_WORDS.linkNotCopied(copyFailure(error));
    }
  });
  keepOfflineCopy($('new-version'));
}

start();
