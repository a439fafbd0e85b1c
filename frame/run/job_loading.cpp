#include "frame/run/job_loading.hpp"

#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "frame/bridge.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_paths.hpp"
#include "frame/file_units.hpp"
#include "frame/host_interface.hpp"
#include "frame/run/job_input.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/run_environment.hpp"
#include "frame/run/thermal_defaults.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

constexpr I64 kJobInputCell = 4;       // UNITNO cell of the job input channel (54)
constexpr I64 kStandardDataCell = 14;  // UNITNO cell of the standard data channel (64)
constexpr Real kNotGiven = -32000.0f;
// Above any option, code, count or dimension the standard data files hold.
constexpr Real kLargestStandardValue = 1.0e15f;
constexpr std::size_t kConsoleColumns = 80;  // the width of a host console line


// The lengths in words of the standard data files' one record.
constexpr I64 kStdOprWords = 1000;
constexpr I64 kStdLabWords = 200;  // read straight into the standard labels of JOBCTL
constexpr I64 kStdMtlWords = 2000;

// The standard-material blocks of JOBCTL, in order: block b takes 20 values (one per standard
// material) of N_STDMTL from the word given here.
constexpr std::array<std::size_t, 15> kMaterialBlockSources = {1, 81, 501, 521, 541, 561, 581, 601,
                                                               621, 641, 661, 721, 741, 21, 41};
static_assert(kMaterialBlockSources.size() * Jobctl::kStandardMaterialGroups == Jobctl::kStandardMaterialsCount);
static_assert(kStdLabWords == static_cast<I64>(Jobctl::kStandardLabelsCount));

struct JobLoadingSeam {
  std::function<void()> standIn;
};

// Console line and abort: the run stops here.
[[noreturn]] void failLoading(const char* line) {
  HOSTLN(line);
  HostAbortRun();
}

// A job file that could not be read to its end: the reader has said where and why on the
// console; the named results get the numbered error of its fault, with the line.
[[noreturn]] void refuseJobFile() {
  const JobReadOutcome& o = lastJobReadOutcome();
  const Message& m = o.fault == JobReadFault::kCutShort         ? msg::kJobFileCutShort
                     : o.fault == JobReadFault::kUnknownSection ? msg::kJobFileUnknownSection
                                                                : msg::kJobFileUnreadable;
  MSGREG(m, 0, 0, 0, static_cast<Real>(o.line), 0.0f, 0.0f, 0.0f);
  failLoading(kReadingFailureLine);
}

// Record 1 of a standard data file into the words; false on a read error (the end of the
// file is no error: the words not read keep their values). A failed file stays open.
bool readStandardFile(std::string_view name, std::span<Real> into) {
  EngineState& st = engine();
  const I64 unit = st.unitno.cell(kStandardDataCell);
  const I64 recordLength = static_cast<I64>(into.size() * sizeof(Real));
  I64 status = 0;
  OPENCL(1, unit, name, "PDA", 4, recordLength, 1, "DUDFORZZ", status);
  if (readRecord(unit, 1, std::as_writable_bytes(into)) == Io::Error) {
    // The reason the user can act on: which file of the program folder could not be read.
    // A path too long for the console line keeps its end, where the file's name is.
    const std::string head = "KOVAL - Cannot read ";
    std::string path = dataFilePath(name, "PDA", 4);
    if (head.size() + path.size() > kConsoleColumns) path = "..." + path.substr(path.size() - (kConsoleColumns - head.size() - 3));
    const std::string line = head + path;
    HOSTLN(line);
    return false;
  }
  // Every word must be a number the tables can hold: a damaged file (a NaN, an infinity, a
  // value far beyond any code, option or dimension) is a read failure, never a silent design.
  for (std::size_t k = 0; k < into.size(); ++k) {
    if (!std::isfinite(into[k]) || std::fabs(into[k]) > kLargestStandardValue) {
      const std::string line = "KOVAL - " + std::string(name) + ".PDA: word " + std::to_string(k + 1) +
                               " is not a number the file can hold";
      HOSTLN(line);
      return false;
    }
  }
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
  appendWords(rec[0], st.inpval.words(Inpval::kFirstItem, Inpval::kWorkingFileItemCount));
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
  // 1. A job without a second side clears the TEMA type codes before the later repairs look
  // at them.
  if (v(Inpval::kSecondSideOption) == 2.0f) {
    v(Inpval::kFrontEndType) = v(Inpval::kRearEndType) = v(Inpval::kShellType) = 0.0f;
  }
  // 2. A flagged 0 of the zero-kept items becomes a tiny positive value.
  for (std::size_t k : Inpval::kZeroKeptItems)
    if (v(k) == 0.0f && f(k) == 1.0f) v(k) = 1.0e-7f;
  // 3. No item of value 0 counts as entered.
  for (std::size_t k = Inpval::kFirstItem; k <= Inpval::kFlaggedItemCount; ++k)
    if (v(k) == 0.0f) f(k) = 0.0f;
  // 4. A floating-head rear end (5 or 6) releases a minimum bolt size that was not entered.
  const Real rearEnd = v(Inpval::kRearEndType);
  if ((rearEnd == 5.0f || rearEnd == 6.0f) && f(Inpval::kMinimumBoltSize) == 0.0f) v(Inpval::kMinimumBoltSize) = 0.0f;
  // 5. Shell types 6 and 7 with baffle kind 4 or 8.
  const Real shellType = v(Inpval::kShellType);
  const Real baffleKind = v(Inpval::kBaffleKind);
  if ((shellType == 6.0f || shellType == 7.0f) && (baffleKind == 4.0f || baffleKind == 8.0f)) {
    v(Inpval::kBaffleKind) = 4.0f;
    if (v(Inpval::kCrossBaffleValue) > 0.0f) v(Inpval::kSupportPlateValue) = v(Inpval::kCrossBaffleValue);
  }
  // 6. The rule-set switch from the Division 2 edition code, rounded half away from zero: 2-4
  // select the Division 2 rules.
  const double r = std::round(static_cast<double>(v(Inpval::kDivision2Edition)));
  v(Inpval::kDivisionRules) = (r == 2.0 || r == 3.0 || r == 4.0) ? 2.0f : 1.0f;
}

}  // namespace

void PRESMK(I64 mode) {
  EngineState& st = engine();
  const bool loading = st.jobctl(Jobctl::kRunPhase) == 2.0f;
  const std::span<const std::size_t> items =
      loading ? std::span<const std::size_t>(Inpval::kPresenceItemsLoading)
              : std::span<const std::size_t>(Inpval::kPresenceItemsOther);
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

  // 11. A job file that could not be read to its end is not run on the part that was read
  // (and its sufficiency mark, lost or not, says nothing of the job); then sufficiency.
  if (failure != 0) refuseJobFile();
  const bool runCode2Unmarked =
      st.inpval(Inpval::kSufficiencyMarkRunCode2) == 0.0f && st.inpval(Inpval::kSufficiencyMarkRunCode2Other) == 0.0f;
  if ((runCode == 2 && runCode2Unmarked) || (runCode == 4 && st.inpval(Inpval::kSufficiencyMark) == 0.0f)) {
    MSGREG(msg::kJobInsufficientData, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    failLoading(kInsufficientDataLine);
  }

  // 12-14.
  const double item2 = std::trunc(static_cast<double>(st.inpval(Inpval::kDesignCode)));
  if (st.hostMode == 1) st.cmptab(Component::kHostMode1Mark, Cmptab::kHostModeMark) = 1.0f;
  if (st.hostMode == 2) st.cmptab(Component::kHostMode2Mark, Cmptab::kHostModeMark) = 1.0f;
  if (st.hostMode != 1 && st.hostMode != 3) return;

  // 15-16. Standard data.
  std::vector<Real> stdopr(kStdOprWords, 0.0f);
  std::vector<Real> stdmtl(kStdMtlWords, 0.0f);
  if (!readStandardFile("N_STDOPR", stdopr)) failLoading(kReadingFailureLine);
  if (!readStandardFile("N_STDLAB", st.jobctl.words(Jobctl::kStandardLabelsFirst, kStdLabWords)))
    failLoading(kReadingFailureLine);
  if (!readStandardFile("N_STDMTL", stdmtl)) failLoading(kReadingFailureLine);
  for (std::size_t b = 0; b < kMaterialBlockSources.size(); ++b) {
    const std::size_t first = Jobctl::kStandardMaterialsFirst + b * Jobctl::kStandardMaterialGroups;
    for (std::size_t m = 0; m < Jobctl::kStandardMaterialGroups; ++m)
      st.jobctl(first + m) = stdmtl[kMaterialBlockSources[b] - 1 + m];
  }
  st.jobctl(Jobctl::kTurningEfficiency) = stdopr[305 - 1];
  st.jobctl(Jobctl::kDrillingEfficiency) = stdopr[255 - 1];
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
    if (st.inpval(Inpval::kThermalDefaultsCode) == 9.0f) THDFLT();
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
  st.jobctl(Jobctl::kLoadingMark) = 0.0f;
  openWorkingFile(69, "FORT69  ", 2416);
  if (writeNextRecord(69, st.jobctl.bytes()) == Io::Error) failLoading(kWritingFailureLine);
  closeChannel(69, "FORT69  ", "TMP", "DUSVNWZZ");
}

}  // namespace durno
