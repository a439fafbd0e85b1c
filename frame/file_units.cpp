#include "frame/file_units.hpp"

#include "frame/call_log.hpp"

namespace durno {

// The file layer is not built yet: opens are logged and fail, every unit reads as closed.
void OPENCL(I64 operation, I64 unit, std::string_view name, std::string_view extension, I64 kind,
            I64 recordLength, I64 maxRecords, std::string_view openCode, I64& status) {
  (void)maxRecords;
  logStubCall("OPENCL", operation, unit, name, extension, kind, recordLength, openCode);
  status = 0;
}

Io readRecord(I64, I64, std::span<std::byte>) { return Io::Error; }
Io writeRecord(I64, I64, std::span<const std::byte>) { return Io::Error; }
Io readNextRecord(I64, std::span<std::byte>) { return Io::Error; }
Io writeNextRecord(I64, std::span<const std::byte>) { return Io::Error; }
Io readLine(I64, std::string&) { return Io::Error; }
Io writeLine(I64, std::string_view) { return Io::Error; }
bool unitIsOpen(I64) { return false; }
std::string unitPath(I64) { return {}; }
void closeAllUnits() {}

}  // namespace durno
