#include "frame/bolt_tables.hpp"

#include "frame/call_log.hpp"

namespace durno {

void BOLTSER(std::span<Real> nominal, std::span<Real> rootArea, std::span<Real> spacing, std::span<Real> radial,
             std::span<Real> edge, I64& count, std::span<const Real> standardLabels, Real seriesCode,
             Real designCode) {
  logStubCall("BOLTSER", seriesCode, designCode);
  (void)nominal;
  (void)rootArea;
  (void)spacing;
  (void)radial;
  (void)edge;
  (void)count;
  (void)standardLabels;
}

}  // namespace durno
