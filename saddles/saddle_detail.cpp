// The saddle detail record: the results of the second evaluation of the saddles (K_ZICALT, in
// the job's units) beside the SaddleRecord of the saddle calculation, saved as component record
// slot 47 for the saddle report's detail pages. The record is assembled in PRTREC (the report
// pass fills PRTREC afresh before every report writer) and written with DSKIO.
#include <algorithm>
#include <cmath>

#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/part_input.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "saddles/saddle_layout.hpp"
#include "saddles/saddles.hpp"

namespace durno {

namespace {

namespace D = Sadetail;
namespace Z = Zalt;

constexpr I64 kDskioWrite = 2;
constexpr Real kSaddlesEvaluated = 2.0f;  // both saddles: the second ring block prints saddle 2
constexpr I64 kLastRingOptionText = 3;    // options above 3 evaluate as option 3
constexpr double kPi = units::kPiSevenDecimals;

// A quotient or product that came out infinite or NaN is stored as 0, so one degenerate input
// blanks its own field and leaves the rest of the record usable.
Real finite(double v) { return std::isfinite(v) ? static_cast<Real>(v) : 0.0f; }

// Holds references, not copies, so it reads the saddle common and the inputs as they stand when
// its methods run. None of the five methods reads PRTREC back and no word is written twice, so
// their order among themselves is free.
struct Detail {
  EngineState& st = engine();
  const Words<Sadcom::kWords>& s = saddleCommon().w;
  const ZaltInput& in = zaltInput();

  // Widened to double so that sums and products are formed in double and narrowed only once, in
  // put.
  double z(std::size_t word) const { return static_cast<double>(s(word)); }
  void put(std::size_t word, double v) { st.prtrec(word) = finite(v); }

  void vessel();
  void longitudinal();
  void bandsAndShear();
  void plateAndRingForces();
  void saddleBlocks();
};

// K_AC0047: vessel, saddles and loads.
void Detail::vessel() {
  // A large shell diameter above 0 replaces the plain shell diameter.
  const bool large = in.largeShellOd > 0.0f;
  put(D::kOutsideDiameter, large ? in.largeShellOd : in.shellOd);
  put(D::kThickness, z(Z::kThickness));
  put(D::kMeanRadius, z(Z::kMeanRadius));
  put(D::kLength, z(Z::kLength));
  put(D::kHeadDepth1, z(Z::kHeadDepth));
  put(D::kHeadDepth2, z(Z::kHeadDepth + 1));
  put(D::kSaddleWidth, z(Z::kSaddleWidth));
  put(D::kBearingWidth, z(Z::kBearingWidth));
  st.prtrec(D::kRibCount) = kSaddlesEvaluated;
  put(D::kDistance1, z(Z::kDistance));
  put(D::kDistance2, z(Z::kDistance + 1));
  put(D::kRatio1, z(Z::kDistanceRatio));
  put(D::kRatio2, z(Z::kDistanceRatio + 1));
  put(D::kPressureStress, z(Z::kPressureStress));
  put(D::kPlateThickness, z(Z::kPlateThickness));
  // The width counts only together with a plate thickness; without one the page shows 0, whatever
  // width the common holds.
  put(D::kPlateWidth, z(Z::kPlateThickness) > 0.0 ? z(Z::kPlateWidth) : 0.0);
  put(D::kLoad1, z(Z::kLoad));
  put(D::kLoad2, z(Z::kLoad + 1));
  put(D::kK6, z(Z::kK6));
  const I64 n = wholePart(z(Z::kRingOption));
  // The index picks a text, so it is held to 0..3: option 5 gives 3, and -1 gives 0. Word
  // kRingOption, written in plateAndRingForces, keeps the unclamped number.
  put(D::kTextIndex, static_cast<double>(std::clamp<I64>(n, 0, kLastRingOptionText)));
  put(D::kShearForce1, z(Z::kShearForce));
  put(D::kLoadSum, z(Z::kLoad) + z(Z::kLoad + 1));
  put(D::kHorizontal1, z(Z::kHorizontalForce));
  put(D::kKh, z(Z::kKh));
  put(D::kHorizontal2, z(Z::kHorizontalForce + 1));
  put(D::kRingArea, z(Z::kRingAreaUsed));
}

// K_AC0048: the moments and the longitudinal stresses of saddle 1 with the shell's section.
void Detail::longitudinal() {
  const double R = z(Z::kMeanRadius), t = z(Z::kThickness);
  put(D::kMidspanMinus, z(Z::kMidspanMinus));
  put(D::kMidspanPlus, z(Z::kMidspanPlus));
  put(D::kMoment1, z(Z::kMomentAtSaddle));
  put(D::kMidspanMoment, z(Z::kMomentAtMidspan));
  // The area used decides whether rings count. The common lives for the whole run, so c1 and c2
  // are not taken from it unless that area is above 0.
  const bool ring = z(Z::kRingAreaUsed) > 0.0;
  put(D::kRingC1, ring ? z(Z::kRingC1) : 0.0);
  put(D::kRingC2, ring ? z(Z::kRingC2) : 0.0);
  // Thin-wall section of the full circle. With R = 10 and t = 1 the inertia is about 3141.6, the
  // area below 62.8, and the section modulus 314.16, which is the inertia divided by R.
  put(D::kShellInertia, kPi * R * R * R * t);
  put(D::kSaddleMinus, z(Z::kSaddleGoverningMinus));
  put(D::kSaddlePlus, z(Z::kSaddleGoverningPlus));
  put(D::kAllowable, z(Z::kShellAllowable));
  put(D::kShellArea, 2.0 * kPi * R * t);
  put(D::kSectionModulus, kPi * R * R * t);
  put(D::kCompressionAllowable, z(Z::kCompressionAllowable));
}

// K_AC0049: the bearing bands, the heads by side and the shear of both saddles.
void Detail::bandsAndShear() {
  const double b = z(Z::kSaddleWidth), x1 = z(Z::kX1), x2 = z(Z::kX2);
  put(D::kX1, x1);
  put(D::kX2, x2);
  put(D::kBand, b + x1 + x2);
  put(D::kRingBand, b + 2.0 * x2);
  put(D::kEightR, z(Z::kEightR));
  // Saddle 1's load only. With b = 10, x1 = x2 = 5 and a load of 2000 this gives 100; a band of 0
  // gives 0.
  put(D::kLoadPerBand, b + x1 + x2 > 0.0 ? z(Z::kLoad) / (b + x1 + x2) : 0.0);
  for (std::size_t side = 0; side < 2; ++side) {
    const double th = z(Z::kHeadThickness + side);
    // Adding side works because the two thickness words, 164 and 165, are adjacent; moving one of
    // them in the layout breaks this line.
    put(D::kHeadThickness1 + side, th);
    // A head thickness of 0 stands for no head on that side, so its radius is suppressed too.
    put(side == 0 ? D::kHeadRadius1 : D::kHeadRadius2, th > 0.0 ? z(Z::kHeadRadius + side) : 0.0);
  }
  put(D::kShear1, z(Z::kShear));
  put(D::kShear2, z(Z::kShear + 1));
  put(D::kShearForce2, z(Z::kShearForce + 1));
  put(D::kShearAllowable, z(Z::kShellShearAllowable));
}

// K_AC0050: the wear plate, the force terms of the ring formulas and the allowables.
void Detail::plateAndRingForces() {
  const double t = z(Z::kThickness), tr = z(Z::kPlateThickness), R = z(Z::kMeanRadius);
  const double x1 = z(Z::kX1), x2 = z(Z::kX2);
  // The plate counts only by the fraction eta: t = 10, tr = 8 and eta = 0.75 give 16. Without a
  // plate the word is 0, not t.
  put(D::kPlateEffectiveThickness, tr > 0.0 ? t + z(Z::kEta) * tr : 0.0);
  // The comparison is strict: with t = 10 a plate of 20 gives 0, and one of 21 gives the band.
  put(D::kEdgeBand, tr > 2.0 * t ? z(Z::kPlateWidth) + x1 + x2 : 0.0);
  const double c = static_cast<double>(shellInputRecord(1)(ShellInput::kCorrosionAllowance));
  put(D::kCorrosion, c);
  // The common holds the corroded thickness, so adding the allowance back gives the nominal one.
  put(D::kNominalThickness, t + c);
  // Stored as the table cell stands, without passing through put.
  st.prtrec(D::kMaterial) = st.cmptab.get(Component::kSaddle1, Cmptab::kWearPlateMaterial);
  const double q1 = z(Z::kLoad), q2 = z(Z::kLoad + 1), k = z(Z::kSaddleFactor);
  put(D::kCompressionForce1, z(Z::kK5) * k * q1);
  put(D::kCompressionForce2, z(Z::kK5) * k * q2);
  put(D::kShearArea, kPi * R * t);
  put(D::kPlateAllowable, z(Z::kPlateAllowable));
  put(D::kRingOption, static_cast<double>(wholePart(z(Z::kRingOption))));
  put(D::kCompressionLimit, z(Z::kRingCompressionLimit));
  put(D::kCompressionFactor, z(Z::kCompressionFactor));
  put(D::kModulus, z(Z::kModulus));
  put(D::kRingDirect1, z(Z::kKr1) * q1);
  put(D::kRingDirect2, z(Z::kKr1) * q2);
  put(D::kRingBeside1, z(Z::kKr2) * q1);
  put(D::kRingBeside2, z(Z::kKr2) * q2);
  put(D::kRingMoment1, z(Z::kRingMomentTerm));
  const bool ring = z(Z::kRingAreaUsed) > 0.0;
  // The strip and bar sizes are read by their Sadcom names because K_ZICALT's layout has none for
  // words 5 to 8; they are still what K_ZICCAL left.
  put(D::kRingStripWidth, ring ? z(Sadcom::kShellWidth) : 0.0);
  put(D::kRingShellThickness, ring ? z(Sadcom::kShellThickness) : 0.0);
  put(D::kRingBarThickness, ring ? z(Sadcom::kBarThickness) : 0.0);
  put(D::kRingBarHeight, ring ? z(Sadcom::kBarHeight) : 0.0);
  put(D::kRingInertia, ring ? z(Z::kRingInertia) : 0.0);
  put(D::kHorizontalSum, z(Z::kHorizontalForce) + z(Z::kHorizontalForce + 1));
}

// K_AC0051 (saddle 1) and K_AC0068 (saddle 2): ring compression, horn and head.
void Detail::saddleBlocks() {
  const double t = z(Z::kThickness), b = z(Z::kSaddleWidth), x1 = z(Z::kX1), x2 = z(Z::kX2);
  struct Words1 {
    std::size_t bearing, load, band, compression, distance, moment, thickness, horn, head, ratio;
  };
  // Filled by position, so each row must follow the field order of Words1. A table is needed
  // because the two blocks are not a fixed distance apart: bearing areas are 16 words apart (217,
  // 233), distances 15 (222, 237), horn moments 12 (227, 239).
  constexpr Words1 kSaddle[2] = {
      {D::kBearingArea1, D::kSaddleLoad1, D::kRingBandArea1, D::kCompression1, D::kSaddleDistance1,
       D::kHornMoment1, D::kSaddleHeadThickness1, D::kHorn1, D::kHeadStress1, D::kSaddleRatio1},
      {D::kBearingArea2, D::kSaddleLoad2, D::kRingBandArea2, D::kCompression2, D::kSaddleDistance2,
       D::kHornMoment2, D::kSaddleHeadThickness2, D::kHorn2, D::kHeadStress2, D::kSaddleRatio2}};
  for (std::size_t i = 0; i < 2; ++i) {
    const Words1& w = kSaddle[i];
    // Both saddles share one width and one pair of bands, so this area and the ring band area are
    // the same in either block.
    put(w.bearing, t * (b + x1 + x2));
    put(w.load, z(Z::kLoad + i));
    put(w.band, t * (b + 2.0 * x2));
    put(w.compression, z(Z::kCompression + i));
    put(w.distance, z(Z::kDistance + i));
    put(w.moment, z(Z::kHornMomentTerm + i));
    put(w.thickness, z(Z::kHeadThickness + i));
    put(w.horn, z(Z::kHorn + i));
    put(w.head, z(Z::kHeadStress + i));
    put(w.ratio, z(Z::kDistanceRatio + i));
  }
  put(D::kSaddleHeadDepth1, z(Z::kHeadDepth));
  put(D::kContactAngle, z(Z::kContactAngle));
  put(D::kPlateAngle, z(Z::kPlateAngle));
  put(D::kTotalLoad, z(Z::kLoad) + z(Z::kLoad + 1));
  put(D::kHornLimit, z(Z::kHornLimit));
  put(D::kEta, z(Z::kEta));
}

}  // namespace

// Needs the SaddleRecord still in CALCWORK and the second evaluation already in the saddle common.
// It overwrites PRTREC, so nothing wanted there may be pending.
void writeSaddleDetailRecord() {
  EngineState& st = engine();
  // Cleared first, so that words set by neither the copy nor the detail methods, such as 144 and
  // 145, do not keep values from earlier use of PRTREC.
  FILLW(st.prtrec.all(), static_cast<std::int32_t>(Calcwork::kResultWords), 0.0f);
  // The length is in bytes. The copy ends at word 143, below the first detail word, 146, so the
  // two parts do not overlap.
  MOVEW(static_cast<I64>(Sadrec::kLastWord * sizeof(Real)), st.calcwork.all(), 0, st.prtrec.all(), 0);
  Detail d;
  d.vessel();
  d.longitudinal();
  d.bandsAndShear();
  d.plateAndRingForces();
  d.saddleBlocks();
  I64 status = 0;
  // Three records of 400 bytes hold 300 four-byte words and so reach the last detail word, 260;
  // two would stop at 200.
  DSKIO(kDskioWrite, kFromPrtrec, static_cast<I64>(Sadetail::kRecordCount), Component::kSaddleDetailSlot, status);
  // A failed save is only traced; the caller gets no sign of it.
  if (status != 0) traceLine("writeSaddleDetailRecord: the saddle detail record could not be saved");
}

}  // namespace durno
