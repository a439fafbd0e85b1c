// The bytes of the files the engine only reads (the data files and the language files),
// held by the loaded engine from one run to the next. A held image serves a run only while the
// file on disk is still the one it was read from: the same device, inode, size and change
// times. A file written in the last few seconds is never held (a rewrite within the clock's
// granularity would keep its times), so a file a user or a test has just changed is read
// from the disk as before.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace durno {

// What tells one version of a file on disk from another.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = -1;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// A file found by a look-up ("" when none) and its stamp, handed on to the open that follows.
struct FoundFile {
  std::string native;
  FileStamp stamp;
};

// The stamp of the file (not a folder) at a native path; false when none stands there.
bool stampOfFile(const std::string& native, FileStamp& stamp);

// The bytes of the read-only file at a native path whose stamp the caller has just taken;
// null when it is not held (too fresh, too large, gone or unreadable): the caller then
// reads the file itself.
std::shared_ptr<const std::string> heldFileImage(const std::string& native, const FileStamp& stamp);

// Drops every held image.
void dropHeldFileImages();

// How long ago a file must have last changed to be held, in nanoseconds (3 s unless set);
// gives the earlier value. Tests set it to 0 to hold the files they have just written.
std::int64_t setFileSettleTime(std::int64_t nanoseconds);

}  // namespace durno
