// The page in Debian's headless chromium: each step sets the controls as a
// student would, and the readouts must then be the desktop's numbers for the
// same settings (the native command line, run here), formatted as the
// desktop formats them; the page must log no error.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { binary, loadCore, optionsFor, site } from "./core.mjs";
import { expectDesktopReadouts as expectReadouts, openBrowser, readouts as readoutsOf } from "./browser.mjs";

const core = await loadCore();
let opened, page, address;
const problems = [];

before(async () => {
  opened = await openBrowser(problems);
  ({ page, address } = opened);
});

after(async () => {
  await opened?.close();
});

function nativeMessage(options) {
  return spawnSync(binary, [...optionsFor(options), "--errors", "/dev/null"], { env: { ...process.env, LANG: "C" }, encoding: "utf8" }).stderr.trim();
}

const readouts = () => readoutsOf(page);
const expectDesktopReadouts = (options, language) => expectReadouts(page, core, problems, options, language);

async function type(selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.type(selector, text);
}

async function paste(selector, text) {
  await page.$eval(selector, (input, value) => {
    input.value = value;
    input.dispatchEvent(new Event("input", { bubbles: true }));
  }, text);
}

async function select(selector, value) {
  await page.select(selector, value);
}

test("the page loads in the browser's language and shows the Runge example's numbers", async () => {
  await page.goto(address);
  await page.waitForSelector("#formula");
  const interactive = await page.evaluate(() => performance.getEntriesByName("interactive")[0].startTime);
  console.log(`interactive ${interactive.toFixed(0)} ms after the navigation began`);
  assert.equal(await page.title(), "Interpolace – laboratoř");
  assert.equal(await page.$eval("html", (h) => h.lang), "cs");
  await expectDesktopReadouts({});
});

test("a typed formula, and a broken one with its message and place", async () => {
  await type("#formula", "sin(3*x)+(x+2)^0.5");
  await expectDesktopReadouts({ formula: "sin(3*x)+(x+2)^0.5" });
  // Pasted whole, so that the last good f is the one before (typing passes through "1").
  await paste("#formula", "1/(1+25*y^2)");
  const message = await page.$eval("#formula-message span", (m) => m.textContent);
  assert.equal(message, nativeMessage({ formula: "1/(1+25*y^2)" }));
  assert.equal(await page.$eval("#formula-message mark", (m) => m.textContent), "y");
  assert.equal(await page.$eval("#formula", (f) => f.getAttribute("aria-invalid")), "true");
  // The last good f stays.
  await expectDesktopReadouts({ formula: "sin(3*x)+(x+2)^0.5" });
  await type("#formula", "1/(1+25*x^2)");
  assert.equal(await page.$eval("#formula-message", (m) => m.textContent), "");
});

test("family, n, comparison and methods", async () => {
  await select("#family", "chebyshev");
  await expectDesktopReadouts({ family: "chebyshev" });
  // Out of range: the lab's message, and the nodes stay (typing went through 15).
  await type("#count", "150");
  assert.equal(await page.$eval("#count-message", (m) => m.textContent), "Počet uzlů musí být 2 až 100");
  await expectDesktopReadouts({ family: "chebyshev", count: 15 });
  await type("#seed", "x1");
  assert.match(await page.$eval("#seed-message", (m) => m.textContent), /^Semínko je celé číslo/);
  await type("#seed", "1");
  assert.equal(await page.$eval("#seed-message", (m) => m.textContent), "");
  await type("#count", "15");
  assert.equal(await page.$eval("#count-message", (m) => m.textContent), "");
  await expectDesktopReadouts({ family: "chebyshev", count: 15 });
  await select("#compare", "equidistant");
  const shown = await readouts();
  assert.match(shown.lagrange, /\n\(ekvidistantní: 7,19\)$/);
  await page.click("#method-notaknot");
  await page.click("#method-linear");
  await page.click("#method-spline");
  await expectDesktopReadouts({ family: "chebyshev", count: 15, methods: "lagrange,notaknot,linear" });
  await type("#domain-a", "-2");
  await expectDesktopReadouts({ family: "chebyshev", count: 15, methods: "lagrange,notaknot,linear", domain: [-2, 1] });
  await type("#domain-a", "-1");
});

test("the n film runs up to the chosen count and leaves it", async () => {
  await select("#speed", "veryFast");
  await page.click("#play");
  assert.equal(await page.$eval("#play", (b) => b.textContent), "Zastavit");
  await page.waitForFunction(() => document.querySelector("#play").textContent === "Přehrát n", { timeout: 10000 });
  assert.equal(await page.$eval("#count", (c) => c.value), "15");
  await expectDesktopReadouts({ family: "chebyshev", count: 15, methods: "lagrange,notaknot,linear" });
});

test("custom nodes, and the worked solution typeset from the core's LaTeX", async () => {
  await select("#compare", "");
  await select("#family", "custom");
  await page.waitForSelector("#custom-nodes table");
  const nodes = "0,1;1,3;2,2";
  // Three nodes: remove rows down to three, then type them.
  while ((await page.$$("#custom-nodes button.remove")).length > 3) await page.click("#custom-nodes button.remove");
  const values = nodes.split(";").flatMap((n) => n.split(","));
  for (let k = 0; k < values.length; k += 1) {
    const input = (await page.$$("#custom-nodes input"))[k];
    await input.click({ clickCount: 3 });
    await input.type(values[k]);
    await page.keyboard.press("Tab");
  }
  await expectDesktopReadouts({ nodes, methods: "lagrange,notaknot,linear" });
  // F9 opens the solution, as on the desktop; it is typeset when the edits pause.
  if (!(await page.$eval("#solution", (d) => d.open))) await page.keyboard.press("F9");
  await page.waitForFunction(() => document.querySelector("#solution-body h3")?.textContent.includes("Řešení interpolace"));
  const formulas = await page.$$eval("#solution-body .katex", (k) => k.length);
  assert.ok(formulas > 10, `${formulas} formulas typeset`);
  assert.equal(await page.$$eval("#solution-body .katex-error", (k) => k.length), 0);
  // The same LaTeX as the desktop writes (its --solution .tex has the document around it).
  const latex = await page.evaluate(() => window.interpolace.lab.solutionLatex("", false).text);
  const folder = mkdtempSync(join(tmpdir(), "interpolace-page-"));
  const tex = join(folder, "s.tex");
  spawnSync(binary, [...optionsFor({ nodes, methods: "lagrange,notaknot,linear" }), "--solution", tex], { env: { ...process.env, LANG: "C" } });
  assert.ok(readFileSync(tex, "utf8").includes(latex));
  rmSync(folder, { recursive: true, force: true });
  assert.deepEqual(problems, []);
});

test("switching to English translates the page and keeps the numbers", async () => {
  await select("#language", "en");
  assert.equal(await page.$eval("html", (h) => h.lang), "en");
  await page.waitForFunction(() => document.querySelector("#solution-body h3")?.textContent.includes("Interpolation"));
  assert.equal(await page.$eval("#play", (b) => b.textContent), "Play n");
  await expectDesktopReadouts({ nodes: "0,1;1,3;2,2", methods: "lagrange,notaknot,linear" }, "en");
  await select("#language", "cs");
});

test("after its first load the page works offline", async () => {
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector("#formula");
  await expectDesktopReadouts({});
  await page.setOfflineMode(false);
});

test("screenshots at three sizes", async () => {
  const folder = join(site, "..", "screenshots");
  mkdirSync(folder, { recursive: true });
  await select("#family", "equidistant");
  for (const [width, height] of [[1366, 768], [1920, 1080], [390, 844]]) {
    await page.setViewport({ width, height });
    await page.screenshot({ path: join(folder, `page-${width}x${height}.png`) });
  }
  assert.deepEqual(problems, []);
});
