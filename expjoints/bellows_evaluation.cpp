// Appendix 26 evaluation of unreinforced and reinforced U-shaped bellows and of toroidal
// bellows at one geometry.
#include "expjoints/bellows_evaluation.hpp"

#include <cmath>
#include <string>

#include "expjoints/bellows_record.hpp"
#include "expjoints/bellows_tables.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"

namespace durno {
namespace {


// A quotient of the evaluation; 0 with a trace line when the divisor is 0 or the result is not
// a finite number.
double quotient(double numerator, double divisor, const char* quantity) {
  // Non-finite operands leave here too, so a NaN or infinity from an earlier step is traced once
  // and then continues as 0 instead of spreading into every later stress.
  if (divisor == 0.0 || !std::isfinite(divisor) || !std::isfinite(numerator)) {
    traceLine(std::string(" BELLOWS - ") + quantity + " not computed: divisor 0");
    return 0.0;
  }
  const double value = numerator / divisor;
  // Finite operands can still overflow: 1e300 over 1e-300 is infinite, and is stored as 0 like a
  // zero divisor.
  if (!std::isfinite(value)) {
    traceLine(std::string(" BELLOWS - ") + quantity + " not computed: not finite");
    return 0.0;
  }
  return value;
}

// A square root of the evaluation; 0 with a trace line for a negative operand.
double root(double operand, const char* quantity) {
  // Written as a negated comparison because NaN fails every comparison; operand < 0.0 would let it
  // through to the square root.
  if (!(operand >= 0.0) || !std::isfinite(operand)) {
    traceLine(std::string(" BELLOWS - ") + quantity + " not computed: negative root");
    return 0.0;
  }
  return std::sqrt(operand);
}

// The evaluation runs in double and narrows only when a word is recorded or a table routine takes
// Real arguments, so rounding does not build up between the formulas.
Real toReal(double x) { return static_cast<Real>(x); }

// Csm of the forming strain: polynomials of material groups 3 and 4 (26-4), limited to 1..2.
double limitedCsm(double polynomial) { return std::fmin(std::fmax(polynomial, 1.0), 2.0); }

// The convolution quantities every type records.
void recordConvolution(const BellowsWork& wk, Words<600>& rec) {
  namespace B = Bellows;
  rec(B::kCrFactorBase) = toReal(wk.cr0);
  rec(B::kPitchRatio) = toReal(wk.pitchRatio);
  rec(B::kPlyThicknessFormed) = toReal(wk.tp);
  rec(B::kMeanDia) = toReal(wk.Dm);
  rec(B::kConvMetalArea) = toReal(wk.A);
  rec(B::kTangentFactorK) = toReal(wk.k);
  rec(B::kYieldStar) = toReal(wk.syStar);
  rec(B::kPoisson) = toReal(wk.nu);
  rec(B::kFormingFactor) = 1.0f;
  rec(B::kStrengthFactorCm) = toReal(wk.Cm);
  rec(B::kStrengthFactorCsm) = toReal(wk.Csm);
  rec(B::kCsmGroup3) = toReal(wk.csmGroup3);
  rec(B::kCsmGroup4) = toReal(wk.csmGroup4);
  rec(B::kFormingStrain) = toReal(wk.formingStrain);
  rec(B::kMaterialGroup) = toReal(static_cast<double>(wk.materialGroup));
  // K_BELCHK compares the recorded S3 + S4 with this word. Csm lies in 1 to 2, so the limit runs
  // from 1.5 Sab for annealed material to at most 3 Sab as formed.
  rec(B::kStressS3S4Limit) = toReal(wk.Cm * wk.Sab);
  rec(B::kCollarAllowStress) = toReal(wk.Sc);
  rec(B::kCollarWeldEff) = toReal(wk.Cwc);
  rec(B::kCollarLimit) = toReal(wk.Cwc * wk.Sc);
  rec(B::kCollarModulus) = toReal(wk.Ec);
  rec(B::kCollarMeanDia) = toReal(wk.Dc);
  rec(B::kMovePerConvAbs) = toReal(std::fabs(wk.e));
  rec(B::kFatigueKg) = 1.0f;
}

// The equivalent-section words of U-shaped bellows (with w, not hr).
void recordEquivalentSection(const BellowsWork& wk, Words<600>& rec) {
  namespace B = Bellows;
  // For w = q = 2, n = 1 and tp = 0.05 the bracket is 8/48 + 0.8 x 1.6^2 = 2.215, so ixx is 0.111.
  // With nu = 0.3, teq below is the cube root of 10.92 x 0.111 / 2, about 0.846: the thickness of
  // a plain cylinder with the same bending inertia per unit length.
  const double ixx =
      wk.n * wk.tp * (std::pow(2.0 * wk.w - wk.q, 3) / 48.0 + 0.4 * wk.q * std::pow(wk.w - 0.2 * wk.q, 2));
  const double teq = std::cbrt(quotient(12.0 * (1.0 - wk.nu * wk.nu) * ixx, wk.q, "teq"));
  rec(B::kConvInertia) = toReal(ixx);
  rec(B::kEquivThickness) = toReal(teq);
  rec(B::kEquivDia) = toReal(wk.Db + wk.w + 2.0 * teq);
}

// Whether the search answers a failure with the next ply thickness.
bool stepFollows(const BellowsWork& wk, bool failed) {
  // The limit arrives with a small relative margin from Design::formConvolution, so rounding in
  // the summed steps does not lose the last one: with step 0.005 and limit 0.2, t = 0.195 still
  // steps and t = 0.2 does not. A step of 0 must answer no, or Design::evaluate would repeat the
  // same geometry until its restart bound.
  return failed && !wk.fixedDesign && wk.thicknessStep > 0.0 && wk.t + wk.thicknessStep <= wk.thicknessLimit;
}

// 26-6: unreinforced U-shaped bellows.
BellowsEvaluation evaluateUnreinforced(BellowsWork& wk, Words<600>& rec) {
  namespace B = Bellows;
  BellowsEvaluation out;
  const double P = wk.P, n = wk.n, t = wk.t, tp = wk.tp, w = wk.w, q = wk.q, Dm = wk.Dm, A = wk.A;
  const double Dbnt = wk.Db + n * t;
  const double ae = std::fabs(wk.e);

  // Bellows tangent and collar share the end load by stiffness, so both stresses use this
  // denominator. Without a collar tc is 0, the second term drops out and S1 reduces to P Dbnt k /
  // (2 n t); with P = 50, Dbnt = 40, n t = 0.05 and k = 1 that is 20000.
  const double endDenominator = n * t * Dbnt * wk.Lt * wk.Eb + wk.tc * wk.Dc * wk.Lc * wk.Ec * wk.k;
  const double S1 = quotient(0.5 * P * Dbnt * Dbnt * wk.Lt * wk.Eb * wk.k, endDenominator, "S1");
  const double S1c = quotient(0.5 * P * wk.Dc * wk.Dc * wk.Lt * wk.Ec * wk.k, endDenominator, "S1'");
  const double Kb = unreinforcedBellowsStiffness(wk);
  const double S2E = quotient(0.5 * P * (q * Dm + wk.Lt * Dbnt), A + n * tp * wk.Lt + wk.tc * wk.Lc, "S2,E");
  const double S2I = quotient(0.5 * P * q * Dm, A, "S2,I");
  const double S3 = quotient(P * w, 2.0 * n * tp, "S3");
  // Bending goes with the square of w/tp while S3 goes with its first power, so S4 gains most from
  // a thicker ply. With P = 50, n = 1, w = 2 and tp = 0.05, S3 is 1000 and S4 is 25 x 40^2 = 40000
  // times Cp.
  const double S4 = (P / (2.0 * n)) * std::pow(quotient(w, tp, "w/tp"), 2) * wk.Cp;
  const double S34 = std::fabs(S3) + std::fabs(S4);
  const double lengthRatio = quotient(wk.N * q, wk.Db, "N q / Db");
  const double instabilityRatio = root(quotient(4.72 * wk.N * Kb * q * q, wk.syStar * wk.Db * A, "instability ratio"),
                                       "instability ratio");
  const double Psc = quotient(0.34 * units::kPi * Kb, wk.N * q, "Psc");
  // Delta measures meridional bending against circumferential membrane stress. Alpha grows with
  // it, from 2 at delta = 0 to 4.73 at delta = 1, and lowers the in-plane pressure Psi. The
  // operand of the root never falls below 0.75, and alpha stays at or above 1, so the plain square
  // root in Psi needs no guard.
  const double delta = quotient(S4, 3.0 * S2I, "delta");
  const double d2 = delta * delta;
  const double alpha = 1.0 + 2.0 * d2 + root(1.0 - 2.0 * d2 + 4.0 * d2 * d2, "alpha");
  const double Psi = quotient((units::kPi - 2.0) * A * wk.syStar, Dm * q * std::sqrt(alpha), "Psi");
  const double S5 = quotient(0.5 * wk.Eb * tp * tp * ae, w * w * w * wk.Cf, "S5");
  const double S6 = quotient((5.0 / 3.0) * wk.Eb * tp * ae, w * w * wk.Cd, "S6");
  // The pressure stresses enter the range with their signs, unlike S34, which adds magnitudes for
  // the static limit. S5 and S6 are proportional to the movement of one convolution, which is why
  // Design::evaluate first adds convolutions when the cycles fall short.
  const double St = 0.7 * (S3 + S4) + S5 + S6;
  // The ratio of the room-temperature modulus to the modulus at design temperature scales the
  // range to the basis of the fatigue constants.
  const double Sf = quotient(wk.Eo, wk.Eb, "Eo/Eb") * St;

  rec(B::kStressS1) = toReal(S1);
  rec(B::kStressS1Collar) = toReal(S1c);
  rec(B::kStressS2E) = toReal(S2E);
  rec(B::kStressS2I) = toReal(S2I);
  rec(B::kStressS3) = toReal(S3);
  rec(B::kStressS4) = toReal(S4);
  rec(B::kStressS3S4) = toReal(S34);
  rec(B::kLengthRatio) = toReal(lengthRatio);
  rec(B::kInstabilityRatio) = toReal(instabilityRatio);
  rec(B::kColumnPressure) = toReal(Psc);
  rec(B::kInPlaneDelta) = toReal(delta);
  rec(B::kInPlaneAlpha) = toReal(alpha);
  rec(B::kInPlanePressure) = toReal(Psi);
  rec(B::kStressS5) = toReal(S5);
  rec(B::kStressS6) = toReal(S6);
  rec(B::kStressRange) = toReal(St);
  rec(B::kAxialStiffness) = toReal(Kb);
  out.Kb = Kb;
  out.Nalw = bellowsAllowableCycles(Sf, false, wk.unitSystem, rec);

  // An entered ply thickness is not judged here: failed keeps its initial value, no search
  // follows, and K_BELCHK reports the unmet limits from the recorded words. Without a collar
  // material Ec and Sc are both 0, so S1' is 0 as well and the collar comparison does not fail.
  if (!wk.fixedDesign) {
    out.failed = wk.Sab < std::fabs(S1) || wk.Cwc * wk.Sc < std::fabs(S1c) || wk.Sab < std::fabs(S2E) ||
                 wk.Sab < std::fabs(S2I) || wk.Cm * wk.Sab < S34 || Psc < P || Psi < P;
  }
  out.thicknessStepFollows = stepFollows(wk, out.failed);
  // A trial about to be replaced by a thicker ply skips the closing words. The stress words above
  // are written on every trial and simply overwritten by the next.
  if (!out.thicknessStepFollows) {
    rec(B::kStiffnessUnreinf) = toReal(Kb);
    rec(B::kStiffnessTypes36) = toReal(Kb);
    recordEquivalentSection(wk, rec);
  }
  return out;
}

// 26-7: reinforced U-shaped bellows.
BellowsEvaluation evaluateReinforced(BellowsWork& wk, Words<600>& rec) {
  namespace B = Bellows;
  BellowsEvaluation out;
  // A convolution too low for its reinforcement is raised before anything is evaluated.
  if (wk.w - wk.cr0 * wk.q <= 0.0) {
    // Doubling Cr q leaves a reduced height of exactly Cr q, so the next pass gets beyond this
    // test: q = 2 and cr0 = 0.288 give w = 1.15. The caller must copy wk.w back and rerun
    // formBellowsConvolution, because Dm, A and the coefficients still belong to the old height.
    wk.w = 2.0 * wk.cr0 * wk.q;
    out.heightChanged = true;
    return out;
  }
  const double P = wk.P, n = wk.n, t = wk.t, tp = wk.tp, q = wk.q, Dm = wk.Dm, A = wk.A;
  const double Dbnt = wk.Db + n * t;
  const double ae = std::fabs(wk.e);
  const double endLength = wk.enteredEndLength > 0.0 ? wk.enteredEndLength : wk.Lt + q / 2.0;
  const double R = quotient(A * wk.Eb, wk.Ar * wk.Er, "R");
  // An entered collar area wins over tc Lc. With neither, Atc is 0 and the collar term leaves the
  // end denominator.
  const double Atc = wk.enteredCollarArea > 0.0 ? wk.enteredCollarArea
                                                : (wk.tc > 0.0 && wk.Lc > 0.0 ? wk.tc * wk.Lc : 0.0);
  const double endDenominator = (n * t * wk.Lt + 0.5 * A) * Dbnt * wk.Eb + Atc * wk.Dc * wk.Ec;
  const double S1 = quotient(0.5 * P * Dbnt * Dbnt * endLength * wk.Eb, endDenominator, "S1");
  const double S1c = quotient(0.5 * P * wk.Dc * wk.Dc * endLength * wk.Ec, endDenominator, "S1'");
  const double f = bellowsCrUnitFactor(wk.unitSystem);
  const double Cr = bellowsCrFactor(P, wk.unitSystem);
  // Cr comes from the same pressure and unit system as cr0, so the height test at the top
  // guarantees that hr is positive here; the cube and square of hr below depend on that.
  const double hr = wk.w - Cr * q;
  const double pdq = P * Dm * q;
  // R is the stiffness of the bellows metal over that of the reinforcing member, and it splits the
  // hoop load between them: at R = 0.25 the bellows carries one fifth and the member four fifths.
  // The two shares must sum to 1, so both have to use the same R.
  const double S2 = quotient(pdq, 2.0 * A, "S2") * quotient(R, R + 1.0, "R/(R+1)");
  const double S2r = quotient(pdq, 2.0 * wk.Ar, "S2'") * quotient(1.0, R + 1.0, "1/(R+1)");
  // This is the unreinforced stiffness formula with hr in place of w. The cube makes the effect
  // large: w = 2, q = 2 and Cr = 0.288 give hr = 1.424 and a stiffness about 2.8 times higher.
  const double Kb =
      quotient((units::kPi / (2.0 * (1.0 - wk.nu * wk.nu))) * n * wk.Eb * Dm * std::pow(quotient(tp, hr, "tp/hr"), 3),
               wk.N * wk.Cf, "Kb");
  const double S3 = quotient(0.85 * P * hr, 2.0 * n * tp, "S3");
  const double S4 = (0.85 * P / (2.0 * n)) * std::pow(quotient(hr, tp, "hr/tp"), 2) * wk.Cp;
  const double S34 = std::fabs(S3) + std::fabs(S4);
  const double Psc = quotient(0.3 * units::kPi * Kb, wk.N * q, "Psc");
  const double S5 = quotient(0.5 * wk.Eb * tp * tp * ae, hr * hr * hr * wk.Cf, "S5");
  const double S6 = quotient((5.0 / 3.0) * wk.Eb * tp * ae, hr * hr * wk.Cd, "S6");
  const double St = 0.7 * (S3 + S4) + S5 + S6;
  const double Sf = quotient(wk.Eo, wk.Eb, "Eo/Eb") * St;

  rec(B::kRingStiffRatio) = toReal(R);
  rec(B::kRingStiffRatioCopy) = toReal(R);
  rec(B::kCollarArea) = toReal(Atc);
  rec(B::kCollarAreaType4) = toReal(Atc);
  rec(B::kStressS1) = toReal(S1);
  rec(B::kStressS1Collar) = toReal(S1c);
  rec(B::kCrUnitFactor) = toReal(f);
  rec(B::kCrFactor) = toReal(Cr);
  rec(B::kPressDmQ) = toReal(pdq);
  rec(B::kStressS2) = toReal(S2);
  rec(B::kRingStressReinf) = toReal(S2r);
  rec(B::kRingWeldEff) = toReal(wk.Cwr);
  rec(B::kRingAllowStressCopy) = toReal(wk.Sr);
  rec(B::kStressS3) = toReal(S3);
  rec(B::kStressS4) = toReal(S4);
  rec(B::kStressS3S4) = toReal(S34);
  rec(B::kColumnPressure) = toReal(Psc);
  rec(B::kStressS5) = toReal(S5);
  rec(B::kStressS6) = toReal(S6);
  rec(B::kStressRange) = toReal(St);
  rec(B::kAxialStiffness) = toReal(Kb);
  out.Kb = Kb;
  out.Nalw = bellowsAllowableCycles(Sf, true, wk.unitSystem, rec);

  // Unlike 26-6 there is no in-plane instability test here. The member stress counts only when its
  // allowable is known, the same condition K_BELCHK applies.
  if (!wk.fixedDesign) {
    out.failed = wk.Sab < std::fabs(S1) || wk.Cwc * wk.Sc < std::fabs(S1c) || wk.Sab < std::fabs(S2) ||
                 wk.Cm * wk.Sab < S34 || Psc < P || (wk.Sr > 0.0 && wk.Cwr * wk.Sr < std::fabs(S2r));
  }
  out.thicknessStepFollows = stepFollows(wk, out.failed);
  if (!out.thicknessStepFollows) {
    rec(B::kStiffnessReinf) = toReal(Kb);
    rec(B::kStiffnessType4) = toReal(Kb);
    recordEquivalentSection(wk, rec);
  }
  return out;
}

// 26-8: toroidal bellows.
BellowsEvaluation evaluateToroidal(BellowsWork& wk, Words<600>& rec) {
  namespace B = Bellows;
  BellowsEvaluation out;
  const double P = wk.P, n = wk.n, t = wk.t, q = wk.q, r = wk.r, Dm = wk.Dm;
  const double Dbnt = wk.Db + n * t;
  const double ae = std::fabs(wk.e);
  wk.tp = t * root(quotient(wk.Db, Dm, "Db/Dm"), "tp");
  const double tp = wk.tp;
  out.effectiveDiameter = wk.outsideDiameter - 2.0 * t;

  const double R = quotient(wk.A * wk.Eb, wk.Ar * wk.Er, "R");
  const double lengthAllowance = wk.unitSystem == 2 || wk.unitSystem == 3 ? 38.0 : 1.5;
  // The default collar length spans the convolutions, so it grows when the search adds one. With r
  // = 1.375 and N = 2 in inches it is 5.5 + 1.5 = 7.0, and the collar area below becomes 5.625 tc.
  const double Lt6 = wk.toroidalTangentLength > 0.0 ? wk.toroidalTangentLength : 2.0 * r * wk.N + lengthAllowance;
  const double Atc = wk.enteredCollarArea > 0.0 ? wk.enteredCollarArea : (Lt6 - r) * wk.tc;
  const double Wr = wk.enteredRingWidth != 0.0 ? wk.enteredRingWidth : q - r;
  const double Ar6 = wk.enteredRingArea != 0.0 ? wk.enteredRingArea : Wr * wk.tc;
  // The gap between neighbouring rings, widened by the movement. With the defaults q = 6 r and Wr
  // = q - r it reduces to r - 2 n t + ae, so r = 1.375 and n t = 0.05 leave 1.275 plus the
  // movement.
  const double g = q - (Wr + 2.0 * n * t) + ae;
  const double endLength = wk.enteredEndLength > 0.0 ? wk.enteredEndLength : wk.Lt + q / 2.0;

  const double S1 = quotient(0.5 * P * Dbnt * Dbnt * endLength * wk.Eb, wk.Dc * wk.Ec * Atc, "S1");
  const double S1c = quotient(0.5 * P * wk.Dc * endLength, Atc, "S1'");
  const double S2 = quotient(P * r, 2.0 * n * tp, "S2");
  // Dm <= 2r leaves no torus: the meridional stress is not formed.
  const double S3 = Dm - 2.0 * r > 0.0 ? quotient(P * r, n * tp, "S3") * quotient(Dm - r, Dm - 2.0 * r, "S3")
                                       : quotient(0.0, 0.0, "S3 (Dm <= 2r)");
  const double collarDecay = (2.0 / 3.0) * root(wk.Dc * wk.tc, "(2/3) sqrt(Dc tc)");
  // A ring wider than the decay length works only near its edge, so the first branch replaces half
  // its width by sqrt(Dc tc) / 3. With Dc = 40 and tc = 0.4 the threshold is 2.67 and that
  // replacement 1.33. A narrower ring carries the load over its full width and area.
  const double ringStress =
      Wr > collarDecay
          ? quotient(P * wk.Dc * (root(wk.Dc * wk.tc, "sqrt(Dc tc)") / 3.0 + g / 2.0 + n * t),
                     2.0 * toroidalRingStressArea(wk), "ring stress")
          : quotient(P * wk.Dc * (Wr + g + 2.0 * n * t), 2.0 * Ar6, "ring stress");
  // C3 is the only geometry input to the B factors: r = 1.375, Dm = 40 and tp = 0.05 give 6.25. B1
  // then scales S5, B2 scales S6 and B3 the stiffness.
  Real c3 = toReal(quotient(6.61 * r * r, Dm * tp, "C3"));
  Real b1 = 0.0f, b2 = 0.0f, b3 = 0.0f;
  BELTORC(c3, b1, b2, b3);
  const double tpr = quotient(tp, r, "tp/r");
  const double Kb = quotient(1.0, 12.0 * (1.0 - wk.nu * wk.nu), "Kb") * quotient(n, wk.N, "Kb") * wk.Eb * Dm *
                    tpr * tpr * tpr * b3;
  const double Psc = quotient(0.15 * units::kPi * Kb, wk.N * r, "Psc");
  const double S5 = quotient(wk.Eb * tp * tp * b1 * ae, 34.3 * r * r * r, "S5");
  const double S6 = quotient(wk.Eb * tp * b2 * ae, 5.72 * r * r, "S6");
  // The pressure stress has a weight of 3 here against 0.7 for the U-shaped types, and there is no
  // separate bending term S4.
  const double St = 3.0 * S3 + S5 + S6;
  const double Sf = quotient(wk.Eo, wk.Eb, "Eo/Eb") * St;

  rec(B::kPlyThicknessFormed) = toReal(tp);
  rec(B::kRingStiffRatio) = toReal(R);
  rec(B::kRingStiffRatioCopy) = toReal(R);
  rec(B::kTorusTangentLength) = toReal(Lt6);
  rec(B::kCollarArea) = toReal(Atc);
  rec(B::kTorusRingWidth) = toReal(Wr);
  rec(B::kTorusRingArea) = toReal(Ar6);
  rec(B::kTorusGap) = toReal(g);
  rec(B::kTorusQuarterRadius) = toReal(0.75 * r);
  rec(B::kTorusEndLength) = toReal(endLength);
  rec(B::kTorusRadius) = toReal(r);
  rec(B::kStressS1) = toReal(S1);
  rec(B::kStressS1Collar) = toReal(S1c);
  rec(B::kStressS2) = toReal(S2);
  rec(B::kStressS3) = toReal(S3);
  rec(B::kTorusCollarDecay) = toReal(collarDecay);
  rec(B::kTorusRingStress) = toReal(ringStress);
  rec(B::kRingWeldEff) = toReal(wk.Cwr);
  rec(B::kRingAllowStressCopy) = toReal(wk.Sr);
  rec(B::kTorusC3) = c3;
  rec(B::kTorusC3Copy) = c3;
  rec(B::kTorusB1) = b1;
  rec(B::kTorusB2) = b2;
  rec(B::kTorusB3) = b3;
  rec(B::kColumnPressure) = toReal(Psc);
  rec(B::kStressS5) = toReal(S5);
  rec(B::kStressS6) = toReal(S6);
  rec(B::kStressRange) = toReal(St);
  rec(B::kAxialStiffness) = toReal(Kb);
  out.Kb = Kb;
  out.Nalw = bellowsAllowableCycles(Sf, false, wk.unitSystem, rec);

  // The meridional stress is held to Sab itself, without the factor Cm of the U-shaped types.
  if (!wk.fixedDesign) {
    out.failed = wk.Sab < std::fabs(S1) || wk.Cwc * wk.Sc < std::fabs(S1c) || wk.Sab < std::fabs(S2) ||
                 wk.Sab < std::fabs(S3) || Psc < P || wk.Cwr * wk.Sr < std::fabs(ringStress);
  }
  out.thicknessStepFollows = stepFollows(wk, out.failed);
  if (!out.thicknessStepFollows) {
    rec(B::kStiffnessUnreinf) = toReal(Kb);
    rec(B::kStiffnessTypes36) = toReal(Kb);
  }
  return out;
}

}  // namespace

// The plies bend separately, so stiffness follows n tp^3 and not (n tp)^3: two plies of half the
// thickness are a quarter as stiff as one. Design::evaluate also calls this directly for the type
// accepted without an evaluation.
double unreinforcedBellowsStiffness(const BellowsWork& wk) {
  return quotient(
      (units::kPi / (2.0 * (1.0 - wk.nu * wk.nu))) * wk.n * wk.Eb * wk.Dm * std::pow(quotient(wk.tp, wk.w, "tp/w"), 3),
      wk.N * wk.Cf, "Kb");
}

double bellowsCrUnitFactor(I64 unitSystem) {
  if (unitSystem == 2) return 1048.0;
  if (unitSystem == 3) return 32185.0;
  return 0.6;
}

double bellowsCrFactor(double P, I64 unitSystem) {
  // A negative pressure raised to 1.5 would be NaN, so it counts as 0, where Cr has its lowest
  // value, 0.3 - 0.3125^2 = 0.202. Cr rises with pressure towards 0.3; at P = 100 with factor 0.6
  // it is 0.288.
  const double term = 100.0 / (bellowsCrUnitFactor(unitSystem) * std::pow(std::fmax(P, 0.0), 1.5) + 320.0);
  return 0.3 - term * term;
}

// Must run after any change of geometry and before evaluateBellows, which reads the results from
// wk. The order inside matters too: tp needs Dm, the area A needs tp, and the forming strain needs
// tp.
void formBellowsConvolution(BellowsWork& wk, I64 bellowsType) {
  const double n = wk.n, t = wk.t, w = wk.w, q = wk.q;
  // Beyond 1.5 sqrt(Db t) a longer tangent has no further effect, hence the cap at 1. Db = 40 and
  // t = 0.05 give a length of 2.12, so a tangent of 0.75 has k = 0.354.
  wk.k = std::fmin(quotient(wk.Lt, 1.5 * root(wk.Db * t, "k"), "k"), 1.0);
  wk.pitchRatio = quotient(q, 2.2 * root((wk.Db + w) * t, "pitch ratio"), "pitch ratio");
  wk.cr0 = bellowsCrFactor(wk.P, wk.unitSystem);
  if (wk.enteredMeanDiameter > 0.0) {
    wk.Dm = wk.enteredMeanDiameter;
  } else if (bellowsType == kBellowsToroidal) {
    wk.Dm = wk.Db + 2.0 * n * t + 4.0 * wk.rir + 2.0 * wk.r;
  } else {
    wk.Dm = wk.Db + w + n * t;
  }
  // Forming stretches the ply over a larger diameter and thins it: Db = 40 and Dm = 42.05 turn t =
  // 0.05 into 0.0488.
  wk.tp = t * root(quotient(wk.Db, wk.Dm, "Db/Dm"), "tp");
  const double rm = wk.rm;
  // Two half circles of radius rm joined by two straight walls. Design passes rm = q/4, which
  // makes the first square 0 and the walls parallel: q = 2 and w = 2 give a developed length of
  // 3.14 + 2 = 5.14, times n tp.
  wk.A = (2.0 * units::kPi * rm + 2.0 * std::sqrt(std::pow(q / 2.0 - 2.0 * rm, 2) + std::pow(w - 2.0 * rm, 2))) * n *
         wk.tp;

  // Strength factor of the cold-worked material (26-4, Kf = 1).
  const double heightStrain = 1.0 + quotient(2.0 * w, wk.Db, "forming strain");
  const double bendStrain = 1.0 + quotient(n * wk.tp, 2.0 * rm, "forming strain");
  const double l1 = heightStrain > 0.0 ? std::log(heightStrain) : 0.0;
  const double l2 = bendStrain > 0.0 ? std::log(bendStrain) : 0.0;
  // The two true strains combine as a root sum of squares. With w = 2, Db = 40, n tp = 0.0488 and
  // rm = 0.5 they are 0.0953 and 0.0476, so x is 0.107, which gives about 1.97 for group 3 and
  // 1.63 for group 4.
  const double x = std::sqrt(l1 * l1 + l2 * l2);
  wk.formingStrain = x;
  wk.csmGroup3 = 1.0 + 9.94 * x - 7.59 * x * x - 2.4 * x * x * x + 2.21 * x * x * x * x;
  wk.csmGroup4 = 1.0 + 6.8 * x - 9.11 * x * x + 9.73 * x * x * x - 6.43 * x * x * x * x;
  // Groups below 3 gain nothing from cold work; group 4 and above share one polynomial.
  const double polynomial = wk.materialGroup == 3 ? wk.csmGroup3 : (wk.materialGroup >= 4 ? wk.csmGroup4 : 1.0);
  wk.Csm = limitedCsm(polynomial);
  // Annealing removes the gain from cold work, so Csm is recorded but not used. The same flag
  // lowers the effective yield below, and the in-plane instability pressure falls in proportion.
  wk.Cm = wk.annealed ? 1.5 : 1.5 * wk.Csm;
  wk.syStar = wk.annealed ? 0.75 * wk.Sy : 2.3 * wk.Sy;

  if (bellowsType != kBellowsToroidal) {
    // Design::formConvolution reads C1 after this call and resets an unentered height when it
    // exceeds 1. With rm = q/4, C1 is q / (2 w).
    wk.C1 = quotient(2.0 * rm, w, "C1");
    wk.C2 = quotient(1.82 * rm, root(wk.Dm * wk.tp, "C2"), "C2");
    Real c1 = toReal(wk.C1), c2 = toReal(wk.C2), cp = 0.0f, cf = 0.0f, cd = 0.0f;
    BELCOEF(c1, cp, cf, cd, c2);
    wk.Cp = cp;
    wk.Cf = cf;
    wk.Cd = cd;
  }
}

BellowsEvaluation evaluateBellows(I64 bellowsType, BellowsWork& work, Words<600>& record) {
  namespace B = Bellows;
  // Recorded before the type is chosen, so a type without its own evaluation still leaves its
  // geometry and strength words; it then gets a default result.
  recordConvolution(work, record);
  if (bellowsType != kBellowsToroidal) {
    record(B::kCoefC1) = toReal(work.C1);
    record(B::kCoefC2) = toReal(work.C2);
    record(B::kCoefCp) = toReal(work.Cp);
    record(B::kCoefCf) = toReal(work.Cf);
    record(B::kCoefCd) = toReal(work.Cd);
  }
  switch (bellowsType) {
    case kBellowsUnreinforced: return evaluateUnreinforced(work, record);
    case kBellowsReinforced: return evaluateReinforced(work, record);
    case kBellowsToroidal: return evaluateToroidal(work, record);
    default: return BellowsEvaluation{};
  }
}

double bellowsAllowableCycles(double Sf, bool reinforced, I64 unitSystem, Words<600>& record) {
  namespace B = Bellows;
  const BellowsFatigueConstants& c = bellowsFatigueConstants(
      reinforced ? BellowsFatigueSet::kReinforced : BellowsFatigueSet::kUnreinforced, unitSystem);
  // The fatigue curve has two branches, each with its own ko and so, and upperBound belongs to the
  // upper one. Toroidal bellows use the unreinforced set.
  const bool below = Sf < c.upperBound;
  const double ko = below ? c.koBelow : c.koAbove;
  const double so = below ? c.soBelow : c.soAbove;
  // At or below the lower bound the life is a flat one million cycles. Above it, halving Sf - so
  // gives four times the life.
  const double nalw = Sf <= c.lowerBound ? 1.0e6 : std::pow(quotient(ko, Sf - so, "Nalw"), 2);
  record(B::kFatigueStress) = toReal(Sf);
  record(B::kFatigueUpperBound) = toReal(c.upperBound);
  record(B::kFatigueLowerBound) = toReal(c.lowerBound);
  record(B::kFatigueKo) = toReal(ko);
  record(B::kFatigueSo) = toReal(so);
  record(B::kAllowCyclesCalc) = toReal(nalw);
  return nalw;
}

void clearBellowsRecordAtStart(Words<600>& record) {
  // Only the listed words are cleared; the rest of the record keeps its values when the design
  // restarts with another type.
  for (std::size_t word : Bellows::kClearedAtStart) record(word) = 0.0f;
}

// The first branch of the ring stress of 26-8 is built on the area Ar of the reinforcing
// member of one convolution (the round-bar area pi rb^2), as the U-shaped bellows define it.
// Appendix 26's nomenclature for toroidal bellows names Ar the area of one reinforcing collar
// over its length; which area this branch takes is an open question, so it is held here alone.
double toroidalRingStressArea(const BellowsWork& work) { return work.Ar; }

}  // namespace durno
