// The cone-junction rings of the three-part shell element: the ring at the middle cylinder
// (component 183, the cone's large end) and the ring at the end cylinder (184, the small end),
// checked for the pressure of each pressure loading case by the cone-to-cylinder junction check
// with the work area and component records of the UHX analysis saved around it; the junction
// values of each case kept for the report; the entered ring data kept from one condition to the
// next so that rings grown in one condition do not carry into the next.
#include <algorithm>
#include <array>
#include <cmath>

#include "extpressure/cone_junction.hpp"
#include "extpressure/ext_pressure.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "uhx/shell_element.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

namespace {

constexpr I64 kLargeRing = Component::kUhxLargeRing;
constexpr I64 kSmallRing = Component::kUhxSmallRing;
constexpr I64 kConeComponent = Component::kCone;
constexpr I64 kMiddleComponent = Component::kLargeShell;  // the middle cylinder
constexpr I64 kEndComponent = Component::kShell;          // the end cylinder
constexpr I64 kTemperatureSource = Component::kShellSide;
constexpr I64 kAngleSource = Component::kUhxTubeSideSheetCell;
constexpr I64 kReadSlot = 1;
constexpr I64 kWriteSlot = 2;
constexpr I64 kJunctionSubRecords = 3;
constexpr std::size_t kFirstWord = 1;     // the saved and copied runs of words start at word 1
constexpr std::size_t kSavedWords = 500;
constexpr std::size_t kPartWords = 120;       // words of a component record the junction check reads
constexpr std::size_t kCylinderWordsFirst = 1;  // the cylinder's record in CMPREC
constexpr std::size_t kConeWordsFirst = 121;    // the cone's record in CMPREC
constexpr std::size_t kResultWords = 100;
constexpr std::size_t kJunctionWords = 200;
constexpr std::size_t kJunctionFirst = 101;   // CALCWORK word of junction word 1
constexpr std::size_t kClearedFirst = 115;    // junction words cleared when the rings go back
constexpr std::size_t kClearedLast = 116;

// The ring entries kept by UHXSWAP, in this order for each ring.
constexpr std::array<I64, 6> kRingColumns = {Cmptab::kMaterial,    Cmptab::kRingOutsideDiameter,
                                             Cmptab::kRingBarWidth, Cmptab::kRingCount,
                                             Cmptab::kRingBarHeight, Cmptab::kJunctionRingArea};

struct KeptRings {
  bool kept = false;
  std::array<Real, 2 * kRingColumns.size()> value{};
};

// One component's saved record (slot) read into PRTREC, its first 120 words into CMPREC from
// word `first` on.
void loadPart(I64 component, std::size_t first) {
  EngineState& st = engine();
  I64 status = 0;
  DSKIO(kReadSlot, 0, 0, component, status);
  const auto from = st.prtrec.words(kFirstWord, kPartWords);
  std::copy(from.begin(), from.end(), st.cmprec.words(first, kPartWords).begin());
}

// The junction check of one ring, with the ring's entries passed as they stand in CMPTAB (the
// check may size them); the ring's outside diameter and the thicker-cylinder wall go in as the
// whole numbers the call hands over and their answers are not kept.
void checkRing(I64 ring, Real end, Real pressure, JunctionRecord& result) {
  EngineState& st = engine();
  ComponentTable& t = st.cmptab;
  Real diameter = static_cast<Real>(wholePart(t(ring, Cmptab::kRingOutsideDiameter)));
  Real wall = 0.0f;
  const Real reinforcement = 1.0f;
  const Real temperature = t(kTemperatureSource, Cmptab::kSideDesignTemperature);
  const Real angle = t(kAngleSource, Cmptab::kUhxElementConeAngle);
  const Real component = static_cast<Real>(ring);
  const UhxJunctionSeam& seam = uhxJunctionSeam();
  if (seam.conjun) {
    seam.conjun(reinforcement, end, pressure, temperature, angle, t(ring, Cmptab::kJunctionRingType),
                t(ring, Cmptab::kMaterial), diameter, t(ring, Cmptab::kRingBarWidth), t(ring, Cmptab::kRingBarHeight),
                t(ring, Cmptab::kUhxJunctionAreaNeeded), wall, t(ring, Cmptab::kUhxJunctionAngleLimit),
                t(ring, Cmptab::kRingShellDiameter), result, component);
    return;
  }
  K_CONJUN(reinforcement, end, pressure, temperature, angle, t(ring, Cmptab::kJunctionRingType),
           t(ring, Cmptab::kMaterial), diameter, t(ring, Cmptab::kRingBarWidth), t(ring, Cmptab::kRingBarHeight),
           t(ring, Cmptab::kUhxJunctionAreaNeeded), wall, t(ring, Cmptab::kUhxJunctionAngleLimit),
           t(ring, Cmptab::kRingShellDiameter), result, component);
}

// The ring's results into CALCWORK (result area in words 1-100, the junction block in 101-300)
// and three records of them under the ring's component number.
void saveRing(I64 ring, const JunctionRecord& result) {
  EngineState& st = engine();
  const auto res = result.words(kFirstWord, kResultWords);
  std::copy(res.begin(), res.end(), st.calcwork.words(kFirstWord, kResultWords).begin());
  const auto rec = st.conejn.words(kFirstWord, kJunctionWords);
  std::copy(rec.begin(), rec.end(), st.calcwork.words(kJunctionFirst, kJunctionWords).begin());
  I64 status = 0;
  DSKIO(kWriteSlot, kFromCalcwork, kJunctionSubRecords, ring, status);
}

// An entered ring dimension replaces the ring's entry when positive.
void enteredSize(I64 ring, I64 column, std::size_t item) {
  const Real v = engine().inpval(item);
  if (v > 0.0f) engine().cmptab(ring, column) = v;
}

}  // namespace

Real& uhxJcase(std::size_t loadCase, std::size_t word) {
  return uhxQuantities().jcase.at(loadCase - 1).at(word - 1);
}

void UHXJUNC(Real pressure, I64 loadCase) {
  EngineState& st = engine();
  if (loadCase < 1 || loadCase > 4) {
    traceLine(" UHXJUNC - loading case outside 1-4: no junction check");
    return;
  }
  // The words the junction check works in, as the analysis has them.
  std::array<Real, kSavedWords> prt{}, cmp{}, calc{};
  const auto keep = [](const Words<600>& w, std::array<Real, kSavedWords>& to) {
    const auto s = w.words(kFirstWord, kSavedWords);
    std::copy(s.begin(), s.end(), to.begin());
  };
  keep(st.prtrec, prt);
  keep(st.calcwork, calc);
  {
    const auto s = st.cmprec.words(kFirstWord, kSavedWords);
    std::copy(s.begin(), s.end(), cmp.begin());
  }

  JunctionRecord result;
  // The large end: the middle cylinder and the cone.
  loadPart(kMiddleComponent, kCylinderWordsFirst);
  loadPart(kConeComponent, kConeWordsFirst);
  enteredSize(kLargeRing, Cmptab::kRingBarWidth, Inpval::kLargeShellRingBarWidth);
  enteredSize(kLargeRing, Cmptab::kRingBarHeight, Inpval::kLargeShellRingBarHeight);
  checkRing(kLargeRing, 1.0f, pressure, result);
  saveRing(kLargeRing, result);

  // The small end: the end cylinder and the cone.
  loadPart(kEndComponent, kCylinderWordsFirst);
  loadPart(kConeComponent, kConeWordsFirst);
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(kConeComponent);
  enteredSize(kSmallRing, Cmptab::kRingBarWidth, Inpval::kShellRingBarWidth);
  enteredSize(kSmallRing, Cmptab::kRingBarHeight, Inpval::kShellRingBarHeight);
  checkRing(kSmallRing, 0.0f, pressure, result);
  UHXHDST(result, st.conejn, loadCase);
  saveRing(kSmallRing, result);

  std::copy(prt.begin(), prt.end(), st.prtrec.words(kFirstWord, kSavedWords).begin());
  std::copy(cmp.begin(), cmp.end(), st.cmprec.words(kFirstWord, kSavedWords).begin());
  std::copy(calc.begin(), calc.end(), st.calcwork.words(kFirstWord, kSavedWords).begin());
}

void UHXHDST(const JunctionRecord& res, const JunctionResults& rec, I64 loadCase) {
  if (loadCase < 1 || loadCase > 4) return;
  const EngineState& st = engine();
  enum Src { kRes, kRec, kElem, kTable };
  struct From {
    Src src;
    std::size_t word;
  };
  // Words 5-39 of the row, in order.
  static constexpr std::array<From, 35> kOrder = {{
      {kElem, UhxElem::kJ1}, {kElem, UhxElem::kJ3}, {kRes, 17},  {kElem, UhxElem::kJ2}, {kElem, UhxElem::kJ4},
      {kRes, 38},            {kRes, 19},            {kRes, 40},  {kRes, 22},            {kRes, 43},
      {kRec, 7},             {kRec, 8},             {kRes, 24},  {kRes, 25},            {kRes, 45},
      {kRes, 46},            {kRec, 22},            {kRec, 42},  {kRec, 24},            {kRec, 67},
      {kRec, 25},            {kRec, 26},            {kRec, 27},  {kRec, 28},            {kRec, 37},
      {kRec, 44},            {kRec, 70},            {kRec, 45},  {kRec, 46},            {kRec, 47},
      {kRec, 48},            {kRec, 57},            {kTable, 0}, {kRec, 23},            {kRec, 43},
  }};
  const auto n = static_cast<std::size_t>(loadCase);
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    const From& f = kOrder[i];
    Real v = 0.0f;
    switch (f.src) {
      case kRes: v = res(f.word); break;
      case kRec: v = rec(f.word); break;
      case kElem: v = st.uhxelem(f.word); break;
      case kTable: v = st.cmptab.get(kLargeRing, Cmptab::kJunctionInertiaCheck); break;
    }
    uhxJcase(n, UhxJcase::kFirstJunctionWord + i) = v;
  }
}

void UHXSWAP() {
  EngineState& st = engine();
  KeptRings& k = st.kept<KeptRings>();
  std::size_t i = 0;
  for (const I64 ring : {kLargeRing, kSmallRing}) {
    for (const I64 column : kRingColumns) {
      if (k.kept) {
        st.cmptab(ring, column) = k.value.at(i);
      } else {
        k.value.at(i) = st.cmptab(ring, column);
      }
      ++i;
    }
  }
  if (k.kept) {
    for (std::size_t w = kClearedFirst; w <= kClearedLast; ++w) st.conejn(w) = 0.0f;
  }
  k.kept = true;
}

void uhxSwapRings(UhxFrame&) { UHXSWAP(); }

}  // namespace durno
