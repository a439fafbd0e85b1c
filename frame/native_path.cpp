#include "frame/native_path.hpp"

#include "frame/records.hpp"

namespace durno {

std::string nativePath(std::string_view enginePath) {
  std::string p(trimRight(enginePath));
  for (char& ch : p)
    if (ch == '\\') ch = '/';
  return p;
}

}  // namespace durno
