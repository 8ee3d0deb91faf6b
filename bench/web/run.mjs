// SPDX-License-Identifier: MIT
// Measures the browser build's page next to a page of one text, both served the same way by
// scripts/serve.mjs on 127.0.0.1 and opened in Debian's Chromium, headless, in alternating fresh
// profiles (nothing cached, no service worker yet): the first contentful paint of each, the time
// from opening the page until Start answers with a deal next to the one-text page's load, what
// a first visit takes from the server at 1x and at 2x (bytes as sent, without compression, and
// requests, the service worker's included), the CPU time, timers, frames, style recalculations
// and layouts of ten idle seconds next to the one-text page's, and how long a settled round's
// analysis takes in the page. Prints each figure with its goal; a goal missed is no failure.
// Usage: node bench/web/run.mjs [PAGE_DIR] [RUNS]   (default: build/web/page, 11 runs)
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { Serve } from "../../scripts/serve.mjs";

const [folder = "build/web/page", runsText = "11"] = process.argv.slice(2);
const runs = Number(runsText);
const idleSeconds = 10;

const launched = await chromium.launch({
  executablePath: process.env.QUINTEL_CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  timeout: 30_000,
  args: ["--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--disable-quic"],
});
const reference = await mkdtemp(join(tmpdir(), "quintel-bench-web-"));
await writeFile(join(reference, "index.html"), `<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>Quintel</title></head>
<body><p>Quintel</p></body></html>
`);
const game = await Serve(folder);
const text = await Serve(reference);

// Counts, in the page, the timers and frames it asks for after `window.quintelBench.since`.
function CountTimers() {
  const counts = { since: Infinity, timers: 0, frames: 0 };
  Object.defineProperty(window, "quintelBench", { value: counts });
  const counted = (name, kind) => {
    const original = window[name].bind(window);
    window[name] = (callback, ...rest) => original((...args) => {
      if (performance.now() >= counts.since) ++counts[kind];
      return typeof callback === "function" ? callback(...args) : undefined;
    }, ...rest);
  };
  counted("setTimeout", "timers");
  counted("setInterval", "timers");
  counted("requestAnimationFrame", "frames");
}

async function Fresh(scale = 1) {
  const context = await launched.newContext({ deviceScaleFactor: scale });
  const page = await context.newPage();
  return { context, page };
}

// A wait with a deadline that names what it waited for.
async function Until(page, what, fn, arg, ms = 15_000) {
  try {
    await page.waitForFunction(fn, arg, { timeout: ms, polling: 20 });
  } catch (error) {
    throw new Error(`waited ${ms} ms for ${what}: ${error.message.split("\n")[0]}`);
  }
}

function Paint(page) {
  return page.evaluate(() => ({
    paint: performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN,
    load: performance.getEntriesByType("navigation")[0]?.loadEventEnd ?? NaN,
  }));
}

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The first paint and the load of one visit to `server`'s page.
async function Visit(server) {
  const { context, page } = await Fresh();
  try {
    await page.goto(server.url, { waitUntil: "load", timeout: 15_000 });
    await Until(page, "the first contentful paint",
      () => performance.getEntriesByName("first-contentful-paint").length > 0);
    return await Paint(page);
  } finally {
    await context.close();
  }
}

// From opening the game's page until a press of Start has dealt the cards: pressed (clicked, as
// by the mouse) as soon as the page has it and again every few milliseconds until it answers.
// The page tells the time on its console, so that no script of the driver's runs in it meanwhile.
async function StartAnswers() {
  const { context, page } = await Fresh();
  let timer;
  try {
    await page.addInitScript(() => {
      const press = () => {
        const label = document.getElementById("Label3");
        if (label && !label.hidden) {
          console.debug(`quintel dealt ${performance.now()}`);
          return;
        }
        document.getElementById("Button1")?.click();
        setTimeout(press, 2);
      };
      press();
    });
    const dealt = new Promise((told) => page.on("console", (message) => {
      const time = /^quintel dealt (.+)$/.exec(message.text());
      if (time) told(Number(time[1]));
    }));
    const late = new Promise((_, failed) => {
      timer = setTimeout(() => failed(new Error("waited 15000 ms for Start to answer with a deal")),
        15_000);
    });
    await page.goto(game.url, { waitUntil: "commit", timeout: 15_000 });
    return await Promise.race([dealt, late]);
  } finally {
    clearTimeout(timer);
    await context.close();
  }
}

// What a first visit at `scale` takes from the server, once the service worker keeps the page.
async function FirstVisit(scale) {
  const { context, page } = await Fresh(scale);
  try {
    game.requests.length = 0;
    await page.goto(game.url, { waitUntil: "load", timeout: 15_000 });
    await Until(page, "the service worker to take the page over",
      () => navigator.serviceWorker?.controller !== null, undefined, 20_000);
    await page.waitForTimeout(500);
    const requests = [...game.requests];
    return { bytes: requests.reduce((sum, request) => sum + request.bytes, 0), requests };
  } finally {
    await context.close();
  }
}

// The page's CPU time and its timers and frames over the idle seconds after it has started.
async function Idle(server, ready) {
  const { context, page } = await Fresh();
  try {
    await page.addInitScript(CountTimers);
    await page.goto(server.url, { waitUntil: "load", timeout: 15_000 });
    await ready(page);
    await page.waitForTimeout(1000);
    const session = await context.newCDPSession(page);
    await session.send("Performance.enable");
    const time = async () => Object.fromEntries((await session.send("Performance.getMetrics"))
      .metrics.map(({ name, value }) => [name, value]));
    await page.evaluate(() => { window.quintelBench.since = performance.now(); });
    const before = await time();
    await page.waitForTimeout(idleSeconds * 1000);
    const after = await time();
    const counts = await page.evaluate(() => ({ ...window.quintelBench }));
    const seconds = after.Timestamp - before.Timestamp;
    return {
      cpu: (after.ProcessTime - before.ProcessTime) / seconds,
      tasks: (after.TaskDuration - before.TaskDuration) / seconds,
      timers: counts.timers,
      frames: counts.frames,
      styles: after.RecalcStyleCount - before.RecalcStyleCount,
      layouts: after.LayoutCount - before.LayoutCount,
    };
  } finally {
    await context.close();
  }
}

// The time in the page of a settlement with the analysis window open, which shows the settled
// round's analysis, and of F3 opening it on a settled round: from the event to the end of its
// handling, rounds of a fresh run.
async function Analysis(rounds) {
  const { context, page } = await Fresh();
  const settle = [];
  const open = [];
  try {
    await page.goto(game.url, { waitUntil: "load", timeout: 15_000 });
    await Until(page, "the program to start", () => !document.getElementById("Button1").disabled &&
      document.getElementById("Label10").textContent !== "0");
    for (let round = 0; round < rounds; ++round) {
      await page.click("#Button1");
      await Until(page, "the deal", () => !document.getElementById("Label3").hidden);
      if (round === 0) await page.keyboard.press("F3");
      settle.push(await page.evaluate(() => {
        const start = performance.now();
        document.getElementById("Button2").click();
        return performance.now() - start;
      }));
      await page.keyboard.press("F3");
      open.push(await page.evaluate(() => {
        const start = performance.now();
        document.activeElement.dispatchEvent(new KeyboardEvent("keydown",
          { key: "F3", code: "F3", bubbles: true, cancelable: true }));
        return performance.now() - start;
      }));
      const credit = Number(await page.textContent("#Label2"));
      if (credit <= 0) break;
    }
    return { settle: Median(settle), open: Median(open), rounds: settle.length };
  } finally {
    await context.close();
  }
}

const figures = [];
function Report(name, value, goal, met) {
  figures.push({ name, value, goal, met });
  console.log(`${met ? "met " : "MISS"}  ${name}: ${value}  (goal: ${goal})`);
}

try {
  const paints = { game: [], text: [] };
  const loads = { game: [], text: [] };
  const answers = [];
  for (let run = 0; run < runs; ++run) {
    for (const [name, server] of [["game", game], ["text", text]]) {
      const { paint, load } = await Visit(server);
      paints[name].push(paint);
      loads[name].push(load);
    }
    answers.push(await StartAnswers());
  }
  const textPaint = Median(paints.text);
  const textLoad = Median(loads.text);
  const gamePaint = Median(paints.game);
  const answer = Median(answers);
  console.log(`medians of ${runs} runs each, in alternation; the one-text page: first paint ` +
    `${textPaint.toFixed(1)} ms, load ${textLoad.toFixed(1)} ms; the game's page: load ` +
    `${Median(loads.game).toFixed(1)} ms`);
  Report("first contentful paint", `${gamePaint.toFixed(1)} ms, ` +
    `${(gamePaint / textPaint).toFixed(2)} x the one-text page's`, "<= 1.10 x",
  gamePaint <= 1.1 * textPaint);
  Report("Start answers", `${answer.toFixed(1)} ms, ${(answer / textLoad).toFixed(2)} x the ` +
    `one-text page's load`, "<= 1.5 x", answer <= 1.5 * textLoad);

  for (const scale of [1, 2]) {
    const { bytes, requests } = await FirstVisit(scale);
    const list = requests.map((request) => `${request.path} ${request.status} ${request.bytes}`);
    console.log(`first visit at ${scale}x: ${list.join(", ")}`);
    if (scale === 1) {
      Report("loaded at 1x", `${bytes} bytes (${(bytes / 1024).toFixed(1)} KiB) in ` +
        `${requests.length} requests`, "<= 300 KB (300,000 bytes) in a handful",
      bytes <= 300_000 && requests.length <= 10);
    } else {
      console.log(`      loaded at 2x: ${(bytes / 1000).toFixed(1)} KB in ${requests.length} ` +
        "requests");
    }
  }

  const idle = await Idle(game, (page) => Until(page, "the program to start",
    () => document.getElementById("Label10").textContent !== "0"));
  const textIdle = await Idle(text, async () => {});
  const percent = (share) => `${(share * 100).toFixed(2)} %`;
  Report("idle", `the renderer's CPU ${percent(idle.cpu)} over ${idleSeconds} s (the one-text ` +
    `page's: ${percent(textIdle.cpu)}), its main thread busy ${percent(idle.tasks)} (` +
    `${percent(textIdle.tasks)}); ${idle.timers} timers, ${idle.frames} frames, ${idle.styles} ` +
    `style recalculations and ${idle.layouts} layouts run`,
  "0 %: no timer, no frame, no more work than the one-text page's (by 0.5 points)",
  idle.timers + idle.frames + idle.styles + idle.layouts === 0 &&
    idle.tasks <= textIdle.tasks + 0.005);

  const analysis = await Analysis(20);
  Report("a settled round's analysis", `${analysis.settle.toFixed(2)} ms for Tauschen with the ` +
    `analysis open, ${analysis.open.toFixed(2)} ms for F3 opening it (medians of ` +
    `${analysis.rounds} rounds)`, "<= 5 ms", analysis.settle <= 5 && analysis.open <= 5);
} finally {
  await launched.close();
  await game.close();
  await text.close();
  await rm(reference, { recursive: true, force: true });
}
const missed = figures.filter((figure) => !figure.met).map((figure) => figure.name);
console.log(missed.length ? `web bench: missed: ${missed.join(", ")}` :
  "web bench: every goal met");
