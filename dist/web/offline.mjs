// SPDX-License-Identifier: MIT
// Makes the page's service worker once the rest of the page is built: the list of the page's
// files, each with its integrity (SHA-256) and whether the worker keeps it at once, and the
// version, a hash of that list and of the worker's code, before the worker's source. The file is
// written only when it changes, so that an unchanged page keeps its worker and the files a
// browser kept.
// Usage: node offline.mjs PAGE_DIR WORKER_SOURCE
import { createHash } from "node:crypto";
import { readdir, readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";

const worker = "service-worker.js";
// Kept when the page first asks for them: the pictures drawn for one device pixel ratio, which a
// screen of another ratio never loads (NAME-2x.EXT or NAME@2x.EXT and NAME.EXT beside it, or
// anything in a folder 2x/), and the manifest with its icons, which a browser takes to install
// the page (and the icon for its tab, which it fetches past the worker).
const forRatio = /^(.*?)[-@]2x(\.[^/.]+)$/;
const install = /^quintel(-\d+)?\.(png|svg)$|\.webmanifest$/;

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
const paths = (await Files(page)).sort();
const onRequest = new Set(paths.filter((path) => install.test(path) || /(^|\/)2x\//.test(path)));
for (const path of paths) {
  const [, name, extension] = path.match(forRatio) ?? [];
  if (name !== undefined) onRequest.add(path).add(name + extension);
}
for (const path of paths) {
  const digest = createHash("sha256").update(await readFile(join(page, path))).digest("base64");
  files[path] = { integrity: `sha256-${digest}`, install: !onRequest.has(path) };
}
// One file a line; the worker's code without its comments, which only its source needs.
const list = `{\n${Object.entries(files).map((entry) => JSON.stringify(entry).slice(1, -1)
  .replace(",", ": ")).join(",\n")}\n}`;
const code = (await readFile(source, "utf8")).replace(/^ *\/\/.*\n/gm, "");
const version = createHash("sha256").update(list).update(code).digest("hex").slice(0, 16);
const text = `// Made by dist/web/offline.mjs from the page's files.
const kVersion = "${version}";
const kFiles = ${list};

${code}`;
const target = join(page, worker);
if ((await readFile(target, "utf8").catch(() => "")) !== text) await writeFile(target, text);
