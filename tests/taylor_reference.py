#!/usr/bin/env python3
"""The derivatives the lab takes from Taylor series (the clamped spline's
end slopes, the error bound's n-th derivative) against one-sided 50-digit
differentiation, on formulas that hide a kink or an edge inside a
composition.

On each side of x the reference takes f's one-sided Taylor coefficients;
the derivative of order k exists where both sides have all coefficients up
to k and they agree. The program must give every coefficient up to the
order asked where that derivative exists, and refuse, with the function to
blame, where it does not. Next to an edge the recurrences may cancel and
lose the coefficients to rounding: there the probe's rounding spread must
say so (the lab then gives no bound), and nowhere else.
Usage: taylor_reference.py PROBE"""
import subprocess
import sys

from mpmath import mp, mpf, mpc, fabs, sqrt, exp, log, sin, cos, asin, acos, taylor

mp.dps = 50

# (formula, the same in Python, x, the orders asked, the reason where some
# asked order has no derivative)
CASES = [
    # sqrt of an argument with a zero of even order: |h|^(v/2)-like
    ("sqrt(x^2)", "sqrt(x**2)", "0", [1, 2, 5], "sqrt"),
    ("sqrt(sqr(x))", "sqrt(x*x)", "0", [1, 3], "sqrt"),
    ("sqrt(sqr(x-0.5))", "sqrt((x-mpf(0.5))**2)", "0.5", [1], "sqrt"),
    ("sqrt(x^4)", "sqrt(x**4)", "0", [1, 2, 5], None),
    ("sqrt(x^6)", "sqrt(x**6)", "0", [1, 2, 3, 5], "sqrt"),
    ("sqrt(x^2+x^4)", "sqrt(x**2+x**4)", "0", [1, 3], "sqrt"),
    ("sqrt(x^4+x^6)", "sqrt(x**4+x**6)", "0", [2, 5], None),
    ("sqrt(sqrt(x^4))", "sqrt(sqrt(x**4))", "0", [1], "sqrt"),
    ("sqrt(1-cos(x))", "sqrt(1-cos(x))", "0", [1, 2], "sqrt"),
    ("sqrt(sqr(sin(x)))", "sqrt(sin(x)**2)", "0", [1], "sqrt"),
    ("exp(sqrt(x^2))", "exp(sqrt(x**2))", "0", [1, 2], "sqrt"),
    ("ln(1+sqrt(x^2))", "log(1+sqrt(x**2))", "0", [1], "sqrt"),
    ("cos(sqrt(x^2))", "cos(sqrt(x**2))", "0", [1, 2, 6], None),
    ("sqrt(x^2)^2", "sqrt(x**2)**2", "0", [1, 2, 4], None),
    ("sqrt(x^2)*sqrt(x^2)", "sqrt(x**2)*sqrt(x**2)", "0", [2, 4], None),
    ("sqrt(x^2)^3", "sqrt(x**2)**3", "0", [2, 3], "sqrt"),
    ("x*sqrt(x^2)", "x*sqrt(x**2)", "0", [1, 2], "sqrt"),
    ("sqrt(x^2)+x", "sqrt(x**2)+x", "0", [1], "sqrt"),
    ("sqrt(x^2)-abs(x)", "sqrt(x**2)-fabs(x)", "0", [1, 4], None),
    # defined on one side only
    ("sqrt(x^3)", "sqrt(x**3)", "0", [1], "sqrt"),
    ("sqrt(abs(x))", "sqrt(fabs(x))", "0", [1], "sqrt"),
    # arcsin and arccos at ±1
    ("arcsin(1-x^2)", "asin(1-x**2)", "0", [1, 2], "arcsin"),
    ("arcsin(x^2-1)", "asin(x**2-1)", "0", [1], "arcsin"),
    ("arccos(1-x^2)", "acos(1-x**2)", "0", [1], "arcsin"),
    ("arccos(x^2-1)", "acos(x**2-1)", "0", [1], "arcsin"),
    ("arcsin(cos(x))", "asin(cos(x))", "0", [1], "arcsin"),
    ("arccos(cos(x))", "acos(cos(x))", "0", [1, 3], "arcsin"),
    ("arcsin(1-x^4)", "asin(1-x**4)", "0", [1, 2, 5], None),
    ("arccos(1-sqr(x^2))", "acos(1-x**4)", "0", [2, 4], None),
    ("arcsin(1-x^3)", "asin(1-x**3)", "0", [1], "arcsin"),
    # abs at a sign change, inside and outside
    ("abs(sin(x))", "fabs(sin(x))", "0", [1], "abs"),
    ("abs(x^3)", "fabs(x**3)", "0", [2, 3], "abs"),
    ("abs(x)^3", "fabs(x)**3", "0", [2, 3], "abs"),
    ("abs(x^2-1)", "fabs(x**2-1)", "1", [1], "abs"),
    ("(x-1)*abs(x-1)^2", "(x-1)*fabs(x-1)**2", "1", [1, 3, 4], None),
    ("exp(abs(x))*abs(x)", "exp(fabs(x))*fabs(x)", "0", [1], "abs"),
    # powers with a base at 0
    ("x^3", "x**3", "0", [1, 3, 5], None),
    ("sqr(x)^3*sin(x)", "x**6*sin(x)", "0", [3, 7, 9], None),
    ("(x^2)^40", "x**80", "0", [5, 12], None),
    # the same formulas away from their edges
    ("sqrt(x^2)", "sqrt(x**2)", "0.3", [1, 5], None),
    ("sqrt(x^2)", "sqrt(x**2)", "-0.7", [3], None),
    ("arcsin(1-x^2)", "asin(1-x**2)", "0.5", [3], None),
    ("abs(sin(x))", "fabs(sin(x))", "2", [4], None),
    ("sqrt(1-cos(x))", "sqrt(1-cos(x))", "1", [3], None),
    ("arccos(cos(x))", "acos(cos(x))", "1.2", [2], None),
    # next to an edge, where the argument of sqrt has a double zero nearby
    ("sqrt(sqr(sin(x)))", "sqrt(sin(x)**2)", "3.141592653589793", [1, 2, 4, 8], None),
    ("sqrt(sqr(sin(x)))", "sqrt(sin(x)**2)", "0.001", [2, 6], None),
    ("sqrt(x^2+x^3)", "sqrt(x**2+x**3)", "0.01", [3, 10], None),
    ("abs(x-0.001)", "fabs(x-mpf(0.001))", "0.0015", [1, 5], None),
    # stable series whose coefficients grow or alternate
    ("1/(1+25*x^2)", "1/(1+25*x**2)", "0.9", [20, 60], None),
    ("sqrt(x)", "sqrt(x)", "0.000001", [5, 20], None),
    ("exp(-20*x)*sin(30*x)", "exp(-20*x)*sin(30*x)", "0.3", [15], None),
]

# How far rounding may carry a coefficient before the lab refuses it, as
# lab/Theory.cpp has it.
TRUSTED_SPREAD = mpf(10) ** -6


def one_side(f, x, order, direction):
    """f's coefficients on one side, or None where f leaves the reals there."""
    try:
        c = taylor(f, x, order, direction=direction)
    except (ValueError, ZeroDivisionError):
        return None
    if any(isinstance(v, mpc) and fabs(v.imag) > mpf(10) ** -30 for v in c):
        return None
    return [v.real if isinstance(v, mpc) else v for v in c]


def existing_orders(f, x, order):
    """The highest order up to `order` whose derivative exists at x."""
    right, left = one_side(f, x, order, 1), one_side(f, x, order, -1)
    if right is None or left is None:
        return 0, right
    for k in range(order + 1):
        if fabs(right[k] - left[k]) > mpf(10) ** -20 * max(1, fabs(right[k])):
            return k - 1, right
    return order, right


def main():
    lines, expected = [], []
    for formula, python, x, orders, reason in CASES:
        f = eval("lambda x: " + python)
        x0 = mpf(float(x))
        for order in orders:
            lines.append(f"{formula} {x} {order}")
            expected.append((formula, x, order, reason) + existing_orders(f, x0, order))
    answer = subprocess.run([sys.argv[1]], input="\n".join(lines) + "\n", check=True, capture_output=True,
                            text=True).stdout.splitlines()
    failures = []
    for (formula, x, order, reason, exists, right), line in zip(expected, answer, strict=True):
        status, *values = line.split()
        where = f"{formula} at {x}, order {order}"
        if exists >= order:
            if status != "value":
                failures.append(f"{where}: refused ({status}), but every derivative up to it exists")
                continue
            spread, values = mpf(float(values[0])), values[1:]
            last = mpf(float(values[-1]))
            lost = fabs(last - right[-1]) > TRUSTED_SPREAD * fabs(right[-1])
            # A coefficient that is 0 moves infinitely far, relatively; the
            # lab never takes the bound from one.
            if fabs(right[-1]) > mpf(10) ** -30 and lost != (spread > TRUSTED_SPREAD):
                failures.append(f"{where}: c_{order} = {values[-1]}, exact {mp.nstr(right[-1], 17)}, but the rounding "
                                f"spread is {mp.nstr(spread, 3)}")
            if spread > TRUSTED_SPREAD and fabs(right[-1]) > mpf(10) ** -30:
                status = "rounding"
            else:
                for k, (shown, true) in enumerate(zip(values, right)):
                    if fabs(mpf(float(shown)) - true) > mpf(10) ** -10 * max(1, fabs(true)):
                        failures.append(f"{where}: c_{k} = {shown}, exact {mp.nstr(true, 17)}")
        elif status != reason:
            failures.append(f"{where}: {status} {' '.join(values[:4])}, but no derivative of order "
                            f"{exists + 1} exists ({reason} expected)")
        print(f"{where}: {status}, {'exists' if exists >= order else f'derivatives only up to order {exists}'}")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
