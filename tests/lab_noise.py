#!/usr/bin/env python3
"""Which maximum errors of the polynomial the lab may show as measured and
which it must mark as rounding noise, against 50-digit arithmetic: Runge,
sin, exp and ln(2+x), n = 2 .. 100 nodes of three families.

A row is correct where its shown maximum error lies within 1 % of the true
one, the maximum over the same samples of |f - p| with f and the
interpolant p of f at the same double nodes exact. The lab marks an error
within so many times its rounding floor as the probe says (or NOISE_FLOORS,
to try another rule): every row it leaves unmarked must be correct, and it
must mark fewer correct rows than the old rule of 100 floors did, none of
those the old rule marked wrongly among them. Usage: lab_noise.py PROBE
[NOISE_FLOORS]"""
import decimal
import math
import subprocess
import sys
from decimal import Decimal

from mpmath import mp, mpf, sin, exp, log, e as euler

mp.dps = 60
decimal.getcontext().prec = 60

FUNCTIONS = {
    "runge": (lambda t: 1 / (1 + 25 * t * t), (-1.0, 1.0)),
    "sin": (sin, (-1.0, 1.0)),
    "exp": (exp, (-2.0, 1.0)),
    "ln": (lambda t: log(2 + t), (-1.0, 1.0)),
}


def derivative_bound(name, n):
    """max |f^(n)| / n! on the domain, where a closed form gives it."""
    if name == "sin":
        return mpf(1) / math.factorial(n)
    if name == "exp":
        return +euler / math.factorial(n)
    if name == "ln":
        return mpf(1) / n  # |f^(n)(t)| / n! = 1 / (n (2 + t)^n), largest at t = -1
    return None


def exact(value):
    return Decimal(mp.nstr(value, 60, strip_zeros=False, min_fixed=-mp.inf, max_fixed=mp.inf))


def samples(domain, x):
    a, b = domain
    step = (b - a) / 2000
    grid = [a + k * step for k in range(2000)] + [b]
    inside = sorted(set(v for v in x if a <= v <= b) - set(grid))
    return sorted(grid + inside)


def true_max_error(name, x, ts):
    f = FUNCTIONS[name][0]
    xd = [Decimal(v) for v in x]  # doubles convert exactly
    y = [exact(f(mpf(v))) for v in x]
    w = []
    for i, xi in enumerate(xd):
        product = Decimal(1)
        for j, xj in enumerate(xd):
            if j != i:
                product *= xi - xj
        w.append(1 / product)
    wy = [a * b for a, b in zip(w, y)]
    largest = Decimal(0)
    for t in ts:
        td = Decimal(t)
        if td in xd:
            continue  # the error is 0 at a node
        num = den = Decimal(0)
        for xi, wi, wyi in zip(xd, w, wy):
            d = td - xi
            num += wyi / d
            den += wi / d
        largest = max(largest, abs(exact(f(mpf(t))) - num / den))
    return mpf(str(largest))


# Correct errors the old rule marked as noise.
WRONGLY_MARKED = [("sin", "equidistant", 12), ("sin", "chebyshev", 12), ("sin", "chebyshev", 13),
                  ("exp", "equidistant", 14), ("exp", "chebyshev", 14), ("ln", "equidistant", 20),
                  ("ln", "lobatto", 22)]


def rows(lines):
    for header in lines:
        _, name, family, n, shown, floor, omega, count = header.split()
        n, count = int(n), int(count)
        x = [float(next(lines)) for _ in range(n)]
        candidates = [float(next(lines)) for _ in range(count)]
        yield name, family, n, mpf(float(shown)), mpf(float(floor)), mpf(float(omega)), x, candidates


def main():
    output = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    lines = iter(output.splitlines())
    noise_floors = float(next(lines).split()[1])
    if len(sys.argv) > 2:
        noise_floors = float(sys.argv[2])
    table = []
    for name, family, n, shown, floor, omega, x, candidates in rows(lines):
        bound = derivative_bound(name, n)
        if bound is not None and bound * omega * (1 + mpf(10) ** -9) < mpf("0.99") * shown:
            truth = None  # far below what is shown: not correct, whatever it is
        else:
            truth = true_max_error(name, x, candidates)
        correct = truth is not None and abs(shown - truth) <= mpf("0.01") * truth
        table.append((name, family, n, shown, floor, truth, correct))

    failures = []
    marked_correct = {}
    for limit in (100, noise_floors):
        marked_correct[limit] = [row for row in table if row[6] and row[3] <= limit * row[4]]
        wrong = [row for row in table if not row[6] and row[3] > limit * row[4]]
        print(f"mark within {limit:g} floors: {len(marked_correct[limit])} correct rows marked, "
              f"{len(wrong)} unmarked rows off the truth by more than 1 %")
        if limit == noise_floors:
            for name, family, n, shown, floor, truth, _ in wrong:
                failures.append(f"{name} {family} n = {n}: shown {mp.nstr(shown, 5)} ({mp.nstr(shown / floor, 3)} "
                                f"floors), true {mp.nstr(truth, 5) if truth is not None else 'far below'}")
    for name, family, n, shown, floor, truth, _ in marked_correct[100]:
        freed = shown > noise_floors * floor
        print(f"  {name} {family} n = {n}: shown {mp.nstr(shown, 5)}, true {mp.nstr(truth, 5)}, "
              f"{mp.nstr(shown / floor, 3)} floors{', no longer marked' if freed else ''}")
    if len(marked_correct[noise_floors]) >= len(marked_correct[100]) and marked_correct[100]:
        failures.append("the rule marks no fewer correct rows than 100 floors did")
    for name, family, n, shown, floor, truth, correct in table:
        if (name, family, n) in WRONGLY_MARKED and (not correct or shown <= noise_floors * floor):
            failures.append(f"{name} {family} n = {n}: shown {mp.nstr(shown, 5)}, true "
                            f"{mp.nstr(truth, 5) if truth is not None else 'far below'}, "
                            f"{mp.nstr(shown / floor, 3)} floors: correct and still marked")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
