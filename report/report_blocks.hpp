// Report block output: a report block's values filled into the page template of its block
// file and appended to the report file (or handed to the formatted-report library).
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace durno {

// One report block. mode: the zero-terminated 3-character mode ("DO ", "S  ", "PFU"); blockId:
// the zero-terminated 8-character id ("K_MB0027"); valueLine: the block's values, each ended
// by CHAR(3), the whole ended by CHAR(25); textLine: drawing references (empty in a run);
// status: 5 characters and a terminator, set to "S" after a mode-S call and left otherwise.
void WriteReportBlock(const char* mode, const char* blockId, std::span<const char> valueLine,
                      std::span<const char> textLine, std::span<char> status);

// out: 1 when the formatted-report library is on, else 0.
void QueryRTFEnabled(std::int32_t& out);

// Test seam: while set, WriteReportBlock hands its arguments to the fixture instead of
// writing the block. Null removes it.
using BlockWriterFixture = std::function<void(const char* mode, const char* blockId, std::span<const char> valueLine,
                                              std::span<const char> textLine, std::span<char> status)>;
void setBlockWriterFixture(BlockWriterFixture fixture);

}  // namespace durno
