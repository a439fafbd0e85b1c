#include "frame/native_path.hpp"

#include <dirent.h>
#include <sys/types.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/file_images.hpp"
#include "frame/records.hpp"
#include "frame/trace.hpp"

namespace durno {

namespace {

// A folder listing is read at most this far: well past any real program or job folder.
constexpr int kMaxFolderEntries = 100000;

bool isFileAt(const std::string& p, FileStamp* stamp) {
  FileStamp s;
  if (!stampOfFile(p, s)) return false;
  if (stamp) *stamp = s;
  return true;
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

namespace {

std::string upperCased(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// A folder's entries by their upper-cased names, each list in byte order.
using FolderListing = std::map<std::string, std::vector<std::string>, std::less<>>;

FolderListing listFolder(const std::string& folder) {
  FolderListing listing;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return listing;
  int seen = 0;
  while (const dirent* e = ::readdir(dir)) {
    if (++seen > kMaxFolderEntries) {
      traceLine("existingFile: folder listing of " + folder + " cut at " + std::to_string(kMaxFolderEntries) +
                " entries");
      break;
    }
    const std::string_view name(e->d_name);
    listing[upperCased(name)].emplace_back(name);
  }
  ::closedir(dir);
  for (auto& entry : listing) std::sort(entry.second.begin(), entry.second.end());
  return listing;
}

// The folders a run has listed, each once: the program and job folders do not change their
// files' names under a run, and the files a run makes it looks up by the names it gave them
// (found by the exact-name test before any listing is read).
struct FolderListings {
  std::map<std::string, FolderListing, std::less<>> byFolder;
};

const FolderListing& folderListing(const std::string& folder, FolderListing& uncached) {
  if (!hasEngine()) {
    uncached = listFolder(folder);
    return uncached;
  }
  FolderListings& listings = engine().kept<FolderListings>();
  if (const auto it = listings.byFolder.find(folder); it != listings.byFolder.end()) return it->second;
  return listings.byFolder.emplace(folder, listFolder(folder)).first->second;
}

}  // namespace

std::string existingFile(const std::string& native, FileStamp* stamp) {
  if (native.empty()) return {};
  if (isFileAt(native, stamp)) return native;

  const std::size_t slash = native.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
  const std::string leaf = slash == std::string::npos ? native : native.substr(slash + 1);
  if (leaf.empty()) return {};

  FolderListing uncached;
  const FolderListing& listing = folderListing(folder, uncached);
  const auto names = listing.find(upperCased(leaf));
  if (names == listing.end()) return {};
  for (const std::string& name : names->second) {
    if (!sameIgnoringCase(name, leaf) || !isFileAt(folder + name, stamp)) continue;
    traceLine("existingFile: " + native + " found as " + folder + name);
    return folder + name;
  }
  return {};
}

}  // namespace durno
