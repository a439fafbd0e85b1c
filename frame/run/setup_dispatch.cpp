// SETUP: turns the job's input items into the working state a configuration driver runs
// from: trace words, the report unit system, the pressure factor, the per-type setup block,
// the material front end, the bolt series and the job-level values of the two sides.

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/run/setup.hpp"
#include "frame/run/setup_types.hpp"
#include "materials/material_defaults.hpp"
#include "report/composer.hpp"

namespace durno {

namespace {

// The trace words: word 20(l-1)+k holds characters 4k-3..4k of heading line l.
void fillTraceWords(EngineState& st) {
  constexpr std::size_t kLines = 5;
  constexpr std::size_t kWordsPerLine = 20;
  for (std::size_t l = 1; l <= kLines; ++l) {
    const Text<80>& line = st.job.rec1.headln[l - 1];
    for (std::size_t k = 1; k <= kWordsPerLine; ++k) {
      st.trcwrd[kWordsPerLine * (l - 1) + (k - 1)].assign(line.sub(4 * k - 3, 4));
    }
  }
}

// The factor by which every entered pressure is multiplied: SI bar x 0.1 gives MPa, metric
// kgf/cm2 x 0.01 gives kgf/mm2. Design code 3 jobs outside input type 8 take 1 (SI) or
// 1.0196798 (metric) instead; US customary jobs always take 1.
Real pressureFactorOf(const EngineState& st) {
  const Real units = st.inpval(Inpval::kUnitSystem);
  Real f = 1.0f;
  if (units == 2.0f) f = 0.1f;
  if (units == 3.0f) f = 0.01f;
  if (st.inpval(Inpval::kDesignCode) == 3.0f && st.inpval(Inpval::kInputType) != 8.0f) {
    if (units == 2.0f) f = 1.0f;
    if (units == 3.0f) f = 1.0196798f;
  }
  return f;
}

// Runs the per-type setup routine of input type t.
void dispatch(EngineState& st, I64 t, Real f) {
  switch (t) {
    case 2:
      SETCF2(f);
      break;
    case 3:
      SETCF3(f);
      break;
    case 4:
      // Two tests one after the other; a floating-head variant that is neither runs no member, and the
      // configuration code stays as the fresh run left it (0: no driver runs).
      if (st.inpval(Inpval::kFloatingHeadVariant) <= 5.0f) SETCF5(f);
      if (st.inpval(Inpval::kFloatingHeadVariant) == 6.0f) SETCF9(f);
      break;
    case 5:
      SETCF12(f);
      break;
    case 6:
      SETCF8(f);
      break;
    case 7:
      SETCF6(f);
      break;
    case 8:
      SETCF10(f);
      break;
    case 9:
      SETCF11(f);
      break;
    case 10:
      SETCF17(f);
      break;
    case 11:
      // Flange factors: no member; only the configuration code and the unit system.
      st.setblk(Setblk::kConfigCode) = 18.0f;
      st.setblk(Setblk::kUnitSystem) = st.inpval(Inpval::kUnitSystem);
      break;
    default:
      // 1, 12 and every value outside 1-12.
      SETCF1(f);
      break;
  }
}

// The side design pressures the internal-pressure pages and the UHX summary print. The
// exchanger types (2, 3, 4 and the fixed tubesheets, 7) give both sides: the tube side in the
// main word, the shell side in the second. The other types design their parts at one design
// pressure, which is then the pressure of either side a part may sit on.
void writeSidePressures(EngineState& st, I64 t) {
  const bool twoSides = t == 2 || t == 3 || t == 4 || t == 7;
  const Real tubeSide = st.setblk(Setblk::kMainDesignPressure);
  const Real shellSide = twoSides ? st.setblk(Setblk::kSecondDesignPressure) : tubeSide;
  st.cmptab(Component::kShellSidePressureCell, Cmptab::kSidePressureA) = shellSide;
  st.cmptab(Component::kTubeSidePressureCell, Cmptab::kSidePressureA) = tubeSide;
}

// The entered efficiency of the circumferential seams: the second efficiency of every shell
// and channel cylinder, which the joint rules take in place of their own when it is given.
void writeSeamEfficiency(EngineState& st) {
  // The configurations whose driver designs the shell and channel cylinders under their own
  // component numbers (1-3), which is what lets the joint rules find the entry.
  const Real config = st.setblk(Setblk::kConfigCode);
  const bool cylinders = config == 1.0f || config == 2.0f || config == 3.0f;
  const Real seam = st.inpval(Inpval::kCircumferentialSeamEfficiency);
  if (!cylinders || !(seam > 0.0f)) return;
  for (const Component::Number c :
       {Component::kShell, Component::kChannel, Component::kRearChannel, Component::kRearShell, Component::kLargeShell})
    st.cmptab(c, Cmptab::kSecondJointEfficiency) = seam;
}

}  // namespace

void SETUP(Real& pressureFactor) {
  EngineState& st = engine();

  // 1. Trace words from the heading lines.
  fillTraceWords(st);

  // 2. Report unit system.
  const I64 units = truncatedCode(st.inpval(Inpval::kUnitSystem));
  RLUNIT(units);
  st.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = static_cast<Real>(units);

  // 3. Pressure factor.
  pressureFactor = pressureFactorOf(st);

  // 4-5. Input type, design code 3 running types up to 3 as type 1.
  I64 t = truncatedCode(st.inpval(Inpval::kInputType));
  if (st.inpval(Inpval::kDesignCode) == 3.0f && t <= 3) t = 1;
  dispatch(st, t, pressureFactor);
  writeSidePressures(st, t);
  writeSeamEfficiency(st);

  // 6. Material family codes to database material numbers.
  MTLSETUP();

  // 7. Bolt series code.
  st.setblk(Setblk::kBoltSeriesCode) = st.inpval(Inpval::kBoltSeriesCode);

  // 8. Corrosion allowances and weld joint codes of the two sides; the common joint code
  // serves both sides when a side's own joint code is not positive.
  st.cmptab(Component::kShellSide, Cmptab::kSideCorrosionAllowance) = st.inpval(Inpval::kCorrosionAllowanceShellSide);
  st.cmptab(Component::kSetupTubeSide, Cmptab::kSideCorrosionAllowance) = st.inpval(Inpval::kCorrosionAllowanceTubeSide);
  const auto jointCode = [&st](std::size_t own) {
    return st.inpval(own) > 0.0f ? st.inpval(own) : st.inpval(Inpval::kJointCode);
  };
  st.cmptab(Component::kShellSide, Cmptab::kSideRadiographyCode) = jointCode(Inpval::kJointCodeShellSide);
  st.cmptab(Component::kSetupTubeSide, Cmptab::kSideRadiographyCode) = jointCode(Inpval::kJointCodeTubeSide);
}

}  // namespace durno
