// The words of the head input records (HEADINP) and of the cone-junction block (CONEJN) that
// the head and cover design reads and writes. Word numbers count from 1. The head words of the
// ComponentRecord are named in component_record.hpp (rec::head), the head results in CALCWORK
// in frame/layout/calcwork.hpp (Calcwork::Head).
#pragma once

#include <cstddef>

namespace durno {

// HEADINP words read and written for the head components 5-7.
namespace headinp {
constexpr std::size_t kInsideDiameter = 2;       // written: outside diameter less 2 x thickness
constexpr std::size_t kAllowableStress = 11;
constexpr std::size_t kYieldStrength = 18;
constexpr std::size_t kModulus = 21;
constexpr std::size_t kCrownRadius = 56;         // written: L - c
constexpr std::size_t kKnuckleRadius = 57;       // written: r - c
}  // namespace headinp

// CONEJN words the head design writes.
namespace conejn {
constexpr std::size_t kSmallEndThickness = 9;
constexpr std::size_t kSmallEndInsideDiameter = 81;
// Words 201-205: copies of the head results Calcwork::Head::kCheckThickness, kCheckCrownRadius,
// kThicknessRatio, kNetThickness and kUg16Minimum, in this order.
constexpr std::size_t kHeadCopies = 201;
}  // namespace conejn

}  // namespace durno
