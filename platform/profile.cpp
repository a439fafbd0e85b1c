#include "platform/profile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/engine_link.hpp"

namespace durno::platform {

namespace {

// The host's profile folder setting (configuration of the process, not run state).
std::string& folderSetting() {
  static std::string folder;
  return folder;
}


char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

std::string_view trimBlanks(std::string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

bool pathExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

// One line of a profile file with the line end it had ("\r\n", "\n" or none at the end).
struct Line {
  std::string text;
  std::string end;
};

std::vector<Line> splitLines(const std::string& content) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < content.size()) {
    const std::size_t lf = content.find('\n', pos);
    if (lf == std::string::npos) {
      lines.push_back({content.substr(pos), ""});
      break;
    }
    // The line end goes straight into the line from its literal: a local string assigned
    // one of two literals and then copied in made GCC 12 at -O3 warn of an uninitialised read.
    const bool crlf = lf > pos && content[lf - 1] == '\r';
    const std::size_t textEnd = crlf ? lf - 1 : lf;
    lines.push_back({content.substr(pos, textEnd - pos), crlf ? "\r\n" : "\n"});
    pos = lf + 1;
  }
  return lines;
}

// The section named by a header line "[name]", or false when the line is no header.
bool sectionOf(std::string_view line, std::string_view& name) {
  const std::string_view t = trimBlanks(line);
  if (t.empty() || t.front() != '[') return false;
  std::string_view inner = t.substr(1);
  const std::size_t close = inner.find(']');
  if (close != std::string_view::npos) inner = inner.substr(0, close);
  name = trimBlanks(inner);
  return true;
}

// The key and value of a "key=value" line, or false when the line has no "=".
bool keyOf(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = trimBlanks(line.substr(0, eq));
  value = trimBlanks(line.substr(eq + 1));
  return true;
}

// The whole file. A read of a file that gives fewer bytes than asked has reached its end: no
// further read is made to learn so.
bool readWhole(const std::string& path, std::string& content) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  content.clear();
  constexpr std::size_t kChunk = 8192;
  for (;;) {
    const std::size_t at = content.size();
    content.resize(at + kChunk);
    const ssize_t r = ::read(fd, content.data() + at, kChunk);
    if (r < 0 && errno == EINTR) {
      content.resize(at);
      continue;
    }
    content.resize(at + static_cast<std::size_t>(std::max<ssize_t>(r, 0)));
    if (r < static_cast<ssize_t>(kChunk)) break;  // the end, or a file that cannot be read on
  }
  ::close(fd);
  return true;
}

bool holdsLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// A profile file as a run read it: a run reads each profile file once, and what it writes
// there replaces what it keeps.
struct KeptProfile {
  std::string folder;    // the folder setting it was found under
  std::string fileName;
  std::string path;      // "" when no folder is known
  bool exists = false;
  std::string content;
};

struct RunProfiles {
  std::uint64_t serial = 0;
  std::vector<KeptProfile> files;
};

// The kept profile file of the run in progress, read on the first call of the run; null
// outside a run (every call then reads the file).
KeptProfile* keptProfile(std::string_view fileName) {
  thread_local RunProfiles kept;
  const std::uint64_t serial = runSerial();
  if (serial == 0) return nullptr;
  if (kept.serial != serial) {
    kept.serial = serial;
    kept.files.clear();
  }
  for (KeptProfile& f : kept.files)
    if (f.fileName == fileName && f.folder == folderSetting()) return &f;
  KeptProfile f;
  f.folder = folderSetting();
  f.fileName = std::string(fileName);
  f.path = profilePath(fileName);
  f.exists = !f.path.empty() && readWhole(f.path, f.content);
  kept.files.push_back(std::move(f));
  return &kept.files.back();
}

}  // namespace

void setProfileFolder(std::string folder) { folderSetting() = std::move(folder); }

const std::string& profileFolderSetting() { return folderSetting(); }

std::string profilePath(std::string_view fileName) {
  std::string folder = folderSetting();
  if (folder.empty()) folder = runProgramFolder();
  if (folder.empty()) return {};
  if (folder.back() != '/') folder += '/';
  const std::string path = folder + std::string(fileName);
  const std::string found = findExistingFile(path);
  return found.empty() ? path : found;
}

std::string readProfileString(std::string_view fileName, std::string_view section, std::string_view key,
                              std::string_view fallback) {
  std::string read;
  const std::string* found = nullptr;
  if (const KeptProfile* kept = keptProfile(fileName)) {
    if (kept->exists) found = &kept->content;
  } else if (const std::string path = profilePath(fileName); !path.empty() && readWhole(path, read)) {
    found = &read;
  }
  if (!found) return std::string(fallback);
  const std::string& content = *found;
  bool inSection = false;
  for (const Line& line : splitLines(content)) {
    std::string_view name;
    if (sectionOf(line.text, name)) {
      // The first section of the name holds; a later one of the same name is not read.
      if (inSection) break;
      inSection = equalIgnoringCase(name, section);
      continue;
    }
    if (!inSection) continue;
    std::string_view k;
    std::string_view v;
    if (keyOf(line.text, k, v) && equalIgnoringCase(k, key)) {
      if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
      return std::string(v);
    }
  }
  return std::string(fallback);
}

bool writeProfileString(std::string_view fileName, std::string_view section, std::string_view key,
                        std::string_view value) {
  if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value) ||
      section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
      trimBlanks(section).empty() || trimBlanks(key).empty()) {
    traceToEngine("writeProfileString: refused a section, key or value that would break the file's lines");
    return false;
  }
  // The file is read afresh for a write: another process sharing the folder may have
  // changed it since the run read it.
  const std::string path = profilePath(fileName);
  if (path.empty()) {
    traceToEngine("writeProfileString: no profile folder is known");
    return false;
  }
  std::string content;
  const bool existed = readWhole(path, content);
  if (!existed && pathExists(path)) {
    traceToEngine("writeProfileString: cannot read " + path);
    return false;
  }
  std::vector<Line> lines = splitLines(content);
  const std::string newEnd = lines.empty() || lines.front().end.empty() ? "\r\n" : lines.front().end;

  // Find the first section of the name, its key line and its last line with content.
  std::size_t sectionLine = lines.size();
  std::size_t lastInSection = lines.size();
  std::size_t keyLine = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view name;
    if (sectionOf(lines[i].text, name)) {
      if (sectionLine != lines.size()) break;
      if (equalIgnoringCase(name, section)) sectionLine = lastInSection = i;
      continue;
    }
    if (sectionLine == lines.size()) continue;
    if (!trimBlanks(lines[i].text).empty()) lastInSection = i;
    std::string_view k;
    std::string_view v;
    if (keyLine == lines.size() && keyOf(lines[i].text, k, v) && equalIgnoringCase(k, key)) keyLine = i;
  }

  if (keyLine != lines.size()) {
    // Keep the key as it was spelt in the file.
    std::string_view k;
    std::string_view v;
    keyOf(lines[keyLine].text, k, v);
    lines[keyLine].text = std::string(k) + "=" + std::string(value);
  } else {
    if (!lines.empty() && lines.back().end.empty()) lines.back().end = newEnd;
    const Line keyEntry{std::string(key) + "=" + std::string(value), newEnd};
    if (sectionLine != lines.size()) {
      if (lines[lastInSection].end.empty()) lines[lastInSection].end = newEnd;
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastInSection + 1), keyEntry);
    } else {
      lines.push_back({"[" + std::string(section) + "]", newEnd});
      lines.push_back(keyEntry);
    }
  }

  std::string out;
  for (const Line& line : lines) out += line.text + line.end;
  // A value that is already there is not written again: processes that share the folder do
  // not rewrite the file on every run.
  KeptProfile* kept = keptProfile(fileName);
  if (existed && out == content) {
    if (kept && kept->path == path) {
      kept->exists = true;
      kept->content = std::move(out);
    }
    return true;
  }

  // Write beside the file under a name of this process alone and move it into place (an
  // atomic rename), so a failed write loses nothing and two processes never share the
  // temporary file.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    traceToEngine("writeProfileString: cannot write beside " + path);
    return false;
  }
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::write(fd, out.data() + done, out.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0 || done < out.size()) {
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    traceToEngine("writeProfileString: cannot write " + path);
    return false;
  }
  // The file keeps its permissions (mkstemp makes the temporary one private).
  struct stat old {};
  ::chmod(temp.c_str(), ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    traceToEngine("writeProfileString: cannot replace " + path);
    return false;
  }
  if (kept && kept->path == path) {
    kept->exists = true;
    kept->content = std::move(out);
  }
  return true;
}

}  // namespace durno::platform
