// The drivers of configuration codes 10 and 11 (local loads on the shell by WRC Bulletin 107;
// allowable nozzle loads), 12 (external pressure with stiffening rings) and 17 (a horizontal
// vessel on two saddles). Each has the calculation pass (1), the full report pass (4, mode
// "DO ") and the two paging passes (2 and 3, mode "PFU") that only a paging front end uses.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "extpressure/ext_pressure.hpp"
#include "frame/driver_paging.hpp"
#include "frame/driver_support.hpp"
#include "frame/drivers.hpp"
#include "frame/drivers_misc.hpp"
#include "frame/engine_state.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "localloads/local_loads.hpp"
#include "materials/design_data.hpp"
#include "materials/radiography.hpp"
#include "report/messages.hpp"
#include "saddles/saddles.hpp"
#include "shells/ip_report.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace {


template <class F>
void callOut(std::string_view routine, F&& call) {
  driverProbe(routine, ProbePoint::kBefore);
  call();
  driverProbe(routine, ProbePoint::kAfter);
}

// Words 1..count of one record copied onto words 1..count of another.
template <std::size_t N, std::size_t M>
void copyWords(const Words<N>& from, std::size_t fromFirst, Words<M>& to, std::size_t toFirst, std::size_t count) {
  MOVEW(static_cast<I64>(count * 4), from.all(), static_cast<I64>((fromFirst - 1) * 4), to.all(),
        static_cast<I64>((toFirst - 1) * 4));
}

// The corrosion allowance of the local-load shell: the entered one, or the material's default
// when -1 or 0 was entered.
Real shellAllowance() {
  Words<358>& sb = engine().setblk;
  Real allowance = sb(240);
  if (allowance == -1.0f || allowance == 0.0f) {
    allowance = 0.0f;
    CORO(sb(20), sb(250), allowance);
  }
  return allowance;
}

// ---------------------------------------------------------------------------------------------
// Configurations 10 and 11.

void localLoadCalculation() {
  Words<358>& sb = engine().setblk;
  Real corrosion = shellAllowance();
  const Real labelSwitch = 0.0f;   // the label codes of the record are always written
  const I64 attachmentIndex = 0;   // the first slot of the fitted-figure table
  const Real lookupComponent = 0.0f;
  I64 status = 0;
  callOut("K_WRC107", [&] {
    K_WRC107(sb(80), sb(234), sb(235), sb(236), sb(237), sb(238), sb(239), corrosion, sb(241), sb(242), sb(243),
             sb(244), sb(297), sb(298), sb(245), sb(246), sb(274), sb(247), sb(248), sb(249), sb(250), sb(251),
             sb(252), sb(253), sb(254), sb(255), sb(256), sb(257), sb(258), sb(259), labelSwitch, sb(261), sb(262),
             sb(263), sb(264), sb(265), sb(266), sb(299), sb(300), sb(301), sb(267), sb(268), sb(269), sb(270),
             sb(271), sb(272), sb(302), sb(303), sb(304), attachmentIndex, status, lookupComponent);
  });
}

// The local-load report of one load case: the print record holds load case 1, the work area
// the last case the calculation evaluated. The work area's record holds a second load case
// exactly when its load-case pressure word is not 0 (the calculation sets that word to the
// second case's pressure, which is 0 when the job has no second case), so only then is it
// printed.
void localLoadReport(std::string_view mode, bool firstCase, bool secondCase) {
  EngineState& st = engine();
  if (firstCase) {
    copyWords(st.prtrec, 1, st.cmprec, 1, 500);
    callOut("K_WRCREP", [&] { K_WRCREP(mode); });
  }
  if (secondCase) {
    copyWords(st.calcwork, 1, st.cmprec, 1, 500);
    if (st.cmprec(kLocalStressCasePressure) != 0.0f) callOut("K_WRCREP", [&] { K_WRCREP(mode); });
  }
}

void nozzleLoadCalculation() {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<512>& cr = st.cmprec;
  cr(1) = sb(80);
  cr(2) = sb(237);
  cr(3) = sb(238);
  cr(4) = sb(239);
  cr(5) = shellAllowance();
  cr(6) = sb(242);
  cr(7) = sb(244);
  for (std::size_t k = 0; k < 4; ++k) cr(8 + k) = sb(246 + k);
  cr(12) = sb(250);
  cr(13) = sb(251);
  cr(14) = sb(254);
  cr(15) = sb(255);
  for (std::size_t k = 0; k < 3; ++k) cr(16 + k) = sb(261 + k);
  cr(19) = sb(273);
  cr(20) = 0.0f;  // the component held while the material is read
  callOut("K_NZLOAD", [] { K_NZLOAD(); });
}

constexpr I64 kTitleNozzleLoads = 17;
constexpr I64 kTitleShell = 13;

void nozzleLoadReport(std::string_view mode) {
  EngineState& st = engine();
  const Text<24> title1 = composePartTitle(kTitleNozzleLoads);
  const Text<24> title2 = composePartTitle(kTitleShell);
  copyWords(st.calcwork, 81, st.prtrec, 1, 40);
  I64 status = 0;
  callOut("K_NZLREP", [&] { K_NZLREP(mode, title1.view(), title2.view(), status); });
}

// ---------------------------------------------------------------------------------------------
// Configuration 12.

constexpr I64 kMsgThicknessLimitChanged = 174;
// The external-pressure design is repeated until its thickness-limit code settles; a design
// that keeps changing it ends after this many passes.
constexpr int kExternalPressurePasses = 25;
constexpr I64 kTitleCylinder = 13;
constexpr I64 kTitleHead = 14;

struct Driver12Kept {
  I64 partCount = 1;  // 2 when stiffening rings were designed (the report prints them too)
};

// The input words every call of the driver sets in CALCWORK, and the design length.
Real externalPressureInputs() {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<600>& cw = st.calcwork;
  Words<25000>& item = st.inpval;
  cw(15) = sb(275) > 1.0f ? sb(275) : 0.0f;
  cw(5) = sb(277);
  cw(4) = item(297);
  cw(150) = item(521);
  cw(119) = item(519);
  if (item(520) > 0.0f) cw(151) = item(520);
  cw(120) = item(516);
  cw(13) = item(292);
  cw(18) = item(7);
  cw(70) = sb(280);
  cw(122) = item(522);
  cw(99) = item(522);
  // The external design pressure of the job as the design receives it (the entered pressure
  // times the setup's pressure factor), for the ring and junction routines.
  st.jobctl(74) = sb(281);

  const Real length = item(522) > 0.0f ? item(522) : sb(280);
  // Rings from their spacing when no count is entered: total length / spacing - 1, at least 1.
  if (sb(280) > 0.0f && item(522) > 0.0f && cw(119) < 1.0f) {
    const double rings = std::trunc(static_cast<double>(sb(280)) / static_cast<double>(item(522)) - 1.0);
    cw(119) = static_cast<Real>(std::max(rings, 1.0));
  }
  return length;
}

void externalPressureCalculation(Real length) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<600>& cw = st.calcwork;
  Driver12Kept& kept = st.kept<Driver12Kept>();
  if (sb(283) == 0.0f) sb(283) = -1.0f;

  for (int passNo = 1;; ++passNo) {
    Real crownRadius = sb(288) - sb(276);
    Real knuckleRadius = sb(289) - sb(276);
    I64 component = 1;
    callOut("K_EPCAL", [&] {
      K_EPCAL(sb(80), sb(275), sb(276), sb(277), sb(278), sb(279), length, sb(281), sb(282), sb(283), sb(284),
              sb(285), sb(296), sb(286), sb(287), crownRadius, knuckleRadius, sb(290), sb(291), sb(292), sb(293),
              component, cw.words(extpress::kCalcworkFirst, extpress::kRecordWords));
    });
    kept.partCount = 1;
    if (cw(119) > 0.0f) {
      callOut("K_STFRNG", [] { K_STFRNG(1); });
      st.prtrec(extpress::kRingsDesigned) = cw(extpress::kRingsDesigned);
      if (cw(extpress::kRingsDesigned) > 0.0f) kept.partCount = 2;
    }
    const std::size_t limitWord = extpress::kCalcworkFirst - 1 + extpress::kThicknessLimitCode;
    if (cw(limitWord) == sb(296)) break;
    const Real previous = sb(296);
    sb(296) = cw(limitWord);
    MSGREG(kMsgThicknessLimitChanged, kWarning, 0, 0, 0, sb(296), previous, 0.0f, 0.0f);
    if (passNo >= kExternalPressurePasses) {
      traceLine("DRIVER12: the external-pressure design still changed its thickness-limit code after " +
                std::to_string(kExternalPressurePasses) + " passes; the last design stands");
      break;
    }
  }

  copyWords(cw, 51, st.prtrec, 51, 70);
  copyWords(cw, 1, st.prtrec, 1, 50);
  copyWords(cw, 121, st.prtrec, 121, 50);
}

void externalPressureReport(std::string_view mode, bool untilEnd) {
  EngineState& st = engine();
  const I64 count = st.kept<Driver12Kept>().partCount;
  const Text<24> title = composePartTitle(st.setblk(275) > 1.0f ? kTitleHead : kTitleCylinder);
  auto show = [&] { callOut("K_EPREP", [&] { K_EPREP(mode, 1, 1, count, title.view()); }); };
  if (!untilEnd) {
    show();
    return;
  }
  // Shown again until the paging status asks to end.
  for (I64 shown = 1;; ++shown) {
    show();
    if (st.rptblock.status.at(1) == kPagingEndStatus) break;
    if (shown >= kPagingShowLimit) {
      traceLine("DRIVER12: the external-pressure report was shown " + std::to_string(kPagingShowLimit) +
                " times without an end status");
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Configuration 17.

constexpr I64 kMsgSaddleRelocated = 335;
constexpr std::size_t kShellRecord = 0;   // CMPREC words 1-50
constexpr std::size_t kFrontRecord = 50;  // words 51-100
constexpr std::size_t kRearRecord = 100;  // words 101-150
constexpr I64 kTitleFrontHead = 30;
constexpr I64 kTitleShellCourse = 29;
constexpr I64 kTitleRearHead = 31;
constexpr I64 kSaddleParts = 3;

struct Driver17Kept {
  Real frontDepth = 0.0f;
  Real rearDepth = 0.0f;
  std::array<I64, 2> saddleStatus{};  // set by the saddle calculation: above 0, relocated
};

ComponentRecord loadRecord(std::size_t at) {
  ComponentRecord rec;
  MOVEW(200, engine().cmprec.all(), static_cast<I64>(at * 4), rec.all(), 0);
  return rec;
}
void storeRecord(const ComponentRecord& rec, std::size_t at) {
  MOVEW(200, rec.all(), 0, engine().cmprec.all(), static_cast<I64>(at * 4));
}

// Depth of a head for the saddle analysis, from its record: word 1 the diameter D, words 18
// and 19 the crown radius L and the knuckle radius r of a torispherical head; a is the
// straight flange allowed for. Kind 1 (2:1 ellipsoidal) D/4 + a; kind 2 (torispherical)
// L - sqrt((L - r)^2 - (D/2 - r)^2) + a; kind 3 (hemispherical) D/2. Any other kind, and a
// torispherical record whose radii give no depth, keep the previous depth.
Real headDepth(Real kind, const ComponentRecord& rec, Real previous) {
  const double a = wholePart(engine().jobctl(95)) > 1 ? 50.0 : 2.0;
  const double d = rec(1);
  if (kind == 1.0f) return static_cast<Real>(d / 4.0 + a);
  if (kind == 3.0f) return static_cast<Real>(d / 2.0);
  if (kind == 2.0f) {
    const double l = rec(18), r = rec(19);
    const double root = (l - r) * (l - r) - (d / 2.0 - r) * (d / 2.0 - r);
    if (!(root >= 0.0)) {
      traceLine("DRIVER17: a torispherical head of diameter " + std::to_string(d) + ", crown radius " +
                std::to_string(l) + " and knuckle radius " + std::to_string(r) +
                " has no depth; the previous depth is kept");
      return previous;
    }
    return static_cast<Real>(l - std::sqrt(root) + a);
  }
  return previous;
}

void designShell() {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  st.jobctl(10) = 1.0f;
  Real flag = 0.0f;
  FULLEFF(3, sb(13), sb(11), flag);
  ComponentRecord rec = loadRecord(kShellRecord);
  driverProbe("K_BCYLX", ProbePoint::kBefore);
  K_BCYLX(0, sb(36), sb(9), sb(10), sb(42), sb(41), sb(39), sb(13), sb(40), sb(4), sb(3), 0.0f, 0.0f, sb(20), sb(134),
          0.0f, 0.0f, st.jobctl(24), sb(232), flag, 0.0f, rec);
  storeRecord(rec, kShellRecord);
  driverProbe("K_BCYLX", ProbePoint::kAfter);
}

// One formed head: the front head (component 5) or the rear head (component 6), which takes
// its own stress, allowance, efficiency, material and thickness and the front head's other
// inputs.
void designHead(I64 component, Real kind, std::size_t recordAt) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  const bool rear = component == 6;
  Real flag = 0.0f;
  if (rear) {
    FULLEFF(4, sb(109), 0.0f, flag);
  } else {
    FULLEFF(1, sb(1), sb(22), flag);
  }
  Real headKind = kind;
  Real zero17 = 0.0f, zero19 = 0.0f, zero20 = 0.0f, zero24 = 0.0f;
  ComponentRecord rec = loadRecord(recordAt);
  driverProbe("K_BCOVX", ProbePoint::kBefore);
  K_BCOVX(component, sb(rear ? 111 : 26), sb(5), sb(6), sb(21), sb(rear ? 117 : 35), sb(rear ? 112 : 30),
          sb(rear ? 109 : 1), sb(rear ? 110 : 34), sb(4), sb(3), headKind, sb(31), sb(32), sb(33), sb(20), zero17,
          sb(134), zero19, zero20, st.jobctl(24), sb(232), flag, zero24, rec);
  storeRecord(rec, recordAt);
  keepHeadWords(recordAt);
  driverProbe("K_BCOVX", ProbePoint::kAfter);
}

void saddleCalculation() {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Driver17Kept& kept = st.kept<Driver17Kept>();

  const Real frontKind = sb(137) + 1.0f;
  const Real rearKind = sb(138) + 1.0f;
  designShell();
  st.jobctl(10) = 5.0f;
  if (frontKind == 2.0f || frontKind == 3.0f) designHead(5, frontKind, kFrontRecord);
  st.jobctl(10) = 6.0f;
  if (rearKind == 2.0f || rearKind == 3.0f) designHead(6, rearKind, kRearRecord);

  ComponentRecord shell = loadRecord(kShellRecord);
  ComponentRecord front = loadRecord(kFrontRecord);
  ComponentRecord rear = loadRecord(kRearRecord);
  kept.frontDepth = headDepth(sb(137), front, kept.frontDepth);
  kept.rearDepth = headDepth(sb(138), rear, kept.rearDepth);

  // The saddle loads default to half the total load each; the saddle width to 6 in or 150 mm.
  Real load1 = sb(338) > 0.0f ? sb(338) : sb(315) / 2.0f;
  Real load2 = sb(339) > 0.0f ? sb(339) : sb(315) / 2.0f;
  if (!(sb(312) > 0.0f)) sb(312) = wholePart(st.jobctl(95)) > 1 ? 150.0f : 6.0f;

  const Real additionalWeight = 0.0f;
  std::array<I64, 2>& status = saddleStatusWords();
  status = {};
  driverProbe("K_ZICCAL", ProbePoint::kBefore);
  K_ZICCAL(shell, front, rear, sb(9), sb(10), sb(310), sb(311), sb(312), sb(316), sb(313), sb(314), load1, load2,
           additionalWeight, sb(273), sb(36), kept.frontDepth, kept.rearDepth, sb(137), sb(138), status);
  storeRecord(shell, kShellRecord);
  storeRecord(front, kFrontRecord);
  storeRecord(rear, kRearRecord);
  driverProbe("K_ZICCAL", ProbePoint::kAfter);
  for (std::size_t i = 0; i < status.size(); ++i) {
    if (status[i] > 0) MSGREG(kMsgSaddleRelocated, kWarning, 0, 0, 0, static_cast<Real>(i + 1), 0.0f, 0.0f, 0.0f);
  }
}

// Part 1 the front head, 2 the shell, 3 the rear head: printed only when the record holds a
// material.
void saddlePart(std::string_view mode, I64 part) {
  static constexpr std::size_t kRecords[] = {kFrontRecord, kShellRecord, kRearRecord};
  static constexpr I64 kTitles[] = {kTitleFrontHead, kTitleShellCourse, kTitleRearHead};
  if (part < 1 || part > kSaddleParts) return;
  EngineState& st = engine();
  const std::size_t at = kRecords[part - 1];
  if (!(st.cmprec(at + 14) > 0.0f)) return;
  copyWords(st.cmprec, at + 1, st.prtrec, 1, 50);
  headWordsToPrint(at);
  const Text<24> title = composePartTitle(kTitles[part - 1]);
  callOut("K_IPREP", [&] { K_IPREP(mode, 0, part, kSaddleParts, title.view()); });
}

void saddleReport(std::string_view mode) {
  EngineState& st = engine();
  copyWords(st.calcwork, 1, st.prtrec, 1, 500);
  callOut("K_ZICREP", [&] { K_ZICREP(mode); });
}

}  // namespace

std::array<I64, 2>& saddleStatusWords() { return engine().kept<Driver17Kept>().saddleStatus; }

void DRIVER1011(I64 pass) {
  const bool nozzleLoads = wholePart(engine().setblk(134)) == 11;
  switch (passSelector(pass)) {
    case kFirstReportPartPass:
      if (nozzleLoads) {
        nozzleLoadReport(kPagingMode);
      } else {
        localLoadReport(kPagingMode, true, false);
      }
      break;
    case kPagingPass:
      if (!nozzleLoads) localLoadReport(kPagingMode, false, true);
      break;
    case kFullReportPass:
      if (nozzleLoads) {
        nozzleLoadReport(kFullReportMode);
      } else {
        localLoadReport(kFullReportMode, true, true);
      }
      break;
    default:
      if (nozzleLoads) {
        nozzleLoadCalculation();
      } else {
        localLoadCalculation();
      }
      break;
  }
}

void DRIVER12(I64 pass) {
  const Real length = externalPressureInputs();
  switch (passSelector(pass)) {
    case kFirstReportPartPass:
      externalPressureReport(kPagingMode, true);
      break;
    case kPagingPass:
      break;
    case kFullReportPass:
      externalPressureReport(kFullReportMode, false);
      break;
    default:
      externalPressureCalculation(length);
      break;
  }
}

void DRIVER17(I64 pass) {
  switch (passSelector(pass)) {
    case kFirstReportPartPass:
      saddleReport(kPagingMode);
      break;
    case kPagingPass:
      pagingLoop(kSaddleParts, PagingEnd::kRepeatLast, [](I64 part) { saddlePart(kPagingMode, part); });
      break;
    case kFullReportPass:
      saddleReport(kFullReportMode);
      for (I64 part = 1; part <= kSaddleParts; ++part) saddlePart(kFullReportMode, part);
      break;
    default:
      saddleCalculation();
      break;
  }
}

}  // namespace durno
