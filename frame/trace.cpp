#include "frame/trace.hpp"

#include <string>

#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"

namespace durno {

void traceLine(std::string_view line) {
  engine().traceLog.emplace_back(line);
  writeTraceUnit(line);
}

}  // namespace durno
