// Assembles the static site from the page's sources (web/site/) and the
// module emscripten built (quorvel-magic.js + .wasm):
//   node web/build_site.mjs MODULE_DIR SITE_DIR
//
// Every file whose content changes from one release to the next gets a name
// with a hash of its content (main-4KX2B7QA.js), so that a browser, and the
// service worker after it, fetch each once and keep it for good: esbuild
// bundles the page's scripts and its style sheet, and splits the chart
// library into a file of its own that the page loads only when the planner
// first draws. Only index.html and the service worker keep their names; the
// service worker carries the list of the site's files and a version made of
// their contents.
import * as esbuild from 'esbuild';
import { createHash } from 'node:crypto';
import { mkdir, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const WEB = dirname(fileURLToPath(import.meta.url));
const ROOT = resolve(WEB, '..');
const GLUE = 'quorvel-magic.js';
const WASM = 'quorvel-magic.wasm';

// Eight characters of base 32, as esbuild writes its [hash]: the server
// tells every hashed name by the one rule.
const BASE32 = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ234567';
export function contentHash(...parts) {
  const digest = createHash('sha256');
  for (const part of parts) digest.update(part);
  const bytes = digest.digest();
  let text = '';
  for (let i = 0; i < 8; i++) text += BASE32[bytes[i] % 32];
  return text;
}

function hashedName(name, bytes) {
  const dot = name.lastIndexOf('.');
  return `${name.slice(0, dot)}-${contentHash(bytes)}${name.slice(dot)}`;
}

// Replaces each of `pairs` ([from, to]) in `text`, every one of which must be
// there exactly `times` times (any number when times is omitted, but once at
// least): a source that changed shape stops the build instead of giving a
// site that fetches a file of the old name.
function replaceExactly(text, pairs, what) {
  let result = text;
  for (const [from, to, times] of pairs) {
    const found = result.split(from).length - 1;
    if (found === 0 || (times !== undefined && found !== times)) {
      throw new Error(`build_site: ${what} holds ${JSON.stringify(from)} ${found} times`);
    }
    result = result.split(from).join(to);
  }
  return result;
}

// The module's glue finds its .wasm by name: the glue is written with the
// .wasm's hashed name, and so gets a hash of its own that changes with it.
// emscripten leaves the glue's names whole; esbuild shortens them, as it
// does the page's own scripts' (a fifth less to send).
async function copyModule(moduleDir, out) {
  const wasm = await readFile(join(moduleDir, WASM));
  const wasmName = hashedName(WASM, wasm);
  const named = replaceExactly(await readFile(join(moduleDir, GLUE), 'utf8'), [[`"${WASM}"`, `"${wasmName}"`]], GLUE);
  const glue = (await esbuild.transform(named, { minify: true, format: 'esm', logLevel: 'warning' })).code;
  const glueName = hashedName(GLUE, glue);
  await writeFile(join(out, wasmName), wasm);
  await writeFile(join(out, glueName), glue);
  return { glueName, wasmName };
}

// The module's two files are asked for with the page's script, not after
// it has run: the first figures wait for them.
function moduleEarly({ glueName, wasmName }) {
  return `<link rel="modulepreload" href="${glueName}">\n`
    + `<link rel="preload" href="${wasmName}" as="fetch" type="application/wasm" crossorigin>\n`;
}

// Imports of the module's glue stay imports, of its hashed name.
function moduleGluePlugin(glueName) {
  return {
    name: 'module-glue',
    setup(build) {
      build.onResolve({ filter: /(^|\/)quorvel-magic\.js$/ }, () => ({ path: `./${glueName}`, external: true }));
    },
  };
}

function siteFilesPlugin(workerName) {
  return {
    name: 'site-files',
    setup(build) {
      build.onLoad({ filter: /[\\/]site_files\.js$/ }, () => ({
        contents: `export const MODULE_WORKER_URL = new URL(${JSON.stringify(`./${workerName}`)}, import.meta.url);\n`,
        loader: 'js',
      }));
    },
  };
}

async function bundle(options, out) {
  const result = await esbuild.build({
    bundle: true,
    format: 'esm',
    minify: true,
    outdir: out,
    entryNames: '[name]-[hash]',
    chunkNames: '[name]-[hash]',
    nodePaths: [join(WEB, 'node_modules')],
    metafile: true,
    logLevel: 'warning',
    ...options,
  });
  // The output's file for each entry point, by the entry's name.
  const names = {};
  for (const [path, output] of Object.entries(result.metafile.outputs)) {
    if (output.entryPoint) names[basename(output.entryPoint).replace(/\.[a-z]+$/, '')] = basename(path);
  }
  return names;
}

// The wizard's hat of the desktop entry, one drawing for the tab and the
// home screen, and the manifest that names it: both hashed as well, the
// browser asks for the icon several times.
async function copyManifest(source, icon, out) {
  const drawing = await readFile(icon);
  const iconName = hashedName('icon.svg', drawing);
  const manifest = replaceExactly(await readFile(join(source, 'manifest.webmanifest'), 'utf8'),
    [['"src": "icon.svg"', `"src": "${iconName}"`, 1]], 'manifest.webmanifest');
  const manifestName = hashedName('manifest.webmanifest', manifest);
  await writeFile(join(out, iconName), drawing);
  await writeFile(join(out, manifestName), manifest);
  return { iconName, manifestName };
}

// The service worker gets the list of files and the version: the hashed
// ones may come from the browser's cache, the others are asked again.
async function writeServiceWorker(source, out) {
  const files = (await readdir(out)).filter((name) => name !== 'sw.js').sort();
  const hashed = files.filter((name) => /-[A-Z2-7]{8}\.[a-z]+$/.test(name));
  const others = ['./', ...files.filter((name) => !hashed.includes(name) && name !== 'index.html')];
  const contents = await Promise.all(files.map((name) => readFile(join(out, name))));
  const template = await readFile(join(source, 'sw.js'), 'utf8');
  // The service worker's own code is part of the version too.
  const version = contentHash(template, ...files.flatMap((name, i) => [name, contents[i]]));
  const text = replaceExactly(template, [
    ['__VERSION__', version, 1],
    ['__HASHED_FILES__', JSON.stringify(hashed), 1],
    ['__OTHER_FILES__', JSON.stringify(others), 1],
  ], 'sw.js');
  await writeFile(join(out, 'sw.js'), text);
  return version;
}

// Builds the site in `out` (emptied first). source: the page's sources,
// moduleDir: where emscripten wrote the module. Returns the version.
export async function buildSite({ source = join(WEB, 'site'), moduleDir, out, icon = join(ROOT, 'packaging/quorvel-magic.svg') }) {
  await rm(out, { recursive: true, force: true });
  await mkdir(out, { recursive: true });
  const module = await copyModule(moduleDir, out);
  const glue = moduleGluePlugin(module.glueName);
  const worker = await bundle({ entryPoints: [join(source, 'js/module_worker.js')], plugins: [glue] }, out);
  const page = await bundle({
    entryPoints: [join(source, 'js/main.js')],
    splitting: true,
    plugins: [glue, siteFilesPlugin(worker.module_worker)],
  }, out);
  const style = await bundle({ entryPoints: [join(source, 'style.css')] }, out);
  const { iconName, manifestName } = await copyManifest(source, icon, out);
  const html = replaceExactly(await readFile(join(source, 'index.html'), 'utf8'), [
    ['href="manifest.webmanifest"', `href="${manifestName}"`, 1],
    ['href="icon.svg"', `href="${iconName}"`, 1],
    ['href="style.css"', `href="${style.style}"`, 1],
    ['<script type="module" src="js/main.js"', `${moduleEarly(module)}<script type="module" src="${page.main}"`, 1],
  ], 'index.html');
  // Its comments are for the sources' readers, not worth a player's bytes.
  await writeFile(join(out, 'index.html'), html.replace(/<!--[\s\S]*?-->\n?/g, ''));
  return writeServiceWorker(source, out);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [moduleDir, out] = process.argv.slice(2);
  if (!moduleDir || !out) {
    console.error('usage: node web/build_site.mjs MODULE_DIR SITE_DIR');
    process.exit(2);
  }
  const version = await buildSite({ moduleDir: resolve(moduleDir), out: resolve(out) });
  console.log(`build_site: the site is in ${out} (version ${version})`);
}
