// SPDX-License-Identifier: MIT
// The record in the browser's local storage, as the page keeps it: started, read by the text
// rules and shown after a reload, raised, never lowered by a second tab, and storage that the
// browser refuses reported once per failure while the game plays on.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Open, Texts, Until, Shared } from "./browser.mjs";

const shared = Shared();

const Stored = (page) => page.evaluate(() => localStorage.getItem("Quintel"));

// A tab of context opened on a storage that holds record.
async function OpenWithRecord(context, record) {
  const page = await context.newPage();
  await page.goto(shared.server.url);
  await page.evaluate((record) => localStorage.setItem("Quintel", record), record);
  await Open(page, shared.server.url);
  return page;
}

async function Round(page) {
  await page.keyboard.press("Enter");
  await Until(page, "the deal", () => !document.getElementById("Label3").hidden);
  await page.keyboard.press("Enter");
  await Until(page, "the settlement", () => document.getElementById("Label3").hidden);
}

test("a first visit starts the record at 1000 and stores it; a reload shows what is stored",
  async () => {
    const context = await shared.browser.newContext();
    const page = await context.newPage();
    await Open(page, shared.server.url);
    assert.equal((await Texts(page, "Label10")).Label10, "1000");
    assert.equal(await Stored(page), "1000");
    for (const [stored, shown] of [["2500", "2500"], ["  +1200abc", "1200"], ["-150", "-150"],
      ["99999999999", "2147483647"]]) {
      await page.evaluate((value) => localStorage.setItem("Quintel", value), stored);
      await page.reload();
      await Until(page, `the stored ${stored} shown`, (shown) =>
        document.getElementById("Label10").textContent === shown, shown);
      assert.equal(await Stored(page), stored, "reading changes nothing");
    }
    await context.close();
  });

test("a round that beats the record stores it at once; it is shown after a reload", async () => {
  const context = await shared.browser.newContext();
  const page = await OpenWithRecord(context, "500");
  assert.equal((await Texts(page, "Label10")).Label10, "500");
  await Round(page);
  const credit = (await Texts(page, "Label2")).Label2;
  await Until(page, "the raised record", (credit) =>
    document.getElementById("Label10").textContent === credit, credit);
  assert.equal(await Stored(page), credit);
  await page.reload();
  await Until(page, "the record after the reload", (credit) =>
    document.getElementById("Label10").textContent === credit, credit);
  await context.close();
});

test("a second tab's higher record is never lowered, and is shown after the next round",
  async () => {
    const context = await shared.browser.newContext();
    const first = await OpenWithRecord(context, "500");
    const second = await context.newPage();
    await Open(second, shared.server.url);
    assert.equal((await Texts(second, "Label10")).Label10, "500");
    // The second tab raises the record while the first plays.
    await second.evaluate(() => localStorage.setItem("Quintel", "8000"));
    await Round(first);
    await Until(first, "the record that the other tab stored", () =>
      document.getElementById("Label10").textContent === "8000");
    assert.equal(await Stored(first), "8000");
    await context.close();
  });

test("a tab whose record another tab's write lowered in the same moment stores it again",
  async () => {
    const context = await shared.browser.newContext();
    const first = await OpenWithRecord(context, "500");
    await Round(first);
    const credit = (await Texts(first, "Label2")).Label2;
    await Until(first, "the raised record", (credit) =>
      localStorage.getItem("Quintel") === credit, credit);
    // What a second tab writes when it read the storage before the first tab's write reached it.
    const second = await context.newPage();
    await Open(second, shared.server.url);
    await second.evaluate(() => localStorage.setItem("Quintel", "600"));
    await Until(second, "the first tab's record stored again", (credit) =>
      localStorage.getItem("Quintel") === credit, credit);
    await context.close();
  });

// Reported once per failure, with the German explanation; the game goes on.
async function Refused(page, refusal) {
  await Until(page, "the report of the refused storage", () =>
    document.getElementById("Report").open);
  const message = await page.locator("#ReportMessage").textContent();
  assert.equal(message, `Failed to set data for 'Quintel': the browser refused ${refusal}`);
  const explanation = await page.locator("#ReportExplanation").textContent();
  assert.match(explanation, /^Der Browser lässt Quintel den Rekord nicht/);
  assert.equal(await page.getByRole("alertdialog", { name: "Quintel" }).isVisible(), true);
  await page.keyboard.press("Enter");
  await Until(page, "the report closed", () => !document.getElementById("Report").open);
}

const refusals = [
  ["localStorage.setItem (QuotaExceededError)", () => {
    Storage.prototype.setItem = () => {
      throw new DOMException("full", "QuotaExceededError");
    };
  }],
  ["localStorage (SecurityError)", () => {
    Object.defineProperty(window, "localStorage", {
      get: () => {
        throw new DOMException("denied", "SecurityError");
      },
    });
  }],
];
for (const [refusal, script] of refusals) {
  test(`storage the browser refuses (${refusal}) is reported once per failure; the game plays on`,
    async () => {
      const context = await shared.browser.newContext();
      await context.addInitScript(script);
      const page = await context.newPage();
      await page.goto(shared.server.url);
      await Refused(page, refusal);
      // The start of the record is shown, though it could not be stored; the keys are back
      // on Start.
      assert.equal((await Texts(page, "Label10")).Label10, "1000");
      assert.equal(await page.evaluate(() => document.activeElement.id), "Button1");
      await Round(page);
      await Refused(page, refusal);
      assert.equal((await Texts(page, "Label10")).Label10, "1000");
      await Round(page);
      await Refused(page, refusal);
      await context.close();
    });
}

test("a key pressed at once after the report's OK goes to the game", async () => {
  const context = await shared.browser.newContext();
  await context.addInitScript(refusals[0][1]);
  const page = await context.newPage();
  await page.goto(shared.server.url);
  await Until(page, "the report of the refused storage", () =>
    document.getElementById("Report").open);
  // OK, then Return on Start before the browser has told the page that its dialog closed.
  await page.evaluate(() => {
    document.getElementById("ReportOK").click();
    document.activeElement.dispatchEvent(new KeyboardEvent("keydown",
      { key: "Enter", code: "Enter", bubbles: true, cancelable: true }));
  });
  await Until(page, "the deal", () => !document.getElementById("Label3").hidden);
  await context.close();
});
