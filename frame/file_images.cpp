/*
 * Keeps whole files in one map keyed by native path, so a file read again unchanged comes from
 * memory. The caller stamps the file first: a matching entry is returned at once, a stale one is
 * dropped, and a settled file of moderate size is read and added while room remains. One mutex
 * guards the map and its byte total, but it is free during the disk read. Images are shared and
 * constant, so one already handed out outlives its removal from the map.
 */
#include "frame/file_images.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <map>
#include <mutex>

namespace durno {

namespace {

// A file changed this recently is not held: its times may not yet tell a later rewrite.
std::atomic<std::int64_t> settleNs{3'000'000'000};
// Bounds of what is held: the engine's own data and language files are well under both.
constexpr std::int64_t kLargestHeldFile = 8 << 20;
constexpr std::size_t kMostHeldBytes = 64u << 20;

std::int64_t nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(t.tv_nsec);
}

FileStamp stampFrom(const struct stat& sb) {
  FileStamp s;
  s.device = static_cast<std::uint64_t>(sb.st_dev);
  s.inode = static_cast<std::uint64_t>(sb.st_ino);
  s.size = static_cast<std::int64_t>(sb.st_size);
  s.modifiedNs = nanoseconds(sb.st_mtim);
  s.changedNs = nanoseconds(sb.st_ctim);
  return s;
}

// Both times must lie at least settleNs before the wall clock: at the 3 s default, a file changed
// 2 s ago fails. An unreadable clock counts as not settled.
bool settled(const FileStamp& s) {
  timespec now{};
  if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
  const std::int64_t t = nanoseconds(now);
  const std::int64_t before = t - settleNs.load();
  return s.modifiedNs <= before && s.changedNs <= before;
}

struct Held {
  FileStamp stamp;
  std::shared_ptr<const std::string> bytes;
};

struct HeldImages {
  std::mutex lock;
  std::map<std::string, Held, std::less<>> byPath;
  // The summed sizes of the images in byPath; whoever adds or erases an entry adjusts it under the
  // same lock.
  std::size_t bytes = 0;
};

HeldImages& held() {
  static HeldImages images;
  return images;
}

// The whole file, read through a descriptor whose stamp must still be the one asked for.
std::shared_ptr<const std::string> readWhole(const std::string& native, const FileStamp& stamp) {
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat sb {};
  std::shared_ptr<std::string> bytes;
  // The path may name another file by now, so the check is made on the descriptor that is then
  // read.
  if (::fstat(fd, &sb) == 0 && S_ISREG(sb.st_mode) && stampFrom(sb) == stamp) {
    bytes = std::make_shared<std::string>(static_cast<std::size_t>(stamp.size), '\0');
    std::size_t done = 0;
    while (done < bytes->size()) {
      const ssize_t r = ::pread(fd, bytes->data() + done, bytes->size() - done, static_cast<off_t>(done));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      done += static_cast<std::size_t>(r);
    }
    // A file that shrank or failed midway gives no image rather than a partial one.
    if (done != bytes->size()) bytes.reset();
  }
  ::close(fd);
  return bytes;
}

}  // namespace

bool stampOfFile(const std::string& native, FileStamp& stamp) {
  struct stat sb {};
  if (::stat(native.c_str(), &sb) != 0 || S_ISDIR(sb.st_mode)) return false;
  stamp = stampFrom(sb);
  return true;
}

std::shared_ptr<const std::string> heldFileImage(const std::string& native, const FileStamp& stamp) {
  HeldImages& h = held();
  {
    std::lock_guard<std::mutex> guard(h.lock);
    const auto it = h.byPath.find(native);
    if (it != h.byPath.end()) {
      if (it->second.stamp == stamp) return it->second.bytes;
      // Subtracted before the erase, which may free the string whose size is needed.
      h.bytes -= it->second.bytes->size();
      h.byPath.erase(it);
    }
  }
  if (stamp.size < 0 || stamp.size > kLargestHeldFile || !settled(stamp)) return nullptr;
  std::shared_ptr<const std::string> bytes = readWhole(native, stamp);
  if (!bytes) return nullptr;
  // Another thread may have added this path while the lock was free; try_emplace then keeps that
  // entry and the total is not raised twice. Nothing is evicted to make room: with 60 MiB held, a
  // 5 MiB image is returned but not kept.
  std::lock_guard<std::mutex> guard(h.lock);
  // Past the bound the image serves this use only.
  if (h.bytes + bytes->size() <= kMostHeldBytes && h.byPath.try_emplace(native, Held{stamp, bytes}).second)
    h.bytes += bytes->size();
  return bytes;
}

std::int64_t setFileSettleTime(std::int64_t nanoseconds) { return settleNs.exchange(nanoseconds); }

void dropHeldFileImages() {
  HeldImages& h = held();
  std::lock_guard<std::mutex> guard(h.lock);
  h.byPath.clear();
  h.bytes = 0;
}

}  // namespace durno
