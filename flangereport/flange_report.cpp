#include "flangereport/flange_report.hpp"

#include "frame/call_log.hpp"

namespace durno {

namespace {
Real firstWord(std::span<const Real> piece) { return piece.empty() ? 0.0f : piece.front(); }
}  // namespace

// The flange report is not built yet: records the call, with the first word of each piece
// in the order given, and prints nothing.
void K_FLOUT(I64 flangeNumber, Real side, std::span<const Real> piece1, std::span<const Real> piece3,
             std::span<const Real> piece2, std::span<const Real> piece4, std::string_view title,
             std::string_view mode) {
  logStubCall("K_FLOUT", flangeNumber, side, firstWord(piece1), firstWord(piece3), firstWord(piece2),
              firstWord(piece4), title, mode);
}

}  // namespace durno
