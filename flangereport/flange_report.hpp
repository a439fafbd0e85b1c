// The flange report: prints one flange of a bolted joint from the snapshots of CALCWORK that
// a driver keeps right after the flange design.
#pragma once

#include <span>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// The four pieces of CALCWORK words 1-500 kept after the flange design.
struct FlangeSnapshots {
  Words<100> piece1;  // CALCWORK words 1-100
  Words<160> piece2;  // words 101-260
  Words<100> piece3;  // words 261-360
  Words<140> piece4;  // words 361-500
};

// CALCWORK words of the first word of each piece.
inline constexpr std::size_t kSnapshotPiece1First = 1;
inline constexpr std::size_t kSnapshotPiece2First = 101;
inline constexpr std::size_t kSnapshotPiece3First = 261;
inline constexpr std::size_t kSnapshotPiece4First = 361;

// Prints one flange of the joint: code 1 or 2, side 1.0 or 2.0, the snapshot pieces in the
// order 1, 3, 2, 4, the part's title of 24 characters and the report mode of 3 characters.
// It clears CALCWORK words 1-500, reloads the flange from the pieces and prints it.
void K_FLOUT(I64 code, Real side, std::span<const Real> piece1, std::span<const Real> piece3,
             std::span<const Real> piece2, std::span<const Real> piece4, std::string_view title,
             std::string_view mode);

}  // namespace durno
