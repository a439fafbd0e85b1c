// The driver of the fixed-tubesheet configuration (code 6): shell, tubes, two tubesheets and
// optionally an expansion joint in the shell. It lays the 500-word fixed-tubesheet input block
// out in CMPREC, runs the TEMA tubesheet calculation (one call, or one per member of a
// two-member exchanger) and then the UHX-13 analysis, and reports the results that those
// routines saved in the component record file, followed by the expansion-joint reports.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "expjoints/expansion_joints.hpp"
#include "frame/component_records.hpp"
#include "frame/driver_support.hpp"
#include "frame/drivers.hpp"
#include "frame/engine_state.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "materials/design_data.hpp"
#include "report/messages.hpp"
#include "report/report_file.hpp"
#include "tubesheets/tema_tubesheets.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhxreport/uhx_report.hpp"

namespace durno {

namespace {

constexpr I64 kReadSlot = 1;
constexpr I64 kMsgGivenTubesheetTooThin = 197;

constexpr Real kTubeLimitAllowanceIn = 0.5f;   // outer tube limit default: shell ID less 1/2 in
constexpr Real kUhxComponent = 11.0f;          // the front tubesheet

// Joint types that the fixed-tubesheet calculation sends to the bellows design; every other
// type is a thick (flanged-and-flued or flanged-only) joint.
bool isBellows(I64 jointType) { return jointType == 3 || jointType == 4 || jointType == 6 || jointType == 7; }

// What the calculation pass leaves for the report pass.
struct Driver6Kept {
  I64 construction = 0;   // TubesheetConstruction (item 525), integer part
  I64 methodOption = 0;   // TubesheetMethodOption (item 528), integer part
  I64 bellowsType = 0;    // BellowsType (SB 155), integer part
  Real jointValue = 0.0f; // expansion-joint spring rate: SB 89, else the TEMA calculation's
};

template <class F>
void callOut(std::string_view routine, F&& call) {
  driverProbe(routine, ProbePoint::kBefore);
  call();
  driverProbe(routine, ProbePoint::kAfter);
}

void componentBreak() {
  callOut("WriteComponentBreak", [] { WriteComponentBreak(); });
}

// A corrosion allowance of the input block: the entered value when above 0, none for -1, else
// the default.
Real allowanceOrDefault(Real entered, Real defaultAllowance) {
  if (entered > 0.0f) return entered;
  if (entered == -1.0f) return 0.0f;
  return defaultAllowance;
}

Real defaultAllowance(Real temaClass, Real material) {
  Real allowance = 0.0f;
  CORO(temaClass, material, allowance);
  return allowance;
}

// Step 1 of the calculation pass: the fixed-tubesheet input block in CMPREC words 1-500.
void fillInputBlock(Real pressureFactor, I64 construction) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<512>& cr = st.cmprec;
  Words<25000>& item = st.inpval;
  FILLW(cr.all(), 500, 0.0f);

  if (!(sb(3) > 0.0f)) sb(3) = sb(4) + 2.0f * sb(40);
  if (!(sb(4) > 0.0f)) sb(4) = sb(3) - 2.0f * sb(40);

  const Real pa = item(11) * pressureFactor;
  const Real pb = item(12) * pressureFactor;

  cr(1) = sb(4);
  cr(2) = sb(3);
  cr(3) = sb(40);
  cr(4) = sb(34);
  // Each side's pressure takes the other side's vacuum on top; a side without a pressure of
  // its own carries its own vacuum.
  cr(5) = sb(5) != 0.0f ? std::abs(sb(5)) + std::abs(pa) : pb;
  cr(6) = sb(6);
  cr(7) = sb(9) > 0.0f ? std::abs(sb(9)) + std::abs(pb) : pa;
  cr(8) = sb(10);

  static constexpr std::array<std::pair<std::size_t, std::size_t>, 34> kCopies = {{
      {9, 13},   {10, 20},  {11, 35},  {12, 36},  {13, 41},  {14, 137}, {15, 130}, {16, 131}, {17, 98},
      {18, 99},  {19, 128}, {20, 151}, {21, 133}, {22, 129}, {23, 102}, {24, 92},  {25, 96},  {26, 82},
      {27, 76},  {28, 75},  {29, 81},  {30, 83},  {31, 97},  {32, 118}, {33, 91},  {35, 123}, {38, 114},
      {39, 113}, {40, 135}, {41, 84},  {42, 89},  {43, 125}, {44, 93},  {45, 85},
  }};
  for (const auto& [word, sbWord] : kCopies) cr(word) = sb(sbWord);
  cr(46) = sb(101);
  cr(47) = sb(136);

  const Real tubesheetDefault = defaultAllowance(sb(20), sb(75));
  cr(48) = allowanceOrDefault(sb(224), tubesheetDefault);
  cr(49) = allowanceOrDefault(sb(222), tubesheetDefault);

  cr(50) = sb(12);
  cr(51) = sb(320);
  cr(52) = 1.0f;
  cr(53) = 38.0f;
  cr(54) = sb(319);
  cr(55) = sb(321);
  cr(56) = sb(150) > 0.0f ? sb(150) : sb(3);
  cr(57) = sb(141);
  cr(58) = sb(337);
  cr(59) = sb(132);
  cr(60) = sb(145);
  cr(61) = sb(322) > 0.0f ? sb(322) : -1.0f;
  cr(62) = sb(143);
  cr(63) = sb(144);
  cr(64) = sb(323);
  cr(65) = sb(86);
  cr(66) = sb(324);
  cr(67) = sb(325);
  cr(68) = sb(94);
  cr(69) = sb(327);

  cr(70) = allowanceOrDefault(sb(87), defaultAllowance(sb(20), sb(141)));
  cr(71) = allowanceOrDefault(sb(318), defaultAllowance(sb(20), sb(337)));

  cr(72) = sb(326);
  cr(73) = sb(95);
  cr(74) = sb(328);
  cr(75) = sb(329);
  cr(76) = sb(330);
  cr(77) = sb(331);
  cr(78) = sb(332);

  // The joint type and the joint code: 90 + type, or type 1 with code 191 when no type is
  // entered (a joint is then added only when a case without one fails).
  if (sb(155) == 0.0f) {
    cr(79) = 1.0f;
    cr(83) = 191.0f;
  } else {
    cr(79) = sb(155);
    cr(83) = sb(155) + 90.0f;
  }

  cr(84) = sb(75);
  cr(85) = sb(123);
  cr(86) = sb(150);
  cr(87) = sb(319);
  cr(88) = sb(113);
  cr(89) = sb(114);
  cr(90) = sb(138);
  cr(91) = sb(25);
  cr(92) = item(28) > 0.0f ? item(28) : 3.0f;
  cr(94) = sb(153);
  cr(95) = sb(155);
  cr(97) = sb(80);
  cr(100) = sb(334);
  cr(101) = sb(334);
  cr(102) = sb(333);

  cr(105) = sb(1);
  cr(106) = sb(1);
  cr(107) = item(43);
  cr(108) = item(42) > 0.0f ? item(42) : sb(40);
  cr(109) = item(97);
  cr(110) = st.cmptab(124, 24);
  cr(111) = item(86);
  cr(112) = item(87);
  cr(113) = sb(40) - sb(41);
  if (construction > 1) {
    cr(115) = item(523) > 0.0f ? item(523) : sb(75);
    cr(116) = item(524) > 0.0f ? item(524) : cr(115);
  }
  cr(117) = item(525);
  cr(118) = item(526);
  cr(119) = item(527);
  cr(120) = item(44);
  cr(121) = item(529) > 0.0f ? item(529) : 1.0f;
  cr(122) = item(144);

  st.cmptab(124, 5) = sb(10);

  // The design pressures of both sides and the two minimum (vacuum) pressures, for the UHX
  // analysis and the expansion-joint design. They stay in the job's pressure unit: the setup's
  // pressure factor has already made SI pressures MPa, the unit in which those routines read
  // these words, so no further factor applies.
  st.jobctl(70) = cr(7);
  st.jobctl(71) = cr(5);
  st.jobctl(74) = pa;
  st.jobctl(75) = pb;

  st.cmptab(130, 5) = cr(71);
  st.cmptab(126, 14) = item(525);
  st.cmptab(38, 25) = cr(121);
  st.cmptab(38, 26) = sb(102) * cr(121);
  st.cmptab(38, 31) = sb(102);
}

// Step 2: the TEMA calculation, once or once per member.
void temaCalculation(I64 construction) {
  EngineState& st = engine();
  Words<512>& cr = st.cmprec;
  Words<600>& cw = st.calcwork;
  if (construction == 4) {
    // Member 2 with the second tubesheet material as component 13, then member 1 with the
    // job's tubesheet material as component 11.
    cr(28) = cr(115);
    cr(84) = cr(115);
    st.cmptab(13, 2) = cr(115);
    callOut("K_TSFIXM", [] { K_TSFIXM(2); });
    st.cmptab(13, 20) = cw(433);
    st.cmptab(14, 20) = cw(434);
    const Real material = st.setblk(75);
    cr(28) = material;
    cr(84) = material;
    st.cmptab(11, 2) = material;
    callOut("K_TSFIXM", [] { K_TSFIXM(1); });
    st.cmptab(11, 20) = cw(433);
    st.cmptab(12, 20) = cw(434);
  } else {
    callOut("K_TSFIX", [] { K_TSFIX(); });
  }
}

// The values that the driver hands the UHX analysis besides SETBLK words.
struct UhxValues {
  Real boltLoad = 0.0f;         // V1
  Real configuration = 0.0f;    // K, the tubesheet configuration 1-4
  Real arg41 = 0.0f;            // W1: SB 132 less twice SB 145 (the analysis only copies it)
  Real outerTubeLimit = 0.0f;   // W2
  Real shellExpansion = 0.0f;   // W3
  Real tubeExpansion = 0.0f;    // W4
  Real shellDelta = 0.0f;       // W5
  Real tubeDelta = 0.0f;        // W6
  Real springRate = 0.0f;       // W7, the expansion-joint value
  Real gasketDiameter = 0.0f;   // W8
  Real jointHeight = 0.0f;      // W9
  Real temaThickness = 0.0f;    // W10
};

void calculationPass(Real pressureFactor) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<512>& cr = st.cmprec;
  Words<600>& cw = st.calcwork;
  Words<25000>& item = st.inpval;
  Driver6Kept& kept = st.kept<Driver6Kept>();

  kept.construction = wholePart(item(525));
  kept.methodOption = wholePart(item(528));
  kept.bellowsType = wholePart(sb(155));

  fillInputBlock(pressureFactor, kept.construction);
  temaCalculation(kept.construction);

  // A tubesheet thickness that was given but is thinner than the TEMA rules require.
  if (cr(35) > 0.0f && cr(35) < cw(433)) {
    MSGREG(kMsgGivenTubesheetTooThin, kWarning, 0, 0, 0, cr(35), cw(433), 0.0f, 0.0f);
  }

  // The UHX inputs, partly from the TEMA results.
  UhxValues v;
  v.boltLoad = std::max(item(175), item(45));
  v.configuration = (sb(137) == 32.0f || sb(137) == 33.0f) ? 1.0f : 2.0f;
  if (item(88) > 0.0f) v.configuration = item(88);
  if (item(390) == 4.0f) v.configuration = 1.0f;
  if (v.configuration == 3.0f) sb(52) = 0.0f;  // configuration c has no bolt circle

  if (!(sb(34) > 0.0f)) sb(34) = sb(40);  // channel thickness defaults to the shell's

  v.arg41 = sb(132) - 2.0f * sb(145);
  if (!(v.arg41 > 0.0f)) v.arg41 = cw(368);
  v.outerTubeLimit = sb(157);
  if (!(v.outerTubeLimit > 0.0f)) v.outerTubeLimit = sb(4) - kTubeLimitAllowanceIn * st.jobctl(100);
  v.shellExpansion = sb(98) > 0.0f ? sb(98) : cw(393);
  v.tubeExpansion = sb(99) > 0.0f ? sb(99) : cw(394);
  // The temperature differences from the ambient temperature (70 F, its Celsius value in SI
  // and metric jobs, 20 C under design codes 2 and 3).
  const Real base = ambientTemperature();
  v.shellDelta = sb(130) - base;
  if (!(v.shellDelta > 0.0f)) v.shellDelta = cw(361);
  v.tubeDelta = sb(131) - base;
  if (!(v.tubeDelta > 0.0f)) v.tubeDelta = cw(360);
  v.springRate = sb(89) > 0.0f ? sb(89) : cw(365);
  v.gasketDiameter = sb(119) > 0.0f ? sb(119) : cw(349);
  v.jointHeight = cw(485);
  cr(103) = cw(430);
  kept.jointValue = v.springRate;

  v.temaThickness = cw(433);
  FILLW(cw.all(), 500, 0.0f);

  if (item(427) > 0.0f) st.cmptab(11, 8) = item(427);
  if (item(1166) > 0.0f) st.cmptab(44, 18) = item(1166);
  st.cmptab(130, 6) = cr(49);
  st.cmptab(129, 6) = cr(48);
  st.cmptab(125, 9) = sb(131);
  st.cmptab(124, 9) = sb(130);

  const I64 designCode = wholePart(st.jobctl(24));
  if (designCode > 1 || kept.methodOption == 2) return;

  FlangedExtensionBlock& ext = flangedExtensionBlock();
  ext.gasketDiameter[0] = item(422);
  ext.operatingBoltLoad[0] = item(175);
  ext.seatingBoltLoad[0] = item(45);
  ext.gasketMomentArm[0] = item(46);

  // Driver words the analysis receives and never needs set; its two outputs are not read.
  Real unused = 0.0f, lastThickness = 0.0f;
  I64 mustBeZero = 0, output47 = 0;
  // The channel thickness after its default, so that a channel without an entered thickness is
  // analysed with the shell's wall, never with a negative one.
  Real channelThickness = sb(34) - sb(35);
  callOut("K_UHXTS", [&] {
    K_UHXTS(sb(4), sb(40) - sb(41), sb(13), sb(4), channelThickness, sb(1), v.gasketDiameter, sb(321), sb(151),
            sb(133), cr(5), cr(7), sb(136), sb(129), sb(76), sb(75), v.boltLoad, sb(52), v.configuration, sb(118),
            sb(10), sb(6), sb(25), sb(20), 1.0f, sb(123), unused, unused, unused, unused, unused, v.outerTubeLimit,
            unused, unused, v.springRate, sb(135), v.shellExpansion, v.tubeExpansion, v.shellDelta, v.tubeDelta,
            v.arg41, v.temaThickness, lastThickness, v.jointHeight, kUhxComponent, mustBeZero, output47,
            item(96), unused, unused);
  });
}

void reportPass(I64 titleSelector) {
  EngineState& st = engine();
  const Driver6Kept& kept = st.kept<Driver6Kept>();

  I64 status = 0;
  DSKIO(kReadSlot, 0, 0, kTemaSlotMember1, status);
  if (kept.methodOption != 1) {
    callOut("K_TSRPT", [&] { K_TSRPT("DO ", kTemaSlotMember1, titleSelector); });
  }
  if (kept.construction == 3 || kept.construction == 4) {
    DSKIO(kReadSlot, 0, 0, kTemaSlotMember2, status);
    if (status == 0) {
      callOut("K_TSRPT", [&] { K_TSRPT("DO ", kTemaSlotMember2, titleSelector); });
      componentBreak();
    }
  }
  const I64 designCode = wholePart(st.jobctl(24));
  if (designCode <= 1 && kept.methodOption != 2) {
    componentBreak();
    callOut("K_UHXRPT", [&] { K_UHXRPT("DO ", 11, titleSelector); });
    componentBreak();
  }
  if (kept.jointValue > 0.0f) {
    if (isBellows(kept.bellowsType)) {
      callOut("K_BELREP", [] { K_BELREP("DO "); });
      callOut("K_BELCHK", [] { K_BELCHK(); });
    } else {
      componentBreak();
      callOut("K_EXJREP", [&] { K_EXJREP("DO ", status); });
    }
    componentBreak();
  }
}

}  // namespace

void DRIVER6(I64 pass, Real& pressureFactor) {
  EngineState& st = engine();
  st.cmptab(123, 12) = 1.0f;
  const I64 titleSelector = 0;  // the report writers print their own 4-character labels
  if (pass == 1) {
    calculationPass(pressureFactor);
  } else if (pass == 2) {
    reportPass(titleSelector);
  }
}

}  // namespace durno
