// The page's speed in Debian's headless chromium (software canvas, no GPU):
// a node dragged at n = 50 with four methods on a 1400 × 900 figure, each
// frame timed with performance.now from the pointer's position to the painted
// canvas; the time from navigation to the page's being interactive, first
// load and again from the service worker's cache; and the site's size as a
// server would send it compressed.
//   node web/bench/page-bench.mjs   (bash tools/web.sh bench builds first and sets what it needs)
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { site } from "../tests/core.mjs";
import { openBrowser } from "../tests/browser.mjs";

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return `median ${quantile(sorted, 0.5).toFixed(2)} ms, 95th percentile ${quantile(sorted, 0.95).toFixed(2)} ms, slowest ${sorted[sorted.length - 1].toFixed(2)} ms (${sorted.length} frames)`;
}

const problems = [];
const opened = await openBrowser(problems, { width: 1920, height: 1080 });
const { page, address } = opened;
try {
  // Time to interactive: the page's own mark, after a fresh load and after reloads.
  const loads = [];
  for (let k = 0; k < 5; k += 1) {
    if (k === 0) await page.goto(address);
    else await page.reload();
    await page.waitForSelector("#figure-canvas");
    loads.push(await page.evaluate(() => performance.getEntriesByName("interactive")[0].startTime));
  }
  console.log(`interactive after the first load: ${loads[0].toFixed(0)} ms; reloaded: ${loads.slice(1).map((t) => t.toFixed(0)).join(", ")} ms`);

  // The drag: the figure's own drag step as figure.js does it (the core moves
  // the node, the readouts follow, the moving part painted over the kept backdrop).
  const drag = await page.evaluate(async () => {
    const p = window.interpolace;
    const view = p.figure;
    p.lab.setFamily("equidistant");
    p.lab.setCount(50);
    p.lab.setMethods("lagrange,spline,notaknot,linear");
    p.render();
    view.resize(1400, 900);
    view.render();
    const frameOf = () => {
      const m = view.figure.model();
      return m.plots.find((plot) => plot.kind === "main");
    };
    const main = frameOf();
    const centres = main.markers[0].centres;
    const node = 20;
    const [x, y] = [centres[2 * node], centres[2 * node + 1]];
    const frame = () => new Promise((done) => requestAnimationFrame(done));
    view.drag = { kind: "node", node, from: { x, y }, moved: true };
    view.grabNode();
    const times = [], core = [], readouts = [], paint = [];
    for (let k = 0; k < 200; k += 1) {
      // Back and forth over three node spacings, along f and (Shift) off it.
      const dx = 40 * Math.sin(k / 10);
      const start = performance.now();
      const to = view.figure.nodeFor(x + dx, y - 30 * Math.cos(k / 7), k % 2 === 1);
      view.drag.node = p.lab.moveNode(view.drag.node, to.x, to.y);
      const moved = performance.now();
      p.edited(true);
      const read = performance.now();
      view.renderDragFrame();
      const end = performance.now();
      times.push(end - start);
      core.push(moved - start);
      readouts.push(read - moved);
      paint.push(end - read);
      await frame();
    }
    const layoutsDuring = view.figure.layouts();
    const release = performance.now();
    view.endNodeDrag();
    const releaseMs = performance.now() - release;
    return { times, core, readouts, paint, releaseMs, layoutsDuring, methods: p.lab.state().methods.length, nodes: p.lab.state().nodes.x.length, size: [view.width, view.height] };
  });
  console.log(`drag at n = ${drag.nodes}, ${drag.methods} methods, ${drag.size.join(" × ")}: ${summary(drag.times)}; the release (laid out and painted anew): ${drag.releaseMs.toFixed(1)} ms`);
  console.log(`  of which the core's move: ${summary(drag.core)}`);
  console.log(`  the readouts: ${summary(drag.readouts)}`);
  console.log(`  the painting over the kept backdrop: ${summary(drag.paint)}`);

  // A frame with the whole figure painted anew, for comparison (what each frame would cost without the backdrop).
  const whole = await page.evaluate(() => {
    const view = window.interpolace.figure;
    const times = [];
    for (let k = 0; k < 50; k += 1) {
      const start = performance.now();
      view.render();
      times.push(performance.now() - start);
    }
    return times;
  });
  console.log(`the whole figure painted anew: ${summary(whole)}`);
  if (problems.length) console.log(`the page logged: ${problems.join("; ")}`);
} finally {
  await opened.close();
}

// What a server sends: every file of the site, compressed as served (brotli
// and gzip; WOFF2 and PNG are compressed already and go as they are).
function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}
let raw = 0, brotli = 0, gzip = 0;
const parts = {};
for (const path of files(site)) {
  const data = readFileSync(path);
  const packed = /\.(woff2|png)$/.test(path) ? data.length : brotliCompressSync(data, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  const zipped = /\.(woff2|png)$/.test(path) ? data.length : gzipSync(data, { level: 9 }).length;
  raw += data.length;
  brotli += packed;
  gzip += zipped;
  const kind = /\.wasm$/.test(path) ? "wasm" : /\.m?js$/.test(path) ? "script" : /\.(woff2?|ttf)$/.test(path) && /DejaVu/.test(path) ? "figure font" : "other (KaTeX fonts, styles, page)";
  parts[kind] = (parts[kind] ?? 0) + packed;
}
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
console.log(`the site: ${mb(raw)} as files, ${mb(brotli)} with brotli, ${mb(gzip)} with gzip`);
console.log(`  with brotli: ${Object.entries(parts).map(([k, v]) => `${k} ${mb(v)}`).join(", ")}`);
console.log(`  the wasm, the script and the figure's font: ${mb((parts.wasm ?? 0) + (parts.script ?? 0) + (parts["figure font"] ?? 0))} with brotli`);
