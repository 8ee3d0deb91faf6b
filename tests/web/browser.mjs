// SPDX-License-Identifier: MIT
// What the page's tests share: the page's folder served on 127.0.0.1, Debian's Chromium started
// headless through playwright-core and kept off the network, and waits that each have a
// deadline and say what they waited for; and a round as the tests of the served page play it.
import { after, before } from "node:test";
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { mkdtemp } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { Serve as ServeFolder } from "../../scripts/serve.mjs";

export const pageFolder = process.env.QUINTEL_WEB_PAGE_DIR;
if (!pageFolder) throw new Error("QUINTEL_WEB_PAGE_DIR names no page folder");

// The page's folder served as any static server serves it (scripts/serve.mjs); `requests`
// lists each answered request as { path, status, bytes }.
export function Serve(folder = pageFolder) {
  return ServeFolder(folder);
}

// Chromium as the player's, headless, with nothing of it reaching the network on its own. It
// gets a home of its own, which goes when it ends: Chromium keeps its crash reports and settings
// under the home's folders whatever profile it is given. And no session bus, which D-Bus would
// otherwise start for it on the tests' display, outliving them.
export async function Launch() {
  const home = await mkdtemp(join(tmpdir(), "quintel-chromium-"));
  const browser = await chromium.launch({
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
    env: {
      ...process.env,
      HOME: home,
      XDG_CONFIG_HOME: join(home, "config"),
      XDG_CACHE_HOME: join(home, "cache"),
      XDG_DATA_HOME: join(home, "data"),
      DBUS_SESSION_BUS_ADDRESS: `unix:path=${join(home, "no-session-bus")}`,
    },
  });
  browser.on("disconnected", () => rmSync(home, { recursive: true, force: true }));
  return browser;
}

// For the tests of one file: the page served and Chromium started before them, both ended after.
export function Shared() {
  const shared = {};
  before(async () => {
    shared.server = await Serve();
    shared.browser = await Launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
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

// A whole round by mouse, Start and Tauschen: the stake taken, the win paid.
export async function Round(page) {
  const before = Number((await Texts(page, "Label2")).Label2);
  await page.click("#Button1");
  await Until(page, "the deal", () => !document.getElementById("Label3").hidden);
  await page.click("#Button2");
  await Until(page, "the settlement", () => document.getElementById("Label3").hidden);
  const { Label2: credit, Label6: win } = await Texts(page, "Label2", "Label6");
  assert.equal(Number(credit), before - 100 + Number(win), `the credit after a win of ${win}`);
}
