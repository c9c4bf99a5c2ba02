// What a player's first visit costs, measured where it is paid: the bytes
// the server sends (headers and bodies, compressed as sent) and the requests
// it answers from opening the page until the offline copy is complete; and
// how long the first figures take, from the start of the page's load to
// its figures, with an empty browser (cold) and again with the site in the
// browser's copy (warm).
import { openBrowser, newPage } from '../test/harness.mjs';

// What the server sent and was asked from now on: a function that stops
// counting and gives { bytes, requests, asked: ["GET /path 200", ...] }.
export function countTraffic(server) {
  const sockets = new Map();
  const asked = [];
  const onConnection = (socket) => sockets.set(socket, socket.bytesWritten);
  const onRequest = (request, response) => {
    response.on('finish', () => asked.push(`${request.method} ${request.url} ${response.statusCode}`));
  };
  server.on('connection', onConnection);
  server.on('request', onRequest);
  return () => {
    server.off('connection', onConnection);
    server.off('request', onRequest);
    let bytes = 0;
    for (const [socket, before] of sockets) bytes += socket.bytesWritten - before;
    return { bytes, requests: asked.length, asked };
  };
}

// The moment <body data-state> first says "done", in milliseconds from the
// start of the page's load.
function noteFirstFigures() {
  const observer = new MutationObserver(() => {
    if (document.body?.dataset.state === 'done' && window.firstFiguresMs === undefined) {
      window.firstFiguresMs = performance.now();
      observer.disconnect();
    }
  });
  observer.observe(document, { subtree: true, attributes: true, attributeFilter: ['data-state'] });
}

async function openForFigures(browser, page) {
  await page.goto(browser.base);
  await page.waitForFunction(() => window.firstFiguresMs !== undefined);
  return page.evaluate(() => window.firstFiguresMs);
}

// One first visit in a browser with an empty profile: the page, its
// figures, and the service worker's offline copy, until nothing more comes.
// Then `warmSamples` loads of the page from that copy.
export async function visit(site, warmSamples = 0) {
  const browser = await openBrowser(site);
  try {
    await browser.context.addInitScript(noteFirstFigures);
    const traffic = countTraffic(browser.server);
    const page = await newPage(browser);
    const cold = await openForFigures(browser, page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForLoadState('networkidle');
    const sent = traffic();
    const warm = [];
    for (let i = 0; i < warmSamples; i++) warm.push(await openForFigures(browser, page));
    if (page.errors.length > 0) throw new Error(`the page failed: ${page.errors.join('; ')}`);
    return { ...sent, cold, warm };
  } finally {
    await browser.close();
  }
}

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// `samples` first visits, each in a new empty profile, and as many warm
// loads after the first: { bytes, requests, cold, warm }, a list of each.
export async function firstVisits(site, samples) {
  const visits = [];
  for (let i = 0; i < samples; i++) visits.push(await visit(site, i === 0 ? samples : 0));
  return {
    bytes: visits.map((v) => v.bytes),
    requests: visits.map((v) => v.requests),
    cold: visits.map((v) => v.cold),
    warm: visits[0].warm,
  };
}
