/*
 * Writes the lab's four tables as CSV text. Each function builds one string: a fixed header line,
 * then one row per entry or sample, with fields joined by commas and nothing quoted. Every double
 * goes through Number, counts through std::to_string, and names through FamilyName, MethodName and
 * ErrorReadingName. The reading column is not stored anywhere; ReadError derives it for each row
 * from the error and its rounding floor.
 */
#include "lab/Tables.h"

#include "lab/Text.h"

namespace {

// A number as it reads back, without the sign of a zero, which only says
// from which side rounding reached it.
std::string Number(double value) { return RoundTripText(value == 0 ? 0.0 : value); }

} // namespace

std::string ConvergenceCsv(const std::vector<TConvergenceRow>& rows)
{
    std::string csv = "n,family,method,max_error,rounding_floor,reading\n";
    for (const TConvergenceRow& row : rows) {
        csv += std::to_string(row.Count);
        csv += ',';
        csv += FamilyName(row.Family);
        csv += ',';
        csv += MethodName(row.Method);
        csv += ',';
        csv += Number(row.MaxError);
        csv += ',';
        csv += Number(row.RoundingFloor);
        csv += ',';
        csv += ErrorReadingName(ReadError(row.MaxError, row.RoundingFloor));
        csv += '\n';
    }
    return csv;
}

std::string ErrorSamplesCsv(const std::vector<TMethodCurve>& curves)
{
    std::string csv = "t,f,method,value,error,rounding_floor,reading\n";
    for (const TMethodCurve& curve : curves) {
        const std::string_view method = MethodName(curve.Interpolant.Method());
        // The loop runs over the curve's T, and F, S, Error and Floor are read with the same k, so
        // each of them must be at least as long as T.
        for (std::size_t k = 0; k < curve.Error.T.size(); ++k) {
            csv += Number(curve.Error.T[k]);
            csv += ',';
            csv += Number(curve.Error.F[k]);
            csv += ',';
            csv += method;
            csv += ',';
            csv += Number(curve.Error.S[k]);
            csv += ',';
            csv += Number(curve.Error.Error[k]);
            csv += ',';
            csv += Number(curve.Error.Floor[k]);
            csv += ',';
            csv += ErrorReadingName(ReadError(curve.Error.Error[k], curve.Error.Floor[k]));
            csv += '\n';
        }
    }
    return csv;
}

std::string TheoryCsv(const TTheory& theory)
{
    std::string csv = "t,omega,lebesgue,bound,data_part\n";
    for (std::size_t k = 0; k < theory.T.size(); ++k) {
        csv += Number(theory.T[k]);
        csv += ',';
        csv += Number(theory.Omega[k]);
        csv += ',';
        csv += Number(theory.Lebesgue[k]);
        csv += ',';
        // Where Bound is empty, both bound columns stay empty but keep their commas, so every row
        // still has five fields; otherwise Bound must be as long as T.
        if (!theory.Bound.empty()) csv += Number(theory.Bound[k]);
        csv += ',';
        // data_part is not stored; it is recomputed as λ at t times the largest data deviation, so
        // λ = 3 and a deviation of 0.01 give 0.03.
        if (!theory.Bound.empty()) csv += Number(theory.Lebesgue[k] * theory.DataDeviation);
        csv += '\n';
    }
    return csv;
}

std::string LebesgueCsv(const std::vector<TLebesgueRow>& rows)
{
    std::string csv = "n,family,lebesgue\n";
    for (const TLebesgueRow& row : rows) {
        csv += std::to_string(row.Count);
        csv += ',';
        csv += FamilyName(row.Family);
        csv += ',';
        csv += Number(row.Lebesgue);
        csv += '\n';
    }
    return csv;
}
