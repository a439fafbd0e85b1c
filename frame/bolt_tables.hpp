// The bolt table of the job's bolt series.
//
// BOLTTAB lists, for each bolt size of one series, the nominal diameter, the root area and the
// three layout distances the flange and bolting routines need (minimum bolt spacing, radial
// distance from the bolt circle to the hub, edge distance from the bolt circle to the rim).
// Whatever the job's unit system, the table is in inches and square inches: the metric series
// are converted as they are filled (lengths / 25.4, areas / 645.16).
//
// Series: 1 inch (UNC to 1 in, 8 threads per inch above); 2 and 3 metric to M150 with the
// same sizes and layout, 2 with minor-diameter (root) areas and 3 with tensile-stress areas up
// to M80; 4 metric, 16 sizes; 5 metric, 26 sizes; 6 metric, 23 sizes. The wrench clearance rule 2
// takes minimum spacing and radial distance from the alternative columns (in inches) and
// fills at most 21 sizes.
#pragma once

#include <span>

#include "frame/records.hpp"

namespace durno {

// Fills the five columns and the count from the bolt series code (standard label 67, the
// default series, when the code is not positive; series 1 when neither is). A code that is no
// known series (7 and above) falls back to series 1 with a trace line. Columns shorter than
// the series are filled as far as they reach, with a trace line, and the count says how far.
// The design code is accepted and not used. Entries beyond the count are left as they were.
void BOLTSER(std::span<Real> nominal, std::span<Real> rootArea, std::span<Real> spacing, std::span<Real> radial,
             std::span<Real> edge, I64& count, std::span<const Real> standardLabels, Real seriesCode,
             Real designCode);

}  // namespace durno
