// SPDX-License-Identifier: MIT
// What the page's tests share: the page's folder served on 127.0.0.1 by a static server of the
// test's own, Debian's Chromium started headless through playwright-core and kept off the
// network, and waits that each have a deadline and say what they waited for.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { chromium } from "playwright-core";

export const pageFolder = process.env.QUINTEL_WEB_PAGE_DIR;
if (!pageFolder) throw new Error("QUINTEL_WEB_PAGE_DIR names no page folder");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".css": "text/css",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
};

// Serves the folder as any static server would: the files as they are, no special headers.
// `requests` lists every path asked for.
export async function Serve(folder = pageFolder) {
  const requests = [];
  const server = createServer(async (request, answer) => {
    const path = new URL(request.url, "http://127.0.0.1").pathname;
    requests.push(path);
    const file = normalize(join(folder, path.endsWith("/") ? path + "index.html" : path));
    if (!file.startsWith(normalize(folder))) {
      answer.writeHead(403).end();
      return;
    }
    try {
      const data = await readFile(file);
      answer.writeHead(200, {
        "Content-Type": types[extname(file)] ?? "application/octet-stream",
        "Content-Length": data.length,
      });
      answer.end(data);
    } catch {
      answer.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    requests,
    close: () => new Promise((done) => server.close(done)),
  };
}

// Chromium as the player's, headless, with nothing of it reaching the network on its own.
export function Launch() {
  return chromium.launch({
    executablePath: process.env.QUINTEL_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    timeout: 30_000,
    args: [
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      "--disable-quic",
      "--disable-features=Translate,OptimizationHints,MediaRouter",
    ],
  });
}

// Waits until fn(arg) in the page is true, for at most `ms`; fails naming `what` it waited for.
export async function Until(page, what, fn, arg, ms = 10_000) {
  try {
    await page.waitForFunction(fn, arg, { timeout: ms, polling: 20 });
  } catch (error) {
    throw new Error(`waited ${ms} ms for ${what}: ${error.message.split("\n")[0]}`);
  }
}

// The page loaded and its program running: the first tick has shown the record.
export async function Open(page, url) {
  await page.goto(url, { timeout: 15_000 });
  await Until(page, "the program to start and show the record", () =>
    document.getElementById("Label10").textContent !== "0" ||
    document.getElementById("Report").open);
}

// The text of each of the named elements of the main window.
export function Texts(page, ...ids) {
  return page.evaluate((ids) => Object.fromEntries(
    ids.map((id) => [id, document.getElementById(id).textContent])), ids);
}

// What the main window's controls stand at: enabled, ticked, shown.
export function Controls(page) {
  return page.evaluate(() => {
    const state = {};
    for (const id of ["Button1", "Button2", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
      "CheckBox5"]) {
      const control = document.getElementById(id);
      state[id] = { enabled: !control.disabled, checked: control.checked === true };
    }
    state.shown = [...document.querySelectorAll("#Form1 > img")]
      .filter((image) => !image.hidden)
      .map((image) => ({ id: image.id, left: image.offsetLeft, top: image.offsetTop }));
    state.focused = document.activeElement?.id ?? "";
    return state;
  });
}
