// Constants of the WRC 107 local-stress calculation: the signs of each stress component at
// the eight points, the factors of the equivalent beta of a rectangular attachment, and the
// layout of the fifteen stress blocks.
#pragma once

#include <array>
#include <cstddef>

#include "frame/records.hpp"

namespace durno {

// Row r multiplies stress component r at the points Au, Al, Bu, Bl, Cu, Cl, Du, Dl:
//  1 membrane and 2 bending of P, 3 membrane and 4 bending of Mc, 5 membrane and 6 bending of
//  ML, 7 shear of Mt, 8 shear of Vc, 9 shear of VL. On a sphere M1, M2, V1, V2 stand in.
inline constexpr std::array<std::array<Real, 8>, 9> WrcPointSigns = {{
    {-1, -1, -1, -1, -1, -1, -1, -1},
    {-1, +1, -1, +1, -1, +1, -1, +1},
    {0, 0, 0, 0, -1, -1, +1, +1},
    {0, 0, 0, 0, -1, +1, +1, -1},
    {-1, -1, +1, +1, 0, 0, 0, 0},
    {-1, +1, +1, -1, 0, 0, 0, 0},
    {+1, +1, +1, +1, +1, +1, +1, +1},
    {+1, +1, -1, -1, 0, 0, 0, 0},
    {0, 0, 0, 0, -1, -1, +1, +1},
}};

// Equivalent-beta factors of a rectangular attachment under the radial load: K1 (side ratio
// beta1/beta2 at least 1) for N-phi, Nx, M-phi, Mx, then K2 (ratio below 1) in the same order.
inline constexpr std::array<Real, 8> WrcRectFactors = {0.91f, 1.68f, 1.76f, 1.2f, 1.48f, 1.2f, 0.88f, 1.25f};
// The beta-table positions of N-phi, Nx, M-phi and Mx of the radial load.
inline constexpr std::array<std::size_t, 4> kRectPosition = {1, 7, 2, 8};

// Stress blocks 1-15: the sign row of each, and whether it has a second base (points C and D
// of a cylinder).
inline constexpr std::array<std::size_t, 15> kBlockSignRow = {1, 2, 1, 2, 3, 4, 3, 4, 5, 6, 5, 6, 7, 8, 9};
inline constexpr std::array<bool, 15> kBlockHasBaseC = {true,  true,  true,  true,  false, false, false, false,
                                                         false, true,  false, true,  false, false, false};

}  // namespace durno
