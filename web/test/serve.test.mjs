// The page's server keeps to its folder: no spelling of a path reaches a
// sibling folder, a file beside it whose name begins with the folder's, or
// anything further up; a path that is no valid escape or holds a NUL is a
// bad request, and only GET and HEAD are served. The files go with the types
// a browser insists on, gzipped where asked.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { mkdtemp, mkdir, writeFile, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { serveSite } from '../serve.mjs';

const SECRET = 'must never be served';
let top;
let server;

// A request sent as written: the path goes out byte for byte, "..",
// escapes and all, as a hostile client would send it.
function ask(path, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const outgoing = request({ host: '127.0.0.1', port: server.address().port, method, path, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    outgoing.on('error', reject);
    outgoing.end();
  });
}

before(async () => {
  // top/site is served; beside it a folder and a file whose names begin
  // with "site", and a file above.
  top = await mkdtemp(join(tmpdir(), 'quorvel-serve-'));
  await mkdir(join(top, 'site/js'), { recursive: true });
  await mkdir(join(top, 'site-secret'));
  await writeFile(join(top, 'site/index.html'), '<!doctype html><title>page</title>');
  await writeFile(join(top, 'site/js/main-ABCD1234.js'), `export const text = '${'page '.repeat(500)}';\n`);
  await writeFile(join(top, 'site/style.css'), 'body { color: blue; }\n');
  await writeFile(join(top, 'site/module-ABCD1234.wasm'), Buffer.alloc(4096, 7));
  await writeFile(join(top, 'site/icon.svg'), '<svg xmlns="http://www.w3.org/2000/svg"/>');
  await writeFile(join(top, 'site/manifest.webmanifest'), '{"name":"page"}');
  await writeFile(join(top, 'site/.hidden'), SECRET);
  await writeFile(join(top, 'site-secret/file'), SECRET);
  await writeFile(join(top, 'site.tar.gz'), SECRET);
  await writeFile(join(top, 'secret.txt'), SECRET);
  server = await serveSite(join(top, 'site'), 0);
});

after(async () => {
  await new Promise((done) => server.close(done));
  await rm(top, { recursive: true, force: true });
});

// [name, the path as sent (top: the folder above the site)]
const TRAVERSALS = [
  ['a sibling folder through encoded slashes', '/..%2fsite-secret%2ffile'],
  ['a sibling file whose name begins with the folder\'s', '/..%2fsite.tar.gz'],
  ['a sibling folder through plain ".."', '/../site-secret/file'],
  ['a sibling file through plain ".."', '/../site.tar.gz'],
  ['a file above through plain ".."', '/../secret.txt'],
  ['".." inside a folder of the site', '/js/../../secret.txt'],
  ['encoded dots', '/%2e%2e/site-secret/file'],
  ['encoded dots and slashes', '/%2e%2e%2fsecret.txt'],
  ['upper-case escapes', '/%2E%2E%2Fsite-secret%2Ffile'],
  ['one dot encoded', '/.%2e/secret.txt'],
  ['encoded backslashes', '/..%5csite-secret%5cfile'],
  ['plain backslashes', '/..\\secret.txt'],
  ['double encoding', '/%252e%252e%252fsecret.txt'],
  ['many steps up', '/..%2f..%2f..%2f..%2f..%2f..%2fetc%2fpasswd'],
  ['the absolute path of the file', (above) => `/${join(above, 'secret.txt')}`],
  ['the absolute path, encoded', (above) => `/${encodeURIComponent(join(above, 'secret.txt'))}`],
  ['an overlong encoding of a dot', '/%c0%ae%c0%ae/secret.txt'],
  ['a dot file in the folder', '/.hidden'],
];

for (const [name, path] of TRAVERSALS) {
  test(`nothing outside the folder is served: ${name}`, async () => {
    const sent = typeof path === 'function' ? path(top) : path;
    const answer = await ask(sent);
    assert.notEqual(answer.status, 200, sent);
    assert.ok(!answer.body.toString('latin1').includes(SECRET), sent);
  });
}

// [name, the path as sent]
const BAD_PATHS = [
  ['a lone percent sign', '/%'],
  ['an escape that is no hexadecimal', '/%zz'],
  ['a NUL', '/%00'],
  ['a NUL inside a name', '/index.html%00.js'],
  ['a cut-off escape', '/js/main-ABCD1234.js%2'],
  ['a broken UTF-8 escape', '/%c3'],
];

for (const [name, path] of BAD_PATHS) {
  test(`a bad path is a bad request: ${name}`, async () => {
    const answer = await ask(path);
    assert.equal(answer.status, 400);
  });
}

for (const method of ['POST', 'PUT', 'DELETE', 'PATCH', 'OPTIONS']) {
  test(`the method ${method} is not allowed`, async () => {
    const answer = await ask('/index.html', { method });
    assert.equal(answer.status, 405);
    assert.equal(answer.headers.allow, 'GET, HEAD');
  });
}

// [path, the type a browser needs]
const TYPES = [
  ['/', 'text/html'],
  ['/index.html', 'text/html'],
  ['/js/main-ABCD1234.js', 'text/javascript'],
  ['/style.css', 'text/css'],
  ['/module-ABCD1234.wasm', 'application/wasm'],
  ['/icon.svg', 'image/svg+xml'],
  ['/manifest.webmanifest', 'application/manifest+json'],
];

for (const [path, type] of TYPES) {
  test(`a file goes with its type: ${path}`, async () => {
    const answer = await ask(path);
    assert.equal(answer.status, 200);
    assert.equal(answer.headers['content-type'].split(';')[0], type);
  });
}

test('a file is gzipped for a browser that takes gzip, and whole', async () => {
  for (const path of ['/js/main-ABCD1234.js', '/module-ABCD1234.wasm']) {
    const answer = await ask(path, { headers: { 'accept-encoding': 'gzip' } });
    assert.equal(answer.headers['content-encoding'], 'gzip', path);
    assert.deepEqual(gunzipSync(answer.body), await readFile(join(top, 'site', path)), path);
  }
});

test('a file the browser has is answered 304, a hashed name is kept for good', async () => {
  const first = await ask('/style.css');
  assert.equal(first.headers['cache-control'], 'no-cache');
  const again = await ask('/style.css', { headers: { 'if-none-match': first.headers.etag } });
  assert.equal(again.status, 304);
  const hashed = await ask('/js/main-ABCD1234.js');
  assert.match(hashed.headers['cache-control'], /immutable/);
});

test('a name the folder does not hold is not found', async () => {
  assert.equal((await ask('/nothing.js')).status, 404);
  assert.equal((await ask('/index.html', { method: 'HEAD' })).status, 200);
});
