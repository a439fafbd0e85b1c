// The working state of one call of the TEMA fixed-tubesheet calculation, shared by its phases
// (inputs and allowables, thickness by bending and shear, longitudinal stresses and joint
// loads, the expansion joint). Made fresh at the start of every call.
#pragma once

#include <array>
#include <functional>

#include "frame/records.hpp"

namespace durno {

struct TemaWork {
  // Run-level values.
  Real modulusEntryFactor = 1.0f;  // 1000 for SI and metric jobs: divides an entered tube modulus
  I64 methodOption = 0;            // TubesheetMethodOption
  I64 designCode = 1;
  bool quietJointMessages = false; // suppresses the with-joint messages 134 and 135
  Real baseTemperature = 70.0f;    // T0

  // Loop indices.
  int q = 1;  // joint mode: 1 without, 2 with expansion joint
  int t = 1;  // tubesheet: 1 front, 2 rear
  int i = 1;  // condition: 1 uncorroded, 2 corroded
  int k = 1;  // design case q + 2 (i - 1)
  int p = 0;  // joint pass

  // Values of the tubesheet being calculated.
  I64 family = 0;             // tens digit of its construction code
  bool integralBoth = false;  // integral with shell and channel
  Real minimum = 0.0f;        // m, the minimum thickness the rules use
  Real enteredThickness = 0.0f;
  bool thicknessGiven = false;  // entered, or carried over from the previous two-tubesheet cycle

  // Preparation results.
  Real compressiveBasis = 0.0f;      // Sb
  Real smallestFs = 2.0f;            // smallest Fs since the last restart
  Real plainShellModulus = 0.0f;     // shell modulus before the shell-element equivalence
  Real frontModulus = 0.0f, rearModulus = 0.0f;        // E1, E2
  Real frontAllowable = 0.0f, rearAllowable = 0.0f;    // S1, S2
  std::array<Real, 2> keptAllowable{};  // looked-up S1, S2 of a member (0 when entered)
  Real strain = 0.0f;                // e = alpha s (Ts - T0) - alpha t (Tt - T0), millionths

  // Two-tubesheet cycles.
  std::array<Real, 2> previousThickness{};  // front and rear results of the previous cycle
  bool cycleDone = false;
  int cycleCount = 0;
  int iterations = 0;  // thickness-iteration counter of the condition
  bool longIterationRaised = false;  // message 247 is raised once a call

  // The member of the two-member construction: 0 for the one-piece calculation, 1 (tube-side
  // pressure only) or 2 (shell-side pressure only, designs the expansion joint).
  I64 member = 0;
  bool external = false;  // the external joint analysis takes the place of the joint checks

  // Expansion joint (filled by that phase).
  std::array<std::array<I64, 6>, 2> checkFlags{};  // thick-joint check flags: case 2, case 4
  bool redesign = false;
  int configurationReached = 0;
  Real lastSpringRate = 0.0f;  // spring rate of the with-joint case calculated last
  bool abandoned = false;      // a thick joint's first check failed: the pass is given up
  Real jointDiameter = 0.0f;   // D, the joint's outside diameter
  Real jointDiameterLimit = 0.0f;  // Dmax
  Real jointDiameterStart = 0.0f;  // D0
  Real jointDiameterStep = 0.0f;   // h
  Real jointThickness = 0.0f;      // tj
  Real jointThicknessLimit = 0.0f; // tmax
  Real jointThird = 0.0f;          // third joint dimension
  I64 configuration = 1;           // joint configuration number 1-5
  std::array<Real, 2> springRates{};  // the joint's spring rates after the entered ones, case 2 and 4
  std::array<Real, 2> designRates{};      // the thick-joint design's own spring rates, case 2 and 4
  std::array<Real, 2> designDiameters{};  // its inside diameters, uncorroded and corroded
  Real bellowsWork = 0.0f;         // the caller's working value that the bellows design keeps
  bool redesignBoundReached = false;

  // Joint loads (filled by that phase).
  std::array<I64, 2> jointLoadFlags{};
  std::array<Real, 10> testedFactors{};
  Real loadBalance = 0.0f;
};

// What the calculation hands the thick-joint design and takes back from it.
struct TemaThickJointCall {
  int caseIndex = 2;        // design case 2 or 4
  int pass = 0;             // joint pass 0-2
  I64 configuration = 1;
  Real diameter = 0.0f, diameterLimit = 0.0f, thickness = 0.0f, third = 0.0f;
  Real shellPressure = 0.0f, tubePressure = 0.0f;
  Real differentialExpansion = 0.0f;
  // Answers.
  Real insideDiameter = 0.0f, insideDiameterCorroded = 0.0f;
  Real springRate = 0.0f, springRateCorroded = 0.0f;
  Real jointLength = 0.0f, radialHeight = 0.0f;
  std::array<I64, 6> flags2{}, flags4{};
};

// What the calculation hands the bellows design and takes back from it.
struct TemaBellowsCall {
  Real type = 0.0f;  // in and out
  Real enteredSpringRate = 0.0f, enteredSpringRateCorroded = 0.0f;
  Real differentialExpansion = 0.0f;
  // Answers.
  Real springRate = 0.0f, springRateCorroded = 0.0f, insideDiameter = 0.0f, radialHeight = 0.0f;
};

// Test seams of the calculation, held in the run state (engine().kept<TemaSeams>()).
struct TemaSeams {
  // When set, answers factor B (psi) of the shell's longitudinal compressive allowable in place
  // of the chart service: (material, temperature in deg F, factor A).
  std::function<Real(I64, Real, Real)> chartFactorB;
  // When set, replaces the required thickness of each iteration step (k, the computed value).
  std::function<Real(int, Real)> stepThickness;
  // When set, answer in place of the thick-joint design and of the bellows design.
  std::function<void(TemaThickJointCall&)> thickJoint;
  std::function<void(TemaBellowsCall&)> bellows;
};

// The phases that other parts of the subsystem fill in (tubesheets/tema_pending.cpp).
// Tube compressive allowable of the case (Fs, TSOPER word k, word 388).
void temaTubeCompressiveAllowable(TemaWork& w);
// Shell and tube longitudinal stresses and the joint load of the case.
void temaLongitudinalStresses(TemaWork& w);
// Tube expansion ratio and tube-to-tubesheet joint loads of the tubesheet.
void temaJointLoads(TemaWork& w);
// Expansion-joint geometry defaults and limits, once per call.
void temaJointDefaults(TemaWork& w);
// The expansion joint and J of a with-joint case (k = 2, 4).
void temaExpansionJoint(TemaWork& w);
// Entered J overrides of the with-joint cases.
void temaJointOverrides(TemaWork& w);
// Expansion-joint redesign: true when the joint was changed and the cycle must run again.
bool temaJointRedesign(TemaWork& w);
// Expansion-joint messages from the thick joint's check flags.
void temaJointMessages(TemaWork& w);

}  // namespace durno
