#include "frame/component_records.hpp"

#include <array>
#include <span>
#include <string>

#include "frame/bridge.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"

namespace durno {

namespace {

constexpr I64 kWordsPerSubRecord = kComponentRecordBytes / 4;
constexpr I64 kPathKind = 3;
constexpr I64 kMaxRecordsCarried = 300;  // handed to OPENCL, which does not read it
constexpr std::string_view kOpenCode = "DUDFUWZZ";
// A slot reserves at most this many records. Counts above six reserve records that are never
// written; a count far beyond any caller's would only push the later slots' records out.
constexpr I64 kMostRecordsPerSlot = 1000;

// SWAPDIR and the next-free record number: the first record and record count of each slot
// (first 0 = never allocated), whether anything was written to it, the last record handed
// out, and whether the file is open.
struct ComponentRecordFile {
  std::array<I64, kHighestSlot> first{};
  std::array<I64, kHighestSlot> count{};
  std::array<bool, kHighestSlot> written{};
  I64 nextFree = 0;
  bool opened = false;
};

ComponentRecordFile& recordFile() { return engine().kept<ComponentRecordFile>(); }

// Sub-record k (1-6) of a 600-word record.
std::span<Real> subRecord(Words<600>& w, I64 k) {
  return w.words(static_cast<std::size_t>((k - 1) * kWordsPerSubRecord + 1), kWordsPerSubRecord);
}

// Sub-records 1 to n, one after the other.
std::span<Real> subRecords(Words<600>& w, I64 n) {
  return w.words(1, static_cast<std::size_t>(n * kWordsPerSubRecord));
}

// A record that does not move leaves the results of the run incomplete: a report from them
// would print wrong values, so the run ends here.
[[noreturn]] void transferFailed(std::string_view what, I64 record, I64 slot) {
  const std::string line = " DSKIO - component record file: record " + std::to_string(record) + " of slot " +
                           std::to_string(slot) + " cannot be " + std::string(what);
  traceLine(line);
  HOSTLN(line);
  HostAbortRun();
}

// Records moved for a slot of the given count: the first always, then up to six.
I64 recordsMoved(I64 count) { return count < 1 ? 1 : (count < kSubRecordsMoved ? count : kSubRecordsMoved); }

}  // namespace

void DSKIO(I64 operation, I64 source, I64 count, I64 slot, I64& status) {
  if (slot < 1) return;
  const bool read = operation == 1;
  if (slot > kHighestSlot) {
    traceLine("DSKIO: slot " + std::to_string(slot) + " is above " + std::to_string(kHighestSlot) +
              "; nothing " + (read ? "read" : "written"));
    // Refused like a slot never written: a read finds nothing.
    status = 1;
    if (read) FILLW(engine().prtrec.all(), Calcwork::kResultWords, 0.0f);
    return;
  }
  status = 0;

  ComponentRecordFile& f = recordFile();
  if (!f.opened) {
    I64 openStatus = 0;
    OPENCL(1, kComponentRecordUnit, "FORT53", "TMP", kPathKind, kComponentRecordBytes, kMaxRecordsCarried, kOpenCode,
           openStatus);
    f.opened = true;
  }

  EngineState& st = engine();
  const std::size_t s = static_cast<std::size_t>(slot - 1);

  if (read) {
    // A slot nothing was written to in this run holds no results, whatever the file holds.
    if (!f.written[s]) {
      status = 1;
      FILLW(st.prtrec.all(), Calcwork::kResultWords, 0.0f);
      return;
    }
    const I64 moved = recordsMoved(f.count[s]);
    // The slot's records lie one after the other in the file and in the words: one read.
    if (readRecords(kComponentRecordUnit, f.first[s], std::as_writable_bytes(subRecords(st.prtrec, moved))) == Io::Ok)
      return;
    for (I64 k = 1; k <= moved; ++k) {
      const I64 record = f.first[s] + k - 1;
      if (readRecord(kComponentRecordUnit, record, std::as_writable_bytes(subRecord(st.prtrec, k))) != Io::Ok) {
        transferFailed("read", record, slot);
      }
    }
    return;
  }

  if (f.first[s] <= 0) {
    I64 n = count;
    if (n < 1 || n > kMostRecordsPerSlot) {
      n = n < 1 ? 1 : kMostRecordsPerSlot;
      traceLine("DSKIO: record count " + std::to_string(count) + " of slot " + std::to_string(slot) +
                " taken as " + std::to_string(n));
    }
    f.first[s] = f.nextFree + 1;
    f.count[s] = n;
    f.nextFree += n;
  }

  Words<600>* from = source == kFromCalcwork ? &st.calcwork : source == kFromPrtrec ? &st.prtrec : nullptr;
  if (!from) {
    traceLine("DSKIO: source " + std::to_string(source) + " of slot " + std::to_string(slot) +
              " is neither CALCWORK nor PRTREC; nothing written");
    return;
  }
  const I64 moved = recordsMoved(f.count[s]);
  if (writeRecords(kComponentRecordUnit, f.first[s], std::as_bytes(subRecords(*from, moved))) == Io::Ok) {
    f.written[s] = true;
    return;
  }
  for (I64 k = 1; k <= moved; ++k) {
    const I64 record = f.first[s] + k - 1;
    if (writeRecord(kComponentRecordUnit, record, std::as_bytes(subRecord(*from, k))) != Io::Ok) {
      transferFailed("written", record, slot);
    }
  }
  f.written[s] = true;
}

}  // namespace durno
