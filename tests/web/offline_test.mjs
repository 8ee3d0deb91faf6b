// SPDX-License-Identifier: MIT
// The page installable and kept for playing offline, in headless Chromium: its manifest names the
// game with its icons; once opened, it opens and plays with the network gone; a new version of
// its files, made on the server, replaces the kept ones at the next visit with the network back;
// the record in local storage stays through both. Each test serves a copy of the page's folder.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { execFileSync } from "node:child_process";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { Serve } from "../../scripts/serve.mjs";
import { Launch, Open, Round, Texts, Until, pageFolder } from "./browser.mjs";

const source = join(dirname(fileURLToPath(import.meta.url)), "../..");
const record = "99999";  // no round of a fresh run reaches it: it stays as it is

let browser;
const ends = [];
before(async () => {
  browser = await Launch();
});
after(async () => {
  for (const end of ends.reverse()) await end();
  await browser?.close();
});

// A copy of the page served by a plain static server, and a browser profile of its own that
// holds the record.
async function Copy() {
  const folder = await mkdtemp(join(tmpdir(), "quintel-offline-"));
  ends.push(() => rm(folder, { recursive: true, force: true }));
  await cp(pageFolder, folder, { recursive: true });
  const server = await Serve(folder);
  ends.push(() => server.close());
  const context = await browser.newContext({
    storageState: {
      cookies: [],
      origins: [{
        origin: server.url.slice(0, -1),
        localStorage: [{ name: "Quintel", value: record }],
      }],
    },
  });
  ends.push(() => context.close());
  return { folder, server, context, page: await context.newPage() };
}

// The page under the control of its service worker, with every file it keeps at once kept.
async function Kept(page) {
  await Until(page, "the service worker to keep the page and take it over",
    () => navigator.serviceWorker.controller !== null, undefined, 20_000);
}

// The kept files: the cache's name and the addresses in it.
function Caches(page) {
  return page.evaluate(async () => {
    const kept = {};
    for (const name of await caches.keys()) {
      kept[name] = (await (await caches.open(name)).keys()).map((request) => request.url);
    }
    return kept;
  });
}

async function Stored(page) {
  return page.evaluate(() => localStorage.getItem("Quintel"));
}

test("the manifest names the game with its icon at the sizes browsers install it by", async () => {
  const { server, page } = await Copy();
  await Open(page, server.url);
  const href = await page.evaluate(() => document.querySelector('link[rel="manifest"]')?.href);
  assert.ok(href, "the page links its manifest");
  const response = await page.request.get(href);
  assert.equal(response.headers()["content-type"], "application/manifest+json");
  const manifest = await response.json();
  assert.equal(manifest.short_name, "Quintel");
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  for (const size of ["192x192", "512x512"]) {
    const icon = manifest.icons.find((entry) => entry.sizes === size);
    assert.ok(icon, `an icon of ${size}`);
    const picture = await page.request.get(new URL(icon.src, href).href);
    assert.equal(picture.status(), 200, icon.src);
    const bytes = await picture.body();
    assert.equal(`${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`, size, icon.src);
  }
});

test("once opened, the game opens and plays with the network gone, the record kept", async () => {
  const { server, context, page } = await Copy();
  await Open(page, server.url);
  await Kept(page);
  assert.equal((await Texts(page, "Label10")).Label10, record);

  await context.setOffline(true);
  server.requests.length = 0;
  await page.reload();
  await Open(page, server.url);
  assert.deepEqual(server.requests, [], "nothing reaches the server");
  assert.equal((await Texts(page, "Label10")).Label10, record);
  await Round(page);
  await Round(page);
  assert.equal(await Stored(page), record);
});

test("a new version of the files replaces the kept ones at the next visit", async () => {
  const { folder, server, context, page } = await Copy();
  await Open(page, server.url);
  await Kept(page);
  const first = Object.keys(await Caches(page));
  assert.equal(first.length, 1, `one cache: ${first}`);

  // The next version, as the build makes it: another page, and its worker listed anew.
  const index = join(folder, "index.html");
  await writeFile(index, (await readFile(index, "utf8"))
    .replace("<html", '<html data-version="next"'));
  execFileSync("node", [join(source, "dist/web/offline.mjs"), folder,
    join(source, "dist/web/service-worker.js")]);

  await page.reload();
  // The browser looks for a new worker once the page has loaded.
  const deadline = Date.now() + 20_000;
  for (;;) {
    const kept = await page.evaluate(async () => {
      const names = await caches.keys();
      const index = names.length === 1 && await (await caches.open(names[0])).match("./");
      return index ? await index.text() : "";
    });
    if (kept.includes('data-version="next"')) break;
    if (Date.now() > deadline) {
      assert.fail("waited 20 s for the next version's worker to replace the kept files");
    }
    await page.waitForTimeout(100);
  }
  assert.notDeepEqual(Object.keys(await Caches(page)), first);

  await context.setOffline(true);
  await page.reload();
  await Open(page, server.url);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.version), "next");
  assert.equal((await Texts(page, "Label10")).Label10, record);
  await Round(page);
  assert.equal(await Stored(page), record);
});
