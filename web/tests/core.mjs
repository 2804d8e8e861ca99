// Loads the core compiled to WebAssembly in node, from the file the build made.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";

export const corePath = process.env.INTERPOLACE_CORE;
export const binary = process.env.INTERPOLACE_BINARY;
export const site = process.env.INTERPOLACE_SITE;

export async function loadCore() {
  if (!corePath) throw new Error("INTERPOLACE_CORE names the built interpolace_core.mjs (bash tools/web.sh test sets it)");
  // emcc 3.1.6's ES module reaches node's files through CommonJS names.
  globalThis.__dirname = dirname(corePath);
  globalThis.require = createRequire(corePath);
  const { default: createCore } = await import(corePath);
  // The wasm from the file itself: emscripten's loader would fetch it.
  return createCore({ wasmBinary: readFileSync(join(dirname(corePath), "interpolace_core.wasm")) });
}

// A lab set up as the command line's options set it up.
export function labFor(core, options) {
  const lab = new core.Lab();
  if (options.formula) lab.setFormula(options.formula);
  if (options.domain) lab.setDomain(...options.domain);
  if (options.nodes) {
    const nodes = options.nodes.split(";").map((node) => node.split(","));
    lab.setFamily("custom");
    const problem = lab.setCustomNodes(nodes.map((n) => n[0]), nodes.map((n) => n[1]));
    if (problem) throw new Error(problem);
  }
  if (options.family) lab.setFamily(options.family);
  if (options.count) lab.setCount(options.count);
  if (options.seed) lab.setSeed(String(options.seed));
  if (options.methods) lab.setMethods(options.methods);
  if (options.compare) lab.setCompare(options.compare);
  return lab;
}

// The same settings as command-line options.
export function optionsFor(options) {
  const args = ["--lab"];
  // Always the formula: the command line takes --nodes without one for data alone.
  args.push("--formula", options.formula ?? "1/(1+25*x^2)");
  if (options.domain) args.push("--domain", String(options.domain[0]), String(options.domain[1]));
  if (options.nodes) args.push("--nodes", options.nodes);
  if (options.family) args.push("--family", options.family);
  if (options.count) args.push("--count", String(options.count));
  if (options.seed) args.push("--seed", String(options.seed));
  if (options.methods) args.push("--methods", options.methods);
  if (options.compare) args.push("--compare", options.compare);
  return args;
}
