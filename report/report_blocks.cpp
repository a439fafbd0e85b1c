#include "report/report_blocks.hpp"

#include <string_view>

#include "frame/call_log.hpp"

namespace durno {

namespace {
BlockWriterFixture& fixture() {
  static BlockWriterFixture f;
  return f;
}

std::string_view terminated(const char* s) { return s ? std::string_view(s) : std::string_view(); }
}  // namespace

void setBlockWriterFixture(BlockWriterFixture f) { fixture() = std::move(f); }

// Not built yet: records the call; a mode-S call sets the status "S".
void WriteReportBlock(const char* mode, const char* blockId, std::span<const char> valueLine,
                      std::span<const char> textLine, std::span<char> status) {
  if (fixture()) {
    fixture()(mode, blockId, valueLine, textLine, status);
    return;
  }
  const std::string_view m = terminated(mode);
  logStubCall("WriteReportBlock", m, terminated(blockId));
  if (!m.empty() && m.front() == 'S' && !status.empty()) status[0] = 'S';
}

// Not built yet: the formatted-report library is off.
void QueryRTFEnabled(std::int32_t& out) {
  logStubCall("QueryRTFEnabled");
  out = 0;
}

}  // namespace durno
