#include "frame/job_loading.hpp"

#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "frame/bridge.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/host_interface.hpp"
#include "frame/job_input.hpp"
#include "frame/run_environment.hpp"
#include "frame/thermal_defaults.hpp"

namespace durno {

namespace {

constexpr I64 kJobInputCell = 4;       // UNITNO cell of the job input channel (54)
constexpr I64 kStandardDataCell = 14;  // UNITNO cell of the standard data channel (64)
constexpr Real kNotGiven = -32000.0f;

// Items whose presence is resolved while the setup phase word is 2 (every job loading),
// and under any other phase word.
constexpr std::array<std::size_t, 5> kPresenceItemsLoading = {17, 18, 19, 379, 380};
constexpr std::array<std::size_t, 37> kPresenceItemsOther = {
    13, 14,   195,  1384, 1393, 1392, 1391, 1388, 1389, 1594, 1338, 1358, 1346, 1010, 1011, 1136, 282,  1417, 67,
    68, 1256, 3440, 3441, 3442, 3443, 3444, 3445, 3446, 3447, 3448, 1033, 1037, 1083, 1087, 1035, 1039, 1085};

// The lengths in words of the standard data files' one record.
constexpr I64 kStdOprWords = 1000;
constexpr I64 kStdLabWords = 200;
constexpr I64 kStdMtlWords = 2000;

// The standard-material blocks: 20 values (one per standard material) of N_STDMTL go to 20
// words of JOBCTL.
struct MaterialBlock {
  std::size_t jobctlFirst;
  std::size_t stdmtlFirst;
};
constexpr std::array<MaterialBlock, 15> kMaterialBlocks = {{{301, 1},
                                                            {321, 81},
                                                            {341, 501},
                                                            {361, 521},
                                                            {381, 541},
                                                            {401, 561},
                                                            {421, 581},
                                                            {441, 601},
                                                            {461, 621},
                                                            {481, 641},
                                                            {501, 661},
                                                            {521, 721},
                                                            {541, 741},
                                                            {561, 21},
                                                            {581, 41}}};

struct JobLoadingSeam {
  std::function<void()> standIn;
};

// Console line and abort: the run stops here.
[[noreturn]] void failLoading(const char* line) {
  HOSTLN(line);
  HostAbortRun();
}

// Record 1 of a standard data file into the words; false on a read error (the end of the
// file is no error: the words not read keep their values). A failed file stays open.
bool readStandardFile(std::string_view name, std::span<Real> into) {
  EngineState& st = engine();
  const I64 unit = st.unitno.cell(kStandardDataCell);
  const I64 recordLength = static_cast<I64>(into.size() * sizeof(Real));
  I64 status = 0;
  OPENCL(1, unit, name, "PDA", 4, recordLength, 1, "DUDFORZZ", status);
  if (readRecord(unit, 1, std::as_writable_bytes(into)) == Io::Error) return false;
  OPENCL(2, unit, name, "PDA", 4, recordLength, 1, "DUDFORZZ", status);
  return true;
}

template <std::size_t N>
void appendText(std::vector<std::byte>& out, const Text<N>& t) {
  const auto* p = reinterpret_cast<const std::byte*>(t.data());
  out.insert(out.end(), p, p + N);
}

void appendWords(std::vector<std::byte>& out, std::span<const Real> words) {
  const auto bytes = std::as_bytes(words);
  const std::size_t at = out.size();
  out.resize(at + bytes.size());
  if (!bytes.empty()) std::memcpy(out.data() + at, bytes.data(), bytes.size());
}

// The three records of the working file FORT63 (or FORT61), as the input records lie.
std::array<std::vector<std::byte>, 3> workingFileRecords() {
  const EngineState& st = engine();
  const JobTexts& jt = st.job;
  std::array<std::vector<std::byte>, 3> rec;
  appendWords(rec[0], st.inpval.words(1, 5000));
  for (const auto& t : jt.rec1.block18) appendText(rec[0], t);
  for (const auto& t : jt.rec1.headln) appendText(rec[1], t);
  for (const auto& t : jt.rec1.block3) appendText(rec[1], t);
  for (const auto& t : jt.rec2.listA) appendText(rec[1], t);
  for (const auto& t : jt.rec2.text20) appendText(rec[1], t);
  for (const auto& t : jt.rec2.text64) appendText(rec[1], t);
  appendText(rec[1], jt.rec2.text8[0]);
  for (const auto& t : jt.table40) appendText(rec[2], t);
  return rec;
}

// Opens a working file on its channel; the file is named by the channel (TempFileName).
void openWorkingFile(I64 unit, std::string_view name, I64 recordLength) {
  I64 status = 0;
  OPENCL(1, unit, name, "TMP", 3, recordLength, 0, "DUSVNWZZ", status);
}

void closeChannel(I64 unit, std::string_view name, std::string_view ext, std::string_view code) {
  I64 status = 0;
  OPENCL(2, unit, name, ext, 0, 0, 0, code, status);
}

void repairInputItems() {
  EngineState& st = engine();
  auto& v = st.inpval;
  auto& f = st.inpflg;
  // 1. Item 23 of 2 clears items 201-203 before the later repairs look at them.
  if (v(23) == 2.0f) v(201) = v(202) = v(203) = 0.0f;
  // 2. A flagged 0 of items 1007 and 1008 becomes a tiny positive value.
  for (std::size_t k : {std::size_t{1007}, std::size_t{1008}})
    if (v(k) == 0.0f && f(k) == 1.0f) v(k) = 1.0e-7f;
  // 3. No item of value 0 counts as entered.
  for (std::size_t k = 1; k <= 5000; ++k)
    if (v(k) == 0.0f) f(k) = 0.0f;
  // 4.
  if ((v(202) == 5.0f || v(202) == 6.0f) && f(157) == 0.0f) v(157) = 0.0f;
  // 5.
  if ((v(203) == 6.0f || v(203) == 7.0f) && (v(1227) == 4.0f || v(1227) == 8.0f)) {
    v(1227) = 4.0f;
    if (v(1225) > 0.0f) v(1228) = v(1225);
  }
  // 6. The rule-set switch from item 1998, rounded half away from zero: 2-4 select the
  // Division 2 rules.
  const double r = std::round(static_cast<double>(v(1998)));
  v(1109) = (r == 2.0 || r == 3.0 || r == 4.0) ? 2.0f : 1.0f;
}

}  // namespace

void PRESMK(I64 mode) {
  EngineState& st = engine();
  const bool loading = st.jobctl(4) == 2.0f;
  const std::span<const std::size_t> items =
      loading ? std::span<const std::size_t>(kPresenceItemsLoading) : std::span<const std::size_t>(kPresenceItemsOther);
  for (const std::size_t k : items) {
    Real& v = st.inpval(k);
    if (mode == 0) {
      v = kNotGiven;
    } else if (mode == 1) {
      if (v == kNotGiven) {
        v = 0.0f;
      } else if (v == 0.0f) {
        v = -1.0f;
      }
    }
  }
}

void setJobLoadingStandIn(std::function<void()> standIn) {
  engine().kept<JobLoadingSeam>().standIn = std::move(standIn);
}

void KMAIN() {
  EngineState& st = engine();
  if (const auto& standIn = st.kept<JobLoadingSeam>().standIn) {
    standIn();
    return;
  }

  // 1-2. Start-up of the run environment (the run code) and the job name.
  I64 status = 0;
  I64 runCode = 0;
  Text<255> jobName;
  Text<8> scratch1;
  Text<8> scratch2;
  ENVSRV(1, status, scratch1.span(), scratch2.span(), scratch2.span(), runCode);
  I64 unused = 0;
  ENVSRV(13, status, jobName.span(), scratch1.span(), scratch2.span(), unused);

  // 3-4.
  if (runCode == 2) st.hostMode = 3;
  if (runCode == 4) st.hostMode = 1;
  st.prmtoff = 0.0f;

  // 5-10. Read the job input file.
  const I64 jobUnit = st.unitno.cell(kJobInputCell);
  OPENCL(3, jobUnit, jobName.trimmed(), "QVT", 2, 80, 0, "DFSEORZZ", status);
  PRESMK(0);
  I64 failure = 0;
  RDJOB("KOVAL", failure);
  PRESMK(1);
  repairInputItems();
  closeChannel(jobUnit, jobName.trimmed(), "QVT", "DFSEORZZ");

  // 11. Sufficiency.
  if ((runCode == 2 && st.inpval(4982) == 0.0f && st.inpval(4983) == 0.0f) || (runCode == 4 && st.inpval(4984) == 0.0f))
    failLoading(kInsufficientDataLine);
  // A job file that could not be read to its end is not run on the part that was read.
  if (failure != 0) failLoading(kReadingFailureLine);

  // 12-14.
  const double item2 = std::trunc(static_cast<double>(st.inpval(2)));
  if (st.hostMode == 1) st.cmptab(134, ZTYP) = 1.0f;
  if (st.hostMode == 2) st.cmptab(1, ZTYP) = 1.0f;
  if (st.hostMode != 1 && st.hostMode != 3) return;

  // 15-16. Standard data.
  std::vector<Real> stdopr(kStdOprWords, 0.0f);
  std::vector<Real> stdmtl(kStdMtlWords, 0.0f);
  if (!readStandardFile("N_STDOPR", stdopr)) failLoading(kReadingFailureLine);
  if (!readStandardFile("N_STDLAB", st.jobctl.words(101, kStdLabWords))) failLoading(kReadingFailureLine);
  if (!readStandardFile("N_STDMTL", stdmtl)) failLoading(kReadingFailureLine);
  for (const MaterialBlock& b : kMaterialBlocks)
    for (std::size_t m = 0; m < 20; ++m) st.jobctl(b.jobctlFirst + m) = stdmtl[b.stdmtlFirst - 1 + m];
  st.jobctl(601) = stdopr[305 - 1];
  st.jobctl(602) = stdopr[255 - 1];
  for (std::size_t k = 1; k <= 10; ++k) {
    st.jointEffLimits(k) = stdmtl[180 + k - 1];
    st.jointEffLimits(10 + k) = stdmtl[200 + k - 1];
  }

  // 17. The job's input records for the host.
  I64 workingUnit = 63;
  const char* workingName = "FORT63  ";
  if (st.hostMode == 3) {
    workingUnit = 61;
    workingName = "FORT61  ";
    if (st.inpval(21) == 9.0f) THDFLT();
  }
  openWorkingFile(workingUnit, workingName, 0);
  for (const auto& record : workingFileRecords())
    if (writeNextRecord(workingUnit, record) == Io::Error) failLoading(kWritingFailureLine);
  closeChannel(workingUnit, workingName, "TMP", "DUSVNWZZ");

  // 18. The design-code blocks; their write status is not acted on.
  if (item2 == 2.0) {
    openWorkingFile(67, "FORT67  ", 160);
    (void)writeNextRecord(67, st.dc2blk.bytes());
    closeChannel(67, "FORT67  ", "TMP", "DUSVNWZZ");
  } else if (item2 == 3.0) {
    openWorkingFile(68, "FORT68  ", 120);
    (void)writeNextRecord(68, st.dc3blk.bytes());
    closeChannel(68, "FORT68  ", "TMP", "DUSVNWZZ");
  }

  // 19. The job control record, read back by the setup.
  st.jobctl(22) = 0.0f;
  openWorkingFile(69, "FORT69  ", 2416);
  if (writeNextRecord(69, st.jobctl.bytes()) == Io::Error) failLoading(kWritingFailureLine);
  closeChannel(69, "FORT69  ", "TMP", "DUSVNWZZ");
}

}  // namespace durno
