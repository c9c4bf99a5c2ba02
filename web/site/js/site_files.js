// The files the page opens by address rather than by import: the module
// worker's script. The site's assembly (web/build_site.mjs) writes this file
// anew with the name it gave the script, which carries a hash of its
// contents, so that a browser may keep it for good.
export const MODULE_WORKER_URL = new URL('./module_worker.js', import.meta.url);
