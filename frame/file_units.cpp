#include "frame/file_units.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/file_images.hpp"
#include "frame/file_paths.hpp"
#include "frame/host_interface.hpp"
#include "frame/native_path.hpp"
#include "frame/trace.hpp"
#include "frame/work_budget.hpp"

namespace durno {

namespace {

// Extensions of the files the engine only reads: the language files, the program's report
// data and the data files.
constexpr std::array<std::string_view, 10> kReadOnlyExtensions = {"LAN", "ENG", "GER", "FRE", "ITA",
                                                                  "SPA", "CHI", "JPN", "RPD", "PDA"};

// A formatted line longer than this is a read failure, not a reason to fill the memory.
constexpr std::size_t kMaxLineBytes = 1u << 20;
constexpr std::size_t kReadChunk = 1u << 16;
// Byte offsets stay well inside what the system can address.
constexpr I64 kMaxOffset = I64{1} << 46;
// Trace bytes held in memory before they are written out all the same.
constexpr std::size_t kPendingLimit = 1u << 16;

struct Unit {
  int fd = -1;
  bool formatted = false;
  bool direct = false;
  bool readOnly = false;
  bool scratch = false;
  I64 recordLength = 0;  // bytes
  std::string enginePath;
  std::string native;
  I64 pos = 0;               // sequential position
  bool written = false;      // a sequential write happened
  I64 lastWriteEnd = 0;      // where the last sequential write ended
  I64 sizeBound = -1;        // no byte of the file lies at or past this; -1 when unknown
  // Formatted reads: a chunk of the file from readStart on, readSize bytes of it read. The
  // chunk is taken once per open file and only ever filled by a read, never cleared first.
  std::unique_ptr<char[]> readChunk;
  std::size_t readSize = 0;
  I64 readStart = 0;
  I64 extent = -1;           // direct access: the file's end as far as the run knows it
  std::string pending;       // trace lines not yet on disk: the bytes before pos
  // A read-only file served from the bytes the loaded engine holds (no descriptor then).
  std::shared_ptr<const std::string> image;
  // The file is begun afresh in this open: the earlier bytes are cut at the close, after the
  // last record written, or whole when nothing was written.
  bool afresh = false;

  bool open() const { return fd >= 0 || image != nullptr; }
};

bool writeAll(int fd, const std::byte* data, std::size_t n, I64 offset);

// A write to a unit's file, which may move the file's end out.
bool writeAt(Unit& u, const std::byte* data, std::size_t n, I64 offset) {
  const bool ok = writeAll(u.fd, data, n, offset);
  if (u.sizeBound >= 0) u.sizeBound = std::max(u.sizeBound, offset + static_cast<I64>(n));
  return ok;
}

// The first CR or LF in bytes from..size-1 of a chunk, npos when there is none: the first LF,
// then the first CR before it (two memchr scans rather than a test of each byte for both).
std::size_t lineEnd(const char* chunk, std::size_t from, std::size_t size) {
  if (from >= size) return std::string::npos;
  const void* lf = std::memchr(chunk + from, '\n', size - from);
  const std::size_t lfAt = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - chunk) : size;
  const void* cr = std::memchr(chunk + from, '\r', lfAt - from);
  if (cr) return static_cast<std::size_t>(static_cast<const char*>(cr) - chunk);
  return lf ? lfAt : std::string::npos;
}

// Puts the trace lines held in memory into the file, where they belong (just before pos).
bool flushPending(Unit& u) {
  if (u.pending.empty()) return true;
  const I64 at = u.pos - static_cast<I64>(u.pending.size());
  const bool ok = writeAt(u, reinterpret_cast<const std::byte*>(u.pending.data()), u.pending.size(), at);
  u.pending.clear();
  return ok;
}

// Closes the file of a unit; returns an error text, "" when all went well. Touches nothing
// but the unit, so the state's destructor may call it.
std::string closeFile(Unit& u, bool deleteFile) {
  std::string problem;
  if (!u.open()) return problem;
  if (!flushPending(u)) problem = "cannot write the last lines of " + u.native + ": " + std::strerror(errno);
  if (u.afresh && !u.written && ::ftruncate(u.fd, 0) != 0 && problem.empty())
    problem = "cannot empty " + u.native + ": " + std::strerror(errno);
  // (No cut when nothing of the file can lie past that point.)
  if (u.written && !u.direct && !u.readOnly && !(u.sizeBound >= 0 && u.sizeBound <= u.lastWriteEnd)) {
    // A sequential file ends after the last record written, as a rewrite of it would.
    if (::ftruncate(u.fd, static_cast<off_t>(u.lastWriteEnd)) != 0 && problem.empty())
      problem = "cannot cut " + u.native + " after its last record: " + std::strerror(errno);
  }
  if (u.fd >= 0 && ::close(u.fd) != 0 && problem.empty()) problem = "cannot close " + u.native + ": " + std::strerror(errno);
  if (deleteFile && !u.scratch && !u.native.empty() && ::unlink(u.native.c_str()) != 0 && problem.empty())
    problem = "cannot delete " + u.native + ": " + std::strerror(errno);
  u = Unit{};
  return problem;
}

struct FileUnitsState {
  std::array<Unit, kHighestUnit + 1> units{};
  bool traceStarted = false;     // the trace file was begun in this run (reopens append)
  bool traceUnavailable = false; // its open failed once: no further attempts
  bool traceBusy = false;        // a trace line is being written (no re-entry)
  bool traceOpening = false;     // the trace unit is being opened (no re-entry)
  bool runClosed = false;        // closeAllUnits ran: the trace unit stays closed

  // A constructor of its own: a value-initialised record (kept<T>()) is then set once by its
  // member initialisers, not zeroed whole first.
  FileUnitsState() {}
  FileUnitsState(const FileUnitsState&) = delete;
  FileUnitsState& operator=(const FileUnitsState&) = delete;
  ~FileUnitsState() {
    for (Unit& u : units) (void)closeFile(u, false);
  }
};

FileUnitsState& fileState() { return engine().kept<FileUnitsState>(); }

bool validUnit(I64 unit) { return unit >= 1 && unit <= kHighestUnit; }

Unit* openUnit(I64 unit) {
  if (!validUnit(unit)) return nullptr;
  Unit& u = fileState().units[static_cast<std::size_t>(unit)];
  return u.open() ? &u : nullptr;
}

bool isReadOnlyExtension(std::string_view extension) {
  const std::string_view first3 = extension.substr(0, std::min<std::size_t>(3, extension.size()));
  return std::find(kReadOnlyExtensions.begin(), kReadOnlyExtensions.end(), first3) != kReadOnlyExtensions.end();
}

std::string unitText(I64 unit) { return "unit " + std::to_string(unit); }

void refuse(I64 unit, std::string_view operation, std::string_view why) {
  traceLine(std::string(operation) + " on " + unitText(unit) + ": " + std::string(why));
}

// Reports an open that failed: to the host with the path, and to the trace with the reason.
void reportOpenFailure(I64 unit, const std::string& native, std::string_view why) {
  traceLine("OPENCL: " + unitText(unit) + " does not open " + native + ": " + std::string(why));
  HostReportOpenFailure(native);
}

bool writeAll(int fd, const std::byte* data, std::size_t n, I64 offset) {
  while (n > 0) {
    const ssize_t w = ::pwrite(fd, data, n, static_cast<off_t>(offset));
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (w == 0) return false;
    data += w;
    n -= static_cast<std::size_t>(w);
    offset += w;
  }
  return true;
}

// Reads up to n bytes at offset; the count read, or -1 on an error.
I64 readUpTo(int fd, std::byte* data, std::size_t n, I64 offset) {
  I64 got = 0;
  while (n > 0) {
    const ssize_t r = ::pread(fd, data, n, static_cast<off_t>(offset));
    if (r < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (r == 0) break;
    data += r;
    n -= static_cast<std::size_t>(r);
    offset += r;
    got += r;
  }
  return got;
}

I64 fileSize(int fd) {
  struct stat sb {};
  if (::fstat(fd, &sb) != 0) return -1;
  return static_cast<I64>(sb.st_size);
}

// The same for a unit, whether its file is on disk or held.
I64 readUpTo(const Unit& u, std::byte* data, std::size_t n, I64 offset) {
  if (!u.image) return readUpTo(u.fd, data, n, offset);
  const auto size = static_cast<I64>(u.image->size());
  if (offset < 0) return -1;
  if (offset >= size) return 0;
  const std::size_t got = std::min<std::size_t>(n, static_cast<std::size_t>(size - offset));
  std::memcpy(data, u.image->data() + offset, got);
  return static_cast<I64>(got);
}

// Up to n bytes at offset in one read: a chunk that may come short of n before the end (a
// file's end is then found by the next read, made only when one is needed).
I64 readOnce(const Unit& u, std::byte* data, std::size_t n, I64 offset) {
  if (u.image) return readUpTo(u, data, n, offset);
  for (;;) {
    const ssize_t r = ::pread(u.fd, data, n, static_cast<off_t>(offset));
    if (r < 0 && errno == EINTR) continue;
    return r < 0 ? -1 : static_cast<I64>(r);
  }
}

I64 fileSize(const Unit& u) { return u.image ? static_cast<I64>(u.image->size()) : fileSize(u.fd); }

// Opens the file of a unit. why receives the reason of a failure.
bool openFile(Unit& u, const std::string& enginePath, const FileOpenForm& form, I64 recordLength, bool readOnly,
              const FoundFile* known, std::string& why) {
  Unit fresh;
  fresh.formatted = form.formatted;
  fresh.direct = form.direct;
  fresh.recordLength = recordLength;
  fresh.enginePath = enginePath;
  fresh.native = nativePath(enginePath);
  fresh.readOnly = readOnly;

  int fd = -1;
  if (form.status == FileOpenForm::Status::Scratch) {
    // A scratch file lives in the temporary folder under a name of its own and is gone
    // from the folder at once, so it disappears at its close whatever happens.
    const std::string folder = nativePath(engine().runenv.tempFolder.view());
    std::string pattern = folder + std::string(engine().runenv.prefix.trimmed()) + "SCRATCHXXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    fd = ::mkstemp(buf.data());
    if (fd < 0) {
      why = std::strerror(errno);
      return false;
    }
    fresh.native.assign(buf.data());
    ::unlink(fresh.native.c_str());
    (void)::fcntl(fd, F_SETFD, FD_CLOEXEC);
    fresh.scratch = true;
    fresh.readOnly = false;
    fresh.sizeBound = 0;
  } else {
    if (fresh.native.empty()) {
      why = "no file name";
      return false;
    }
    FileStamp stamp;
    const std::string found = known ? known->native : existingFile(fresh.native, &stamp);
    if (known) stamp = known->stamp;
    if (!found.empty() && readOnly) fresh.image = heldFileImage(found, stamp);
    if (fresh.image) {
      fresh.native = found;
    } else if (!found.empty()) {
      fresh.native = found;
      fresh.sizeBound = stamp.size;
      fd = ::open(found.c_str(), (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC);
      if (fd < 0 && !readOnly && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A file the run may not change is still read, as the runtime of a formatted
        // language would open it; writes to it are then refused.
        fd = ::open(found.c_str(), O_RDONLY | O_CLOEXEC);
        fresh.readOnly = true;
      }
    } else if (form.status == FileOpenForm::Status::Old || readOnly) {
      why = "no such file";
      return false;
    } else {
      fd = ::open(fresh.native.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    }
    if (fd < 0 && !fresh.image) {
      why = std::strerror(errno);
      return false;
    }
  }
  fresh.fd = fd;
  if (form.append) {
    const I64 size = fileSize(fresh);
    fresh.pos = size > 0 ? size : 0;
  }
  u = std::move(fresh);
  return true;
}

std::string closeUnitFile(I64 unit, bool deleteFile) {
  if (!validUnit(unit)) return {};
  return closeFile(fileState().units[static_cast<std::size_t>(unit)], deleteFile);
}

// The unit 56 of the run: opened on its first line, in the temporary folder.
Unit* traceUnit() {
  FileUnitsState& fs = fileState();
  Unit& u = fs.units[static_cast<std::size_t>(kTraceUnit)];
  if (u.open()) return &u;
  if (fs.runClosed || fs.traceUnavailable || fs.traceOpening) return nullptr;
  const RunEnvironment& re = engine().runenv;
  if (re.tempFolder.trimmed().empty()) return nullptr;

  const std::string path = dataFilePath(tempFileName(kTraceUnit), "TMP", 2);
  FileOpenForm form;
  form.formatted = true;
  form.append = fs.traceStarted;  // a reopen within the run goes on after the earlier lines
  std::string why;
  fs.traceOpening = true;
  const bool opened = path.size() <= kPathCapacity && openFile(u, path, form, kDefaultRecordLength, false, nullptr, why);
  fs.traceOpening = false;
  if (!opened) {
    fs.traceUnavailable = true;
    const std::string native = nativePath(path);
    engine().traceLog.push_back("trace unit 56 does not open " + native + ": " +
                                (why.empty() ? std::string("path too long") : why));
    HostReportOpenFailure(native);
    return nullptr;
  }
  if (!fs.traceStarted) {
    // The first open of the run starts the file afresh. Its lines gather in memory and reach
    // the file at its close, which cuts it after them: no cut to nothing first (on ext4 that
    // forces the earlier run's bytes out to the disk).
    u.afresh = true;
    fs.traceStarted = true;
  }
  return &u;
}

Io writeLineTo(Unit& u, I64 unit, std::string_view line) {
  if (!u.formatted || u.direct) {
    refuse(unit, "writeLine", "not a formatted sequential file");
    return Io::Error;
  }
  if (u.readOnly) {
    refuse(unit, "writeLine", "file opened read-only");
    return Io::Error;
  }
  std::string rec(line);
  rec += "\r\n";
  if (!flushPending(u) || u.pos > kMaxOffset || !writeAt(u, reinterpret_cast<const std::byte*>(rec.data()), rec.size(), u.pos)) {
    refuse(unit, "writeLine", "write failed");
    return Io::Error;
  }
  u.readSize = 0;
  u.pos += static_cast<I64>(rec.size());
  u.written = true;
  u.lastWriteEnd = u.pos;
  chargeWorkingBytes(rec.size());
  return Io::Ok;
}

std::uint32_t readMarker(const std::byte* p) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, 4);  // little-endian on disk, as in memory
  return v;
}

}  // namespace

FileOpenForm decodeFileOpenCode(std::string_view code) {
  auto letter = [&](std::size_t k) { return k <= code.size() ? code[k - 1] : ' '; };
  FileOpenForm f;
  f.formatted = letter(2) == 'F';
  f.append = letter(7) == 'A';
  f.direct = letter(3) == 'D' && !f.append;
  const char s = letter(5);
  f.status = s == 'O' ? FileOpenForm::Status::Old
             : s == 'S' ? FileOpenForm::Status::Scratch
                        : FileOpenForm::Status::Unknown;
  return f;
}

bool closeDeletes(std::string_view code) { return code.size() >= 2 && code[1] == 'D'; }

std::string tempFileName(I64 unit) {
  if (unit < 1 || unit > 99) return {};
  std::string name(engine().runenv.prefix.trimmed());
  name += static_cast<char>('0' + unit / 10);
  name += static_cast<char>('0' + unit % 10);
  return name;
}

namespace {

bool openUnitAt(I64 unit, const std::string& enginePath, std::string_view openCode, I64 recordLength, bool readOnly,
                const FoundFile* known) {
  const std::string native = nativePath(enginePath);
  if (!validUnit(unit) || unit == kStandardInputUnit || unit == kStandardOutputUnit) {
    reportOpenFailure(unit, native, "not a unit the engine opens");
    return false;
  }
  const FileOpenForm form = decodeFileOpenCode(openCode);
  I64 length = recordLength == 0 ? kDefaultRecordLength : recordLength;
  // Unformatted record lengths count whole 4-byte units.
  if (!form.formatted) length = length / 4 * 4;
  if (length <= 0) {
    reportOpenFailure(unit, native, "record length " + std::to_string(recordLength) + " refused");
    return false;
  }
  if (enginePath.size() > kPathCapacity) {
    reportOpenFailure(unit, native, "path of " + std::to_string(enginePath.size()) + " characters refused");
    return false;
  }
  Unit& u = fileState().units[static_cast<std::size_t>(unit)];
  if (u.open()) {
    const std::string problem = closeFile(u, false);
    if (!problem.empty()) traceLine("OPENCL: " + problem);
  }
  std::string why;
  if (!openFile(u, enginePath, form, length, readOnly, known, why)) {
    reportOpenFailure(unit, native, why);
    return false;
  }
  return true;
}

}  // namespace

bool openUnitAtPath(I64 unit, const std::string& enginePath, std::string_view openCode, I64 recordLength,
                    bool readOnly) {
  return openUnitAt(unit, enginePath, openCode, recordLength, readOnly, nullptr);
}

void OPENCL(I64 operation, I64 unit, std::string_view name, std::string_view extension, I64 kind,
            I64 recordLength, I64 maxRecords, std::string_view openCode, I64& status) {
  (void)maxRecords;  // carried by the callers, not read
  status = 0;
  if (operation == 2) {
    const std::string problem = closeUnitFile(unit, closeDeletes(openCode));
    if (!problem.empty()) traceLine("OPENCL: " + problem);
    return;
  }

  // The path by the folder rules. A look-up made on the way is handed to the open.
  std::string path;
  FoundFile found;
  DatabaseLookup database;
  const std::string_view first3 = extension.substr(0, std::min<std::size_t>(3, extension.size()));
  if (trimRight(extension) == "TMP") {
    // Temporary files are named by the run's prefix and the unit, whatever the caller calls them.
    const std::string tmpName = tempFileName(unit);
    if (tmpName.empty()) {
      reportOpenFailure(unit, nativePath(dataFilePath(std::to_string(unit), "TMP", 2)),
                        "no temporary file name for this unit");
      return;
    }
    path = dataFilePath(tmpName, "TMP", 2);
  } else if (first3 == "LAN") {
    // The current language's file, else the English one.
    Text<3>& code = engine().languageCode;
    if (code.trimmed().empty()) code.assign("ENG");
    path = dataFilePath(name, code.view(), 1);
    found.native = existingFile(nativePath(path), &found.stamp);
    if (found.native.empty()) path = dataFilePath(name, "ENG", 1);
  } else if (first3 != "PDA") {
    path = dataFilePath(name, extension, 1);
  } else if (kind == 1) {
    path = dataFilePath(name, "PDA", 1);
  } else {
    path = dataFilePath(name, "PDA", 2, database);
    // Standard data: database folder, job folder, then the program's data folder.
    if (kind == 4) {
      if (!database.found.native.empty()) {
        found = database.found;
      } else {
        found.native = existingFile(nativePath(path), &found.stamp);
        if (found.native.empty()) path = dataFilePath(name, "PDA", 1, database);
      }
    }
  }

  (void)openUnitAt(unit, path, openCode, recordLength, isReadOnlyExtension(extension),
                   found.native.empty() ? nullptr : &found);
}

Io readRecord(I64 unit, I64 record, std::span<std::byte> into) {
  Unit* u = openUnit(unit);
  if (!u) {
    refuse(unit, "readRecord", "unit not open");
    return Io::Error;
  }
  if (!u->direct) {
    refuse(unit, "readRecord", "not a direct-access file");
    return Io::Error;
  }
  if (record < 1 || static_cast<I64>(into.size()) > u->recordLength ||
      record - 1 > kMaxOffset / u->recordLength) {
    refuse(unit, "readRecord", "record " + std::to_string(record) + " of " + std::to_string(into.size()) +
                                   " bytes outside the file's records of " + std::to_string(u->recordLength));
    return Io::Error;
  }
  const I64 got = readUpTo(*u, into.data(), into.size(), (record - 1) * u->recordLength);
  if (got < 0) {
    refuse(unit, "readRecord", "read failed");
    return Io::Error;
  }
  return got == static_cast<I64>(into.size()) ? Io::Ok : Io::End;
}

Io writeRecord(I64 unit, I64 record, std::span<const std::byte> from) {
  Unit* u = openUnit(unit);
  if (!u) {
    refuse(unit, "writeRecord", "unit not open");
    return Io::Error;
  }
  if (!u->direct || u->readOnly) {
    refuse(unit, "writeRecord", u->readOnly ? "file opened read-only" : "not a direct-access file");
    return Io::Error;
  }
  if (record < 1 || static_cast<I64>(from.size()) > u->recordLength ||
      record - 1 > kMaxOffset / u->recordLength) {
    refuse(unit, "writeRecord", "record " + std::to_string(record) + " of " + std::to_string(from.size()) +
                                    " bytes outside the file's records of " + std::to_string(u->recordLength));
    return Io::Error;
  }
  std::vector<std::byte> rec(static_cast<std::size_t>(u->recordLength), std::byte{0});
  if (!from.empty()) std::memcpy(rec.data(), from.data(), from.size());
  const I64 offset = (record - 1) * u->recordLength;
  // A record rewritten in place does not grow the file; one written past its end does.
  if (u->extent < 0) u->extent = std::max<I64>(fileSize(*u), 0);
  if (!writeAt(*u, rec.data(), rec.size(), offset)) {
    refuse(unit, "writeRecord", "write failed");
    return Io::Error;
  }
  const I64 end = offset + static_cast<I64>(rec.size());
  if (end > u->extent) {
    chargeWorkingBytes(static_cast<std::uint64_t>(end - u->extent));
    u->extent = end;
  }
  return Io::Ok;
}

namespace {

// The open direct-access unit that whole records from record first on may move through, and
// their byte offset; null when they may not.
Unit* recordsUnit(I64 unit, I64 first, std::size_t bytes, I64& offset) {
  Unit* u = openUnit(unit);
  if (!u || !u->direct || u->recordLength <= 0 || first < 1 || bytes == 0 ||
      bytes % static_cast<std::size_t>(u->recordLength) != 0 || first - 1 > kMaxOffset / u->recordLength ||
      static_cast<I64>(bytes) > kMaxOffset)
    return nullptr;
  offset = (first - 1) * u->recordLength;
  return u;
}

}  // namespace

Io readRecords(I64 unit, I64 first, std::span<std::byte> into) {
  I64 offset = 0;
  Unit* u = recordsUnit(unit, first, into.size(), offset);
  if (!u) return Io::Error;
  const I64 got = readUpTo(*u, into.data(), into.size(), offset);
  if (got < 0) return Io::Error;
  return got == static_cast<I64>(into.size()) ? Io::Ok : Io::End;
}

Io writeRecords(I64 unit, I64 first, std::span<const std::byte> from) {
  I64 offset = 0;
  Unit* u = recordsUnit(unit, first, from.size(), offset);
  if (!u || u->readOnly) return Io::Error;
  if (u->extent < 0) u->extent = std::max<I64>(fileSize(*u), 0);
  if (!writeAt(*u, from.data(), from.size(), offset)) return Io::Error;
  const I64 end = offset + static_cast<I64>(from.size());
  if (end > u->extent) {
    chargeWorkingBytes(static_cast<std::uint64_t>(end - u->extent));
    u->extent = end;
  }
  return Io::Ok;
}

Io readNextRecord(I64 unit, std::span<std::byte> into) {
  Unit* u = openUnit(unit);
  if (!u) {
    refuse(unit, "readNextRecord", "unit not open");
    return Io::Error;
  }
  if (u->direct || u->formatted) {
    refuse(unit, "readNextRecord", "not an unformatted sequential file");
    return Io::Error;
  }
  const I64 size = fileSize(*u);
  if (size < 0) {
    refuse(unit, "readNextRecord", "file size unknown");
    return Io::Error;
  }
  if (u->pos >= size) return Io::End;
  const I64 left = size - u->pos;
  std::array<std::byte, 4> head{};
  if (left < 4 || readUpTo(*u, head.data(), 4, u->pos) != 4) {
    refuse(unit, "readNextRecord", "length marker cut off by the end of the file");
    return Io::Error;
  }
  const std::uint32_t n = readMarker(head.data());
  // The marker is not trusted: it must fit the target exactly and the file.
  if (n > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) || n != into.size() ||
      static_cast<I64>(n) + 8 > left) {
    refuse(unit, "readNextRecord", "record of " + std::to_string(n) + " bytes (file has " +
                                       std::to_string(left) + " left) read into " +
                                       std::to_string(into.size()) + " bytes");
    return Io::Error;
  }
  std::vector<std::byte> rec(static_cast<std::size_t>(n) + 4);
  if (readUpTo(*u, rec.data(), rec.size(), u->pos + 4) != static_cast<I64>(rec.size()) ||
      readMarker(rec.data() + n) != n) {
    refuse(unit, "readNextRecord", "length markers of a record disagree");
    return Io::Error;
  }
  if (n > 0) std::memcpy(into.data(), rec.data(), n);
  u->pos += static_cast<I64>(n) + 8;
  return Io::Ok;
}

Io writeNextRecord(I64 unit, std::span<const std::byte> from) {
  Unit* u = openUnit(unit);
  if (!u) {
    refuse(unit, "writeNextRecord", "unit not open");
    return Io::Error;
  }
  if (u->direct || u->formatted || u->readOnly) {
    refuse(unit, "writeNextRecord", u->readOnly ? "file opened read-only" : "not an unformatted sequential file");
    return Io::Error;
  }
  if (static_cast<I64>(from.size()) > u->recordLength) {
    refuse(unit, "writeNextRecord", "record of " + std::to_string(from.size()) +
                                        " bytes longer than the record length " + std::to_string(u->recordLength));
    return Io::Error;
  }
  const std::uint32_t n = static_cast<std::uint32_t>(from.size());
  std::vector<std::byte> rec(from.size() + 8);
  std::memcpy(rec.data(), &n, 4);
  if (n > 0) std::memcpy(rec.data() + 4, from.data(), n);
  std::memcpy(rec.data() + 4 + n, &n, 4);
  if (u->pos > kMaxOffset || !writeAt(*u, rec.data(), rec.size(), u->pos)) {
    refuse(unit, "writeNextRecord", "write failed");
    return Io::Error;
  }
  u->pos += static_cast<I64>(rec.size());
  u->written = true;
  u->lastWriteEnd = u->pos;
  chargeWorkingBytes(rec.size());
  return Io::Ok;
}

Io readLine(I64 unit, std::string& line) {
  line.clear();
  if (unit == kStandardInputUnit) {
    if (!std::getline(std::cin, line)) {
      line.clear();
      return Io::End;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return Io::Ok;
  }
  Unit* u = openUnit(unit);
  if (!u) {
    refuse(unit, "readLine", "unit not open");
    return Io::Error;
  }
  if (!u->formatted || u->direct) {
    refuse(unit, "readLine", "not a formatted sequential file");
    return Io::Error;
  }
  if (!flushPending(*u)) {
    refuse(unit, "readLine", "write failed");
    return Io::Error;
  }
  bool any = false;
  for (;;) {
    const I64 bufEnd = u->readStart + static_cast<I64>(u->readSize);
    if (u->pos < u->readStart || u->pos >= bufEnd) {
      if (!u->readChunk) u->readChunk.reset(new char[kReadChunk]);
      const I64 got = readOnce(*u, reinterpret_cast<std::byte*>(u->readChunk.get()), kReadChunk, u->pos);
      u->readSize = 0;
      if (got < 0) {
        refuse(unit, "readLine", "read failed");
        return Io::Error;
      }
      u->readSize = static_cast<std::size_t>(got);
      u->readStart = u->pos;
      if (got == 0) {
        if (!any) return Io::End;
        break;  // a last line without its line end
      }
    }
    const std::size_t from = static_cast<std::size_t>(u->pos - u->readStart);
    // A line ends at LF, CR LF or a CR alone (files saved with old Macintosh line ends).
    const char* chunk = u->readChunk.get();
    const std::size_t nl = lineEnd(chunk, from, u->readSize);
    const std::size_t stop = nl == std::string::npos ? u->readSize : nl;
    line.append(chunk + from, stop - from);
    any = true;
    u->pos += static_cast<I64>(stop - from);
    if (line.size() > kMaxLineBytes) {
      refuse(unit, "readLine", "line longer than " + std::to_string(kMaxLineBytes) + " bytes");
      line.clear();
      return Io::Error;
    }
    if (nl != std::string::npos) {
      u->pos += 1;
      if (chunk[nl] == '\r') {
        // CR LF is one line end: the LF is taken with it, also when it begins the next chunk.
        char next = '\0';
        if (nl + 1 < u->readSize) {
          next = chunk[nl + 1];
        } else {
          std::byte b{};
          if (readUpTo(*u, &b, 1, u->pos) == 1) next = static_cast<char>(b);
        }
        if (next == '\n') u->pos += 1;
      }
      break;
    }
  }
  return Io::Ok;
}

Io writeLine(I64 unit, std::string_view line) {
  if (unit == kStandardOutputUnit) {
    std::cout << line << '\n' << std::flush;
    return std::cout ? Io::Ok : Io::Error;
  }
  if (unit == kTraceUnit) {
    Unit* t = traceUnit();
    if (!t) return Io::Error;
    return writeLineTo(*t, unit, line);
  }
  Unit* u = openUnit(unit);
  if (!u) {
    refuse(unit, "writeLine", "unit not open");
    return Io::Error;
  }
  return writeLineTo(*u, unit, line);
}

bool unitIsOpen(I64 unit) {
  if (unit == kStandardInputUnit || unit == kStandardOutputUnit) return true;
  return openUnit(unit) != nullptr;
}

std::string unitPath(I64 unit) {
  const Unit* u = openUnit(unit);
  return u ? u->native : std::string();
}

std::shared_ptr<const std::string> unitImage(I64 unit) {
  const Unit* u = openUnit(unit);
  return u ? u->image : nullptr;
}

I64 unitRecordLength(I64 unit) {
  const Unit* u = openUnit(unit);
  return u ? u->recordLength : 0;
}

void closeUnit(I64 unit, bool deleteFile) {
  const std::string problem = closeUnitFile(unit, deleteFile);
  if (!problem.empty()) traceLine("closeUnit: " + problem);
}

void closeAllUnits() {
  FileUnitsState& fs = fileState();
  fs.runClosed = true;
  std::vector<std::string> problems;
  for (I64 unit = 1; unit <= kHighestUnit; ++unit) {
    std::string p = closeFile(fs.units[static_cast<std::size_t>(unit)], false);
    if (!p.empty()) problems.push_back(std::move(p));
  }
  for (const std::string& p : problems) traceLine("closeAllUnits: " + p);
}

void writeTraceUnit(std::string_view line) {
  FileUnitsState& fs = fileState();
  if (fs.traceBusy) return;
  fs.traceBusy = true;
  Unit* t = traceUnit();
  if (t) {
    // The lines gather in memory and go to the file in one write at its close (or when
    // another use of the file needs them there), one system call for the run's trace.
    t->pending.append(line);
    t->pending += "\r\n";
    t->readSize = 0;
    const std::size_t n = line.size() + 2;
    t->pos += static_cast<I64>(n);
    t->written = true;
    t->lastWriteEnd = t->pos;
    if (t->pending.size() >= kPendingLimit) (void)flushPending(*t);
    chargeWorkingBytes(n);
  }
  fs.traceBusy = false;
}

}  // namespace durno
