#include "report/drawing_bridge.hpp"

#include <array>
#include <cstring>

#include "report/drawing_files.hpp"
#include "report/drawing_interpreter.hpp"

namespace durno {

namespace {

// A name cut at 80 characters and ended with a zero byte.
std::array<char, kDrawingNameLimit + 1> terminatedName(std::string_view name) {
  std::array<char, kDrawingNameLimit + 1> buf{};
  const std::size_t n = std::min(name.size(), kDrawingNameLimit);
  if (n > 0) std::memcpy(buf.data(), name.data(), n);
  buf[n] = '\0';
  return buf;
}

}  // namespace

void CNVDRW(std::string_view drawingName) {
  const auto name = terminatedName(drawingName);
  ConvertDrawingFile(name.data());
}

void EXPDRW(std::string_view drawingName, std::string_view metafileName, I64 width, I64 height) {
  const auto drawing = terminatedName(drawingName);
  const auto metafile = terminatedName(metafileName);
  ExportDrawingMetafile(drawing.data(), metafile.data(), width, height);
}

}  // namespace durno
