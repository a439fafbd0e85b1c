// The material values of the UHX-13 analysis that the set-up and the entries of a pass share
// with the input side and the tests.
#pragma once

#include <array>
#include <cstddef>

#include "frame/records.hpp"

namespace durno {

// The entered tubesheet yield Sy,e of each side (element s - 1), which limits the tubesheet
// shear allowable to 0.533 Sy,e (0: none entered). It lives in the run's state.
struct UhxSideInput {
  std::array<Real, 2> enteredTubesheetYield{};
};
UhxSideInput& uhxSideInput();

}  // namespace durno
