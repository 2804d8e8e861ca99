// What the browser's tests share: the site served, Debian's headless
// chromium with a Czech reader's language, the page's errors collected, and
// the readouts compared with the desktop's command line run for the same settings.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { binary, optionsFor, site } from "./core.mjs";
import { serve } from "./serve.mjs";

// Opens the site in a new browser; problems collects what the page logs as errors.
export async function openBrowser(problems, viewport = { width: 1366, height: 768 }) {
  const server = await serve(site);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"],
  });
  const page = await browser.newPage();
  await page.setExtraHTTPHeaders({ "Accept-Language": "cs-CZ,cs" });
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["cs-CZ", "cs"] });
    Object.defineProperty(navigator, "language", { get: () => "cs-CZ" });
  });
  page.on("console", (message) => { if (message.type() === "error") problems.push(message.text()); });
  page.on("pageerror", (error) => problems.push(String(error)));
  await page.setViewport(viewport);
  const close = async () => {
    await browser.close();
    server.close();
  };
  return { server, browser, page, address, close };
}

// The largest error of each method as the desktop measures it: the errors file's largest.
export function nativeMaxErrors(options) {
  const folder = mkdtempSync(join(tmpdir(), "interpolace-page-"));
  try {
    const errors = join(folder, "errors.csv");
    const result = spawnSync(binary, [...optionsFor(options), "--errors", errors], { env: { ...process.env, LANG: "C" }, encoding: "utf8" });
    assert.ok(result.status === 0 || result.status === 1, result.stderr);
    const max = {};
    for (const line of readFileSync(errors, "utf8").trimEnd().split("\n").slice(1)) {
      const fields = line.split(",");
      const error = Number(fields[4]);
      if (!Number.isNaN(error)) max[fields[2]] = Math.max(max[fields[2]] ?? -Infinity, error);
    }
    return max;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

export async function readouts(page) {
  return page.$$eval("output.readout", (outputs) => Object.fromEntries(outputs.map((o) => [o.id.replace("readout-", ""), o.textContent])));
}

// The readouts are written as the desktop writes them for the reader: the
// language's decimal mark, powers of ten as superscripts.
export async function expectDesktopReadouts(page, core, problems, options, language = "cs") {
  const expected = nativeMaxErrors(options);
  const shown = await readouts(page);
  for (const [method, max] of Object.entries(expected)) {
    const text = shown[method].split("\n")[0].replace(/^~/, "").replace(/\*$/, "");
    assert.equal(text, core.readerText(max, 3, language), `${method} with ${JSON.stringify(options)}`);
  }
  assert.deepEqual(problems, [], "the page logged errors");
}
