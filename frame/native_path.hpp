// Engine paths keep the Windows-style literals of the data layout ("DAT\LAN\", "REDEREZE\");
// this is the one place where they become native paths, right before a system call.
#pragma once

#include <string>
#include <string_view>

namespace durno {

struct FileStamp;

// Trailing blanks removed, every '\' turned into '/'.
std::string nativePath(std::string_view enginePath);

// The file a native path names, for a lookup: the path itself when a file (not a folder)
// stands there; otherwise a file of the same folder whose name matches the last path
// component apart from letter case (the first such name in byte order); "" when none.
// The data files carry upper-case names; the fall-back finds them whatever case a caller
// or a host folder spells them in. A run lists each folder once (the listing is kept in the
// run's state); the exact name is always tried first.
// With a stamp, the found file's stamp is given there too (the one look at the disk serves both).
std::string existingFile(const std::string& native, FileStamp* stamp = nullptr);

}  // namespace durno
