#include "expr/CorrectRounding.h"

#include <cstdint> // before mpfr.h, which then declares its intmax_t functions
#include <mpfr.h>

namespace {

// Working numbers of 53 bits, made once: an operation then allocates nothing.
class TWorkspace {
public:
    TWorkspace() { mpfr_inits2(53, argument_, exponent_, result_, static_cast<mpfr_ptr>(nullptr)); }
    ~TWorkspace() { mpfr_clears(argument_, exponent_, result_, static_cast<mpfr_ptr>(nullptr)); }
    TWorkspace(const TWorkspace&) = delete;
    TWorkspace& operator=(const TWorkspace&) = delete;

    mpfr_ptr Argument() { return argument_; }
    mpfr_ptr Exponent() { return exponent_; }
    mpfr_ptr Result() { return result_; }

private:
    mpfr_t argument_;
    mpfr_t exponent_;
    mpfr_t result_;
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
    return InDoubleRange([a, b](TWorkspace& w) {
        mpfr_set_d(w.Argument(), a, MPFR_RNDN);
        mpfr_set_d(w.Exponent(), b, MPFR_RNDN);
        return mpfr_pow(w.Result(), w.Argument(), w.Exponent(), MPFR_RNDN);
    });
}

double CorrectlyRoundedPower(double a, std::uint64_t n)
{
    return InDoubleRange([a, n](TWorkspace& w) {
        mpfr_set_d(w.Argument(), a, MPFR_RNDN);
        return mpfr_pow_uj(w.Result(), w.Argument(), n, MPFR_RNDN);
    });
}

double CorrectlyRoundedArcsin(double v)
{
    return InDoubleRange([v](TWorkspace& w) {
        mpfr_set_d(w.Argument(), v, MPFR_RNDN);
        return mpfr_asin(w.Result(), w.Argument(), MPFR_RNDN);
    });
}

double CorrectlyRoundedArccos(double v)
{
    return InDoubleRange([v](TWorkspace& w) {
        mpfr_set_d(w.Argument(), v, MPFR_RNDN);
        return mpfr_acos(w.Result(), w.Argument(), MPFR_RNDN);
    });
}
