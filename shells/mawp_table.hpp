// MAWPTB, the pressure-rating table of the run's components, and MAWP, its only writer.
#pragma once

#include <array>

#include "frame/records.hpp"

namespace durno {

// Six columns of 200 reals by component number (1-200), in the job's units.
struct MawpTable {
  enum Column : I64 {
    kDesignTemperature = 1,
    kDesignStress = 2,     // allowable stress at the design temperature
    kHotRating = 3,        // MAWP at the design temperature
    kAmbientTemperature = 4,
    kAmbientStress = 5,    // allowable stress at the ambient temperature
    kColdRating = 6,       // maximum allowable pressure at the ambient temperature
  };
  static constexpr I64 kComponents = 200;
  static constexpr I64 kColumns = 6;

  // The entry of a column for a component; 0 outside the table.
  Real get(I64 column, I64 component) const;

  std::array<Words<200>, 6> columns{};
};

// The run's table: empty at the start of every run and filled only by MAWP.
const MawpTable& MAWPTB();

// Stores the ratings of component whole part(component) (1-200): each of the six values that
// is not exactly 0 goes into its column; a 0 leaves the entry as it was.
void MAWP(Real component, Real designTemperature, Real designStress, Real hotRating, Real ambientTemperature,
          Real ambientStress, Real coldRating);

}  // namespace durno
