// The core in WebAssembly writes the same tables as the desktop's command
// line. Where only exact operations and the correctly rounded ones are
// involved (+ − × ÷, sqrt, powers, arcsin, arccos, equidistant nodes) the
// files are the same to the byte. Where sin, cos, exp, ln or arctan come in
// (in f, or in Chebyshev nodes), glibc and the browser's C library may differ
// in the last bit, and the numbers must agree as compare() says.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { binary, labFor, loadCore, optionsFor } from "./core.mjs";

const core = await loadCore();

// The session's convergence table covers every method, for the families of
// the lesson (the generated one shown, the one compared with; equidistant
// and Chebyshev otherwise), up to n = max(40, the count).
function native(options) {
  const folder = mkdtempSync(join(tmpdir(), "interpolace-web-"));
  // Exit status 1 only says that a message went to standard error (a row
  // without a number, say); the files are written all the same.
  const run = (args) => {
    const result = spawnSync(binary, args, { env: { ...process.env, LANG: "C" }, encoding: "utf8" });
    if (result.status !== 0 && result.status !== 1) throw new Error(`${binary} ${args.join(" ")}: ${result.stderr}`);
  };
  try {
    const table = join(folder, "table.csv");
    const errors = join(folder, "errors.csv");
    const family = options.nodes ? "custom" : options.family ?? "equidistant";
    const families = [...new Set([family, options.compare].filter((f) => f && f !== "custom"))];
    const count = options.nodes ? options.nodes.split(";").length : options.count ?? 11;
    run([...optionsFor({ ...options, methods: "lagrange,spline,notaknot,linear,clamped" }), "--table", table,
      "--families", (families.length ? families : ["equidistant", "chebyshev"]).join(","),
      "--max-count", String(Math.min(100, Math.max(40, count)))]);
    run([...optionsFor(options), "--errors", errors]);
    return { table: readFileSync(table, "utf8"), errors: readFileSync(errors, "utf8") };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function browser(options) {
  const lab = labFor(core, options);
  const result = { table: lab.convergenceCsv(), errors: lab.errorsCsv() };
  lab.delete();
  return result;
}

const buffer = new DataView(new ArrayBuffer(8));
function ordinal(x) {
  buffer.setFloat64(0, x);
  const bits = buffer.getBigInt64(0);
  return bits < 0n ? -(bits & 0x7fffffffffffffffn) : bits;
}
function nextUp(x) {
  buffer.setFloat64(0, x);
  buffer.setBigInt64(0, buffer.getBigInt64(0) + 1n);
  return buffer.getFloat64(0);
}
function ulps(a, b) {
  const d = ordinal(a) - ordinal(b);
  return d < 0n ? -d : d;
}

// Compares two CSV texts field by field. A number read straight from the C
// library (f at a sample, a node) must be within 4 ulp; one computed from
// such numbers may carry their last bits further: an interpolant's value,
// an error or a largest error within the rounding floor its row gives for
// it, the floor itself (an estimate from the same numbers) within 1e-12 of
// itself; at a node whose abscissa came out a last bit apart, f and the
// value there within 1e-12 of themselves. Returns per column the largest
// difference in ulp.
function compare(nativeText, browserText, direct, termScale = 0) {
  const a = nativeText.trimEnd().split("\n");
  const b = browserText.trimEnd().split("\n");
  assert.equal(b.length, a.length, "line count");
  assert.equal(b[0], a[0], "header");
  const header = a[0].split(",");
  const floorColumn = header.indexOf("rounding_floor");
  const largest = {};
  for (let line = 1; line < a.length; line += 1) {
    const x = a[line].split(",");
    const y = b[line].split(",");
    assert.equal(y.length, x.length, `line ${line + 1}`);
    // A node from cos (Chebyshev's) may lie a last bit apart, and then f there is f at another point.
    const shifted = header[0] === "t" && x[0] !== y[0];
    for (let k = 0; k < x.length; k += 1) {
      if (x[k] === y[k]) continue;
      const p = Number(x[k]);
      const q = Number(y[k]);
      const where = `line ${line + 1}, ${header[k]}: ${x[k]} natively, ${y[k]} in the browser`;
      assert.ok(Number.isFinite(p) && Number.isFinite(q), where);
      const distance = ulps(p, q);
      largest[header[k]] = distance > (largest[header[k]] ?? 0n) ? distance : largest[header[k]];
      if (direct.includes(header[k]) && !(shifted && k > 0)) {
        // A sum of C library results is within their last bits, not its own.
        const termUlp = termScale ? Math.abs(nextUp(termScale) - termScale) : 0;
        assert.ok(distance <= 4n || Math.abs(p - q) <= 4 * termUlp, `${where}, beyond 4 ulp`);
      } else if (k === floorColumn) {
        assert.ok(Math.abs(p - q) <= 1e-12 * Math.abs(p), `${where}, beyond 1e-12 of itself`);
      } else {
        const floor = Math.max(Number(x[floorColumn]), Number(y[floorColumn]));
        const nearby = shifted && Math.abs(p - q) <= 1e-12 * Math.abs(p);
        assert.ok(distance <= 4n || Math.abs(p - q) <= floor || nearby, `${where}, beyond 4 ulp and the row's rounding floor ${floor}`);
      }
    }
  }
  return largest;
}

const exact = [
  { formula: "x^0.37+arcsin(x/2)", domain: [0.01, 2], count: 9, methods: "lagrange,spline,notaknot,linear" },
  { formula: "arccos(x)*x^(1/3)", domain: [0.001, 1], count: 12, family: "equidistant" },
  { formula: "(1+x)^70001", domain: [-1e-5, 1e-5], count: 7, methods: "lagrange,spline" },
  { formula: "2^x+arcsin(x^0.5)^1.5", domain: [0.001, 1], count: 30, methods: "lagrange,linear" },
  { formula: "fa(7)*x^2.5-sqrt(x)", domain: [0.01, 4], count: 100, methods: "lagrange,spline,notaknot" },
  { formula: "1/(1+25*x^2)", count: 100, methods: "lagrange,spline,notaknot,linear" },
  // Its table compares Chebyshev nodes too, which come from cos.
  { nodes: "0.5,1;1,3;2,2;3.5,-1", formula: "x^1.5", domain: [0.5, 4], methods: "lagrange,spline,notaknot,linear", table: false },
];

const libm = [
  { methods: "lagrange,spline,notaknot,linear,clamped" },
  { formula: "sin(x)", domain: [0, 6.3], family: "chebyshev", count: 25, methods: "lagrange,spline,clamped" },
  { formula: "exp(x)", family: "lobatto", count: 60, methods: "lagrange,notaknot" },
  { formula: "ln(2+x)", family: "chebyshev", count: 100, methods: "lagrange,spline,linear" },
  { formula: "sqrt(x)", domain: [0, 1], family: "random", seed: 7, count: 15, methods: "lagrange,spline,notaknot" },
  { count: 15, compare: "chebyshev", methods: "lagrange,spline" },
  // Its terms reach 2.4: f is within their last bits.
  { formula: "arctan(5*x)+cos(3*x)", count: 21, family: "lobatto", compare: "equidistant", methods: "lagrange,clamped", termScale: 2.4 },
];

test("without the C library's sin, cos, exp and ln the files are the same to the byte", () => {
  for (const options of exact) {
    const n = native(options);
    const w = browser(options);
    if (options.table !== false) assert.equal(w.table, n.table, `the convergence table of ${JSON.stringify(options)}`);
    assert.equal(w.errors, n.errors, `the error samples of ${JSON.stringify(options)}`);
  }
});

test("with them the numbers agree within 4 ulp, or within the row's rounding floor where it amplifies them", () => {
  const report = [];
  for (const options of libm) {
    const n = native(options);
    const w = browser(options);
    const table = compare(n.table, w.table, []);
    const errors = compare(n.errors, w.errors, ["t", "f"], options.termScale);
    const text = (largest) => Object.entries(largest).map(([column, d]) => `${column} ${d}`).join(", ") || "none";
    report.push(`${options.formula ?? "1/(1+25*x^2)"} ${options.family ?? ""} ${options.count ?? ""}: largest ulp apart, table: ${text(table)}; errors: ${text(errors)}`);
  }
  console.log(report.join("\n"));
});
