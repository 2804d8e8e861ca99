#pragma once

#include "expr/Evaluate.h"
#include "lab/Function.h"
#include "lab/Interpolant.h"
#include "lab/Nodes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The samples on which errors are measured: 2001 equally spaced points of
// the domain, both ends included.
constexpr int kErrorSamples = 2001;

// count equally spaced points from a to b, both ends exact.
std::vector<double> SampleGrid(TDomain domain, int count = kErrorSamples);

// f on the sample grid, computed once per formula and domain.
struct TSampledFunction {
    TDomain Domain;
    std::vector<double> T;
    std::vector<double> F;                // 0 where f has no value
    std::vector<TSampleStatus> Status;    // why it has none
    int Undefined = 0;                    // samples without a value

    bool Defined(std::size_t k) const { return Status[k] == TSampleStatus::Value; }
};

TSampledFunction SampleFunction(const TLabFunction& f, TDomain domain, int count = kErrorSamples);

// The samples with the abscissae of the nodes inside the domain put in, in
// order, f computed at those: an error at a node between two samples counts.
TSampledFunction WithNodeSamples(const TSampledFunction& sampled, const TLabFunction& f, const TNodeSet& nodes);

// What a shown error says, the one reading every view gives it.
enum class TErrorReading {
    Measured, // the interpolation's error
    Noise,    // within kNoiseFloors of its rounding floor: rounding alone could show it
    Overflow, // beyond the double range (the interpolant's values or their floor are not finite)
    None,     // no error: f has no value at any sample (NaN)
};

// Within 10 floors the floor's estimate may hide a rounding error of more
// than 1 %; beyond that, against 50-digit arithmetic on n = 2..100 nodes of
// three families for four functions (tests/lab_noise.py), none does.
constexpr double kNoiseFloors = 10;

TErrorReading ReadError(double error, double floor);
// "measured", "noise", "overflow" or "" for None, as the CSV files write it.
std::string_view ErrorReadingName(TErrorReading reading);

// f' at the outer nodes, for the clamped spline; a message where f has none.
TLabResult<TEndSlopes> EndSlopes(const TLabFunction& f, const TNodeSet& nodes);

// An end slope of the clamped spline typed by hand, with the text it was
// typed as: the worked solution reads it as an exact rational.
struct TTypedSlope {
    double Value = 0;
    std::string Text;

    bool operator==(const TTypedSlope&) const = default;
};

// The clamped spline's end slopes as given: an end without one takes f'
// there, which data without f do not have.
struct TSlopeChoice {
    std::optional<TTypedSlope> First, Last;

    bool Any() const { return First || Last; }
    bool operator==(const TSlopeChoice&) const = default;
};

// The slopes typed, and f' for an end without one; a message where f has
// none there, or where there is no f (f null) and an end has none typed.
TLabResult<TEndSlopes> EndSlopes(const TLabFunction* f, const TNodeSet& nodes, const TSlopeChoice& typed);

// The interpolant of a method through the nodes; the clamped spline takes f'
// at the outer nodes, and is a message where f has none.
TLabResult<TInterpolant> MakeInterpolant(const TLabFunction& f, const TNodeSet& nodes, TMethod method);
// The same where f may be missing (null: data alone), the clamped spline
// taking the slopes typed before f'.
TLabResult<TInterpolant> MakeInterpolant(const TLabFunction* f, const TNodeSet& nodes, TMethod method,
                                         const TSlopeChoice& typed);

// One interpolant measured against f on the samples.
struct TErrorCurve {
    TMethod Method = TMethod::Lagrange;
    std::vector<double> T;     // the samples
    std::vector<double> F;     // f there; NaN where it has no value
    std::vector<double> S;     // the interpolant there
    std::vector<double> Error; // |f - s|; NaN where f has no value, +inf where s has none
    double MaxError = 0;       // the largest error over the samples where f has a value; NaN if there are none
    double MaxAt = 0;          // where it is reached
    int Undefined = 0;         // samples left out because f has no value there
    // How far rounding alone may move each error (the interpolant's floor
    // and f's own), and the largest of them where f has a value: no error
    // within kNoiseFloors times it says anything about the interpolation.
    std::vector<double> Floor;
    double RoundingFloor = 0;
    // The polynomial's Lebesgue function and node polynomial at T, where
    // asked for (empty otherwise): the pass that gives its values and floors
    // gives them too, and the theory views take them from here.
    std::vector<double> Lebesgue;
    std::vector<double> Omega;
};

TErrorCurve MeasureError(const TSampledFunction& f, const TInterpolant& s, bool withNodeCurves = false);

// The curve of an interpolant with nothing to measure it against (data
// without f): no samples, and a maximum error and floor that are NaN, so
// that no reading takes it for a number.
TErrorCurve UnmeasuredError(TMethod method);

// One row of a convergence table.
struct TConvergenceRow {
    int Count = 0;
    TFamily Family = TFamily::Equidistant;
    TMethod Method = TMethod::Lagrange;
    double MaxError = 0;     // NaN when the nodes could not be made
    std::string Problem;     // why not, for such a row
    double RoundingFloor = 0; // of MaxError, as in TErrorCurve; NaN with it
};

// max_error for n = firstCount .. maxCount, measured at the samples and the
// nodes, every family and every method, in that order of nesting (n
// outermost). A family whose nodes fail at some n (f undefined at a node)
// gives rows with the reason instead of a number.
std::vector<TConvergenceRow> ConvergenceTable(const TLabFunction& f, const TSampledFunction& sampled,
                                              std::span<const TFamily> families, std::span<const TMethod> methods,
                                              int maxCount, std::uint64_t seed, int firstCount = kLabMinNodes);
