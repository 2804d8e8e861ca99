#include "expr/CorrectRounding.h"

#include <cfloat>
#include <cmath>
#include <cstdint> // before mpfr.h, which then declares its intmax_t functions
#include <limits>
#include <mpfr.h>
#include <optional>

namespace {

// The double nearest the exact result, where y, the result in long double
// (64 bits, glibc's functions good to a few units of its last place) decides
// it: y lies well inside the reals that round to one
// double. Nearly always it does, at a hundredth of MPFR's cost; where it
// does not (within 2^-60 of a halfway point, or near the ends of the double
// range), the caller asks MPFR.
std::optional<double> Decided(long double y)
{
#if !(defined(__GLIBC__) && LDBL_MANT_DIG == 64)
    // Elsewhere (the browser's 113-bit long double) the C library's long
    // double functions are not known to be that good: MPFR decides.
    (void)y;
    return std::nullopt;
#endif
    if (y == 0) return 0.0;
    const long double size = std::fabs(y);
    if (!(size < 0x1p1000L && size > 0x1p-1000L)) return std::nullopt;
    const double d = static_cast<double>(y);
    const long double above = static_cast<long double>(std::nextafter(d, std::numeric_limits<double>::infinity())) - d;
    const long double below = d - static_cast<long double>(std::nextafter(d, -std::numeric_limits<double>::infinity()));
    const long double margin = size * 0x1p-60L;
    if (y - (d - below / 2) > margin && (d + above / 2) - y > margin) return d;
    return std::nullopt;
}

// The precision of the power's first try.
constexpr mpfr_prec_t kWide = 80;

// Working numbers of 53 bits and one of kWide, made once: an operation then allocates nothing.
class TWorkspace {
public:
    TWorkspace()
    {
        mpfr_inits2(53, argument_, exponent_, result_, static_cast<mpfr_ptr>(nullptr));
        mpfr_init2(wide_, kWide);
    }
    ~TWorkspace()
    {
        mpfr_clears(argument_, exponent_, result_, wide_, static_cast<mpfr_ptr>(nullptr));
    }
    TWorkspace(const TWorkspace&) = delete;
    TWorkspace& operator=(const TWorkspace&) = delete;

    mpfr_ptr Argument() { return argument_; }
    mpfr_ptr Exponent() { return exponent_; }
    mpfr_ptr Result() { return result_; }
    mpfr_ptr Wide() { return wide_; }

private:
    mpfr_t argument_;
    mpfr_t exponent_;
    mpfr_t result_;
    mpfr_t wide_;
};

TWorkspace& Workspace()
{
    thread_local TWorkspace workspace;
    return workspace;
}

// Runs one MPFR operation within the double's exponent range, so that a
// result in the subnormal range is rounded once, to its own precision, and
// one beyond the range overflows to infinity. The process's range is restored.
template <class Operation>
double InDoubleRange(Operation operation)
{
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(-1073); // the least subnormal, 2^-1074, is 0.5 * 2^-1073
    mpfr_set_emax(1024);
    TWorkspace& w = Workspace();
    const int inexact = operation(w);
    mpfr_subnormalize(w.Result(), inexact, MPFR_RNDN);
    const double value = mpfr_get_d(w.Result(), MPFR_RNDN); // exact: already a double
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return value;
}

} // namespace

double CorrectlyRoundedPower(double a, double b)
{
    if (const auto quick = Decided(std::pow(static_cast<long double>(a), static_cast<long double>(b)))) return *quick;
    return InDoubleRange([a, b](TWorkspace& w) {
        // First exp(b ln a) at kWide bits, a few times faster than MPFR's
        // general power (which first tries whether the result is exact): t =
        // b ln a carries a relative error of 2^-79 at most, so the result one
        // of (|t| + 1) 2^-79. Where that decides the rounding to 53 bits, it
        // is the rounding; otherwise, and for an exact power, which never
        // decides, MPFR's power settles it.
        mpfr_set_d(w.Wide(), a, MPFR_RNDN);
        mpfr_log(w.Wide(), w.Wide(), MPFR_RNDN);
        mpfr_mul_d(w.Wide(), w.Wide(), b, MPFR_RNDN);
        const double t = mpfr_get_d(w.Wide(), MPFR_RNDN);
        if (std::fabs(t) < 700) { // the result is far inside the normal range
            mpfr_exp(w.Wide(), w.Wide(), MPFR_RNDN);
            int bits = 0; // |t| + 1 < 2^bits
            std::frexp(std::fabs(t) + 1, &bits);
            if (mpfr_can_round(w.Wide(), kWide - 2 - bits, MPFR_RNDN, MPFR_RNDZ, 54))
                return mpfr_set(w.Result(), w.Wide(), MPFR_RNDN);
        }
        mpfr_set_d(w.Argument(), a, MPFR_RNDN);
        mpfr_set_d(w.Exponent(), b, MPFR_RNDN);
        return mpfr_pow(w.Result(), w.Argument(), w.Exponent(), MPFR_RNDN);
    });
}

double CorrectlyRoundedPower(double a, std::uint64_t n)
{
    if (const auto quick = Decided(std::pow(static_cast<long double>(a), static_cast<long double>(n)))) return *quick;
    return InDoubleRange([a, n](TWorkspace& w) {
        mpfr_set_d(w.Argument(), a, MPFR_RNDN);
        return mpfr_pow_uj(w.Result(), w.Argument(), n, MPFR_RNDN);
    });
}

double CorrectlyRoundedArcsin(double v)
{
    if (const auto quick = Decided(std::asin(static_cast<long double>(v)))) return *quick;
    return InDoubleRange([v](TWorkspace& w) {
        mpfr_set_d(w.Argument(), v, MPFR_RNDN);
        return mpfr_asin(w.Result(), w.Argument(), MPFR_RNDN);
    });
}

double CorrectlyRoundedArccos(double v)
{
    if (const auto quick = Decided(std::acos(static_cast<long double>(v)))) return *quick;
    return InDoubleRange([v](TWorkspace& w) {
        mpfr_set_d(w.Argument(), v, MPFR_RNDN);
        return mpfr_acos(w.Result(), w.Argument(), MPFR_RNDN);
    });
}
