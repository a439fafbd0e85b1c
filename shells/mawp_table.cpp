#include "shells/mawp_table.hpp"

#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "shells/shell_support.hpp"

namespace durno {

Real MawpTable::get(I64 column, I64 component) const {
  if (column < 1 || column > kColumns || component < 1 || component > kComponents) return 0.0f;
  return columns[static_cast<std::size_t>(column - 1)](static_cast<std::size_t>(component));
}

namespace {
MawpTable& table() { return engine().kept<MawpTable>(); }
}  // namespace

const MawpTable& MAWPTB() { return table(); }

void MAWP(Real component, Real designTemperature, Real designStress, Real hotRating, Real ambientTemperature,
          Real ambientStress, Real coldRating) {
  const I64 n = shells::wholePart(component);
  if (n < 1 || n > MawpTable::kComponents) return;
  MawpTable& tab = table();
  const std::array<Real, 6> values{designTemperature, designStress, hotRating,
                                   ambientTemperature, ambientStress, coldRating};
  for (std::size_t col = 0; col < values.size(); ++col) {
    if (values[col] != 0.0f) tab.columns[col](static_cast<std::size_t>(n)) = values[col];
  }

  if (shells::traceTagHits("MAWP", 21, 40) > 0) {
    traceLine("     EXIT  MAWP - COMPONENT " + shells::fixedField(engine().jobctl(Jobctl::kComponentNumber), 4, 0));
    std::string line = " MAWP " + shells::intField(n, 4) + "  ";
    for (I64 col = 1; col <= MawpTable::kColumns; ++col) line += shells::fixedField(tab.get(col, n), 10, 2);
    traceLine(line);
  }
}

}  // namespace durno
