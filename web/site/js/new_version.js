// The offline copy and its updates. The service worker keeps the site for
// offline use; when a new version of the site has been installed beside the
// one this page runs, the page says so and switches only when the player
// presses the button, reloading as a whole: the page and its workers always
// come from one version.
import { element } from './dom.js';

const WORDS = {
  notice: 'Je k dispozici nová verze stránky .',
  reload: 'Načíst novou verzi',
};

function offer(container, waiting, accepted) {
  const button = element('button', { type: 'button', name: 'reload-new-version', text: WORDS.reload });
  button.addEventListener('click', () => {
    accepted.value = true;
    button.disabled = true;
    // Another tab may have let it take over already.
    if (navigator.serviceWorker.controller === waiting) location.reload();
    else waiting.postMessage('activate-new-version');
  });
  container.replaceChildren(element('span', { text: WORDS.notice }), button);
  container.hidden = false;
}

// Watches for a new version while the page is open: the browser looks when
// the page is loaded, and again whenever the player comes back to it.
function watch(registration, container, accepted) {
  // A worker that installs while no worker controls the page is the first
  // offline copy, not a new version.
  const offerIfNew = (worker) => {
    if (navigator.serviceWorker.controller) offer(container, worker, accepted);
  };
  if (registration.waiting) offerIfNew(registration.waiting);
  registration.addEventListener('updatefound', () => {
    const installing = registration.installing;
    installing.addEventListener('statechange', () => {
      if (installing.state === 'installed') offerIfNew(installing);
    });
  });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState !== 'visible') return;
    registration.update().catch((error) => console.warn('no look for a new version:', error));
  });
}

export function keepOfflineCopy(container) {
  // A page served from a file or an old browser computes all the same, only
  // not offline.
  if (!('serviceWorker' in navigator) || !location.protocol.startsWith('http')) return;
  const accepted = { value: false };
  // The new version took over because the player asked for it here: the
  // page reloads as a whole. (Another tab of the old version that did not
  // ask goes on with its own files, which stay in the old copy.)
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (accepted.value) location.reload();
  });
  navigator.serviceWorker.register('sw.js')
    .then((registration) => watch(registration, container, accepted))
    .catch((error) => console.warn('no offline copy:', error));
}
