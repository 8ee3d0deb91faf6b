// SPDX-License-Identifier: MIT
// The page as a player or a web host gets it: scripts/package web makes a folder and a zip of it,
// and the folder, served by another plain static server (Python's, which comes with emscripten),
// plays in headless Chromium; scripts/play web prints its address and serves the page there
// until it is stopped as Ctrl+C stops it. Both build in this test's build folder.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawn, execFileSync } from "node:child_process";
import { readdir } from "node:fs/promises";
import { createInterface } from "node:readline";
import { dirname, join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import { Launch, Open, Round, pageFolder } from "./browser.mjs";

const source = join(dirname(fileURLToPath(import.meta.url)), "../..");
const build = process.env.QUINTEL_WEB_BUILD_DIR;
if (!build) throw new Error("QUINTEL_WEB_BUILD_DIR names no build folder");

let browser;
const running = [];
before(async () => {
  browser = await Launch();
});
after(async () => {
  for (const child of running) Stop(child);
  await browser?.close();
});

// Starts a program in a process group of its own; `lines` gives what it prints, line by line.
function Start(program, args, options = {}) {
  const child = spawn(program, args,
    { detached: true, stdio: ["ignore", "pipe", "pipe"], ...options });
  running.push(child);
  child.output = "";
  child.stderr.on("data", (data) => { child.output += data; });
  child.ended = new Promise((ended) => child.on("exit", (code, signal) => ended({ code, signal })));
  return child;
}
function Stop(child, signal = "SIGTERM") {
  if (child.exitCode === null && child.signalCode === null) process.kill(-child.pid, signal);
}

// The first line that `child` prints matching `pattern`, within `ms`; fails naming `what`.
function Line(child, pattern, what, ms) {
  const lines = createInterface({ input: child.stdout });
  return new Promise((found, failed) => {
    const timer = setTimeout(() => failed(
      new Error(`waited ${ms} ms for ${what}; it printed: ${child.output}`)), ms);
    lines.on("line", (line) => {
      child.output += line + "\n";
      if (pattern.test(line)) {
        clearTimeout(timer);
        found(line);
      }
    });
    child.ended.then(({ code, signal }) => {
      clearTimeout(timer);
      failed(new Error(`ended (${code ?? signal}) before ${what}: ${child.output}`));
    });
  });
}

// The end of `child` within `ms`.
async function Ended(child, what, ms) {
  let timer;
  const late = new Promise((_, failed) => {
    timer = setTimeout(() => failed(new Error(`waited ${ms} ms for ${what} to end`)), ms);
  });
  try {
    return await Promise.race([child.ended, late]);
  } finally {
    clearTimeout(timer);
  }
}

async function Files(folder, top = folder) {
  const paths = [];
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) paths.push(...(await Files(path, top)));
    else paths.push(relative(top, path));
  }
  return paths.sort();
}

test("scripts/package web makes a folder that any static server serves, and a zip", async () => {
  const packaging = Start(join(source, "scripts/package"), ["web", build]);
  let printed = "";
  packaging.stdout.on("data", (data) => { printed += data; });
  const { code } = await Ended(packaging, "scripts/package web", 200_000);
  assert.equal(code, 0, packaging.output);
  const [zip, folder] = printed.trim().split("\n").slice(-2);
  assert.equal(zip, `${folder}.zip`);
  assert.deepEqual(await Files(folder), await Files(pageFolder));
  const zipped = execFileSync("cmake", ["-E", "tar", "tf", zip], { encoding: "utf8" })
    .split("\n").filter((entry) => entry && !entry.endsWith("/")).sort();
  const name = folder.split("/").pop();
  assert.deepEqual(zipped, (await Files(folder)).map((path) => `${name}/${path}`));

  const python = Start("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
    "--directory", folder]);
  const line = await Line(python, /^Serving HTTP on 127\.0\.0\.1 port \d+/, "Python's server",
    10_000);
  const url = `http://127.0.0.1:${line.match(/port (\d+)/)[1]}/`;
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await Open(page, url);
    await Round(page);
  } finally {
    await context.close();
    Stop(python);
    await Ended(python, "Python's server", 10_000);
  }
});

test("scripts/play web prints its address and serves the page there until Ctrl+C", async () => {
  const play = Start(join(source, "scripts/play"), ["web", build]);
  const url = await Line(play, /^http:\/\/127\.0\.0\.1:\d+\/$/, "the page's address", 100_000);
  const index = await fetch(url);
  assert.equal(index.status, 200);
  assert.match(await index.text(), /<title>Quintel<\/title>/);
  const program = await fetch(new URL("quintel.wasm", url));
  assert.equal(program.headers.get("content-type"), "application/wasm");
  await program.arrayBuffer();
  Stop(play, "SIGINT");
  const { signal, code } = await Ended(play, "scripts/play web", 10_000);
  assert.ok(signal === "SIGINT" || code !== null, `ended by Ctrl+C: ${signal ?? code}`);
  await assert.rejects(fetch(url), "nothing serves the address after it");
});
