#include "report/loaded_drawings.hpp"

#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"

namespace durno {

namespace {

// The table holds no pictures yet: only its count.
struct LoadedDrawingTable {
  std::int32_t count = 0;
};

}  // namespace

void FreeLoadedDrawings() { engine().kept<LoadedDrawingTable>().count = 0; }

std::int32_t loadedDrawingCount() { return engine().kept<LoadedDrawingTable>().count; }

void LoadDrawingReferences(std::string_view text) { logStubCall("LoadDrawingReferences", text); }

}  // namespace durno
