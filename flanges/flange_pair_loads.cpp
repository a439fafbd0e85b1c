// The load and gasket-width stages of the body flange joint design (ASME VIII-1 Appendix 2:
// Table 2-5.2 seating widths, 2-5 bolt loads Wm1 and Wm2, required bolt area Am).
#include <algorithm>
#include <cmath>

#include "flanges/flange_pair.hpp"
#include "flanges/flange_pair_view.hpp"
#include "flanges/flange_services.hpp"
#include "frame/layout/components.hpp"
#include "frame/units.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/layout/matprop.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "shells/component_record.hpp"

namespace durno {
namespace {

namespace V = FlangePairView;
namespace J = BoltedJoint;
namespace I = JointItems;
namespace C = JointCells;

constexpr Real kStubShearFactor = 0.8f;  // shear allowable of the stub end, x S

constexpr Real kQuarterInch = 0.25f;
constexpr Real kGrooveSmall = 0.25f;      // in: partition-rib groove width
constexpr Real kGrooveLarge = 0.375f;     // in: above a 23.5 in shell bore
constexpr Real kGrooveBore = 23.5f;
constexpr Real kEighth = 0.125f;
constexpr Real kB0Tolerance = 0.001f;
constexpr Real kSmallestRootArea = 0.126f;  // sq in: root area for bolt index 0
constexpr Real kSolidGasket = 1326.0f;      // gasket code whose reaction diameter is its outside diameter
constexpr Real kRingJointKind = 3.0f;
constexpr Real kLapClass = 2.0f;
constexpr Real kAreaTolerance = 1.0e-30f;
constexpr std::size_t kNoMeanDiameterLabel = 154;  // N_STDLAB: 2 keeps the mean diameter for solid gaskets
constexpr std::size_t kWidenMessageLabel = 79;     // N_STDLAB: 0 suppresses the widening message
constexpr Real kDivision2 = 2.0f;

Real label(const EngineState& st, std::size_t k) { return st.jobctl(Jobctl::kStandardLabelsFirst + k - 1); }

// Effective seating width b (and b0) of one gasket from Table 2-5.2, with an entered b.
void seatingWidth(SpcflScratch& s, Real N, std::size_t sketchWord, std::size_t columnWord, std::size_t facingWord,
                  Real T, Real kind, Real enteredB, std::size_t b0Word, std::size_t bWord) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  I64 sketch = wholePart(cw(sketchWord));
  I64 column = wholePart(cw(columnWord));
  Real w = cw(facingWord);
  Real b0 = 0.0f, b = 0.0f;
  EGWI(N, sketch, column, w, T, kind, b0, b);
  cw(sketchWord) = static_cast<Real>(sketch);
  cw(columnWord) = static_cast<Real>(column);
  cw(facingWord) = w;
  if (enteredB > 0.0f) {
    // b = 0.5 sqrt(b0 / L) L inverted: b0 = (2 b / L)^2 L (b0 = b up to 1/4 in).
    const Real computed = b0;
    b = enteredB;
    b0 = computed > kQuarterInch * s.inch ? (2.0f * b / s.inch) * (2.0f * b / s.inch) * s.inch : b;
    if (std::fabs(b0 - computed) > kB0Tolerance * s.inch) {
      MSGREG(msg::kEnteredSeatingWidthChangesB0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
  }
  cw(b0Word) = b0;
  cw(bWord) = b;
}

// Lap-joint stub of one side: lap outside and contact diameters.
void lapJoint(SpcflScratch& s, int side, Real N, Real& OD, bool odEntered) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  const Real lap = std::max(N, s.lapWidth);
  Real D = s.sodx[side] + kEighth * s.inch;
  if (side == 0 && st.cmprec(J::kFlangeInside1) > 0.0f) D = st.cmprec(J::kFlangeInside1);
  s.lapInner[side] = D;
  const Real inner = D + 2.0f * s.looseLeg[side];
  Real lapOd = std::max(OD, inner + 2.0f * lap);
  if (odEntered && (side == 0 || OD > 0.0f)) lapOd = OD;
  cw(side == 0 ? V::kLapOd1 : V::kLapOd2) = lapOd;
  cw(side == 0 ? V::kLapContact1 : V::kLapContact2) = (inner + lapOd) / 2.0f;
}

}  // namespace

void spcflBoltArea(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  const BoltTable& bt = st.bolttab;
  const I64 count = std::clamp<I64>(bt.count, 0, static_cast<I64>(bt.rootArea.size()));
  const I64 row = std::min<I64>(wholePart(s.boltRow), count);
  const Real area = row >= 1 ? bt.rootArea(static_cast<std::size_t>(row)) : kSmallestRootArea;
  cw(V::kBoltRootArea) = area * s.inch * s.inch;
  cw(V::kAb) = cw(V::kBoltCount) * cw(V::kBoltRootArea);
}

namespace {

// The gasket geometry and side-1 loads of one load stage that its phases hand on.
struct JointLoads {
  Real N1 = 0.0f, OD1 = 0.0f, N2 = 0.0f, OD2 = 0.0f;  // gasket widths and outside diameters
  Real G1 = 0.0f, G2 = 0.0f;                          // gasket reaction diameters
  Real b1 = 0.0f, b2 = 0.0f;                          // effective seating widths b as the widths gave them
  Real code1 = 0.0f;                                  // side-1 gasket material
  bool odEntered = false;                             // the flange outside diameter is entered
  Real P1 = 0.0f;                                     // side-1 pressure with the equivalent pressure
  Real ribL1 = 0.0f, ribW1 = 0.0f;                    // side-1 rib length and width
};

// The seating widths, the rib groove and width, the gasket reaction diameters of both sides (lap
// joints, solid gaskets) and the side-1 rib length.
void gasketReactionDiameters(SpcflScratch& s, JointLoads& g) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real L = s.inch;
  g.N1 = cw(V::kGasketWidth1);
  g.OD1 = cw(V::kGasketOd1);
  g.N2 = cw(V::kGasketWidth2);
  g.OD2 = cw(V::kGasketOd2);
  seatingWidth(s, g.N1, V::kFacingSketch1, V::kFacingColumn1, V::kFacingWidth1, cw(V::kGasketThickness1),
               s.gasketKind[0], in(J::kSeatingWidth1), V::kGasketB0_1, V::kGasketB1);

  const Real shellBore = in(J::kFrontPartRecord + rec::kOutsideDiameter) -
                         2.0f * in(J::kFrontPartRecord + rec::kThickness);
  cw(V::kRibGroove) = (shellBore > kGrooveBore * L ? kGrooveLarge : kGrooveSmall) * L;
  cw(V::kRibWidth1) = cw(V::kRibGroove) / 2.0f;
  if (st.inpval(I::kRibWidth) > 0.0f) cw(V::kRibWidth1) = st.inpval(I::kRibWidth);
  if (!(s.ribFactor > 0.0f)) {
    cw(V::kRibGroove) = 0.0f;
    cw(V::kRibWidth1) = 0.0f;
  }

  if (s.side2) {
    seatingWidth(s, g.N2, V::kFacingSketch2, V::kFacingColumn2, V::kFacingWidth2, cw(V::kGasketThickness2),
                 s.gasketKind[1], in(J::kSeatingWidth2), V::kGasketB0_2, V::kGasketB2);
  }
  g.b1 = cw(V::kGasketB1);
  const Real b01 = cw(V::kGasketB0_1);
  g.b2 = cw(V::kGasketB2);
  const Real b02 = cw(V::kGasketB0_2);
  const Real quarter = kQuarterInch * L;

  g.G1 = b01 > quarter ? g.OD1 - 2.0f * g.b1 : g.OD1 - g.N1;
  if (s.type19) g.G1 = b01 > quarter ? s.sodx[0] - 2.0f * g.b1 : (s.sodx[0] + s.sidx[0]) / 2.0f;
  const Real sketch1 = cw(V::kFacingSketch1);
  if (sketch1 >= 3.0f && sketch1 <= 6.0f && in(J::kReactionDiameter1) > 0.0f) g.G1 = in(J::kReactionDiameter1);
  g.G2 = g.G1;
  if (g.OD2 > 0.0f && g.b2 > 0.0f) g.G2 = b02 > quarter ? g.OD2 - 2.0f * g.b2 : g.OD2 - g.N2;

  s.gasketId[0] = g.OD1 - 2.0f * g.N1;
  cw(V::kRibLength1) = in(J::kRibLength) > 0.0f ? in(J::kRibLength) : s.ribFactor * s.gasketId[0];

  // Lap joints.
  g.odEntered = in(J::kFlangeOutside) > 0.0f;
  if (cw(V::kFlangeClass1) == kLapClass || s.stubFlag) {
    lapJoint(s, 0, g.N1, g.OD1, g.odEntered);  // side 1 keeps its G; the end force takes the contact diameter
    if (in(J::kReactionDiameter1) > 0.0f) g.G1 = in(J::kReactionDiameter1);
  }
  if (s.side2 && (cw(V::kFlangeClass2) == kLapClass || s.stubFlag)) {
    lapJoint(s, 1, g.N2, g.OD2, g.odEntered);
    g.G2 = cw(V::kLapContact2);
  }

  // Solid gaskets and gaskets without m and y: the reaction diameter is the outside diameter.
  const bool keepMean = label(st, kNoMeanDiameterLabel) == 2.0f;
  g.code1 = in(J::kGasketMaterial1);
  const Real code2 = in(J::kGasketMaterial2);
  if (!keepMean && g.OD1 > 0.0f &&
      (g.code1 == kSolidGasket || (cw(V::kGasketM1) == 0.0f && cw(V::kGasketY1) == 0.0f))) {
    g.G1 = g.OD1;
  }
  if (s.side2 && !keepMean && g.OD2 > 0.0f &&
      ((code2 > 0.0f && code2 == kSolidGasket) || (cw(V::kGasketM2) == 0.0f && cw(V::kGasketY2) == 0.0f))) {
    g.G2 = g.OD2;
  }
}

// The equivalent pressure of the external moment and force (Division 2 rules: an added bolt load).
void equivalentPressure(SpcflScratch& s, const JointLoads& g) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  const bool division2 = st.inpval(Inpval::kDivisionRules) == kDivision2;
  const Real M = cw(V::kExternalMoment), F = cw(V::kExternalForce);
  s.extraLoad = 0.0f;
  if ((M > 0.0f || F > 0.0f) && g.G1 > 0.0f) {
    cw(V::kPe1) = 16.0f * M / (s.pi * g.G1 * g.G1 * g.G1) + 4.0f * F / (s.pi * g.G1 * g.G1);
    if (g.G2 > 0.0f) cw(V::kPe2) = 16.0f * M / (s.pi * g.G2 * g.G2 * g.G2) + 4.0f * F / (s.pi * g.G2 * g.G2);
    if (division2) {
      s.extraLoad = F + 4.0f * M / g.G1;
      cw(V::kPe1) = 0.0f;
    }
    st.cmptab(Component::kSide1EquivalentPressureCell, C::kEquivalentPressure) = cw(V::kPe1);
    st.cmptab(Component::kSide2EquivalentPressureCell, C::kEquivalentPressure) = cw(V::kPe2);
  }
}

// The moment arms and reaction diameter of a full-face gasket from the bolt circle, then the
// gasket words of the view.
void fullFaceGaskets(SpcflScratch& s, JointLoads& g) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const bool fullFace = st.inpval(Inpval::kFullFaceGasketOption) == 1.0f;
  s.ffRatio = 0.0f;
  if (fullFace) {
    const Real A = cw(V::kFdz), Cb = cw(V::kBcz);
    const Real comp1 = in(J::kFlangeComponent1);
    cw(V::kFlangeBore) = in(J::kFlangeInside1) > 0.0f
                             ? in(J::kFlangeInside1) + 2.0f * cw(V::kCorrosion1) +
                                   2.0f * st.cmptab(wholePart(comp1), C::kFlangeAllowance)
                             : 0.0f;
    auto arms = [&](int side, Real& G, Real& OD, Real& N, Real& b, std::size_t odWord, std::size_t widthWord) {
      Real B = cw(V::kFlangeBore);
      Real hG = 0, Gf = 0, bf = 0, hGo = 0, ratio = 0, Aout = 0, hGc = 0;
      FFARMS(s.sodx[side], s.sidx[side], cw(side == 0 ? V::kFlangeClass1 : V::kFlangeClass2),
             cw(side == 0 ? V::kFlangeType1 : V::kFlangeType2), B, A, Cb, hG, Gf, bf, hGo, ratio, Aout, hGc);
      cw(V::kFlangeBore) = B;
      const std::size_t base = side == 0 ? V::kFfA1 : V::kFfA2;
      cw(base) = A;
      cw(base + 1) = B;
      cw(base + 2) = hG;
      cw(base + 3) = hGo;
      cw(base + 4) = hGc;
      cw(base + 5) = Gf;
      cw(base + 6) = bf;
      G = Gf;
      if (!(in(odWord) > 0.0f)) OD = A;
      s.gasketId[side] = B;
      b = bf;
      if (!(in(widthWord) > 0.0f)) N = Aout;
      s.ffRatio = ratio;
    };
    Real bb1 = g.b1;
    arms(0, g.G1, g.OD1, g.N1, bb1, J::kGasketOd1, J::kGasketWidth1);
    cw(V::kGasketB1) = bb1;
    if (s.side2) {
      Real bb2 = g.b2;
      arms(1, g.G2, g.OD2, g.N2, bb2, J::kGasketOd2, J::kGasketWidth2);
      cw(V::kGasketB2) = bb2;
    }
  }
  cw(V::kG1) = g.G1;
  cw(V::kG2) = s.side2 ? g.G2 : 0.0f;
  cw(V::kGasketOd1) = g.OD1;
  cw(V::kGasketWidth1) = g.N1;
  if (s.side2) {
    cw(V::kGasketOd2) = g.OD2;
    cw(V::kGasketWidth2) = g.N2;
  }
}

// Wm1 and Wm2 of each side with the rib and full-face terms, and the end forces.
void boltLoads(SpcflScratch& s, JointLoads& g) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  // Bolt loads of side 1.
  g.P1 = cw(V::kDesignPressure1) + cw(V::kPe1);
  g.ribL1 = cw(V::kRibLength1);
  g.ribW1 = cw(V::kRibWidth1);
  const Real bs1 = cw(V::kGasketB1);
  const Real wm2p1 = s.pi * bs1 * g.G1 * cw(V::kGasketY1) + g.ribW1 * g.ribL1 * s.ribY[0];
  cw(V::kFfWm2Term1) = wm2p1 * s.ffRatio;
  cw(V::kWm2_1) = wm2p1 + cw(V::kFfWm2Term1);
  const Real hpp1 =
      units::kTwoPiFourDigitsReal * bs1 * g.G1 * cw(V::kGasketM1) + 2.0f * g.ribL1 * g.ribW1 * s.ribM[0];
  const Real d1 = cw(V::kLapContact1) > 0.0f ? cw(V::kLapContact1) : g.G1;
  const Real area1 = units::kQuarterPiFourDigitsReal * d1 * d1;
  s.Hp[0] = hpp1 * g.P1;
  s.H[0] = area1 * g.P1;
  cw(V::kFfHpTerm1) = s.Hp[0] * s.ffRatio;
  cw(V::kWm1_1) = s.H[0] + s.Hp[0] + cw(V::kFfHpTerm1);
  cw(V::kExternalEndForce1) = area1 * cw(V::kExternal1);

  // Side 2.
  if (s.side2) {
    cw(V::kRibLength2) = 0.0f;
    cw(V::kRibWidth2) = 0.0f;
    if (st.inpval(Inpval::kShellType) == 2.0f &&
        st.jobctl(Jobctl::kComponentNumber) != componentWord(Component::kSecondJointFlange)) {
      s.gasketId[1] = s.gasketId[1] > 0.0f ? s.gasketId[1] : g.OD2 - 2.0f * g.N2;
      cw(V::kRibLength2) = in(J::kRibLength2) > 0.0f ? in(J::kRibLength2) : s.gasketId[1];
      if (st.cmptab(Component::kFlangeWeldCell, Cmptab::kMaterial) > 0.0f) {
        cw(V::kRibGroove) = st.cmptab(Component::kFlangeWeldCell, Cmptab::kThickness);
      }
      cw(V::kRibWidth2) = cw(V::kRibGroove) / 2.0f;
    }
    const Real P2 = cw(V::kDesignPressure2) + cw(V::kPe2);
    const Real ribL2 = cw(V::kRibLength2), ribW2 = cw(V::kRibWidth2);
    const Real bs2 = cw(V::kGasketB2);
    const Real wm2p2 = s.pi * bs2 * g.G2 * cw(V::kGasketY2) + ribW2 * ribL2 * s.ribY[1];
    cw(V::kFfWm2Term2) = wm2p2 * s.ffRatio;
    cw(V::kWm2_2) = wm2p2 + cw(V::kFfWm2Term2);
    const Real hpp2 =
        units::kTwoPiFourDigitsReal * bs2 * g.G2 * cw(V::kGasketM2) + 2.0f * ribL2 * ribW2 * s.ribM[1];
    const Real d2 = cw(V::kLapContact2) > 0.0f ? cw(V::kLapContact2) : g.G2;
    const Real area2 = units::kQuarterPiFourDigitsReal * d2 * d2;
    s.Hp[1] = hpp2 * P2;
    s.H[1] = area2 * P2;
    cw(V::kFfHpTerm2) = s.Hp[1] * s.ffRatio;
    cw(V::kWm1_2) = s.H[1] + s.Hp[1] + cw(V::kFfHpTerm2);
    cw(V::kFfWmh2) = cw(V::kBoltLoadW) - s.H[1];
    cw(V::kExternalEndForce2) = area2 * cw(V::kExternal2);
  }
  s.HGYXI = std::max(cw(V::kWm2_1), cw(V::kWm2_2));
  s.WOPX = std::max({cw(V::kWm1_1), cw(V::kWm1_2), in(J::kMinimumBoltLoad)});
}

// The allowable of the lap-joint stub end of flange c and the check of its shear stress, in
// the stub-end element of the flange report (90 + 1 for the side-1 flange, 90 + 2 for side 2).
// An allowable placed there is used as it stands; else the stub is the material entered for it,
// or the wall of the part the lap is formed on (the part whose thickness the stub takes), and
// its allowable in shear is 0.8 S at the side's design temperature, the Code's pure-shear
// allowable for plates (as in UHX-13 and TEMA RCB-7.133).
void stubEndAllowable(I64 c, Real shear) {
  if (c <= 0) return;
  EngineState& st = engine();
  Words<512>& in = st.cmprec;
  const bool side2 = c == Component::kBodyFlangeSide2;
  const I64 stub = Component::kStubOffset + (side2 ? 2 : 1);
  Real material = st.cmptab(stub, Cmptab::kMaterial);
  Real shearAllowable = st.cmptab(stub, Cmptab::kStubEndAllowable);
  if (!(shearAllowable > 0.0f)) {
    Real allowable = 0.0f;
    if (material > 0.0f) {
      Real t = side2 ? in(J::kTemperature2) : in(J::kTemperature1);
      st.matprop.value.clear();
      PROP(PropertyCode::kAllowableStress, material, t, 0.0f, 0.0f);
      allowable = st.matprop.value(Matprop::kValue);
    } else {
      material = in(J::kFrontPartRecord + rec::kMaterial);
      allowable = in(J::kFrontPartRecord + rec::kAllowableStress);
    }
    shearAllowable = std::isfinite(allowable) && allowable > 0.0f ? kStubShearFactor * allowable : 0.0f;
  }
  if (!(material > 0.0f) || !(shearAllowable > 0.0f)) {
    st.cmptab(stub, Cmptab::kStubEndAllowable) = 0.0f;
    MSGREG(msg::kStubEndNoAllowable, 0, 0, 0, shear, std::max(material, 0.0f), 0.0f, 0.0f);
    return;
  }
  st.cmptab(stub, Cmptab::kMaterial) = material;
  st.cmptab(stub, Cmptab::kStubEndAllowable) = shearAllowable;
  if (shear > shearAllowable) MSGREG(msg::kStubEndShearAbove, 0, 0, 0, shear, shearAllowable, 0.0f, 0.0f);
}

// The lap stub load and shear stress of the current flange.
void lapStubShear(const SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const I64 c = wholePart(s.currentFlange);
  cw(V::kStubLoad) = cw(V::kWm1_1);
  st.cmptab(c + Component::kStubOffset, C::kStubLoad) = cw(V::kStubLoad);
  cw(V::kStubDiameter) =
      (c == Component::kBodyFlangeSide2 && s.lapInner[1] > 0.0f) ? s.lapInner[1] : s.lapInner[0];
  Real stubT = st.cmptab(c + Component::kStubOffset, Cmptab::kThickness);
  if (!(stubT > 0.0f)) {
    stubT = ROUNDUP(in(J::kFrontPartRecord + rec::kThickness), 1.0f, st.jobctl(Jobctl::kThicknessIncrement));
  }
  cw(V::kStubThickness) = stubT;
  if (cw(V::kStubDiameter) > 0.0f && stubT > 0.0f) {
    cw(V::kStubShear) = cw(V::kStubLoad) / (s.pi * cw(V::kStubDiameter) * stubT);
    st.cmptab(c + Component::kStubOffset, C::kStubShear) = cw(V::kStubShear);
    stubEndAllowable(c, cw(V::kStubShear));
  }
}

// With an entered flange thickness, the bolt area is checked against the seating load as it is
// (the bolt stress raised in place of the message when the job asks for it).
void enteredThicknessCheck(SpcflScratch& s, const JointLoads& g) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  Real& Sa = cw(V::kBoltStressAmbient);
  Real& Sb = cw(V::kBoltStressDesign);
  const bool raise = st.inpval(I::kRaiseBoltStress) == 2.0f;
  const Real fSy = st.cmptab(wholePart(in(J::kBoltingComponent)), C::kBoltYieldLimit);
  const Real t1 = in(J::kFlangeThickness1), t2 = in(J::kFlangeThickness2);
  if (t1 > 0.0f || t2 > 0.0f) {
    spcflBoltArea(s);
    const Real Ab = cw(V::kAb);
    if (Ab < in(J::kMinimumRootArea)) {
      MSGREG(msg::kRootAreaBelowMinimum, 0, 0, 0, in(J::kMinimumRootArea), Ab, 0.0f, 0.0f);
    }
    if ((st.jobctl(Jobctl::kRunPhase) != 1.0f || g.odEntered) && !s.thicknessChecked && Ab > 0.0f) {
      s.thicknessChecked = true;
      auto check = [&](int side, Real Wm2, Real G, Real N, Real y, Real ribL, Real ribW) {
        if (!(Ab < Wm2 / Sa)) return;
        if (!raise) {
          MSGREG(msg::kBoltAreaShortEnteredThickness, 0, 0, 0, Ab, Wm2 / Sa, 0.0f, 0.0f);
          return;
        }
        const Real Sn = Wm2 / Ab;
        MSGREG(msg::kBoltStressRaised, 0, 0, 0, Sn, fSy, 0.0f, 0.0f);
        Sa = Sb = Sn;
        s.neededStress = Sn;
        cw(V::kAm) = Wm2 / Sn;
        if (y > 0.0f && G > 0.0f) {
          cw(side == 0 ? V::kGasketWidthNeeded1 : V::kGasketWidthNeeded2) =
              Ab * Sn / (units::kTwoPiThreeDigitsReal * y * G);
        }
        const Real contact = s.pi * G * N + ribL * ribW;
        if (contact > 0.0f) cw(side == 0 ? V::kGasketBearing1 : V::kGasketBearing2) = Ab * Sn / contact;
        if (side == 0) {
          Real sbmax = s.sy07, sbmin = s.sy04, sf = s.flangeLimit[0];
          const Real pos = in(J::kFlangeComponent1) > 0.0f ? in(J::kFlangeComponent1)
                                                             : st.jobctl(Jobctl::kComponentNumber);
          K_BOLTRQ(s.pi, sbmax, sbmin, Ab, contact, cw(V::kBoltDiameter), cw(V::kBoltRootArea), cw(V::kBoltCount),
                   pos, g.code1, sf, cw(V::kGasketThickness1), s.gasketId[0], g.P1);
        }
      };
      if (t1 > 0.0f) check(0, cw(V::kWm2_1), g.G1, g.N1, cw(V::kGasketY1), g.ribL1, g.ribW1);
      if (t2 > 0.0f && s.side2) {
        check(1, cw(V::kWm2_2), g.G2, g.N2, cw(V::kGasketY2), cw(V::kRibLength2), cw(V::kRibWidth2));
      }
    }
  }
}

// The required bolt areas of both sides and the total Am (the bolt stress raised in place of more
// area when the job asks for it).
void requiredBoltArea(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  Real& Sa = cw(V::kBoltStressAmbient);
  Real& Sb = cw(V::kBoltStressDesign);
  const bool raise = st.inpval(I::kRaiseBoltStress) == 2.0f;
  cw(V::kBoltAreaNeeded1) = std::max(cw(V::kWm2_1) / Sa, (cw(V::kWm1_1) + s.extraLoad) / Sb);
  cw(V::kBoltAreaNeeded2) = s.side2 ? std::max(cw(V::kWm2_2) / Sa, cw(V::kWm1_2) / Sb) : 0.0f;
  Real Am = std::max(cw(V::kBoltAreaNeeded1), cw(V::kBoltAreaNeeded2));
  const Real Ab = cw(V::kAb);
  if (raise && Ab > kAreaTolerance && Ab < Am) {
    const Real load = std::max({cw(V::kWm1_1), cw(V::kWm2_1), cw(V::kWm1_2), cw(V::kWm2_2)});
    const Real Sn = load / Ab;
    Sa = Sb = Sn;
    s.neededStress = Sn;
    Am = load / Sn;
  }
  cw(V::kAm) = std::max(Am, in(J::kMinimumRootArea));
}

}  // namespace

SpcflStage spcflLoads(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  JointLoads g;
  gasketReactionDiameters(s, g);
  equivalentPressure(s, g);
  fullFaceGaskets(s, g);
  boltLoads(s, g);
  lapStubShear(s);

  // A bolt without allowable stress cannot carry any load: the joint is not designed.
  Real& Sa = cw(V::kBoltStressAmbient);
  Real& Sb = cw(V::kBoltStressDesign);
  if (!(Sa > 0.0f) || !(Sb > 0.0f)) {
    const Real entry = st.jobctl(Jobctl::kComponentNumber);
    st.jobctl(Jobctl::kComponentNumber) = in(J::kBoltingComponent);
    MSGREG(msg::kBoltWithoutAllowable, 0, 0, 0, s.boltMaterial, 0.0f, 0.0f, 0.0f);
    st.jobctl(Jobctl::kComponentNumber) = entry;
    return SpcflStage::kEnded;
  }

  enteredThicknessCheck(s, g);
  requiredBoltArea(s);
  return SpcflStage::kCountStep;
}

SpcflStage spcflGasketWidthChecks(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real Ab = cw(V::kAb);
  const Real Sa = s.neededStress > 0.0f ? s.neededStress : cw(V::kBoltStressAmbient);
  // Division 2 takes the mean of the required and the actual bolt area for the seating load.
  const Real Aw = (s.designCode == 2 && s.boltLoadOption != 2.0f) ? (cw(V::kAm) + Ab) / 2.0f : Ab;
  const bool odEntered = in(J::kFlangeOutside) > 0.0f;

  struct Gasket {
    int side;
    std::size_t od, width, y, g, need, bearing, ribL, ribW, thickness;
    std::size_t enteredWidth, material, component;
  };
  const Gasket gaskets[2] = {
      {0, V::kGasketOd1, V::kGasketWidth1, V::kGasketY1, V::kG1, V::kGasketWidthNeeded1, V::kGasketBearing1,
       V::kRibLength1, V::kRibWidth1, V::kGasketThickness1, J::kGasketWidth1, J::kGasketMaterial1,
       J::kFlangeComponent1},
      {1, V::kGasketOd2, V::kGasketWidth2, V::kGasketY2, V::kG2, V::kGasketWidthNeeded2, V::kGasketBearing2,
       V::kRibLength2, V::kRibWidth2, V::kGasketThickness2, J::kGasketWidth2, J::kGasketMaterial2,
       J::kFlangeComponent2},
  };
  const bool secondChecked =
      s.configCode == 3 || (st.inpval(Inpval::kFrontEndType) == 3.0f &&
                            st.jobctl(Jobctl::kComponentNumber) == componentWord(Component::kBodyFlangeSide2));

  for (const Gasket& g : gaskets) {
    if (g.side == 1 && !(s.side2 && secondChecked)) break;
    const Real y = cw(g.y), G = cw(g.g), N = cw(g.width);
    if (!(y > 0.0f) || s.gasketKind[g.side] == kRingJointKind || !(G > 0.0f)) continue;
    const Real need = Aw * Sa / (units::kTwoPiThreeDigitsReal * y * G);
    cw(g.need) = need;
    const Real contact = s.pi * G * N + cw(g.ribL) * cw(g.ribW);
    if (contact > 0.0f) cw(g.bearing) = Ab * Sa / contact;

    // Bolt assembly stress and torque of the joint.
    Real position = in(g.component);
    if (g.side == 1 && st.inpval(Inpval::kRearEndType) == 7.0f) position = componentWord(Component::kBodyFlangeSide2);
    if (!(position > 0.0f)) position = st.jobctl(Jobctl::kComponentNumber);
    Real id = s.gasketId[g.side];
    const bool gasketOdEntered = in(g.side == 0 ? J::kGasketOd1 : J::kGasketOd2) > 0.0f;
    if (gasketOdEntered || (g.side == 1 && !(id > 0.0f))) id = cw(g.od) - 2.0f * N;
    const Real P = g.side == 0 ? cw(V::kDesignPressure1) + cw(V::kPe1) : cw(V::kDesignPressure2) + cw(V::kPe2);
    Real sbmax = s.sy07, sbmin = s.sy04, sf = s.flangeLimit[g.side];
    K_BOLTRQ(s.pi, sbmax, sbmin, Ab, contact, cw(V::kBoltDiameter), cw(V::kBoltRootArea), cw(V::kBoltCount),
             position, in(g.material), sf, cw(g.thickness), id, P);

    // A gasket too narrow for the bolt load is widened, unless its size is entered.
    if (need > N && !s.type19 && !odEntered && !(in(g.enteredWidth) > 0.0f)) {
      if (!s.widenedMessage && label(st, kWidenMessageLabel) != 0.0f) {
        MSGREG(msg::kGasketWidened, 0, 0, 0, need, N, 0.0f, 0.0f);
        s.widenedMessage = true;
      }
      s.widened[g.side] = true;
      const Real newN = ROUNDUP(need, 1.0f, s.gasketStep);
      const Real newOd = s.gasketId[g.side] + 2.0f * newN;
      cw(g.width) = newN;
      cw(g.od) = newOd;
      if (g.side == 0 && s.configCode == 3) {
        cw(V::kGasketWidth2) = newN;
        cw(V::kGasketOd2) = newOd;
        cw(V::kGasketBearing2) = cw(V::kGasketBearing1);
      }
      if (newOd <= s.godmax || !s.bestRecorded) return SpcflStage::kCircleCheck;
      return SpcflStage::kSearchStep;
    }
  }
  return SpcflStage::kDesignPass;
}

}  // namespace durno
