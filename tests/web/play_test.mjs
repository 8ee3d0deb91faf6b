// SPDX-License-Identifier: MIT
// Rounds on the page as a player plays them, by keyboard and by mouse, in headless Chromium:
// the texts after each, a held key, the hint, the rules and the analysis beside the window, a
// lost run and F2.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Controls, Open, Texts, Until, Shared } from "./browser.mjs";

// What each hand shows and pays.
const pays = new Map([
  ["Sie haben nichts", 0], ["1 Paar", 50], ["2 Paar", 100], ["Drilling", 200], ["Flach", 300],
  ["Straße", 600], ["Full House", 900], ["4 Gleiche", 1300], ["Farbstraße", 5000],
]);
const slotLefts = [24, 120, 216, 312, 408];

const shared = Shared();

async function Fresh() {
  const context = await shared.browser.newContext();
  const page = await context.newPage();
  await Open(page, shared.server.url);
  return page;
}

// After a deal: the stake taken, five cards in the five frames, the boxes and Tauschen enabled.
async function Dealt(page, credit) {
  await Until(page, "the deal", () => !document.getElementById("Label3").hidden);
  const state = await Controls(page);
  assert.equal((await Texts(page, "Label2")).Label2, String(credit - 100));
  assert.deepEqual(state.shown.map((card) => [card.left, card.top]).sort((a, b) => a[0] - b[0]),
    slotLefts.map((left) => [left, 8]));
  assert.equal(state.Button1.enabled, false);
  assert.equal(state.Button2.enabled, true);
  for (let k = 1; k <= 5; ++k) assert.equal(state[`CheckBox${k}`].enabled, true);
  return state;
}

// After an exchange: the hand's text, its win paid, the boxes cleared and disabled.
async function Settled(page, credit) {
  await Until(page, "the settlement", () => document.getElementById("Label3").hidden);
  const texts = await Texts(page, "Label2", "Label4", "Label6");
  assert.ok(pays.has(texts.Label4), `a hand's text: ${texts.Label4}`);
  assert.equal(texts.Label6, String(pays.get(texts.Label4)));
  assert.equal(texts.Label2, String(credit - 100 + pays.get(texts.Label4)));
  const state = await Controls(page);
  assert.equal(state.Button1.enabled, true);
  assert.equal(state.Button2.enabled, false);
  for (let k = 1; k <= 5; ++k) {
    assert.deepEqual(state[`CheckBox${k}`], { enabled: false, checked: false });
  }
  return Number(texts.Label2);
}

test("a round by keyboard goes Return, digits, Return, with the focus where it goes on", async () => {
  const page = await Fresh();
  assert.equal((await Controls(page)).focused, "Button1");
  let credit = 1000;
  for (let round = 0; round < 3; ++round) {
    await page.keyboard.press("Enter");
    const dealt = await Dealt(page, credit);
    await page.keyboard.press("1");
    await page.keyboard.press("Numpad3");
    await page.keyboard.press("5");
    await page.keyboard.press("5");
    const ticked = await Controls(page);
    assert.deepEqual([1, 2, 3, 4, 5].map((k) => ticked[`CheckBox${k}`].checked),
      [true, false, true, false, false]);
    await page.keyboard.press("Enter");
    credit = await Settled(page, credit);
    const kept = (await Controls(page)).shown.map((card) => card.id);
    for (const slot of [1, 3]) {
      const was = dealt.shown.find((card) => card.left === slotLefts[slot]);
      assert.ok(kept.includes(was.id), `the card in frame ${slot + 1} stays`);
    }
  }
  await page.context().close();
});

test("a round by mouse: the cards and the boxes tick, the buttons deal and exchange", async () => {
  const page = await Fresh();
  await page.click("#Button1");
  await Dealt(page, 1000);
  const form = await page.locator("#Form1").boundingBox();
  await page.mouse.click(form.x + slotLefts[1] + 30, form.y + 50);
  await page.click("#CheckBox4");
  await page.mouse.click(form.x + slotLefts[4] + 30, form.y + 50);
  await page.mouse.click(form.x + slotLefts[4] + 30, form.y + 50);
  // A press on one card and a release on another clicks neither.
  await page.mouse.move(form.x + slotLefts[0] + 30, form.y + 50);
  await page.mouse.down();
  await page.mouse.move(form.x + slotLefts[2] + 30, form.y + 50);
  await page.mouse.up();
  const ticked = await Controls(page);
  assert.deepEqual([1, 2, 3, 4, 5].map((k) => ticked[`CheckBox${k}`].checked),
    [false, true, false, true, false]);
  assert.equal(ticked.focused, "CheckBox4", "a click on a card leaves the focus where it was");
  await page.click("#Button2");
  await Settled(page, 1000);
  await page.context().close();
});

test("a held key deals, ticks and exchanges once", async () => {
  const page = await Fresh();
  await page.keyboard.down("Enter");
  await page.keyboard.down("Enter");
  await page.keyboard.down("Enter");
  await page.keyboard.up("Enter");
  await Dealt(page, 1000);
  await page.keyboard.down("2");
  await page.keyboard.down("2");
  await page.keyboard.up("2");
  assert.equal((await Controls(page)).CheckBox2.checked, true);
  await page.keyboard.down("Enter");
  await page.keyboard.down("Enter");
  await page.keyboard.up("Enter");
  await Settled(page, 1000);
  assert.equal((await Texts(page, "Label3")).Label3, "Welche Karten sollen getauscht werden");
  assert.equal(await page.locator("#Label3").isHidden(), true, "no second deal");
  await page.context().close();
});

test("Alt+S and Alt+T deal and exchange, and do nothing while their button is disabled", async () => {
  const page = await Fresh();
  await page.keyboard.press("Alt+t");
  assert.equal(await page.locator("#Label3").isHidden(), true);
  await page.keyboard.press("Alt+s");
  await Dealt(page, 1000);
  await page.keyboard.press("Alt+s");
  assert.equal((await Texts(page, "Label2")).Label2, "900");
  await page.keyboard.press("Alt+t");
  await Settled(page, 1000);
  await page.context().close();
});

test("Tab walks the boxes and Tauschen, each with its ring", async () => {
  const page = await Fresh();
  await page.keyboard.press("Enter");
  await Dealt(page, 1000);
  const walked = [];
  for (let i = 0; i < 6; ++i) {
    walked.push(await page.evaluate(() =>
      `${document.activeElement.id} ${getComputedStyle(document.activeElement).outlineStyle}`));
    await page.keyboard.press("Tab");
  }
  assert.deepEqual(walked, ["CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
    "Button2"].map((id) => `${id} solid`));
  await page.context().close();
});

// Where each key of `keys` leaves the focus, one after the other.
async function Walk(page, keys) {
  const walked = [];
  for (const key of keys) {
    await page.keyboard.press(key);
    walked.push(await page.evaluate(() => document.activeElement.id ||
      document.activeElement.closest("section")?.id || document.activeElement.tagName));
  }
  return walked;
}

test("Tab goes round the window's controls and the panels open beside it, never off the page",
  async () => {
    const page = await Fresh();
    await page.keyboard.press("Enter");
    await Dealt(page, 1000);
    assert.deepEqual(await Walk(page, ["Shift+Tab", "Tab", "Tab"]),
      ["Button2", "CheckBox1", "CheckBox2"]);
    await page.keyboard.press("Alt+T");
    await Settled(page, 1000);
    // After Tauschen only Start can be reached, as on the desktop: Tab and Shift+Tab keep it.
    assert.equal((await Controls(page)).focused, "Button1");
    assert.deepEqual(await Walk(page, ["Tab", "Shift+Tab", "Tab"]),
      ["Button1", "Button1", "Button1"]);
    // With the rules open, Tab reaches its page and its button, then the window again.
    await page.keyboard.press("F1");
    assert.deepEqual(await Walk(page, ["Tab", "Tab", "Tab", "Shift+Tab"]),
      ["Rules", "Rules", "Button1", "Rules"]);
    await page.keyboard.press("Escape");
    assert.equal((await Controls(page)).focused, "Button1");
    await page.context().close();
  });

test("F1 and F3 open the rules and the analysis beside the window; F1, F3 and Esc close them",
  async () => {
    const page = await Fresh();
    const shown = (id) => page.locator(`#${id}`).isVisible();
    await page.keyboard.press("F1");
    await Until(page, "the rules beside the window", () => !document.getElementById("Rules").hidden);
    assert.equal(await page.locator("#Rules").getAttribute("aria-label"), "Spielregeln");
    const form = await page.locator("#Form1").boundingBox();
    const rules = await page.locator("#Rules").boundingBox();
    assert.ok(rules.x >= form.x + form.width, "to the right of the window, not over it");
    await page.keyboard.press("F3");
    await Until(page, "the analysis", () => !document.getElementById("Analysis").hidden);
    assert.equal(await shown("Rules"), true);
    await page.keyboard.press("F1");
    assert.equal(await shown("Rules"), false);
    await page.keyboard.press("Escape");
    assert.equal(await shown("Analysis"), false);
    // The browser's own F1 and F3 are not run while the page has the keys.
    await page.evaluate(() => window.addEventListener("keydown", (event) => {
      window.prevented = [...(window.prevented ?? []), `${event.key} ${event.defaultPrevented}`];
    }));
    await page.keyboard.press("F3");
    await page.keyboard.press("F1");
    await page.keyboard.press("F1");
    await page.keyboard.press("F3");
    const prevented = (await page.evaluate(() => window.prevented)).join(", ");
    assert.equal(prevented, "F3 true, F1 true, F1 true, F3 true");
    await page.context().close();
  });

test("the hint ticks the cards the best hold replaces: the analysis calls it the best", async () => {
  const page = await Fresh();
  let credit = 1000;
  for (let round = 0; round < 4; ++round) {
    await page.keyboard.press("Enter");
    await Dealt(page, credit);
    await page.keyboard.press("h");
    await page.keyboard.press("Enter");
    credit = await Settled(page, credit);
    await page.keyboard.press("F3");
    await Until(page, "the analysis", () => !document.getElementById("Analysis").hidden);
    const verdict = await page.locator("#Analysis [aria-live]").textContent();
    assert.match(verdict, new RegExp(`^Runde ${round + 1}\\b.*Beste Wahl$`));
    await page.keyboard.press("F3");
  }
  await page.context().close();
});

test("a run played down to a credit of 0 is lost; F2 starts a new one at 1000", async () => {
  const page = await Fresh();
  let credit = 1000;
  // Every card kept: the rounds lose about two thirds of the stake.
  for (let round = 0; round < 400 && credit > 0; ++round) {
    await page.keyboard.press("Enter");
    await Until(page, "the deal", () => !document.getElementById("Label3").hidden);
    await page.keyboard.press("Enter");
    credit = await Settled(page, credit);
  }
  assert.ok(credit <= 0, `lost within 400 rounds: ${credit}`);
  await page.keyboard.press("F2");
  assert.equal(await page.locator("#Label8").isHidden(), true, "F2 before the loss does nothing");
  await page.keyboard.press("Enter");
  await Until(page, "the loss", () => !document.getElementById("Label8").hidden);
  assert.equal((await Texts(page, "Label11")).Label11, "Mit F2 beginnen Sie ein neues Spiel");
  assert.equal(await page.locator("#Label11").isVisible(), true);
  const lost = await Controls(page);
  assert.equal(lost.shown.length, 0);
  assert.equal(lost.Button1.enabled, false);
  await page.keyboard.press("F2");
  await Until(page, "the new run", () => document.getElementById("Label8").hidden);
  assert.deepEqual(await Texts(page, "Label2", "Label4", "Label6"),
    { Label2: "1000", Label4: "-", Label6: "0" });
  assert.equal(await page.locator("#Label11").isHidden(), true);
  assert.equal((await Controls(page)).Button1.enabled, true);
  await page.keyboard.press("Enter");
  await Dealt(page, 1000);
  await page.context().close();
});
