// A C file closed on every path out of a routine, and the opening of an existing file for
// reading (the name as the engine keeps it, found with the data-file case fall-back).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "frame/native_path.hpp"

namespace durno {

struct FileCloser {
  std::FILE* file = nullptr;
  explicit FileCloser(std::FILE* f) : file(f) {}
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;
  ~FileCloser() {
    if (file) std::fclose(file);
  }
  // Closes now; false when the close failed (buffered bytes not written).
  bool close() {
    const bool ok = file == nullptr || std::fclose(file) == 0;
    file = nullptr;
    return ok;
  }
};

// The file opened for binary reading, or null when it does not exist or cannot be opened.
inline std::FILE* openForReading(std::string_view path) {
  const std::string found = existingFile(nativePath(path));
  return found.empty() ? nullptr : std::fopen(found.c_str(), "rb");
}

}  // namespace durno
