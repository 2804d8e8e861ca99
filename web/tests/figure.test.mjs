// The figure on the page, driven by the pointer and the keys as a student
// would: after each edit the readouts are the desktop's for the same nodes,
// the canvas shows what the core's model says, and the page logs no error.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { loadCore } from "./core.mjs";
import { expectDesktopReadouts, openBrowser } from "./browser.mjs";

const core = await loadCore();
let opened, page;
const problems = [];

before(async () => {
  opened = await openBrowser(problems);
  page = opened.page;
  await page.goto(opened.address);
  await page.waitForSelector("#figure-canvas");
});

after(async () => {
  await opened?.close();
});

// The page's figure model, and where the canvas is on the page.
async function model() {
  return page.evaluate(() => window.interpolace.figure.figure.model());
}

async function canvasBox() {
  return page.$eval("#figure-canvas", (c) => { const r = c.getBoundingClientRect(); return { x: r.left, y: r.top }; });
}

function plot(m, kind) {
  return m.plots.find((p) => p.kind === kind);
}

// The page's nodes as the command line's --nodes, to the last bit (shortest round trip).
async function nodesOption() {
  const nodes = await page.evaluate(() => {
    const n = window.interpolace.lab.state().nodes;
    return Array.from(n.x, (x, k) => [x, n.y[k]]);
  });
  return nodes.map(([x, y]) => `${x},${y}`).join(";");
}

async function expectNodesReadouts(methods = "lagrange,spline") {
  await expectDesktopReadouts(page, core, problems, { nodes: await nodesOption(), methods });
}

async function redrawn() {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

test("a node dragged on the canvas becomes one's own, moves, and the layout stays until release", async () => {
  const before = await model();
  const main = plot(before, "main");
  const centres = main.markers[0].centres;
  const box = await canvasBox();
  // The fourth of eleven equidistant nodes.
  const [x, y] = [centres[6], centres[7]];
  await page.mouse.move(box.x + x, box.y + y);
  await page.mouse.down();
  const layouts = await page.evaluate(() => window.interpolace.figure.figure.layouts());
  // Along f to the right, 30 pixels in steps (less than to the next node): x follows the pointer.
  try {
    for (let step = 1; step <= 5; step += 1) {
      await page.mouse.move(box.x + x + 6 * step, box.y + y);
      await redrawn();
    }
  } catch (error) {
    await page.mouse.up();
    throw error;
  }
  assert.equal(await page.evaluate(() => window.interpolace.figure.figure.layouts()), layouts, "laid out anew during the drag");
  const during = plot(await model(), "main").markers[0].centres;
  await page.mouse.up();
  assert.ok(Math.abs(during[6] - (x + 30)) < 1, `the node is at ${during[6]} during the drag, not at ${x + 30}`);
  assert.ok(await page.evaluate(() => window.interpolace.figure.figure.layouts()) > layouts, "laid out on release");
  const state = await page.evaluate(() => ({ family: window.interpolace.lab.state().family, count: window.interpolace.lab.state().nodes.x.length }));
  assert.deepEqual(state, { family: "custom", count: 11 });
  assert.equal(await page.$eval("#family", (f) => f.value), "custom");
  await expectNodesReadouts();
});

test("a click adds a node on f, the right button removes it", async () => {
  const main = plot(await model(), "main");
  const box = await canvasBox();
  const count = async () => page.evaluate(() => window.interpolace.lab.state().nodes.x.length);
  const before = await count();
  // Between the first two nodes, away from both and from f.
  const c = main.markers[0].centres;
  const at = { x: (c[0] + c[2]) / 2, y: main.area.top + main.area.height / 2 };
  const world = await page.evaluate(({ x, y }) => window.interpolace.figure.figure.worldAt(x, y), at);
  await page.mouse.click(box.x + at.x, box.y + at.y);
  assert.equal(await count(), before + 1);
  await expectNodesReadouts();
  // The new node is on f at the click's x, wherever the click was in y.
  const nodes = await page.evaluate(() => { const n = window.interpolace.lab.state().nodes; return { x: Array.from(n.x), y: Array.from(n.y) }; });
  const pixel = (main.x2 - main.x1) / main.area.width;
  const k = nodes.x.findIndex((x) => Math.abs(x - world.x) < pixel);
  assert.ok(k >= 0, `no node at x = ${world.x}: ${nodes.x}`);
  assert.ok(Math.abs(nodes.y[k] - 1 / (1 + 25 * nodes.x[k] ** 2)) < 1e-12);
  // Removed where the model now draws it (the legend may have moved the plot).
  const added = plot(await model(), "main").markers[0].centres;
  await page.mouse.click(box.x + added[2 * k], box.y + added[2 * k + 1], { button: "right" });
  assert.equal(await count(), before);
  await expectNodesReadouts();
});

test("the wheel zooms about the pointer, a drag on empty space pans, a double click resets", async () => {
  const main = plot(await model(), "main");
  const box = await canvasBox();
  const at = { x: main.area.left + main.area.width * 0.3, y: main.area.top + main.area.height * 0.8 };
  const world = async () => page.evaluate(({ x, y }) => window.interpolace.figure.figure.worldAt(x, y), at);
  const view = async () => page.evaluate(() => window.interpolace.figure.figure.view());
  const pointBefore = await world();
  const viewBefore = await view();
  await page.mouse.move(box.x + at.x, box.y + at.y);
  await page.mouse.wheel({ deltaY: -300 });
  await redrawn();
  const zoomed = await view();
  assert.ok(zoomed.x2 - zoomed.x1 < (viewBefore.x2 - viewBefore.x1) * 0.8, "zoomed in");
  const pointAfter = await world();
  // The world point under the pointer stays, to a pixel or two (the pointer is at whole pixels, the zoom magnifies their rounding).
  const zoomedMain = plot(await model(), "main");
  const apart = [(pointAfter.x - pointBefore.x) / ((zoomed.x2 - zoomed.x1) / zoomedMain.area.width),
    (pointAfter.y - pointBefore.y) / ((zoomed.y2 - zoomed.y1) / zoomedMain.area.height)];
  assert.ok(apart.every((d) => Math.abs(d) <= 2), `the point under the pointer moved by ${apart} pixels: ${JSON.stringify([main.area, zoomedMain.area, viewBefore, zoomed])}`);
  // Empty space: a pan by 100 pixels right moves the view left by as much of x.
  const empty = { x: main.area.left + main.area.width * 0.5, y: main.area.top + 5 };
  const nodeThere = await page.evaluate(({ x, y }) => window.interpolace.figure.figure.nodeAt(x, y), empty);
  assert.equal(nodeThere, -1);
  await page.mouse.move(box.x + empty.x, box.y + empty.y);
  await page.mouse.down();
  for (let step = 1; step <= 5; step += 1) await page.mouse.move(box.x + empty.x + 20 * step, box.y + empty.y);
  await page.mouse.up();
  await redrawn();
  const panned = await view();
  const perPixel = (zoomed.x2 - zoomed.x1) / zoomedMain.area.width;
  assert.ok(Math.abs(zoomed.x1 - panned.x1 - 100 * perPixel) < 2 * perPixel, `panned by ${(zoomed.x1 - panned.x1) / perPixel} pixels`);
  // The pan added no node.
  assert.equal(await page.evaluate(() => window.interpolace.lab.state().nodes.x.length), 11);
  await page.mouse.click(box.x + empty.x, box.y + empty.y, { clickCount: 2 });
  await redrawn();
  const reset = await view();
  assert.deepEqual([reset.x1, reset.x2], [viewBefore.x1, viewBefore.x2]);
  assert.equal(await page.evaluate(() => window.interpolace.lab.state().nodes.x.length), 11, "the double click's first click added no node");
  assert.deepEqual(problems, []);
});

// Pixels of the canvas in device pixels at the figure's logical pixels.
async function pixels(points) {
  return page.evaluate((points) => {
    const view = window.interpolace.figure;
    const ctx = view.canvas.getContext("2d");
    return points.map(([x, y]) => Array.from(ctx.getImageData(Math.round(x * view.ratio), Math.round(y * view.ratio), 1, 1).data));
  }, points);
}

function cssColour(text) {
  const hex = text.match(/^#([0-9a-f]{6})$/i);
  if (hex) return [0, 2, 4].map((k) => parseInt(hex[1].slice(k, k + 2), 16));
  return text.match(/\d+/g).slice(0, 3).map(Number);
}

function near(pixel, colour, slack = 40) {
  return pixel.slice(0, 3).every((c, k) => Math.abs(c - colour[k]) <= slack);
}

test("the canvas shows the model: node markers at their pixels, a dashed curve with gaps", async () => {
  await page.select("#family", "chebyshev");
  await redrawn();
  const markers = plot(await model(), "main").markers[0];
  const centres = [];
  for (let k = 0; k < markers.centres.length; k += 2) centres.push([markers.centres[k], markers.centres[k + 1]]);
  const fill = cssColour(markers.fill);
  const atCentres = await pixels(centres);
  atCentres.forEach((pixel, k) => assert.ok(near(pixel, fill), `node ${k}: ${pixel} is not ${fill}`));
  await page.select("#compare", "equidistant");
  await redrawn();
  const main = plot(await model(), "main");
  // The compared family's curves are dashed: along the run some pixels are
  // the curve's colour and some are the background between dashes.
  const dashed = main.curves.find((c) => c.style !== 0 && c.role === "interpolant");
  assert.ok(dashed, "a dashed curve in the main plot");
  const colour = cssColour(dashed.colour);
  // Points along the run, every pixel, where the run is nearly level (a dash there is wide).
  const run = dashed.runs.reduce((a, b) => (a.length > b.length ? a : b));
  const along = [];
  for (let k = 0; k + 3 < run.length; k += 2) {
    const [x1, y1, x2, y2] = run.slice(k, k + 4);
    if (Math.abs(y2 - y1) > 0.3 * Math.abs(x2 - x1) || x2 - x1 < 0.5) continue;
    for (let t = 0; t < 1; t += 1 / Math.ceil(x2 - x1)) along.push([x1 + t * (x2 - x1), y1 + t * (y2 - y1)]);
  }
  const seen = await pixels(along);
  const on = seen.filter((p) => near(p, colour, 60)).length;
  assert.ok(on > 0.25 * seen.length && on < 0.9 * seen.length, `${on} of ${seen.length} pixels along the dashed curve are its colour`);
  await page.select("#compare", "");
  await page.select("#family", "equidistant");
});

test("layers, the legend's place, pages as tabs, and the saved PNG and SVG", async () => {
  await page.click("#layer-showErrors");
  assert.equal(plot(await model(), "errors"), undefined);
  await page.click("#layer-showErrors");
  assert.ok(plot(await model(), "errors"));
  await page.select("#legend-place", "topLeft");
  const inside = (await model()).legends.find((l) => l.plot === "main");
  const main = plot(await model(), "main");
  assert.ok(inside.inside && inside.box.left < main.area.left + main.area.width / 2 && inside.box.top < main.area.top + main.area.height / 2);
  await page.select("#legend-place", "automatic");
  // Convergence by n joins the errors; where the figure has no room it goes to a page of its own.
  await page.click("#layer-showConvergence");
  const pages = await page.evaluate(() => window.interpolace.figure.figure.pageNames());
  const kinds = (await model()).plots.map((p) => p.kind);
  if (pages.length > 1) {
    assert.equal(await page.$$eval("#figure-tabs button", (b) => b.length), pages.length);
    await page.click("#figure-tabs button:last-child");
    assert.equal(await page.evaluate(() => window.interpolace.figure.figure.page()), pages.length - 1);
    assert.ok((await model()).plots.some((p) => p.kind === "convergence"));
    await page.click("#figure-tabs button:first-child");
  } else {
    assert.ok(kinds.includes("convergence"));
    assert.equal(await page.$eval("#figure-tabs", (t) => t.hidden), true);
  }
  await page.click("#layer-showConvergence");
  // The saves, as the browser downloads them.
  const folder = mkdtempSync(join(tmpdir(), "interpolace-save-"));
  try {
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    await page.select("#figure-size", "slide");
    const saved = async (name) => {
      for (let k = 0; k < 400 && !readdirSync(folder).includes(name); k += 1) await new Promise((r) => setTimeout(r, 50));
      return readFileSync(join(folder, name));
    };
    await page.click("#save-svg");
    const svg = (await saved("interpolace.svg")).toString("utf8");
    await page.click("#save-png");
    assert.match(svg, /^<\?xml[^>]*>\s*<svg[^>]* width="1920" height="1080"/);
    assert.ok(svg.includes("1/(1+25*x^2)"), "the legend's f in the SVG");
    const png = await saved("interpolace.png");
    assert.equal(png.readUInt32BE(16), 1920);
    assert.equal(png.readUInt32BE(20), 1080);
    await page.select("#figure-size", "screen");
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  assert.deepEqual(problems, []);
});

test("the film keeps one error range for its whole run", async () => {
  await page.select("#family", "chebyshev");
  await page.select("#speed", "veryFast");
  const ranges = new Set();
  await page.click("#play");
  while (await page.$eval("#play", (b) => b.textContent) === "Zastavit") {
    const errors = plot(await model(), "errors");
    if (errors) ranges.add(`${errors.y1} ${errors.y2}`);
    await new Promise((r) => setTimeout(r, 60));
  }
  assert.equal(ranges.size, 1, [...ranges].join(" | "));
  assert.equal(await page.evaluate(() => window.interpolace.figure.figure.options().filmRange), false);
  await expectDesktopReadouts(page, core, problems, { family: "chebyshev", count: 11 });
});

test("the presentation: the figure alone, the desktop's keys, Esc leaves", async () => {
  await page.click("#present");
  assert.equal(await page.evaluate(() => document.body.classList.contains("presenting")), true);
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowUp");
  await expectDesktopReadouts(page, core, problems, { family: "chebyshev", count: 13 });
  await page.keyboard.press("r");
  assert.notEqual(await page.evaluate(() => window.interpolace.lab.state().family), "chebyshev");
  await page.keyboard.press("p");
  assert.notEqual(await page.evaluate(() => window.interpolace.lab.state().compare), "");
  const legend = await page.evaluate(() => window.interpolace.figure.figure.options().legend);
  await page.keyboard.press("l");
  assert.notEqual(await page.evaluate(() => window.interpolace.figure.figure.options().legend), legend);
  await page.keyboard.press("?");
  assert.equal(await page.$eval("#keys-overlay", (o) => o.hidden), false);
  await page.keyboard.press("F1");
  assert.equal(await page.$eval("#keys-overlay", (o) => o.hidden), true);
  await page.keyboard.press("Escape");
  assert.equal(await page.evaluate(() => document.body.classList.contains("presenting")), false);
  const state = await page.evaluate(() => window.interpolace.lab.state());
  await expectDesktopReadouts(page, core, problems, { family: state.family, count: 13, compare: state.compare, seed: state.seed });
  await page.select("#compare", "");
  await page.select("#legend-place", "automatic");
});

// The figure's legibility table read from the model the page lays out with
// the canvas's measure: every page, in both languages. The sizes are the
// native table's, as are the scales and the layers' six sets; the least text
// 12 pixels, as the desktop asks.
test("nothing cut, nothing covered, at every size, scale and set of layers in both languages", async () => {
  const layers = [
    { name: "main", methods: "lagrange,spline", compare: "", showErrors: false, showConvergence: false, theory: false },
    { name: "errors", methods: "lagrange,spline", compare: "chebyshev", showErrors: true, showConvergence: false, theory: false },
    { name: "convergence", methods: "lagrange,spline", compare: "chebyshev", showErrors: true, showConvergence: true, theory: false },
    { name: "all layers", methods: "lagrange,spline", compare: "chebyshev", showErrors: true, showConvergence: true, theory: true },
    { name: "all layers, five methods", methods: "lagrange,spline,notaknot,linear,clamped", compare: "chebyshev", showErrors: true, showConvergence: true, theory: true },
    { name: "five methods alone", methods: "lagrange,spline,notaknot,linear,clamped", compare: "", showErrors: true, showConvergence: true, theory: false },
  ];
  const sizes = [[800, 600], [1024, 768], [1400, 900], [1920, 1080], [3840, 2160], [320, 240], [640, 480], [1200, 800]];
  const scales = [0.8, 1, 1.5, 2];
  const { problems: found, cases, ms } = await page.evaluate(({ layers, sizes, scales, least }) => {
    const page = window.interpolace;
    const lab = new page.core.Lab();
    const figure = new page.core.Figure(lab, page.figure.measure);
    const found = [];
    let cases = 0;
    const start = performance.now();
    lab.setCount(15);
    for (const language of ["cs", "en"]) {
      lab.setLanguage(language);
      for (const l of layers) {
        lab.setMethods(l.methods);
        lab.setCompare(l.compare);
        for (const scale of scales) {
          figure.setOptions({ showErrors: l.showErrors, showConvergence: l.showConvergence, showOmega: l.theory, showLebesgue: l.theory, showBound: l.theory, scale });
          for (const [w, h] of sizes) {
            figure.setSize(w, h);
            const report = figure.legibility(least);
            cases += 1;
            if (report) found.push(`${l.name}, ×${scale}, ${w}×${h}, ${language}:\n${report}`);
          }
        }
      }
    }
    const ms = performance.now() - start;
    figure.delete();
    lab.delete();
    return { problems: found, cases, ms };
  }, { layers, sizes, scales, least: 12 });
  console.log(`legibility: ${cases} cases in ${(ms / 1000).toFixed(1)} s`);
  assert.deepEqual(found, []);
});

test("on a phone: the figure above the controls, crisp at three device pixels a pixel, a finger drags a node, two zoom", async () => {
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.reload();
  await page.waitForSelector("#figure-canvas");
  await redrawn();
  const [figure, sidebar, canvas] = await page.evaluate(() => [document.querySelector("#figure"), document.querySelector("#sidebar")]
    .map((e) => e.getBoundingClientRect().top).concat([(() => {
      const c = document.querySelector("#figure-canvas");
      return { width: c.width, height: c.height, css: c.getBoundingClientRect().width };
    })()]));
  assert.ok(figure < sidebar, "the figure comes first");
  assert.equal(canvas.width, Math.round(canvas.css * 3));
  assert.ok(canvas.css <= 390);
  const centres = plot(await model(), "main").markers[0].centres;
  const box = await canvasBox();
  const [x, y] = [centres[8], centres[9]];
  await page.touchscreen.touchStart(box.x + x, box.y + y);
  for (let step = 1; step <= 4; step += 1) {
    await page.touchscreen.touchMove(box.x + x + 2 * step, box.y + y);
    await redrawn();
  }
  await page.touchscreen.touchEnd();
  const state = await page.evaluate(() => ({ family: window.interpolace.lab.state().family, x: Array.from(window.interpolace.lab.state().nodes.x) }));
  assert.equal(state.family, "custom");
  assert.ok(state.x[4] > -0.2 + 1e-9, `the node went to ${state.x[4]}`);
  await expectNodesReadouts();
  // Two fingers spread apart zoom in about their middle.
  const view = async () => page.evaluate(() => window.interpolace.figure.figure.view());
  const before = await view();
  const mainNow = plot(await model(), "main");
  const mid = { x: box.x + mainNow.area.left + mainNow.area.width / 2, y: box.y + mainNow.area.top + 20 };
  const cdp = await page.createCDPSession();
  const fingers = (spread) => [{ x: mid.x - spread, y: mid.y, id: 1 }, { x: mid.x + spread, y: mid.y, id: 2 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(20) });
  for (let spread = 30; spread <= 80; spread += 10) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(spread) });
    await redrawn();
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await redrawn();
  const pinched = await view();
  const ratio = (pinched.x2 - pinched.x1) / (before.x2 - before.x1);
  assert.ok(ratio > 0.2 && ratio < 0.35, `two fingers spread fourfold zoomed x by ${ratio}`);
  assert.equal(await page.evaluate(() => window.interpolace.lab.state().nodes.x.length), 11, "the pinch moved or added no node");
  await page.evaluate(() => { window.interpolace.figure.figure.resetView(); window.interpolace.figure.render(); });
  // Every layer on a phone: each plot is on a tab or named below the figure as having no room.
  await page.click("#layer-showConvergence");
  await page.click("#theory-omega");
  await page.click("#theory-lebesgue");
  const shown = await page.evaluate(() => window.interpolace.figure.figure.pageNames().join(", "));
  const note = await page.$eval("#figure-omitted", (p) => p.textContent);
  for (const name of ["graf", "chyby", "ω a λ", "konvergence", "Λ podle n"]) assert.ok(shown.includes(name) || note.includes(name), `${name}: not in "${shown}" nor in "${note}"`);
  for (const box of ["#layer-showConvergence", "#theory-omega", "#theory-lebesgue"]) await page.click(box);
  assert.deepEqual(problems, []);
  await page.setViewport({ width: 1366, height: 768 });
});
