#!/usr/bin/env python3
"""The engine's real power, its whole powers beyond the repeated product, and
its arcsin and arccos against 300-bit arithmetic rounded once to the nearest
double: each must be exactly that double, or the Overflow fault beyond the double
range (what any amount of intermediate
precision converges to, and what the desktop and the browser both give).
Usage: correct_rounding.py PROBE"""
import random
import struct
import subprocess
import sys

from mpmath import mp, mpf, power, asin, acos, nint

random.seed(29)


def nearest_double(value):
    """The double nearest an mpmath value, ties to even, subnormals rounded once."""
    if value == 0:
        return 0.0
    with mp.workprec(53):
        rounded = +value  # 53 bits, nearest
    if abs(rounded) < mpf(2) ** -1022:  # subnormal: the grid is 2^-1074
        with mp.workprec(400):
            rounded = nint(value * mpf(2) ** 1074) / mpf(2) ** 1074
    return float(rounded)


def bits(x):
    return "%016x" % struct.unpack("<Q", struct.pack("<d", x))[0]


def cases():
    """(formula, x, exact value) rows; x is a double, written so that it reads back."""
    rows = []
    exponents = ["0.5", "0.37", "1.5", "(1/3)", "(-0.25)", "2.75", "40.5", "(-40.5)"]
    for _ in range(150):
        x = random.choice([random.uniform(0, 4), random.uniform(0, 1e-10), random.uniform(1, 1e6)])
        for b in exponents:
            bvalue = {"(1/3)": 1 / 3, "(-0.25)": -0.25, "(-40.5)": -40.5}.get(b, None)
            bvalue = float(b) if bvalue is None else bvalue
            if x > 1e-15:
                rows.append(("x^" + b, x, lambda x=x, b=bvalue: power(mpf(x), mpf(b))))
        y = random.uniform(-60, 60)
        rows.append(("2^x", y, lambda y=y: power(2, mpf(y))))
        z = random.uniform(0.2, 3)
        rows.append(("x^x", z, lambda z=z: power(mpf(z), mpf(z))))
        # Beyond 65536 steps the whole power is taken at once.
        w = 1 + random.uniform(-1e-5, 1e-5)
        rows.append(("x^70001", w, lambda w=w: power(mpf(w), 70001)))
        # A negative one is 1 / r of the rounded positive power r, as the product's is.
        rows.append(("x^(-123457)", w, lambda w=w: 1 / mpf(nearest_double(power(mpf(w), 123457)))))
        for v in (random.uniform(-1, 1), 1 - random.uniform(0, 1e-9), -1 + random.uniform(0, 1e-12),
                  random.uniform(-1e-9, 1e-9)):
            rows.append(("arcsin(x)", v, lambda v=v: asin(mpf(v))))
            rows.append(("arccos(x)", v, lambda v=v: acos(mpf(v))))
    # Subnormal and huge results, the ends of arcsin and arccos.
    rows += [("x^400.5", 10.0, lambda: power(10, mpf(400.5))),
             ("x^1074.5", 0.5, lambda: power(mpf(0.5), mpf(1074.5))),
             ("x^21.3", 1.1e-15, lambda: power(mpf(1.1e-15), mpf(21.3))),
             ("x^(-0.5)", 1e300, lambda: power(mpf(1e300), mpf(-0.5))),
             ("arcsin(x)", 1.0, lambda: asin(mpf(1))), ("arcsin(x)", -1.0, lambda: asin(mpf(-1))),
             ("arccos(x)", 1.0, lambda: acos(mpf(1))), ("arccos(x)", -1.0, lambda: acos(mpf(-1))),
             ("arccos(x)", 1 - 2 ** -53, lambda: acos(mpf(1 - 2 ** -53))),
             ("arcsin(x)", 2 ** -1074, lambda: asin(mpf(2) ** -1074))]
    return rows


def main(probe):
    mp.prec = 300
    rows = cases()
    text = "".join("%s %r\n" % (formula, x) for formula, x, _ in rows)
    out = subprocess.run([probe], input=text, capture_output=True, text=True, check=True).stdout.splitlines()
    failures = []
    for (formula, x, exact), got in zip(rows, out):
        nearest = nearest_double(exact())
        want = "fault" if nearest in (float("inf"), float("-inf")) else bits(nearest)
        if not got.startswith(want):
            failures.append("%s at x = %r: %s, the nearest double is %s" % (formula, x, got, want))
    print("%d cases, %d not the nearest double" % (len(rows), len(failures)))
    for failure in failures[:20]:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
