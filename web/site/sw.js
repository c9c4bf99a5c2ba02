// The offline copy, one version at a time. Every file of the site is kept
// when the page is first visited, and served from the copy from then on, so
// the page opens and computes without a network. The site's assembly fills
// in the list of files and a version made of their contents: a new build is
// a new service worker with a copy of its own.
//
// A new version installs beside the one in use and waits: it takes over only
// when the player accepts it (the page sends "activate-new-version") or when
// no page of the old one is open any more. So the page and its workers
// always come from one version, never a new worker under an old page.
const VERSION = '__VERSION__';
const CACHE = `quorvel-magic-${VERSION}`;
// Named by their content's hash: the browser's cache may hold them already
// (the page just fetched them), which is as good as the server's.
const HASHED_FILES = __HASHED_FILES__;
// The same names in every version: asked from the server again.
const OTHER_FILES = __OTHER_FILES__;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll([
    ...HASHED_FILES,
    ...OTHER_FILES.map((file) => new Request(file, { cache: 'no-cache' })),
  ])));
});

self.addEventListener('message', (event) => {
  if (event.data === 'activate-new-version') self.skipWaiting();
});

// The copies of versions before the last one go. The last one stays: a page
// of it still open in another tab finds its files there by their hashed
// names (no other version has files of those names). The very first copy
// takes the page that installed it at once: that page was fetched with it,
// of the same version, and from now on finds its files offline too.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then(async (names) => {
    const others = names.filter((name) => name.startsWith('quorvel-magic-') && name !== CACHE);
    await Promise.all(others.slice(0, -1).map((name) => caches.delete(name)));
    if (others.length === 0) await self.clients.claim();
  }));
});

async function answer(request) {
  const cache = await caches.open(CACHE);
  // The page under any address of the site's folder is index.html, whatever
  // its query; the fragment never reaches here.
  const own = await cache.match(request.mode === 'navigate' ? './' : request, { ignoreSearch: true });
  if (own) return own;
  const older = request.mode === 'navigate' ? undefined : await caches.match(request, { ignoreSearch: true });
  return older ?? fetch(request);
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});
