// The page's own words, which neither the window nor the command line has:
// the names of its regions, its answers to a copy, a plan's time left, the
// question before a long plan, what a failure of the page's own machinery
// is called and why "what to build" has no figures. Every other word comes
// from the module, but the words of the page's start, which index.html
// holds: they must show before the module is there, and when it is not.
import { grouped, counted } from './numbers.js';

export const PAGE_WORDS = {
  settingsRegion: 'Nastavení',
  resultRegion: 'Výsledek',
  planProgress: 'Průběh plánu',
  // The boxes are ticked for a facility the gub has, as in the window.
  facilities: 'Zařízení gubu ( zaškrtnuté gub má )',
  linkCopied: 'Odkaz zkopírován .',
  linkNotCopied: (why) => `Odkaz se nezkopíroval , vezmi ho z adresy stránky . ( ${why} )`,
  // Why, as the browser tells it (its DOMException's name).
  clipboardRefused: 'prohlížeč stránce zápis do schránky nedovolil',
  noClipboard: 'prohlížeč stránce schránku nedává',
  clipboardFailed: 'schránka nefunguje',
  noResultSummary: 'Žádný výsledek',
  moreCorrections: (count) => `… a ${counted(count, { one: 'další', few: 'další', many: 'dalších' })} .`,
  timeLeft: (text) => `zbývá asi ${text}`,
  askLongPlan: (lands) => `Plán ${lands} velikostí gubu potrvá dlouho . Spočítat ho ?`,
  // A worker of the module that did not start or broke down; the reason in
  // a failure's brackets, as the module's own are.
  workerFailed: 'výpočet na pozadí selhal',
  chartFailed: 'graf se nepodařilo nakreslit',
  runFailed: (why) => `Výpočet se nepovedl , zkus to znova . ( ${why} )`,
  // Why "what to build" shows "–": an end of the step has no mix.
  noMixToBuild: (from, to) => {
    const ends = [from && `pro tvůj gub ( ${grouped(from)} akrů )`, to && `pro cílovou rozlohu ( ${grouped(to)} akrů )`]
      .filter(Boolean).join(' ani ');
    return `„–“ znamená , že ${ends} hledání s tímhle nastavením nenašlo žádnou skladbu budov , která by mágům dala sílu .`;
  },
  // Shown under a table wider than the screen.
  scrollTable: 'Tabulka je širší než obrazovka , posuň ji do strany .',
};
