// What the drivers of configurations 10, 11, 12 and 17 hold beyond their entries (declared in
// frame/drivers.hpp) that others may look at.
#pragma once

#include <array>

#include "frame/records.hpp"

namespace durno {

// The two status words that the configuration-17 driver holds for the saddle calculation:
// the calculation sets word i above 0 when it relocated saddle i, and the driver then raises
// message 335. They live in the run's state; tests use them to stand in for the calculation.
std::array<I64, 2>& saddleStatusWords();

}  // namespace durno
