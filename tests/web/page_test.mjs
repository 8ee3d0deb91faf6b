// SPDX-License-Identifier: MIT
// The page itself: the window's texts in its HTML, what a screen reader finds of each control,
// the card faces loaded in one request at the size the screen asks for, what the page says when
// a part of it does not load, and pictures of it at 1x and 2x for a person to look at.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { Open, Until, pageFolder, Shared } from "./browser.mjs";

const shared = Shared();

test("the HTML carries the window's texts, so that the first paint has them", async () => {
  const html = await readFile(join(pageFolder, "index.html"), "utf8");
  for (const text of ["Guthaben", "Gewonnen", "Aktueller Rekord:", "<u>S</u>tart",
    "<u>T</u>auschen", "Welche Karten sollen getauscht werden"]) {
    assert.ok(html.includes(text), text);
  }
  // The page's first script asks for the program, before anything else is asked for.
  const first = html.slice(html.indexOf("<script>"), html.indexOf("</script>"));
  assert.match(first, /fetch\('quintel\.wasm'\)/, "the first script fetches the program");
  for (const later of ["cards.bin", "quintel.js", "<link"]) {
    assert.ok(html.indexOf("<script>") < html.indexOf(later), `the program is asked for before ${later}`);
  }
});

test("every control has its German name for a screen reader; the changing texts are announced",
  async () => {
    const context = await shared.browser.newContext();
    const page = await context.newPage();
    await Open(page, shared.server.url);
    for (const name of ["Start", "Tauschen"]) {
      assert.equal(await page.getByRole("button", { name, exact: true }).count(), 1, name);
    }
    for (let k = 1; k <= 5; ++k) {
      assert.equal(await page.getByRole("checkbox", { name: `Karte ${k} tauschen` }).count(), 1);
      assert.equal(await page.getByRole("group", { name: `Karte ${k}`, exact: true }).count(), 1);
    }
    assert.equal(await page.getByRole("group", { name: "Guthaben" }).count(), 1);
    assert.equal(await page.locator("#Button1").getAttribute("accesskey"), "s");
    assert.equal(await page.locator("#Button2").getAttribute("accesskey"), "t");
    for (const id of ["Label2", "Label4", "Label6", "Label10"]) {
      assert.equal(await page.locator(`#${id}`).getAttribute("aria-live"), "polite", id);
    }
    // A box names the card lying above it, while one does.
    const boxes = () => page.locator("#Form1 input[type=checkbox]").evaluateAll((inputs) =>
      inputs.map((input) => input.getAttribute("aria-description")));
    assert.deepEqual(await boxes(), [null, null, null, null, null]);
    await page.click("#Button1");
    await Until(page, "the deal", () => !document.getElementById("Label3").hidden);
    const cards = page.getByRole("img");
    assert.equal(await cards.count(), 5);
    const names = await cards.evaluateAll((images) => images.map((image) => image.alt));
    for (const name of names) {
      assert.match(name, /^(Herz|Karo|Pik|Kreuz) (Zwei|Drei|Vier|Fünf|Sechs|Sieben|Acht|Neun|Zehn|Bube|Dame|König|Ass)$/);
    }
    // Each card reads inside its frame, as the browser gives it to a screen reader, and says
    // that a click ticks its box.
    const tree = await (await context.newCDPSession(page)).send("Accessibility.getFullAXTree");
    const byId = new Map(tree.nodes.map((node) => [node.nodeId, node]));
    const inside = (name) => {
      const frame = tree.nodes.find((node) => node.role?.value === "group" &&
        node.name?.value === name);
      // A text is a generic node around the text itself.
      const read = (node) => node.role?.value === "generic"
        ? (node.childIds ?? []).map((id) => read(byId.get(id))).join("")
        : `${node.role?.value} ${node.name?.value}`;
      return (frame?.childIds ?? []).map((id) => read(byId.get(id)));
    };
    for (let k = 1; k <= 5; ++k) {
      const [card, ...rest] = inside(`Karte ${k}`);
      assert.deepEqual(rest, []);
      assert.ok(names.map((name) => `image ${name}`).includes(card), `frame ${k} holds ${card}`);
    }
    const described = await boxes();
    for (let k = 1; k <= 5; ++k) {
      assert.equal(`image ${described[k - 1]}`, inside(`Karte ${k}`)[0], `box ${k}`);
    }
    assert.deepEqual(inside("Guthaben"), ["StaticText Guthaben", "StaticText 900"]);
    const told = await cards.evaluateAll((images) =>
      images.map((image) => image.getAttribute("aria-description")));
    for (const description of told) assert.match(description, /„Karte [1-5] tauschen“/);
    await context.close();
  });

for (const scale of [1, 2]) {
  test(`at ${scale}x the faces come in one request at that size, the page drawn crisp`, async () => {
    const context = await shared.browser.newContext({ deviceScaleFactor: scale });
    const page = await context.newPage();
    const asked = [];
    page.on("request", (request) => asked.push(new URL(request.url()).pathname));
    await Open(page, shared.server.url);
    await page.keyboard.press("Enter");
    await Until(page, "the faces decoded", () =>
      [...document.querySelectorAll("#Form1 > img:not([hidden])")]
        .every((image) => image.complete && image.naturalWidth > 0));
    const wanted = scale === 1 ? "/cards.bin" : "/cards-2x.bin";
    assert.deepEqual(asked.filter((path) => path.startsWith("/cards")), [wanted]);
    // A picture gets its face when it is first shown: rounds with every card replaced, and a
    // new run where one is lost, until each has been, ending on a deal.
    const rounds = await page.evaluate(async () => {
      const press = (id) => document.getElementById(id).click();
      const unseen = () => [...document.querySelectorAll("#Form1 > img")]
        .filter((image) => !image.hasAttribute("src")).length;
      let rounds = 0;
      const dealt = () => !document.getElementById("Label3").hidden;
      for (; (unseen() > 0 || !dealt()) && rounds < 400; ++rounds) {
        if (dealt()) {
          for (let k = 1; k <= 5; ++k) press(`CheckBox${k}`);
          press("Button2");
        } else if (document.getElementById("Button1").disabled) {
          document.body.dispatchEvent(new KeyboardEvent("keydown",
            { key: "F2", code: "F2", bubbles: true, cancelable: true }));
        } else {
          press("Button1");
        }
        await new Promise((next) => setTimeout(next, 0));
      }
      return unseen() === 0 && dealt() ? rounds : -1;
    });
    assert.ok(rounds >= 0, "every face shown within 400 rounds");
    // Each face as the page draws it is the committed picture to the pixel.
    const folder = new URL(`../../assets/cards/${scale === 1 ? "" : "2x/"}`, import.meta.url);
    const originals = [];
    for (let n = 1; n <= 52; ++n) {
      const file = new URL(`${String(n).padStart(2, "0")}.jpg`, folder);
      originals.push((await readFile(file)).toString("base64"));
    }
    const differing = await page.evaluate(async (originals) => {
      const pixels = async (blob) => {
        const bitmap = await createImageBitmap(blob);
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext("2d");
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      };
      const differing = [];
      for (let n = 1; n <= 52; ++n) {
        const shown = await (await fetch(document.getElementById(`Image${n}`).src)).blob();
        const original = await (await fetch(`data:image/jpeg;base64,${originals[n - 1]}`)).blob();
        const [a, b] = await Promise.all([pixels(shown), pixels(original)]);
        if (a.length !== b.length || a.some((value, i) => value !== b[i])) differing.push(n);
      }
      return differing;
    }, originals);
    assert.deepEqual(differing, []);
    const natural = await page.locator("#Form1 > img:not([hidden])").first()
      .evaluate((image) => [image.naturalWidth, image.naturalHeight, image.width, image.height]);
    assert.deepEqual(natural, [71 * scale, 96 * scale, 71, 96]);
    const shots = join(process.env.QUINTEL_WEB_SHOTS ?? join(pageFolder, "..", "shots"));
    mkdirSync(shots, { recursive: true });
    await page.keyboard.press("2");
    await page.keyboard.press("4");
    await page.screenshot({ path: join(shots, `page-${scale}x.png`) });
    await page.keyboard.press("Enter");
    await page.keyboard.press("F1");
    await page.keyboard.press("F3");
    await page.screenshot({ path: join(shots, `panels-${scale}x.png`), fullPage: true });
    await context.close();
  });
}

for (const [file, notice] of [
  ["quintel.wasm", /^Quintel konnte nicht geladen werden/],
  ["quintel.js", /^Quintel konnte nicht geladen werden/],
  ["cards.bin", /^Die Kartenbilder konnten nicht geladen werden/],
]) {
  test(`a ${file} that does not load is named on the page in German`, async () => {
    const context = await shared.browser.newContext();
    const page = await context.newPage();
    await page.route(`**/${file}`, (route) => route.fulfill({ status: 404, body: "" }));
    await page.goto(shared.server.url);
    await Until(page, "the notice of what did not load", () =>
      !document.getElementById("Failure").hidden);
    const text = await page.getByRole("alert").textContent();
    assert.match(text, notice);
    assert.equal((await page.locator("#Label1").textContent()), "Guthaben", "the window stays");
    await context.close();
  });
}
