// The bolt table of the job's bolt series.
#pragma once

#include <span>

#include "frame/records.hpp"

namespace durno {

// Fills the five columns and the count from the bolt series code (standard label 67 when the
// code is not positive); the design code is accepted and not used.
void BOLTSER(std::span<Real> nominal, std::span<Real> rootArea, std::span<Real> spacing, std::span<Real> radial,
             std::span<Real> edge, I64& count, std::span<const Real> standardLabels, Real seriesCode,
             Real designCode);

}  // namespace durno
