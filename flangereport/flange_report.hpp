// The flange report: prints one flange of a bolted joint from the snapshots of CALCWORK that
// a driver keeps right after the flange design.
#pragma once

#include <span>
#include <string_view>

#include "frame/layout/calcwork.hpp"
#include "frame/records.hpp"

namespace durno {

// The four pieces of CALCWORK words 1-500 kept after the flange design (their first words
// are Calcwork::FlangePair::kPiece1First ... kPiece4First).
struct FlangeSnapshots {
  Words<Calcwork::FlangePair::kPiece1Words> piece1;  // CALCWORK words 1-100
  Words<Calcwork::FlangePair::kPiece2Words> piece2;  // words 101-260
  Words<Calcwork::FlangePair::kPiece3Words> piece3;  // words 261-360
  Words<Calcwork::FlangePair::kPiece4Words> piece4;  // words 361-500
};

// Prints one flange of the joint: it clears CALCWORK words 1-500, reloads the flange from the
// snapshot pieces into CALCWORK and prints it.
//  1 flange number: 1 the first flange of the joint, 2 the second
//  2 side: 1.0 with flange number 1, 2.0 with flange number 2
//  3-6 the snapshot pieces in the order 1, 3, 2, 4
//  7 the part's title of 24 characters
//  8 report mode of 3 characters
void K_FLOUT(I64 flangeNumber, Real side, std::span<const Real> piece1, std::span<const Real> piece3,
             std::span<const Real> piece2, std::span<const Real> piece4, std::string_view title,
             std::string_view mode);

}  // namespace durno
