// The page's own words, which neither the window nor the command line has:
// the names of its regions, its answers to a copy, a plan's time left and
// the question before a long plan. Every other word comes from the module.

export const PAGE_WORDS = {
  settingsRegion: 'Nastavení',
  resultRegion: 'Výsledek',
  planProgress: 'Průběh plánu',
  // The boxes are ticked for a facility the gub has, as in the window.
  facilities: 'Zařízení gubu ( zaškrtnuté gub má )',
  linkCopied: 'Odkaz zkopírován .',
  linkNotCopied: (why) => `Odkaz se nezkopíroval , vezmi ho z adresy stránky . ( ${why} )`,
  noResultSummary: 'Žádný výsledek',
  moreCorrections: (count) => `… a ${count} dalších .`,
  timeLeft: (text) => `zbývá asi ${text}`,
  askLongPlan: (lands) => `Plán ${lands} velikostí gubu potrvá dlouho . Spočítat ho ?`,
};
