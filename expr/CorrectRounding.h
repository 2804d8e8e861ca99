#pragma once

#include <cstdint>

// The engine's operations that need more than double precision in between:
// a real power and the inverse sine and cosine. Each returns the double
// nearest the exact result (ties to even, subnormals rounded once), which is
// what any amount of intermediate precision converges to, and is the same on
// every platform: the program gives the same bits on the desktop and in the
// browser, whatever its long double is. A result beyond the double range is
// infinite; the caller decides what that means. Computed with MPFR, which
// rounds correctly by construction.

// a^b for a > 0 and any finite b.
double CorrectlyRoundedPower(double a, double b);
// a^n for a whole n >= 0 of any size.
double CorrectlyRoundedPower(double a, std::uint64_t n);
// arcsin v and arccos v for |v| <= 1.
double CorrectlyRoundedArcsin(double v);
double CorrectlyRoundedArccos(double v);
