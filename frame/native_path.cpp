#include "frame/native_path.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cctype>

#include "frame/records.hpp"
#include "frame/trace.hpp"

namespace durno {

namespace {

// A folder listing is read at most this far: well past any real program or job folder.
constexpr int kMaxFolderEntries = 100000;

bool isFileAt(const std::string& p) {
  struct stat sb {};
  return ::stat(p.c_str(), &sb) == 0 && !S_ISDIR(sb.st_mode);
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

std::string nativePath(std::string_view enginePath) {
  std::string p(trimRight(enginePath));
  for (char& ch : p)
    if (ch == '\\') ch = '/';
  return p;
}

std::string existingFile(const std::string& native) {
  if (native.empty()) return {};
  if (isFileAt(native)) return native;

  const std::size_t slash = native.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
  const std::string leaf = slash == std::string::npos ? native : native.substr(slash + 1);
  if (leaf.empty()) return {};

  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  std::string best;
  int seen = 0;
  while (const dirent* e = ::readdir(dir)) {
    if (++seen > kMaxFolderEntries) {
      traceLine("existingFile: folder listing of " + folder + " cut at " + std::to_string(kMaxFolderEntries) +
                " entries");
      break;
    }
    const std::string_view name(e->d_name);
    if (!sameIgnoringCase(name, leaf)) continue;
    if (!best.empty() && std::string_view(best) <= name) continue;
    if (isFileAt(folder + std::string(name))) best = std::string(name);
  }
  ::closedir(dir);
  if (best.empty()) return {};
  traceLine("existingFile: " + native + " found as " + folder + best);
  return folder + best;
}

}  // namespace durno
