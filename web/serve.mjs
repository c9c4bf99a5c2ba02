// Serves a built site (build-web/site) over HTTP as a plain static host
// does: sirv sends the files with their types (application/wasm for the
// module) and validators, compression gzips them (or Brotli) where the
// browser takes it.
//   node web/serve.mjs [DIRECTORY] [PORT]     (PORT 0: any free port)
//
// Only the files the folder holds when the server starts are ever sent:
// sirv lists them then and answers a request only by an exact name of that
// list, so no spelling of a path ("..", encoded separators, a sibling folder
// whose name begins with this one's) reaches outside. After a rebuild, start
// the server again. A path that is no valid escape or holds a NUL answers
// 400, any method but GET and HEAD 405.
import { createServer } from 'node:http';
import { fileURLToPath } from 'node:url';
import sirv from 'sirv';
import compression from 'compression';

// The site's assembly names the files whose content may change with a hash
// of that content (main-4KX2B7QA.js): such a name never changes its bytes,
// so a browser keeps it for good. The rest are asked again every time.
const HASHED_NAME = /-[A-Z0-9]{8}\.[a-z]+$/;
const FOR_GOOD = 'public, max-age=31536000, immutable';

function plainAnswer(response, status, text, headers = {}) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', ...headers });
  response.end(`${text}\n`);
}

// The path's own fault, before any file is looked up: null when sound.
function pathFault(url) {
  const path = url.split('?')[0];
  let decoded;
  try {
    decoded = decodeURIComponent(path);
  } catch {
    return 'the path has an escape that is no character';
  }
  if (decoded.includes('\0')) return 'the path holds a NUL';
  return null;
}

export function siteHandler(root) {
  const files = sirv(root, {
    etag: true,
    dotfiles: false,
    setHeaders(response, pathname) {
      response.setHeader('Cache-Control', HASHED_NAME.test(pathname) ? FOR_GOOD : 'no-cache');
    },
    onNoMatch: (request, response) => plainAnswer(response, 404, 'not found'),
  });
  const compress = compression({ level: 9 });
  return (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      plainAnswer(response, 405, 'only GET and HEAD', { Allow: 'GET, HEAD' });
      return;
    }
    const fault = pathFault(request.url);
    if (fault) {
      plainAnswer(response, 400, fault);
      return;
    }
    compress(request, response, (error) => {
      if (error) {
        plainAnswer(response, 500, String(error.message ?? error));
        return;
      }
      // A file removed since the server started (a rebuild under it) ends
      // the answer with an error, not the server.
      response.on('pipe', (source) => source.on('error', (failure) => {
        console.error(`serve.mjs: ${request.url}: ${failure.message}`);
        response.destroy(failure);
      }));
      files(request, response);
    });
  };
}

export function serveSite(root, port = 0, host = '127.0.0.1') {
  const server = createServer(siteHandler(root));
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const root = process.argv[2] ?? 'build-web/site';
  const port = Number(process.argv[3] ?? 8080);
  const server = await serveSite(root, port);
  const { port: bound } = server.address();
  console.log(`Quorvel Magic: http://127.0.0.1:${bound}/ (Ctrl-C ends)`);
}
