// The engine's shared records and every routine's kept storage, gathered in one state.
//
// Every call of DURNO starts from a fresh EngineState, as if the library had just been
// loaded: one run never sees another run's values. Unit tests make their own fresh state
// with ScopedEngineState.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/records.hpp"

namespace durno {

// CMPTAB: 31 properties, each an array of 200 reals indexed by component number.
// Read as cmptab(component, column); outside components 1-200 (or columns 1-31) it
// reads 0 and ignores writes. The columns are named in frame/layout/cmptab.hpp.
struct ComponentTable {
  static constexpr I64 kComponents = 200;
  static constexpr I64 kColumns = 31;
  std::array<Real, kComponents * kColumns> data{};
  Real outside = 0.0f;  // the cell handed out for an index outside the table

  Real& operator()(I64 component, I64 column);
  Real get(I64 component, I64 column) const;
};

// RUNENV: the run's folders, names and options (blank-padded texts).
struct RunEnvironment {
  Text<256> programFolder;
  Text<256> tempFolder;
  Text<256> jobFolder;
  Text<256> databaseFolder;
  Text<6> prefix;
  Text<2> runCode;
  Text<256> jobName;
  Text<256> runOptions;
  I64 consoleMode = 0;     // 0 none, 1 batch switch, 2 "/AS" or "/AO", 3 "CONTRAN"
  I64 batchReportKind = 0; // 1 "/BD", 2 "/BR", 3 "/BS" or "/AS"
  I64 firstAoFlag = 0;
  I64 secondAoFlag = 0;
  I64 adFlag = 0;
  I64 trailingSFlag = 0;
};

// UNITNO: cell k holds channel 50 + k; then the filled word and the console-only word.
struct UnitTable {
  std::array<I64, 50> cells{};
  I64 filled = 0;
  I64 consoleOnly = 0;
  I64& cell(I64 k) {
    if (k < 1 || k > 50) recordBoundsFailure("UNITNO cell", static_cast<std::size_t>(k), 50);
    return cells[static_cast<std::size_t>(k - 1)];
  }
};

// RUNID: run date, run time and job name (8 characters each), followed by RTNTAG.
struct RunId {
  Text<8> date;
  Text<8> time;
  Text<8> job;
};

// The start-up module's own zero-terminated copies of the run's folders and names.
struct StartupBuffers {
  void* hostWindow = nullptr;
  std::string programFolder;
  std::string tempFolder;
  std::string jobFolder;
  std::string jobName;
  std::string prefix;
  std::int32_t runFlag = 0;
  void* moduleHandle = nullptr;
};

// The job's text records as they lie in memory (written whole to FORT63).
struct JobTextRecord1 {
  std::array<Text<80>, 5> headln;   // HEADLN
  std::array<Text<80>, 3> block3;   // the 3-line text block
  std::array<Text<80>, 18> block18; // the 18-line text block
};
static_assert(sizeof(JobTextRecord1) == 2080);

struct JobTextRecord2 {
  std::array<Text<40>, 50> listA;  // item list A
  std::array<Text<20>, 15> text20; // 20-character texts
  std::array<Text<64>, 3> text64;  // 64-character texts
  std::array<Text<8>, 6> text8;    // 8-character texts
};
static_assert(sizeof(JobTextRecord2) == 2540);

struct TextList40 {
  std::array<Text<40>, 50> entries;
  Words<50> column;
};

// The 400 lane texts of 400 characters a job may give (160 kB): made blank on their first
// use, so that a state whose job gives none neither makes nor blanks them. One not made reads
// blank.
class LaneTexts {
 public:
  static constexpr std::size_t kCount = 400;
  using Line = Text<400>;
  Line& operator[](std::size_t k) {
    if (!lines_) lines_ = std::make_unique<std::array<Line, kCount>>();
    return (*lines_)[k];
  }
  const Line& operator[](std::size_t k) const {
    static const Line blankLine;
    return lines_ ? (*lines_)[k] : blankLine;
  }
  // Every text blank again.
  void blank() {
    if (lines_)
      for (Line& t : *lines_) t.blank();
  }

 private:
  std::unique_ptr<std::array<Line, kCount>> lines_;
};

// Texts, lists and tables of the job input file besides INPVAL and INPFLG.
struct JobTexts {
  JobTextRecord1 rec1;
  JobTextRecord2 rec2;
  std::array<Text<256>, 2> text256;
  Text<4> text4;
  TextList40 listB, listC, listD;
  std::array<Text<40>, 50> listE;
  std::array<std::array<Text<40>, 10>, 4> tubesheetReportLists;
  std::array<Text<40>, 20> table40;
  I64 laneCount = 0;
  LaneTexts laneTexts;
  std::array<Words<24>, 6> laneColumns;
};

// BOLTTAB: the bolt table of the job's bolt series, in inches and square inches.
struct BoltTable {
  I64 count = 0;
  Words<40> edge;
  Words<40> radial;
  Words<40> nominal;
  Words<40> rootArea;
  Words<40> spacing;
};

// MATPROP: material property result area.
struct MaterialProperties {
  Words<30> value;
  Text<80> description;
};

// RPTBLOCK: the report block area.
struct ReportBlockArea {
  Text<2000> valueLine;
  Text<8> blockId;
  Text<1> status;
  Text<80> textLine;
  Text<80> scratchLine;
};

struct EngineState {
  // Every member is set by its own initialiser. The constructor is defined out of line (so it
  // is the type's own): a value-initialised state (`EngineState()`, make_unique) then runs
  // just the member initialisers instead of zeroing the whole state first and setting every
  // member over again.
  EngineState();

  // Input records (job input file).
  Words<25000> inpval;
  Words<5000> inpflg;
  JobTexts job;
  std::array<Text<4>, 100> trcwrd;  // TRCWRD: heading lines as 4-character words
  Text<4> rtntag;                   // RTNTAG

  // Job control, run environment, units.
  Words<604> jobctl;  // JOBCTL, 2416 bytes
  RunEnvironment runenv;
  UnitTable unitno;
  RunId runid;
  StartupBuffers startup;
  I64 rtfsw = 0;           // RTFSW
  Text<3> languageCode;    // LanguageCode (blank until start-up reads the profile)
  I64 traceLevel = 0;      // kept by TRCOPT

  // Job loading.
  I64 hostMode = 0;
  Real prmtoff = 0.0f;     // prompts-off flag
  Words<20> jointEffLimits;
  Words<40> dc2blk;        // DC2BLK
  Words<30> dc3blk;        // design-code-3 block

  // Setup and configuration.
  Words<358> setblk;       // SETBLK
  Real pressureFactor = 0.0f;
  BoltTable bolttab;       // BOLTTAB

  // Components and results.
  ComponentTable cmptab;   // CMPTAB
  Words<512> cmprec;       // CMPREC
  Words<600> calcwork;     // CALCWORK: six records of 100
  Words<600> prtrec;       // PRTREC: six sub-records of 100
  // HEADINP: the input records of the head components 5, 6 and 7 (record n - 4), 58 words
  // each in the job's units (11 entered allowable stress, 18 yield strength, 21 modulus);
  // coneinp holds the same words for the cone 126.
  std::array<Words<58>, 3> headinp;
  Words<58> coneinp;
  // CONEJN: the cone-junction block shared by the head design, the cone-to-cylinder junction
  // design and the report (9 small-end thickness, 81 small-end inside diameter, 201-205
  // copies of the head's check values).
  Words<300> conejn;
  // UHXELEM: the UHX three-part shell element (words 1-40, word 41 an 8-byte status) and the
  // six junction scalars J1-J6 in words 43-48 (the UHX analysis fills it; the cone junction
  // reads 43-44 and writes 12, 45 and 46).
  Words<48> uhxelem;

  // Materials and report areas.
  MaterialProperties matprop;  // MATPROP
  ReportBlockArea rptblock;    // RPTBLOCK

  // Names of the stand-in routines that ran, with their arguments, in order. Routines not
  // yet built append to it so that tests can check the call sequence.
  std::vector<std::string> callLog;

  // Trace lines of the run (also written to the trace unit when one is open).
  std::vector<std::string> traceLog;

  // Storage that a routine family keeps from one call to the next (the driver-held values,
  // caches and registers). Each family declares its own struct T and reaches it through
  // kept<T>(); it starts value-initialised in every fresh state. Each type has a slot number
  // of its own, given once a process on its first use, so that finding a kept value is an
  // index into the state's slots (no lookup by the type's name on every call).
  template <class T>
  T& kept() {
    const std::size_t at = keptSlot<T>();
    if (at < kept_.size()) {
      if (void* held = kept_[at].get()) return *static_cast<T*>(held);
    }
    return makeKept<T>(at);
  }

 private:
  // The first use of a kept type in this state: its slot is made and value-initialised.
  template <class T>
  [[gnu::noinline]] T& makeKept(std::size_t at) {
    if (at >= kept_.size()) kept_.resize(at + 1);
    std::shared_ptr<void>& slot = kept_[at];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // The next free slot number (one counter for the process, safe from any thread).
  static std::size_t nextKeptSlot();
  template <class T>
  static std::size_t keptSlot() {
    static const std::size_t slot = nextKeptSlot();
    return slot;
  }
  std::vector<std::shared_ptr<void>> kept_;
};

namespace detail {
extern EngineState* currentEngine;  // the state routines run on; null outside a run or test
EngineState& engineOutsideRun();
}  // namespace detail

// The state of the run in progress (or of the test that runs).
inline EngineState& engine() {
  if (EngineState* st = detail::currentEngine) return *st;
  return detail::engineOutsideRun();
}
bool hasEngine();

// Installs a fresh state for the life of the object and restores the previous one after.
class ScopedEngineState {
 public:
  ScopedEngineState();
  ~ScopedEngineState();
  ScopedEngineState(const ScopedEngineState&) = delete;
  ScopedEngineState& operator=(const ScopedEngineState&) = delete;
  EngineState& state() { return *state_; }

 private:
  std::unique_ptr<EngineState> state_;
  EngineState* previous_;
};

// Replaces the process's run state with a fresh one (DURNO at the start of every call).
EngineState& beginFreshRun();

// Appends "NAME(args)" to the call log of the current state.
void logCall(std::string entry);

}  // namespace durno
