#!/usr/bin/env python3
"""Exercise sheets as a teacher checks them before a seminar.

Every answer of every exercise against sympy's exact arithmetic, computed a
way of its own: the polynomial by sympy's interpolation, the Newton
coefficients as sums over the nodes, the natural spline as 4(n - 1)
unknown cubic coefficients with its conditions, not through moments. The
sheets of a seed are the same on every run and hold the nodes and answers
of the JSON; their LaTeX goes through pdflatex with nothing in the margins,
in Czech and in English, with the solutions after the tasks and apart.

usage: exercise_sheets.py INTERPOLACE
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import sympy
except ImportError:
    print("python3-sympy is missing (bash tools/setup.sh test installs it)")
    sys.exit(1)

BINARY = os.path.abspath(sys.argv[1])
SEEDS = [1, 7, 2024, 31337]
COUNT = 10
failures = []


def fail(where, what):
    failures.append(f"{where}: {what}")


def run(args, folder, lang="cs"):
    done = subprocess.run([BINARY, "--lang", lang] + args, cwd=folder, capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit(f"interpolace {' '.join(args)} exited {done.returncode}: {done.stderr}")


def exact(text):
    return sympy.Rational(text)


def natural_spline(xs, ys):
    """The natural cubic spline's pieces a_k + b_k t + c_k t^2 + d_k t^3, t = x - x_k."""
    m = len(xs) - 1
    unknowns = sympy.symbols(f"a0:{m} b0:{m} c0:{m} d0:{m}")
    a, b, c, d = (unknowns[k * m:(k + 1) * m] for k in range(4))
    equations = []
    for k in range(m):
        h = xs[k + 1] - xs[k]
        equations += [a[k] - ys[k], a[k] + b[k] * h + c[k] * h**2 + d[k] * h**3 - ys[k + 1]]
        if k + 1 < m:
            equations += [b[k] + 2 * c[k] * h + 3 * d[k] * h**2 - b[k + 1], 2 * c[k] + 6 * d[k] * h - 2 * c[k + 1]]
    h = xs[m] - xs[m - 1]
    equations += [2 * c[0], 2 * c[m - 1] + 6 * d[m - 1] * h]
    solution = sympy.solve(equations, unknowns, dict=True)[0]
    return [tuple(solution[v[k]] for v in (a, b, c, d)) for k in range(m)]


def spline_at(xs, pieces, t):
    k = max(i for i in range(len(pieces)) if i == 0 or t >= xs[i])
    a, b, c, d = pieces[k]
    s = t - xs[k]
    return a + b * s + c * s**2 + d * s**3


def check_answers(where, exercise):
    xs = [exact(x) for x, _ in exercise["nodes"]]
    ys = [exact(y) for _, y in exercise["nodes"]]
    at = exact(exercise["at"])
    solution = exercise["solution"]
    n = len(xs)
    if not solution["exact"]:
        fail(where, "the solution is not exact")
    # The nodes as the sheet typed them.
    if [[exact(x), exact(y)] for x, y in solution["nodes"]] != [[x, y] for x, y in zip(xs, ys)]:
        fail(where, f"solution's nodes {solution['nodes']} differ from the sheet's {exercise['nodes']}")
    x = sympy.Symbol("x")
    p = sympy.Poly(sympy.interpolating_poly(n, x, xs, ys), x)
    power = [p.coeff_monomial(x**j) for j in range(n)]
    lagrange = solution["lagrange"]
    if [exact(c) for c in lagrange["power"]] != power:
        fail(where, f"power form {lagrange['power']} != sympy {power}")
    newton = [sum(ys[j] / sympy.prod([xs[j] - xs[i] for i in range(k + 1) if i != j]) for j in range(k + 1)) for k in range(n)]
    if [exact(c) for c in lagrange["newton"]] != newton:
        fail(where, f"Newton coefficients {lagrange['newton']} != {newton}")
    denominators = [sympy.prod([xs[i] - xs[j] for j in range(n) if j != i]) for i in range(n)]
    if [exact(c) for c in lagrange["denominators"]] != denominators:
        fail(where, f"Lagrange denominators {lagrange['denominators']} != {denominators}")
    if newton[-1] == 0:
        fail(where, "the polynomial is not of full degree")

    pieces = natural_spline(xs, ys)
    spline = solution["spline"]
    moments = [2 * c for _, _, c, _ in pieces] + [2 * pieces[-1][2] + 6 * pieces[-1][3] * (xs[-1] - xs[-2])]
    if [exact(m) for m in spline["moments"]] != moments:
        fail(where, f"moments {spline['moments']} != sympy {moments}")
    matrix = sympy.Matrix([[exact(v) for v in row] for row in spline["matrix"]])
    if matrix * sympy.Matrix(moments) != sympy.Matrix([exact(v) for v in spline["rhs"]]):
        fail(where, "the system's matrix and right side do not hold for the moments")
    for k, piece in enumerate(spline["pieces"]):
        if tuple(exact(piece[key]) for key in "abcd") != pieces[k]:
            fail(where, f"piece {k} {piece} != sympy {pieces[k]}")

    values = solution["at"]
    if exact(values["x"]) != at or not xs[0] < at < xs[-1] or at in xs:
        fail(where, f"x* = {values['x']} is not strictly between two nodes")
    if exact(values["lagrange"]["value"]) != p.eval(at):
        fail(where, f"p(x*) = {values['lagrange']['value']} != {p.eval(at)}")
    if exact(values["spline"]["value"]) != spline_at(xs, pieces, at):
        fail(where, f"s(x*) = {values['spline']['value']} != {spline_at(xs, pieces, at)}")
    return p.eval(at), spline_at(xs, pieces, at)


def latex_fraction(value):
    """A value as the sheet's Markdown writes it in a formula."""
    sign = "-" if value < 0 else ""
    value = abs(value)
    return sign + (str(value.p) if value.q == 1 else f"\\frac{{{value.p}}}{{{value.q}}}")


def markdown_nodes(markdown):
    """The nodes of each exercise's table of the sheet: rows | $x_{i}$ | … and | $y_{i}$ | …."""
    xs = re.findall(r"^\| \$x_\{i\}\$ \|(.*)\|$", markdown, re.M)
    ys = re.findall(r"^\| \$y_\{i\}\$ \|(.*)\|$", markdown, re.M)
    cells = lambda row: [cell.strip().strip("$").replace("{,}", ".") for cell in row.split("|")]
    return [list(zip(cells(x), cells(y))) for x, y in zip(xs, ys)]


def check_sheet(seed, folder):
    where = f"seed {seed}"
    run(["--exercises", str(COUNT), "--seed", str(seed), "sheet.json"], folder)
    run(["--exercises", str(COUNT), "--seed", str(seed), "sheet.md"], folder)
    with open(os.path.join(folder, "sheet.json"), encoding="utf-8") as file:
        sheet = json.load(file)
    with open(os.path.join(folder, "sheet.md"), encoding="utf-8") as file:
        markdown = file.read()
    if sheet["seed"] != seed or len(sheet["exercises"]) != COUNT:
        fail(where, f"the JSON has seed {sheet['seed']} and {len(sheet['exercises'])} exercises")
    tables = markdown_nodes(markdown)
    # Each exercise's table in the sheet, and its solution's at the end: the tasks' tables come first.
    if len(tables) < COUNT:
        fail(where, f"the Markdown sheet has {len(tables)} node tables")
    for k, exercise in enumerate(sheet["exercises"]):
        values = check_answers(f"{where}, exercise {k + 1}", exercise)
        shown = [(exact(x), exact(y)) for x, y in tables[k]] if k < len(tables) else []
        if shown != [(exact(x), exact(y)) for x, y in exercise["nodes"]]:
            fail(f"{where}, exercise {k + 1}", f"the sheet shows the nodes {tables[k] if k < len(tables) else None}")
        for value in values:
            if latex_fraction(value) not in markdown:
                fail(f"{where}, exercise {k + 1}", f"the answer {value} is not on the sheet")


def check_same_seed(folder):
    for name in ("a.tex", "b.tex"):
        run(["--exercises", "5", "--seed", "42", name], folder)
    run(["--exercises", "5", "--seed", "43", "c.tex"], folder)
    read = lambda name: open(os.path.join(folder, name), "rb").read()
    if read("a.tex") != read("b.tex"):
        fail("seed 42", "two runs gave different sheets")
    if read("a.tex") == read("c.tex"):
        fail("seeds 42 and 43", "gave the same sheet")


def check_pdflatex(folder):
    pdflatex = shutil.which("pdflatex")
    if not pdflatex:
        print("pdflatex is not installed: the sheets' LaTeX is not compiled (bash tools/setup.sh test installs it)")
        return
    for lang, apart in (("cs", "sheet-cs-reseni.tex"), ("en", "sheet-en-solutions.tex")):
        for seed in (3, 2024):
            name = f"sheet-{lang}.tex"
            run(["--exercises", "12", "--seed", str(seed), name], folder, lang)
            run(["--exercises", "12", "--seed", str(seed), "--separate-solutions", name.replace(".tex", "-apart.tex")], folder, lang)
            solutions = name.replace(".tex", "-apart" + apart[len(f"sheet-{lang}"):])
            for document in (name, name.replace(".tex", "-apart.tex"), solutions):
                if not os.path.exists(os.path.join(folder, document)):
                    fail(f"{lang}, seed {seed}", f"{document} was not written")
                    continue
                done = subprocess.run([pdflatex, "-interaction=nonstopmode", "-halt-on-error", document], cwd=folder,
                                      capture_output=True, text=True)
                if done.returncode != 0:
                    fail(f"{lang}, seed {seed}, {document}", "pdflatex failed: " + done.stdout[-1500:])
                    continue
                with open(os.path.join(folder, document[:-4] + ".log"), encoding="latin-1") as file:
                    log = file.read()
                for fault in ("Overfull \\hbox", "Overfull \\vbox", "Missing character"):
                    if fault in log:
                        at = log.index(fault)
                        fail(f"{lang}, seed {seed}, {document}", log[at:at + 300])


def main():
    folder = tempfile.mkdtemp(prefix="exercise-sheets-")
    try:
        for seed in SEEDS:
            check_sheet(seed, folder)
        check_same_seed(folder)
        check_pdflatex(folder)
    finally:
        if os.environ.get("KEEP_SHEETS"):
            print("kept in", folder)
        else:
            shutil.rmtree(folder)
    for failure in failures:
        print(failure)
    print(f"{len(SEEDS) * COUNT} exercises checked against sympy; {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
