// The offline copy: every file of the site is cached when the page is first
// visited, and served from the cache from then on, so the page opens and
// computes without a network. scripts/web.sh fills in the list of files and
// a version made of their contents, so that a new build replaces the copy.
const VERSION = '__VERSION__';
const FILES = __FILES__;
const CACHE = `quorvel-magic-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(event.request)));
});
