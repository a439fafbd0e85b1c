// The driver of configuration codes 1, 2 and 3: a bolted flanged joint of the exchanger body
// with a cylinder (component 2) or a formed head (component 5) on its front side, a second
// shell (component 1) behind it, and the flange design of the joint. Also the pieces every
// driver shares: the part titles and the test probe.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "flangereport/flange_report.hpp"
#include "flanges/flange_services.hpp"
#include "frame/driver_support.hpp"
#include "frame/drivers.hpp"
#include "frame/vocabulary.hpp"
#include "frame/engine_state.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "materials/design_data.hpp"
#include "materials/material_notes.hpp"
#include "materials/prop.hpp"
#include "materials/radiography.hpp"
#include "report/composer.hpp"
#include "report/report_file.hpp"
#include "shells/ip_report.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace {

using namespace joint13;

// Part title numbers (section 3 of K_KVOS).
constexpr I64 kTitleFlange = 35;
constexpr I64 kTitleFlangeSide1Code3 = 16;
constexpr I64 kTitleFlangeSide2Code3 = 37;
constexpr I64 kTitleCylinderCode1 = 13;
constexpr I64 kTitleHead = 14;
constexpr I64 kTitleCylinderCodes23 = 15;
constexpr I64 kTitleComponent1 = 29;

// The position is the kind number less 1, so kind 1 gives 32 and kind 5 gives 42. Reordering the
// entries changes the type code of every kind that moves.
constexpr std::array<Real, 18> kFlangeTypeCodes = {32, 31, 16, 17, 42, 41, 15, 11, 12,
                                                   13, 14, 18, 19, 20, 24, 25, 26, 27};
// Side 2 accepts the first 11 entries only: kind 12 gives 18 on side 1 but 0 on side 2.
constexpr I64 kSide2Kinds = 11;

// Default bolting materials by design code.
constexpr Real kBoltingCode1 = 1159.0f;
constexpr Real kBoltingCode2 = 2600.0f;
constexpr Real kBoltingCode3 = 3703.0f;

constexpr Real kWeldFactor = 0.85f;            // held in the tabulated stresses of some materials

// What the calculation pass leaves for the report pass.
struct Driver13Kept {
  Real frontKind = 0.0f;   // SB 19: 1 cylinder, 2 ellipsoidal head, 3 torispherical head
  I64 frontTitle = 0;      // title number of the front part
  // Copied out of CALCWORK right after the flange design, so the report pass prints from these and
  // not from whatever CALCWORK holds by then.
  FlangeSnapshots snapshots;
};

// The probe lives in the engine's kept state; while it is empty, driverProbe does nothing.
struct ProbeState {
  DriverProbe probe;
};

// The SETBLK words of one cylinder's own inputs (arguments 2-9 of K_BCYLX).
struct CylinderWords {
  // The members hold SETBLK word numbers, not values. The two constants below are filled by
  // position, so the member order must match them: component 2 has its pressure in SB 5 and its
  // material in SB 1.
  I64 component;
  std::size_t stress, pressure, temperature, joint, corrosion, efficiency, material, thickness;
};
constexpr CylinderWords kComponent2 = {2, 26, 5, 6, 21, 35, 30, 1, 34};
constexpr CylinderWords kComponent1 = {1, 36, 9, 10, 42, 41, 39, 13, 40};

// Copies 200 bytes, the 50 words of one record, out of CMPREC. The argument at is the number of
// words before the record: 50 would start at byte 200, which is word 51.
void loadRecord(ComponentRecord& rec, std::size_t at) {
  MOVEW(200, engine().cmprec.all(), static_cast<I64>(at * 4), rec.all(), 0);
}
// The counterpart of loadRecord: a design routine works on a local copy, and its changes reach
// CMPREC only through this call.
void storeRecord(const ComponentRecord& rec, std::size_t at) {
  MOVEW(200, rec.all(), 0, engine().cmprec.all(), static_cast<I64>(at * 4));
}

// Runs one cylinder design on the SETBLK words named by w, between loading its record from CMPREC
// and storing it back.
void designCylinder(const CylinderWords& w, Real& fullEfficiency, std::size_t recordAt) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Real neck = 0.0f, arg13 = 0.0f, arg16 = 0.0f, arg17 = 0.0f, extra = 0.0f;
  ComponentRecord rec;
  loadRecord(rec, recordAt);
  driverProbe("K_BCYLX", ProbePoint::kBefore);
  K_BCYLX(w.component, sb(w.stress), sb(w.pressure), sb(w.temperature), sb(w.joint), sb(w.corrosion),
          sb(w.efficiency), sb(w.material), sb(w.thickness), sb(4), sb(3), neck, arg13, sb(20), sb(134), arg16, arg17,
          st.jobctl(24), sb(232), fullEfficiency, extra, rec);
  // Stored before the closing probe, so that a probe looking at CMPREC sees the finished record.
  storeRecord(rec, recordAt);
  driverProbe("K_BCYLX", ProbePoint::kAfter);
}

// The head is component 5 but takes its inputs from the SETBLK words of component 2 and uses the
// same record. The two cannot collide, because front kind 1 runs the cylinder and kinds 2 and 3
// run the head.
void designHead(Real& fullEfficiency) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  const CylinderWords& w = kComponent2;
  Real arg17 = 0.0f, arg19 = 0.0f, arg20 = 0.0f, arg24 = 0.0f;
  ComponentRecord rec;
  loadRecord(rec, kRecord1);
  driverProbe("K_BCOVX", ProbePoint::kBefore);
  K_BCOVX(5, sb(w.stress), sb(w.pressure), sb(w.temperature), sb(w.joint), sb(w.corrosion), sb(w.efficiency),
          sb(w.material), sb(w.thickness), sb(4), sb(3), sb(19), sb(31), sb(32), sb(33), sb(20), arg17, sb(134), arg19,
          arg20, st.jobctl(24), sb(232), fullEfficiency, arg24, rec);
  storeRecord(rec, kRecord1);
  keepHeadWords(kRecord1);
  driverProbe("K_BCOVX", ProbePoint::kAfter);
}

// Allowable stress of a material at the ambient temperature: the entered value when above 0,
// else the material's allowable, divided by 0.85 for a material whose tabulated stresses
// hold the weld factor.
Real ambientStress(Real entered, Real material, Real ambient) {
  // An entered stress is returned as it stands: no material lookup is made and the weld factor is
  // not taken out.
  if (entered > 0.0f) return entered;
  EngineState& st = engine();
  Real temperature = ambient;
  // PROP leaves its result in the shared matprop area, so the allowable is copied to a local
  // before MATNOTE is called.
  PROP(5, material, temperature, 0.0f, 0.0f);
  Real stress = st.matprop.value(1);
  Text<3> note;
  Real limit = 0.0f, result = 0.0f, noteFlag = 0.0f;
  MATNOTE(material, note.span(), limit, 0.0f, ambient, result, noteFlag);
  // For example, a tabulated 17.0 that holds the factor becomes 17.0 / 0.85 = 20.0.
  if (noteFlag == 1.0f) stress /= kWeldFactor;
  return stress;
}

// Builds the input records of the flange design in CMPREC. The clearing runs from the first word
// through the end of the options record, so a word in that range that is not assigned below is 0.
// Both stresses come in as arguments, worked out by the caller beforehand.
void fillJointRecords(I64 code, Real stressFront, Real stressComponent1) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<512>& cr = st.cmprec;
  FILLW(cr.all(), static_cast<std::int32_t>(kOptions + kSmallRecordWords), 0.0f);

  const I64 designCode = integerPart(st.jobctl(24));
  if (!(sb(44) > 0.0f)) {
    // The default is written back to SETBLK, so later readers of SB 44 see it too. Any design code
    // other than 2 or 3 gets the code 1 material.
    sb(44) = designCode == 2 ? kBoltingCode2 : designCode == 3 ? kBoltingCode3 : kBoltingCode1;
  }

  // This accessor and those below count words from 1 within their own record and return a
  // reference into CMPREC.
  auto joint = [&](std::size_t k) -> Real& { return cr(kJoint + k); };
  joint(1) = sb(9);
  joint(2) = sb(5);
  joint(3) = sb(10);
  joint(4) = sb(6);
  joint(5) = sb(12);
  joint(6) = sb(20);
  joint(7) = sb(25);
  joint(8) = sb(79);
  joint(9) = sb(61);
  joint(10) = sb(100);
  joint(11) = sb(134);
  joint(12) = sb(171);
  joint(13) = sb(223);
  joint(14) = sb(227);
  joint(15) = st.jobctl(24);
  joint(16) = stressFront;
  joint(17) = code == 3 ? stressComponent1 : 0.0f;
  joint(24) = sb(274);
  joint(25) = sb(274);

  auto flange1 = [&](std::size_t k) -> Real& { return cr(kFlange1 + k); };
  flange1(1) = flangeTypeCode(sb(22), 1);
  flange1(2) = sb(2);
  flange1(3) = sb(27);
  flange1(4) = sb(28);
  flange1(5) = sb(51);
  flange1(6) = sb(52);
  flange1(7) = sb(60);
  flange1(8) = sb(55);
  flange1(9) = sb(56);
  flange1(11) = st.inpval(146);
  flange1(12) = sb(335);
  flange1(20) = 17.0f;

  auto flange2 = [&](std::size_t k) -> Real& { return cr(kFlange2 + k); };
  flange2(1) = flangeTypeCode(sb(11), 2);
  flange2(2) = sb(14);
  flange2(3) = sb(37);
  flange2(4) = sb(38);
  flange2(8) = sb(57);
  flange2(9) = sb(58);
  flange2(20) = 21.0f;

  auto bolting = [&](std::size_t k) -> Real& { return cr(kBolting + k); };
  bolting(2) = sb(44);
  bolting(3) = sb(43);
  bolting(4) = sb(45);
  bolting(5) = sb(54);
  bolting(6) = sb(53);
  bolting(20) = 101.0f;

  auto gasket1 = [&](std::size_t k) -> Real& { return cr(kGasket1 + k); };
  gasket1(1) = sb(230);
  gasket1(2) = sb(8);
  gasket1(3) = sb(47);
  gasket1(4) = sb(48);
  gasket1(5) = sb(50);
  gasket1(6) = sb(49);
  gasket1(7) = sb(228);
  gasket1(8) = sb(59);
  gasket1(10) = sb(74);
  gasket1(11) = sb(229);
  gasket1(12) = sb(231);
  gasket1(13) = st.inpval(197);

  if (code == 3) {
    // The second side's gasket is the first side's, without word 13.
    for (std::size_t k = 1; k <= 12; ++k) {
      // Word 9 is left out because the first gasket's word 9 is not set above either.
      if (k != 9) cr(kGasket2 + k) = cr(kGasket1 + k);
    }
  }

  auto options = [&](std::size_t k) -> Real& { return cr(kOptions + k); };
  options(1) = sb(15);
  options(2) = sb(16);
  options(3) = sb(17);
  options(4) = sb(18);
  options(6) = sb(24);
  options(7) = sb(29);
  options(9) = sb(220);
  options(10) = sb(221);
}

// The order matters: the part designs come first because the ambient stresses take their material
// from word 14 of the part records; those stresses go into the joint records, which must be
// complete before K_SPCFL runs. Along the way jobctl word 10 carries the number of the component
// in hand: 2, 1 or 5, then 0 for the joint.
void calculationPass(I64 code) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<604>& jc = st.jobctl;
  Words<600>& cw = st.calcwork;
  Driver13Kept& kept = st.kept<Driver13Kept>();

  kept.frontKind = sb(19);

  // The shell and head parts.
  jc(10) = 2.0f;
  if (sb(19) == 1.0f) {
    Real flag = 0.0f;
    // FULLEFF sets the flag that is then passed to the design, so it must run first for each part.
    FULLEFF(2, sb(1), sb(22), flag);
    designCylinder(kComponent2, flag, kRecord1);
  }
  jc(10) = 1.0f;
  // SB 9 is the design pressure of component 1; without a positive pressure this part is not
  // designed.
  if (sb(9) > 0.0f) {
    Real flag = 0.0f;
    FULLEFF(3, sb(13), sb(11), flag);
    designCylinder(kComponent1, flag, kRecord2);
  }
  jc(10) = 5.0f;
  if (sb(19) == 2.0f || sb(19) == 3.0f) {
    Real flag = 0.0f;
    FULLEFF(1, sb(1), sb(22), flag);
    designHead(flag);
  }

  // Gasket defaults.
  if (!(sb(230) > 0.0f)) sb(230) = 1.0f;
  if (!(sb(229) > 0.0f)) sb(229) = 2.0f;

  // Allowable stresses at the ambient temperature, for the flange design.
  const Real ambient = ambientTemperature();
  jc(10) = 2.0f;
  const Real stressFront = ambientStress(sb(306), st.cmprec(kRecord1 + 14), ambient);
  Real stressComponent1 = 0.0f;
  if (code == 3) {
    jc(10) = 1.0f;
    stressComponent1 = ambientStress(sb(307), st.cmprec(kRecord2 + 14), ambient);
  }

  fillJointRecords(code, stressFront, stressComponent1);

  jc(10) = 0.0f;
  st.cmprec(kRecord2 + 8) = 1.0f;
  // Both words are read before K_SPCFL is called, so they are the values standing ahead of the
  // flange design, not its results.
  st.cmptab(128, 20) = cw(207);
  st.cmptab(128, 22) = cw(237);

  // The flange design of the joint.
  driverProbe("K_SPCFL", ProbePoint::kBefore);
  K_SPCFL();
  driverProbe("K_SPCFL", ProbePoint::kAfter);

  // A design pressure of the front part that was not entered: the lowest the joint allows.
  if (sb(60) > 0.0f && !(sb(5) > 0.0f)) sb(5) = std::min({cw(67), cw(71), st.cmprec(kRecord1 + 7)});
  // Words 8 and 11 of CALCWORK are read after the flange design and fill SB 50 and SB 49 only
  // where no positive value was entered.
  if (!(sb(50) > 0.0f)) sb(50) = cw(8);
  if (!(sb(49) > 0.0f)) sb(49) = cw(11);

  // The flange results for the report pass.
  FlangeSnapshots& snap = kept.snapshots;
  // Takes a word number counted from 1 and turns it into a byte offset: first word 201 starts at
  // byte 800. The length copied is that of the receiving piece.
  auto keep = [&cw](std::span<Real> piece, std::size_t firstWord) {
    MOVEW(static_cast<I64>(piece.size() * 4), cw.all(), static_cast<I64>((firstWord - 1) * 4), piece, 0);
  };
  keep(snap.piece1.all(), kSnapshotPiece1First);
  keep(snap.piece2.all(), kSnapshotPiece2First);
  keep(snap.piece3.all(), kSnapshotPiece3First);
  keep(snap.piece4.all(), kSnapshotPiece4First);
  // 2000 bytes are the first 500 of the 600 CALCWORK words; PRTREC beyond word 500 is not touched.
  MOVEW(2000, cw.all(), 0, st.prtrec.all(), 0);

  if (kept.frontKind != 1.0f) {
    kept.frontTitle = kTitleHead;
  } else {
    kept.frontTitle = code == 2 || code == 3 ? kTitleCylinderCodes23 : kTitleCylinderCode1;
  }
}

// Prints from the kept snapshots, so the calculation pass must have run earlier in the same run.
void printFlange(I64 flangeCode, Real side, const Text<24>& title) {
  FlangeSnapshots& snap = engine().kept<Driver13Kept>().snapshots;
  driverProbe("K_FLOUT", ProbePoint::kBefore);
  K_FLOUT(flangeCode, side, snap.piece1.all(), snap.piece3.all(), snap.piece2.all(), snap.piece4.all(), title.view(),
          "DO ");
  driverProbe("K_FLOUT", ProbePoint::kAfter);
}

// Puts the part's 50-word record at the start of PRTREC and prints it as number part of count, for
// example 2 of 2.
void printPart(std::size_t recordAt, I64 part, I64 count, I64 titleNumber) {
  EngineState& st = engine();
  MOVEW(200, st.cmprec.all(), static_cast<I64>(recordAt * 4), st.prtrec.all(), 0);
  const Text<24> title = composePartTitle(titleNumber);
  // Word 201 lies beyond the 50 words just copied, so an earlier value would survive if it were
  // not cleared here.
  st.prtrec(201) = 0.0f;  // a part without nozzle-neck values
  headWordsToPrint(recordAt);
  driverProbe("K_IPREP", ProbePoint::kBefore);
  K_IPREP("DO ", 0, part, count, title.view());
  driverProbe("K_IPREP", ProbePoint::kAfter);
}

// Code 1 prints one flange and one part, code 2 one flange and two parts, code 3 both flange sides
// and two parts.
void reportPass(I64 code) {
  EngineState& st = engine();
  Driver13Kept& kept = st.kept<Driver13Kept>();

  Text<24> title = composePartTitle(code == 3 ? kTitleFlangeSide1Code3 : kTitleFlange);
  if (code == 3) st.jobctl(10) = 17.0f;
  printFlange(1, 1.0f, title);

  if (code == 3) {
    title = composePartTitle(kTitleFlangeSide2Code3);
    driverProbe("WriteComponentBreak", ProbePoint::kBefore);
    WriteComponentBreak();
    driverProbe("WriteComponentBreak", ProbePoint::kAfter);
    // Undoes the 17 set for side 1, so that side 2 and the part reports start from 0.
    st.jobctl(10) = 0.0f;
    printFlange(2, 2.0f, title);
  }

  // The internal-pressure reports: the front part, then component 1 for codes 2 and 3.
  const bool twoParts = code == 2 || code == 3;
  const I64 count = twoParts ? 2 : 1;
  printPart(kRecord1, 1, count, kept.frontTitle);
  if (twoParts) printPart(kRecord2, 2, count, kTitleComponent1);
}

}  // namespace

// Kinds count from 1: kind 4 gives 17. A kind below 1 or above the side's highest gives 0 instead
// of reading outside the table. Any side other than 2 has the full table.
Real flangeTypeCode(Real kind, int side) {
  const I64 k = integerPart(kind);
  const I64 highest = side == 2 ? kSide2Kinds : static_cast<I64>(kFlangeTypeCodes.size());
  if (k < 1 || k > highest) return 0.0f;
  return kFlangeTypeCodes[static_cast<std::size_t>(k - 1)];
}

// Pass 2 reports; every other pass value calculates. The configuration code is read afresh from SB
// 134 on each call.
void DRIVER13(I64 pass) {
  const I64 code = integerPart(engine().setblk(134));
  if (pass == 2) {
    reportPass(code);
  } else {
    calculationPass(code);
  }
}

// Returns a view of the vocabulary area itself, not a copy, so text written through it shows in
// titles composed later.
std::span<char> partTitleVocabulary() { return vocabularyAreas().kvos.span(); }

// Cuts one fixed-length title out of the vocabulary. A number out of range, or a title that would
// run past the end of the area, leaves a trace line and returns the title still unfilled, so the
// report goes on.
Text<24> composePartTitle(I64 titleNumber) {
  Text<24> title;
  if (titleNumber < 1 || titleNumber > kPartTitles) {
    traceLine("composePartTitle: no part title " + std::to_string(titleNumber));
    return title;
  }
  const std::span<char> area = partTitleVocabulary();
  // Section start and title number both count from 1, hence the two subtractions: title 1 begins
  // at the section start and title 3 two title lengths after it.
  const std::size_t at =
      static_cast<std::size_t>(kPartTitleSectionStart - 1 + (titleNumber - 1) * kPartTitleLength);
  if (at + static_cast<std::size_t>(kPartTitleLength) > area.size()) {
    traceLine("composePartTitle: the vocabulary area holds no part title " + std::to_string(titleNumber));
    return title;
  }
  ReportBlockArea& rb = engine().rptblock;
  RLINE3(0, "5", 0, rb.scratchLine, "W01L24", std::string_view(area.data() + at, area.size() - at));
  // The scratch line is shared engine storage, so the title is copied into its own text before
  // returning.
  title.assign(rb.scratchLine.sub(1, static_cast<std::size_t>(kPartTitleLength)));
  return title;
}

// Replaces the probe set before; an empty one switches probing off.
void setDriverProbe(DriverProbe probe) { engine().kept<ProbeState>().probe = std::move(probe); }

void driverProbe(std::string_view routine, ProbePoint point) {
  const DriverProbe& probe = engine().kept<ProbeState>().probe;
  if (probe) probe(routine, point);
}

}  // namespace durno
