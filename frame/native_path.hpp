// Engine paths keep the Windows-style literals of the data layout ("DAT\LAN\", "REDEREZE\");
// this is the one place where they become native paths, right before a system call.
#pragma once

#include <string>
#include <string_view>

namespace durno {

// Trailing blanks removed, every '\' turned into '/'.
std::string nativePath(std::string_view enginePath);

}  // namespace durno
