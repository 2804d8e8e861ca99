// Bundles the page into one folder of static files: node build.mjs CORE_BUILD SITE FONT
// CORE_BUILD is the emscripten build folder (its web/interpolace_core.{mjs,wasm}),
// FONT the figure's face as WOFF2, with its licence beside it as LICENSE.
import { build } from "esbuild";
import { createHash } from "node:crypto";
import { cpSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const [coreBuild, site, font] = process.argv.slice(2).map((path) => resolve(path));
if (!coreBuild || !site || !font) {
  console.error("usage: node build.mjs CORE_BUILD SITE FONT");
  process.exit(2);
}

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });
cpSync(join(coreBuild, "web", "interpolace_core.wasm"), join(site, "interpolace_core.wasm"));
await build({
  entryPoints: [join(here, "page", "main.js")],
  bundle: true,
  format: "esm",
  minify: true,
  target: ["chrome110", "firefox115", "safari16"],
  outfile: join(site, "main.js"),
  alias: { "interpolace-core": join(coreBuild, "web", "interpolace_core.mjs"), "figure-font": font },
  // The core's loader has code for node that a browser never runs.
  external: ["module", "node:*", "fs", "path", "url", "crypto", "worker_threads"],
  loader: { ".woff2": "file", ".woff": "file", ".ttf": "file" },
  assetNames: "fonts/[name]",
  logLevel: "warning",
});
cpSync(join(here, "page", "index.html"), join(site, "index.html"));
cpSync(join(here, "..", "desktop", "invalid.interpolace.Interpolace.svg"), join(site, "icon.svg"));
cpSync(join(here, "page", "manifest.webmanifest"), join(site, "manifest.webmanifest"));
// DejaVu Sans's licence goes with the font it allows to be passed on.
cpSync(join(dirname(font), "LICENSE"), join(site, "fonts", "DejaVuSans-LICENSE.txt"));

// The service worker keeps every file of this build for offline use; its
// version follows their contents, so a new build replaces the old cache.
const files = [];
const walk = (folder) => {
  for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) walk(path);
    else files.push(relative(site, path).split("\\").join("/"));
  }
};
walk(site);
files.sort();
// Every current browser takes KaTeX's woff2 fonts; the older formats stay on
// the server for the rest, uncached.
const cached = files.filter((file) => !/\.(ttf|woff)$/.test(file));
const hash = createHash("sha256");
for (const file of files) hash.update(file).update(readFileSync(join(site, file)));
const worker = readFileSync(join(here, "page", "sw.js"), "utf8")
  .replace("__VERSION__", hash.digest("hex").slice(0, 16))
  .replace("__FILES__", JSON.stringify(["./", ...cached]));
writeFileSync(join(site, "sw.js"), worker);
console.log(`${files.length + 1} files in ${site}`);
