// The close-out of an area-method pass of K_REINF: the reinforcement results written into the
// result record, the final comparison of the available with the required area (accept, thicken
// the designed pad and run the pad iteration again, or warn), the external-pressure and
// two-thirds checks; and the neck schedule step that gives a pipe nozzle the next thicker
// schedule when no pad can supply the missing area.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "report/message_catalogue.hpp"
#include "shells/pipe_tables.hpp"

namespace durno::nozzle {

namespace {

constexpr double kWeldTminCap = 0.75;      // in: the cap of tmin of UW-16(d)
constexpr double kThroatFactor = 0.7;
constexpr double kRequiredWallMargin = 0.01;  // in: the next schedule is thicker than the wall by this
// The sketches without a throat requirement of their own.
constexpr std::array<std::string_view, 6> kNoThroatSketches{"(g)", "(a-1)", "(a-1)(c)", "(c)", "(d)", "(e)"};

Real finite(double v) { return static_cast<Real>(std::isfinite(v) ? v : 0.0); }
bool noThroatSketch(const ReinforcementState& s) {
  return std::find(kNoThroatSketches.begin(), kNoThroatSketches.end(), s.sketch.trimmed()) != kNoThroatSketches.end();
}

// Steps 1-3: the result record and the sums of the pass.
void writeRecord(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  NozzleResultRecord& r = a.result;
  auto set = [&r](std::size_t k, double v) { r(k) = finite(v); };

  const bool withPad = p.A5 > 0.0f;
  Real padResult = p.te > 0.0f ? p.teUsed : 0.0f;
  Real padDiameter = p.Dp;
  const bool div2 = s.div2Selection == 2;
  if (div2) {
    // The Division 2 design's pad: none unless its thickness and width are both positive.
    padResult = s.div2.padResult;
    padDiameter = s.div2.padDiameter;
    if (!(word(area::kD2PadThickness) > 0.0f) || !(word(area::kD2PadWidth) > 0.0f)) padResult = padDiameter = 0.0f;
  }
  word(area::kPadThicknessResult) = padResult;
  if (div2) {
    set(1, word(area::kD2Leg41));
    set(2, word(area::kD2Leg42));
    set(3, padResult > 0.0f ? 0.0f : word(area::kD2Leg41));
  } else {
    set(1, withPad ? p.nozzlePadLeg : 0.0f);
    set(2, withPad ? p.padLeg : 0.0f);
    set(3, withPad ? 0.0f : word(area::kWeldLeg));
  }
  set(4, padResult);
  set(5, padResult > 0.0f ? padDiameter : 0.0f);
  set(6, padResult > 0.0f ? a.nozzle(rec::kOutsideDiameter) : 0.0f);
  set(45, a.padDiameter > 0.0f ? a.padDiameter : r(5));
  word(area::kPadWeldLegUsed) = r(2);
  word(area::kPadWeldThroat) = finite(kThroatFactor * r(2));

  const double A1 = word(area::kA1), A2 = word(area::kA2), A3 = word(area::kA3), A4 = word(area::kA4);
  const double A5 = p.A5, A5h = word(area::kOffCentreA5);
  const double largerA1 = std::max(A1, static_cast<double>(word(area::kOffCentreA1)));
  set(7, largerA1);
  set(8, A2);
  set(9, A4);
  set(10, std::max(word(area::kRequiredArea), word(area::kOffCentreRequiredArea)));
  set(11, A5);
  set(12, s.largeOpening ? 1.0 : 0.0);
  const WeldStrength& g = p.ug41;
  set(13, g.filletStress);
  set(14, g.padFilletStress);
  set(15, g.grooveStress);
  set(16, g.wallStress);
  set(17, g.S41);
  set(18, g.wall);
  set(19, g.groove);
  set(20, g.S42);
  set(21, g.path11);
  set(22, g.path22);
  set(23, g.path33);
  set(24, g.W);
  set(25, g.padLoad);
  set(26, s.minimumOuterLeg);
  set(27, p.innerLeg);
  // The inner weld size: the inward weld's leg plus sqrt 2 times the larger corrosion allowance.
  if (p.innerLeg > 0.0f) {
    const double offset = std::max(a.shell(rec::kCorrosionAllowance), a.nozzle(rec::kCorrosionAllowance));
    word(area::kInnerWeldSize) = finite(p.innerLeg + std::sqrt(2.0) * offset);
  }
  set(28, s.hLimit);
  set(29, s.X);
  set(30, a.nozzle(rec::kThickness));
  set(31, a.padMaterial);
  set(32, s.Sp);
  set(33, s.fr2);
  set(34, s.fr4);
  set(35, s.X);
  set(36, a.inwardProjection);
  set(37, s.exempt ? 1.0 : 0.0);
  set(38, A3);
  set(39, 0.0);
  set(46, 0.0);
  set(49, largerA1 + A2 + A4 + A5 + A3);
  set(50, word(area::kOffCentreOpening));
  set(51, a.offset);
  set(52, s.t);
  set(53, s.fr1);
  set(54, s.fr3);
  set(55, word(area::kJointEfficiency));
  set(56, a.nozzle(rec::kCorrodedInsideDiameter));
  set(59, s.tr);
  set(60, s.trn);
  const double A1e = word(area::kExtA1), A2e = word(area::kExtA2);
  set(61, A1e);
  set(62, A2e);
  set(63, s.tre);
  set(64, s.trne);
  set(65, s.requiredExternal);
  set(66, A1e + A2e + A3 + A4 + A5);
  set(67, word(area::kOpening));
  set(68, s.tn);
  double hLimited = 0.0;
  if (s.h > 0.0f) {
    double inner = 2.5 * std::min(s.t, s.tn);
    if (a.firstNormalLimit > 0.0f && a.firstNormalLimit < inner) inner = a.firstNormalLimit;
    hLimited = std::max(0.0, std::min(static_cast<double>(s.h) - a.nozzle(rec::kCorrosionAllowance), inner));
  }
  set(69, hLimited);
  set(70, s.flat ? 1.0 : 0.0);
  set(71, g.shearStress);
  set(72, word(area::kExtOffCentreA1) + word(area::kExtOffCentreA2) + A3 + A4 + A5h);
  set(73, s.h > 0.0f ? s.ti : 0.0f);
  set(74, s.requiredExternalOffCentre);
  set(75, word(area::kOffCentreA1) + word(area::kOffCentreA2) + A4 + A5h + A3);
  set(76, A1 + A2 + A4 + A5 + A3);
  set(77, g.padGroove);
  set(78, s.requiredTwoThirds);
  set(79, p.availableTwoThirds);
  set(80, p.twoThirdsPadArea);
  word(area::kTwoThirdsOffCentreAvailable) =
      finite(word(area::kOffCentreTwoThirdsA1) + A2 + A4 + word(area::kOffCentreA5ThreeQuarter) + A3);
  word(area::kExtTwoThirdsWithin) =
      finite(word(area::kExtTwoThirdsA1) + A2 + A4 + word(area::kOffCentreA5ThreeQuarter) + A3);
  word(area::kExtTwoThirdsAvailable) = p.availableExtTwoThirds;
  setNozzleCell(0, Cmptab::kNozzleLimitParallelUsed, s.X);

  // UW-16(d): tmin = min(t, tn, 3/4 in); the sketches with no throat requirement take 0.
  double tmin = std::min({static_cast<double>(s.t), static_cast<double>(s.tn), kWeldTminCap * lengthFactor()});
  if (noThroatSketch(s)) tmin = 0.0;
  set(47, kThroatFactor * tmin);
  set(48, kThroatFactor * tmin);
}

// Steps 8-11: external pressure, the two-thirds rule, the note on an offset nozzle's pad and the
// last words.
void finalAreaChecks(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  NozzleResultRecord& r = a.result;
  const bool div2 = s.div2Selection == 2;
  if (!s.exempt) {
    const bool bothEntered = s.padThicknessEntered && s.padDiameterEntered;
    const std::array<std::array<std::size_t, 2>, 2> planes{{{66, 65}, {72, 74}}};
    for (const auto& [available, required] : planes) {
      if (!(r(available) < r(required))) continue;
      if (bothEntered) {
        if (!s.quiet) MSGREG(msg::kNozzleAreaShortEnteredPad, 0, 0, 0, r(available), r(required), 0.0f, 0.0f);
      } else if (!div2) {
        MSGREG(msg::kNozzleAreaShortNoGrowth, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      }
    }
    if (s.largeOpening) {
      const Real within = r(79) + r(80);
      if (within < r(78) && !s.quiet) MSGREG(msg::kNozzleTwoThirdsRule, 0, 0, 0, r(78), within, 0.0f, 0.0f);
      // The external-pressure two-thirds rule is reported whatever method is in charge.
      const Real withinExt = word(area::kExtTwoThirdsAvailable) + r(80);
      const Real requiredExt = word(area::kExtTwoThirdsRequired);
      if (withinExt < requiredExt) MSGREG(msg::kNozzleTwoThirdsRule, 0, 0, 0, requiredExt, withinExt, 0.0f, 0.0f);
    }
    if (!s.padThicknessEntered && s.pad.te > 0.0f && a.offset != 0.0f && !s.offCentreSecondPass && !s.quiet) {
      MSGREG(msg::kNozzleOffsetPadDesigned, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
  }
  if (!(r(74) > 0.0f)) r(74) = word(area::kInnerWeldSize);
  if (noThroatSketch(s)) {
    word(area::kWeldThroatRequired) = 0.0f;
    word(area::kWeldOuterThroatCopy) = 0.0f;
  }
}

}  // namespace

Stage closeOut(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  writeRecord(a);
  NozzleResultRecord& r = a.result;
  const bool areaShort = r(76) < word(area::kRequiredArea);
  const bool div2 = s.div2Selection == 2;
  if (!s.exempt) {
    const bool checkOnly = nozzleCell(0, Cmptab::kNozzleCheckOnly) > 0.0f;
    const bool short49 = r(49) < r(10);
    if (s.padThicknessEntered && s.padDiameterEntered && short49) {
      if (!s.quiet) MSGREG(msg::kNozzleAreaShortEnteredPad, 0, 0, 0, r(49), r(10), 0.0f, 0.0f);
    } else if (short49 && checkOnly && a.attachmentStatus == kStatusIntegral) {
      if (!s.quiet) MSGREG(msg::kNozzleAreaShortEnteredPad, 0, 0, 0, r(49), r(10), 0.0f, 0.0f);
    } else if (!areaShort && r(75) >= word(area::kOffCentreRequiredArea)) {
      // The design stands.
    } else if (s.padThicknessEntered || a.attachmentStatus == kStatusIntegral) {
      if (!div2) MSGREG(msg::kNozzleAreaShortNoGrowth, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    } else {
      // Thicken the designed pad by one thickness step and run the pad iteration again.
      const Real step = engine().jobctl(Jobctl::kThicknessIncrement);
      s.designedPadThickness += step;
      s.padGrowth += step;
      if (s.savedPadMaterial > 0.0f) a.padMaterial = s.savedPadMaterial;
      if (s.savedPadStress > 0.0f) s.Sp = s.savedPadStress;
      if (step > 0.0f && s.designedPadThickness <= s.hLimit) {
        PadWork& p = s.pad;
        p.te = p.tePrev = p.working = s.designedPadThickness;
        p.resume = PadResume::kIteration;
        p.inIteration = true;
        return Stage::kPadGrowth;
      }
      if (!div2) MSGREG(msg::kNozzleAreaShortNoGrowth, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
  }
  finalAreaChecks(a);
  pressureRatings(a);
  return closingMessages(a);
}

Stage scheduleStep(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  p.inIteration = false;
  const bool checkOnly = nozzleCell(0, Cmptab::kNozzleCheckOnly) > 0.0f;
  // A plate nozzle that is not check-only takes the plate wall step of the neck-wall step.
  if (s.nozzleClass > kPlateClassAbove && !checkOnly) return neckWallStep(a);
  ComponentRecord& nz = a.nozzle;
  const Real required = nz(rec::kThickness) + static_cast<Real>(kRequiredWallMargin * lengthFactor());
  Real od = 0.0f;
  I64 size = 0;
  PIPSIZE(nz(rec::kOutsideDiameter), kExactSizeFirst, od, size);
  const I64 kind = static_cast<I64>(s.nozzleGroup);
  const Real wall = pipeScheduleWall(kind, size, 0, required);
  s.noSchedule = wall >= kNoScheduleWall;
  if (!s.noSchedule && !checkOnly) {
    const Real Dn = nz(rec::kOutsideDiameter), cn = nz(rec::kCorrosionAllowance);
    nz(rec::kThickness) = wall;
    nz(rec::kCorrodedInsideDiameter) = Dn - 2.0f * wall + 2.0f * cn;
    Real d = nz(rec::kCorrodedInsideDiameter);
    if (s.sketch.trimmed() == "(k)") d = Dn + engine().jobctl(Jobctl::kDimensionIncrement) + 2.0f * cn;
    word(area::kOpeningCopy) = d;
    a.limitParallel = a.limitParallel > 0.0f ? std::min(d, a.limitParallel) : d;
    s.tw = wall;
    s.designedPadThickness = 0.0f;
    s.padGrowth = 0.0f;
    p.te = p.tePrev = p.working = 0.0f;
    p.resume = PadResume::kFresh;
    setNozzleCell(0, Cmptab::kNozzleScheduleWall, wall);
    return Stage::kNeck;
  }
  // No thicker schedule (or a check-only nozzle). An integral nozzle still takes the UG-41 weld
  // strength check of its welds without a pad, which the area shortfall skipped; otherwise the
  // pass ends and the close-out follows.
  if (a.attachmentStatus == kStatusIntegral) return weldStrengthWithoutPad(a);
  return Stage::kPassEnd;
}

}  // namespace durno::nozzle
