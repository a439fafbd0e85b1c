// The chart compiler: readable external-pressure chart sources (data/charts/*.chart) into the
// chart file K_EXPCHR.PDA.
//
//   record N  chart C  curve K  "NAME"      starts a record (N must be the chart's record)
//   b0 VALUE                                the factor B (psi) at which the curves begin
//   curve T VALUE  E VALUE [authored]       a curve: selection value and modulus in 10^6 psi;
//                                           "authored" marks a curve authored from a model,
//                                           not read from the published chart
//   A B                                     one point of the curve
//   end                                     ends the record
//
// Text after "#" is a comment. A source that breaks a rule of the chart record is refused and
// nothing is written: a curve count outside 1-10, point counts above 120 in all, selection
// values not positive and ascending, A or B not rising along a curve, B0 above a curve's first
// B, a record number that is not the chart's, a record given twice.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "extpressure/chart_record.hpp"

namespace chartc {

using Records = std::map<std::int64_t, durno::chart::ChartRecord>;

// Compiles one source text (name is for messages) into records; false with the reason.
bool compileSource(const std::string& name, const std::string& text, Records& records, std::string& error);

// The engineering checks of an entered chart, beyond the record rules: along every curve A and
// B rise, the first point lies on the elastic line B = A E / 2 (within 0.5 %), and the last
// point is at A = 0.1. One line per problem; none when the charts pass.
inline constexpr double kElasticTolerance = 0.005;
inline constexpr double kLastFactorA = 0.1;
std::vector<std::string> chartProblems(const Records& records);

// The bytes of the chart file: record n at byte (n - 1) x 1088, records not given without
// curves, up to the highest record given.
std::vector<std::byte> fileBytes(const Records& records);

}  // namespace chartc
