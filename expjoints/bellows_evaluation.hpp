// The Appendix 26 evaluation of one bellows at one geometry: the convolution quantities and
// strength factor that the evaluation starts from, then, for unreinforced U-shaped bellows
// (26-6), reinforced U-shaped bellows (26-7) and toroidal bellows (26-8), the pressure and
// deflection stresses, the axial stiffness, the instability pressures, the allowable number of
// cycles and whether the design fails. The bellows design runs it at each step of its search
// and records the results in the bellows record.
//
// Every value is in the job's units. A quantity whose formula would divide by zero or leave its
// domain is not computed: it is 0, and a trace line names it.
#pragma once

#include "frame/records.hpp"

namespace durno {

// BellowsType codes that have an evaluation of their own.
inline constexpr I64 kBellowsUnreinforced = 3;
inline constexpr I64 kBellowsReinforced = 4;
inline constexpr I64 kBellowsToroidal = 6;

// The working values of one bellows design: what the design has found so far (inputs of the
// evaluation) and what formBellowsConvolution and evaluateBellows derive from them.
struct BellowsWork {
  I64 unitSystem = 1;        // 1 US customary, 2 SI, 3 metric
  bool fixedDesign = false;  // a fixed design is evaluated but never fails
  double thicknessStep = 0;  // ply-thickness step of the design search
  double thicknessLimit = 0; // largest ply thickness of the design search

  // Loads and materials at the design temperature.
  double P = 0;             // design pressure
  double Sab = 0;           // allowable stress of the bellows
  double Eb = 0, Eo = 0;    // modulus of the bellows at T and at room temperature
  double Sy = 0;            // yield strength of the bellows at T
  bool annealed = false;    // material condition 2 (annealed); otherwise as formed
  double nu = 0.3;          // Poisson ratio of the bellows material
  I64 materialGroup = 0;    // material group of the bellows material
  double Er = 0, Sr = 0;    // reinforcing member: modulus and allowable stress
  double Ec = 0, Sc = 0;    // collar: modulus and allowable stress
  double Cwc = 1, Cwr = 1;  // weld joint efficiencies of collar and reinforcing member

  // Geometry.
  double Db = 0;            // inside diameter of the bellows
  double t = 0;             // thickness of one ply
  double n = 1;             // number of plies
  double N = 0;             // number of convolutions
  double w = 0;             // convolution height
  double q = 0;             // convolution pitch
  double rm = 0;            // mean radius of the convolution, q/4
  double Lt = 0;            // tangent length
  double e = 0;             // axial movement per convolution, signed
  double tc = 0, Lc = 0;    // collar thickness and length
  double Dc = 0;            // collar mean diameter
  double Ar = 0;            // cross-section area of one reinforcing member
  double enteredMeanDiameter = 0;  // Dm when positive
  double enteredEndLength = 0;     // L' of reinforced and toroidal bellows when positive
  double enteredCollarArea = 0;    // Atc when positive
  // Toroidal bellows.
  double r = 0;                    // mean radius of the torus
  double rir = 0;                  // root inside radius
  double toroidalTangentLength = 0;  // Lt6 when positive
  double enteredRingWidth = 0;     // Wr when positive
  double enteredRingArea = 0;      // Ar6 when positive
  double outsideDiameter = 0;      // bellows outside diameter

  // Derived by formBellowsConvolution.
  double k = 0;             // min(Lt / (1.5 sqrt(Db t)), 1)
  double Dm = 0;            // mean diameter of the convolutions
  double tp = 0;            // t sqrt(Db/Dm)
  double A = 0;             // metal area of one convolution
  double pitchRatio = 0;    // q / (2.2 sqrt((Db + w) t))
  double cr0 = 0;           // Cr0 at P, with the unit factor of the job
  double formingStrain = 0;
  double csmGroup3 = 0, csmGroup4 = 0;  // the two Csm polynomials at the forming strain
  double Csm = 1, Cm = 1.5;
  double syStar = 0;        // 2.3 Sy as formed, 0.75 Sy annealed
  double C1 = 0, C2 = 0;    // U-shaped convolutions
  double Cp = 0, Cf = 0, Cd = 0;
};

// Outcome of one evaluation.
struct BellowsEvaluation {
  double Kb = 0;                 // axial stiffness of the type at this geometry
  double Nalw = 0;               // allowable number of cycles
  bool failed = false;           // an acceptance test failed (never for a fixed design)
  bool heightChanged = false;    // type 4: w was too small for the reinforcement and is now
                                 // 2 Cr0 q; the design forms the convolution again
  bool thicknessStepFollows = false;  // failed, not fixed, and the next ply thickness is allowed
  double effectiveDiameter = 0;  // type 6: bellows outside diameter - 2t
};

// Kb = (pi / (2 (1 - nu^2))) (n / N) Eb Dm (tp/w)^3 / Cf of a U-shaped bellows (26-6) at the
// formed convolution: the stiffness of unreinforced bellows, and the spring rate of a bellows
// accepted without an evaluation of its own.
double unreinforcedBellowsStiffness(const BellowsWork& work);

// The unit factor of Cr: 0.6 with P in psi, 1048 in MPa, 32185 in kgf/mm2.
double bellowsCrUnitFactor(I64 unitSystem);
// Cr = 0.3 - (100 / (f P^1.5 + 320))^2 with the unit factor of the job (26-7).
double bellowsCrFactor(double P, I64 unitSystem);

// Forms the convolution quantities of the current geometry: k, Dm (unless entered; toroidal
// Db + 2 n t + 4 rir + 2r), tp, A, the pitch ratio, Cr0, the forming strain, Csm, Cm and Sy*,
// and for U-shaped bellows C1, C2 and Cp, Cf, Cd by BELCOEF.
void formBellowsConvolution(BellowsWork& work, I64 bellowsType);

// Evaluates type 3, 4 or 6 at the current geometry and records the results in the bellows
// record held in the first 300 words of record (PRTREC). Any other type evaluates nothing.
BellowsEvaluation evaluateBellows(I64 bellowsType, BellowsWork& work, Words<600>& record);

// Nalw from Sf by the fatigue curve of the set (unreinforced for types 3 and 6, reinforced for
// type 4), recording Sf, the bounds, Ko and So and Nalw.
double bellowsAllowableCycles(double Sf, bool reinforced, I64 unitSystem, Words<600>& record);

// Clears the words of the bellows record that a design clears at its start.
void clearBellowsRecordAtStart(Words<600>& record);

// The area the first branch of the toroidal ring stress divides by.
double toroidalRingStressArea(const BellowsWork& work);

}  // namespace durno
