// SPDX-License-Identifier: MIT
// The page's service worker: it keeps the page's files, so that the game opens and plays with the
// network gone once the page has been opened. The build puts the list of the files before this
// (kFiles: each with its integrity and whether it is kept at once) and names the kept copies
// after a hash of them all (kVersion), so a new version of any file is a new worker: the browser
// fetches it at the next visit with the network there, and it replaces the kept files.
// @ts-check
/// <reference lib="webworker" />

const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));
// Each copy of the page (an origin may serve several, in folders of their own) keeps its files
// in caches of its own.
const kPrefix = `quintel ${worker.registration.scope} `;
const kCache = kPrefix + kVersion;

// The address a file of the page is kept under: the page's index as the folder itself, as it is
// opened.
function Address(/** @type {string} */ path) {
  return new URL(path === "index.html" ? "./" : path, worker.registration.scope).href;
}

// The file of the page that an address names, or nothing for any other address.
function PathOf(/** @type {string} */ address) {
  const url = new URL(address);
  const scope = new URL(worker.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return undefined;
  let path;
  try {
    path = decodeURIComponent(url.pathname.slice(scope.pathname.length));
  } catch {
    return undefined;
  }
  if (path === "" || path.endsWith("/")) path += "index.html";
  return Object.hasOwn(kFiles, path) ? path : undefined;
}

// A file as this version has it. The copy the page has just loaded is in the browser's own cache
// and costs no request; one of another version fails its integrity and is asked for anew. With
// `onlyIfLoaded` a file that the browser does not have yet is left to be kept when the page asks
// for it (the pictures drawn for another pixel ratio than this screen's, the install's icons).
async function Fetch(/** @type {string} */ path, onlyIfLoaded = false) {
  const { integrity } = kFiles[path];
  try {
    return await fetch(Address(path), {
      cache: onlyIfLoaded ? "only-if-cached" : "force-cache", mode: "same-origin", integrity,
    });
  } catch {
    return onlyIfLoaded ? undefined : fetch(Address(path), { cache: "reload", integrity });
  }
}

// Installing keeps every file that the page needs on this screen before the worker takes over;
// a file that cannot be had as this version has it (the server already holds another) fails the
// install, and the kept files stay as they were.
worker.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    await Promise.all(Object.keys(kFiles).map(async (path) => {
      const response = await Fetch(path, !kFiles[path].install);
      if (response) await cache.put(Address(path), response);
    }));
    await worker.skipWaiting();
  })());
});

// The new version's files replace the old ones at once, in the pages open too.
worker.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(kPrefix) && name !== kCache) await caches.delete(name);
    }
    await worker.clients.claim();
  })());
});

// The page's files come from the kept copies; one not kept yet from the network, and is kept
// when it is this version's (a newer one on the server is given to the page, and its own worker
// keeps it). Anything else goes to the network as without the worker.
worker.addEventListener("fetch", (event) => {
  const path = event.request.method === "GET" ? PathOf(event.request.url) : undefined;
  if (path === undefined) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    const kept = await cache.match(Address(path));
    if (kept) return kept;
    let response;
    try {
      response = await fetch(Address(path), { integrity: kFiles[path].integrity });
    } catch {
      return fetch(event.request);
    }
    await cache.put(Address(path), response.clone());
    return response;
  })());
});
