#!/usr/bin/env python3
"""The lab's polynomial and Lebesgue function against 50-digit arithmetic on
the program's own double nodes, data and samples.

Each computed value must lie within the first barycentric form's error bound
(3n+4)·u·Σ|ℓ_i(t) y_i| (Higham, 2004), where λ is small enough for the
second form within that form's bound, and each maximum error must agree
with the exact one to 1 %. Usage: lab_precision.py PROBE"""
import subprocess
import sys

from mpmath import mp, mpf, fabs

mp.dps = 50
U = mpf(2) ** -53


def cases(text):
    lines = iter(text.splitlines())
    for header in lines:
        _, name, n, count, max_error, floor = header.split()
        n, count = int(n), int(count)
        # Through float: the doubles themselves, not the decimals that name them.
        nodes = [tuple(mpf(float(v)) for v in next(lines).split()) for _ in range(n)]
        samples = [tuple(mpf(float(v)) for v in next(lines).split()) for _ in range(count)]
        yield name, nodes, samples, mpf(float(max_error)), mpf(float(floor))


def check(name, nodes, samples, shown_max, shown_floor):
    n = len(nodes)
    x = [p[0] for p in nodes]
    y = [p[1] for p in nodes]
    w = []
    for i in range(n):
        product = mpf(1)
        for j in range(n):
            if j != i:
                product *= x[i] - x[j]
        w.append(1 / product)
    failures = []
    true_max = largest_bound = worst = mpf(0)
    for t, f, p, lam, floor in samples:
        if t in x:
            exact, lebesgue, spread = y[x.index(t)], mpf(1), mpf(0)
        else:
            omega = mpf(1)
            for xj in x:
                omega *= t - xj
            terms = [omega * w[i] / (t - x[i]) for i in range(n)]
            exact = sum(terms[i] * y[i] for i in range(n))
            lebesgue = sum(fabs(c) for c in terms)
            spread = sum(fabs(terms[i] * y[i]) for i in range(n))
        bound = (3 * n + 4) * U * spread
        if lebesgue <= 17:
            bound += (3 * n + 2) * U * lebesgue * fabs(exact)
        if fabs(p - exact) > bound:
            failures.append(f"{name}: p({t}) = {p}, exact {mp.nstr(exact, 17)}, bound {mp.nstr(bound, 3)}")
        if floor > 0:
            worst = max(worst, fabs(p - exact) / floor)
        if fabs(p - exact) > 100 * floor:
            failures.append(f"{name}: p({t}) = {p}, exact {mp.nstr(exact, 17)}, beyond 100 times its floor {floor}")
        if fabs(lam - lebesgue) > 1e-12 * lebesgue:
            failures.append(f"{name}: λ({t}) = {lam}, exact {mp.nstr(lebesgue, 17)}")
        true_max = max(true_max, fabs(f - exact))
        largest_bound = max(largest_bound, bound)
    print(f"{name}: max error shown {mp.nstr(shown_max, 4)}, exact {mp.nstr(true_max, 4)}, "
          f"floor {mp.nstr(shown_floor, 3)}, worst error / floor {mp.nstr(worst, 3)}")
    if fabs(shown_max - true_max) > mpf("0.01") * true_max + largest_bound:
        failures.append(f"{name}: max error {shown_max}, exact {mp.nstr(true_max, 6)}")
    return failures


def main():
    output = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    failures = []
    for case in cases(output):
        failures += check(*case)
    for failure in failures[:40]:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
