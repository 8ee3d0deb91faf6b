// SPDX-License-Identifier: MIT
// Makes the page's service worker once the rest of the page is built: the list of the page's
// files, each with its integrity (SHA-256) and whether the worker keeps it at once, and the
// version, a hash of that list and of the worker's code, before the worker's source. The file is written only when it
// changes, so that an unchanged page keeps its worker and the files a browser kept.
// Usage: node offline.mjs PAGE_DIR WORKER_SOURCE
import { createHash } from "node:crypto";
import { readdir, readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";

const worker = "service-worker.js";
// Kept when the page first asks for them: the pictures drawn for a device pixel ratio above 1
// (in a folder 2x/, or named NAME-2x.EXT or NAME@2x.EXT), which a screen of ratio 1 never loads,
// and the large icons, which a browser takes only to install the page.
const onRequest = /(^|\/)2x\/|[-@]2x\.[^/]+$|^quintel-(192|512)\.png$/;

/** @returns {Promise<string[]>} the paths of the files under `folder`, relative to `top` */
async function Files(/** @type {string} */ top, folder = "") {
  const paths = [];
  for (const entry of await readdir(join(top, folder), { withFileTypes: true })) {
    const path = folder ? `${folder}/${entry.name}` : entry.name;
    if (entry.isDirectory()) paths.push(...(await Files(top, path)));
    else if (entry.isFile() && path !== worker) paths.push(path);
  }
  return paths;
}

const [page, source] = process.argv.slice(2);
if (!page || !source) {
  console.error("offline: usage: node offline.mjs PAGE_DIR WORKER_SOURCE");
  process.exit(2);
}
/** @type {Record<string, { integrity: string, install: boolean }>} */
const files = {};
for (const path of (await Files(page)).sort()) {
  const digest = createHash("sha256").update(await readFile(join(page, path))).digest("base64");
  files[path] = { integrity: `sha256-${digest}`, install: !onRequest.test(path) };
}
const list = JSON.stringify(files, null, 2);
const code = await readFile(source, "utf8");
const version = createHash("sha256").update(list).update(code).digest("hex").slice(0, 16);
const text = `// Made by dist/web/offline.mjs from the page's files.
const kVersion = "${version}";
const kFiles = ${list};

${code}`;
const target = join(page, worker);
if ((await readFile(target, "utf8").catch(() => "")) !== text) await writeFile(target, text);
