// The body flange joint design of configurations 1-3 as a state machine: one struct of the
// routine's scratch values and the named stages of its sizing loop. The entry phase reads the
// joint input, materials and allowables and sets the default dimensions; the load stage works
// out the gasket seating widths, reaction diameters, equivalent pressure, bolt loads and the
// required bolt area; the gasket-width stage checks each gasket against crushing by the bolt
// load and records the bolt assembly stress and torque. Results live in the FlangePairView of
// CALCWORK (flanges/flange_pair_view.hpp).
#pragma once

#include <cstddef>

#include "frame/layout/bolted_joint_block.hpp"
#include "frame/layout/components.hpp"
#include "frame/records.hpp"
#include "frame/units.hpp"

namespace durno {

// A component number as a real word (JOBCTL word 10, the CMPREC words) holds it.
inline constexpr Real componentWord(Component::Number c) { return static_cast<Real>(c); }

// The named stages of the sizing loop; each stage returns the stage to run next.
enum class SpcflStage {
  kCycleStart,
  kSizeStep,
  kSizeSelection,
  kCircleStep,
  kCircleRound,    // the circle step entered after a size retry: round the circle, set the gaskets
  kCircleCheck,
  kLoads,
  kCountStep,
  kSizeRetry,
  kGasketWidthChecks,
  kDesignPass,
  kSearchStep,
  kHubAdjustment,
  kFinalChecks,
  kRestart,
  kStore,  // the closing store of the materials used
  kEnded,  // the joint cannot be designed (a numbered error was raised); the view stands as left
};

// Scratch values of one call of the joint design. Lengths, pressures and stresses in the job's
// units. A fresh struct per call: nothing here outlives the call.
struct SpcflScratch {
  Real pi = units::kPiSixDigitsReal;
  Real inch = 1.0f;               // job length of 1 in (1, or 25.4)
  Real psi = 1.0f;                // job stress of 1 psi
  Real requiredAreaRatio = 1.0f;  // required bolt-area ratio Ab/Am
  Real momentFactor = 12.0f;
  Real circleStep = 0.0625f;      // bolt-circle rounding step
  Real gasketStep = 0.0625f;      // gasket-width rounding step
  Real boltLoadOption = 0.0f;     // 2: seating moment with W = Ab Sa
  I64 configCode = 1;
  I64 designCode = 1;
  bool side2 = false;             // a side-2 flange is present
  bool rated = false;             // the flange outside diameter is entered
  bool type19 = false;            // side-1 type 19 passed on as type 11
  bool stubFlag = false;          // both flanges take the lap-joint treatment
  Real entryComponent = 0.0f;
  Real currentFlange = 0.0f;      // flange of the last design call (0 before the first)

  // Per side (index 0 side 1, 1 side 2).
  Real sidx[2] = {0, 0};          // SIDX inside diameter of the attached shell (with mill allowance)
  Real sodx[2] = {0, 0};          // SODX outside diameter of the attached shell
  Real gasketKind[2] = {0, 0};
  Real ribM[2] = {0, 0}, ribY[2] = {0, 0};  // rib gasket factor and seating stress
  Real gasketId[2] = {0, 0};      // gasket inside diameter
  Real looseLeg[2] = {0, 0};      // loose-ring weld legs
  Real lapInner[2] = {0, 0};      // lap inner diameters D1, D2
  Real H[2] = {0, 0};             // HYDXI hydrostatic end force
  Real Hp[2] = {0, 0};            // HGPXI gasket load for operating conditions
  Real sy07 = 0.0f, sy04 = 0.0f;  // 0.7 Sy and 0.4 Sy of the bolt
  Real flangeLimit[2] = {0, 0};   // twice the flange header word 20 (bolt torque flange limit)
  Real ribFactor = 0.0f;
  Real lapWidth = 0.0f;           // minimum lap width of lap-joint stubs
  Real gasketPressureLimit = 300.0f;
  Real godmax = 0.0f;             // largest gasket outside diameter of the sizing
  Real extraLoad = 0.0f;          // Division 2: F + 4 M / G added to side 1's Wm1
  Real HGYXI = 0.0f, WOPX = 0.0f; // the larger Wm2 and Wm1 of both sides
  Real ffRatio = 0.0f;            // hG / hG' of the last full-face call (0 without the option)
  Real neededStress = 0.0f;       // Sn when the bolt stress is raised (0: not raised)
  Real boltRow = 0.0f;            // index of the bolt size in BOLTTAB (0: none yet)
  bool thicknessChecked = false;  // the entered-thickness bolt-area check ran in this call
  bool widenedMessage = false;    // the widening message was raised in this call
  bool widened[2] = {false, false};
  bool bestRecorded = false;      // a best design is recorded (search step)
  Real boltMaterial = 0.0f;
  Real boltTemperature = 0.0f;
  Real cachedBoltMaterial = 0.0f; // bolt material whose allowables were read in this call
  Real cachedBoltDesign = 0.0f, cachedBoltAmbient = 0.0f;  // its allowables at the bolt and ambient temperature
  Real emodDesign[2] = {0, 0};    // modulus at design temperature
  Real emodAmbient[2] = {0, 0};   // modulus at ambient temperature
  Real materialClass[2] = {0, 0}; // header word 5 of the flange materials
  Real hubGrowth[2] = {0, 0};     // growth of the net shell thickness by an entered hub-end thickness
  Real thicknessAllowance[2] = {0, 0};
  Real netShell2 = 0.0f;          // side-2 net thickness used by the later steps
  Real enteredGasketOdMax = 0.0f; // larger entered gasket outside diameter
  Real spacingPressure = 0.0f;
  Real clearance = 0.0f;          // between gasket and bolts
  bool looseRing = false, cover = false;
  bool ringGasket[2] = {false, false};   // widths from the centering-ring defaults
  bool innerRingGasket[2] = {false, false};  // widths from the inner-ring defaults
  Real bestHub[2][3] = {{0, 0, 0}, {0, 0, 0}};  // best criterion, hub length, slope of each side
  Real hubCriterion[2] = {0, 0};  // figure of merit of the hub cycles, by the flange material class
  bool bestHubSet[2] = {false, false};
  Real defaultGasketWidth = 0.0f; // default gasket width of the joint
  Real sodxBase[2] = {0, 0};      // SODX as the shells give it, before the hub growth
  Real netEntry[2] = {0, 0};      // net shell thicknesses before the hub shell check
  Real h0[2] = {0, 0};            // h0 = sqrt(B g0) of the hub flanges
  Real tkges[2] = {0, 0};         // start thickness of each side's next design

  // The sizing loop.
  I64 hubCycle = 0;               // hub cycles run since the last restart
  bool lastCycle = false;         // the last hub cycle is running
  bool finalDesign = false;       // the final design of the gasket search is being made
  I64 startRow = 0;               // size index the size selection starts after
  I64 sizePasses = 0;             // size passes of the current cycle
  I64 circlePasses = 0;           // circle passes of the current cycle
  I64 retries = 0;                // size retries of the current cycle
  I64 growths = 0;                // bolt-count growths of the bolt-area ratio since the size step
  Real edge = 0.0f;               // E of the current size (flange outside diameter)
  Real radial = 0.0f;             // R of the current size
  Real radialCircle = 0.0f;       // radial distance of the side-1 bolt circle
  Real wrench = 0.0f;             // wrench distance of the current size (item 1245 = 2)
  Real hubMax = 0.0f;             // largest hub diameter
  Real minBolts = 0.0f, maxBolts = 0.0f;
  Real spacing = 0.0f;            // bolt spacing pi C / n
  Real areaReached = 0.0f;        // Ab before a size change
  Real lastShortfall = 0.0f;      // Am - Ab at the last size retry
  bool shortfallKept = false;
  Real computedCircle = 0.0f;     // bolt circle the joint needs (an entered one may stand in for it)
  Real smallestCircle[2] = {0, 0};  // smallest bolt circle of each side of a rated joint
  Real wrenchCircle[2] = {0, 0};    // smallest bolt circle for the wrench (item 1245 = 2)
  bool softGasketMessage = false; // the soft-gasket message was raised in this call
  // The best design of the gasket search.
  Real bestTotal = 9999.0f;
  Real bestBolts = 0.0f, bestOd1 = 0.0f, bestN1 = 0.0f, bestOd2 = 0.0f, bestN2 = 0.0f;
  // Material replacement history of each side: materials and thicknesses of two slots and the
  // number of passes.
  Real historyMaterial[2][2] = {{0, 0}, {0, 0}};
  Real historyThickness[2][2] = {{0, 0}, {0, 0}};
  I64 historyPasses[2] = {0, 0};
  I64 steps = 0;                  // stage transitions of the call
};

// Stage transitions one call of the joint design may make; reaching it ends the design with a
// trace line and the closing store of the design reached (no real joint comes near it).
inline constexpr I64 kSpcflStepLimit = 100000;

// The joint design's trace file "SPFL.TMP" (unit 15, opened when TRCWRD word 2 is "SPFL"):
// whether it is open and the three trace counters; held for the run, fresh in every run.
inline constexpr I64 kSpcflTraceUnit = 15;
struct SpcflTrace {
  bool open = false;
  I64 counters[3] = {0, 0, 0};
};

// CMPMATL: the material each component used, by component number (200 reals).
struct ComponentMaterials {
  Words<200> material;
};
ComponentMaterials& cmpmatl();

// The entry phase: progress line, joint input, materials and allowables, the shell check under
// integral hubs and the default dimensions. Returns the cycle start, or kEnded when the side-1
// flange has no allowable stress (the flange, side-2 and bolt materials are stored first).
SpcflStage spcflEntry(SpcflScratch& s);

// The per-pass phase of the entry (pressures, gasket words, allowables, defaults), the point a
// material replacement restarts from. Returns the cycle start, or kEnded as the entry does.
SpcflStage spcflPass(SpcflScratch& s);

// The bolt material and its allowable stresses for a bolt diameter (0: none entered); Sy and
// f Sy are stored for the bolting components 101-106 (and 131-140 when allComponents is set).
void spcflBoltLookup(SpcflScratch& s, Real diameter, bool allComponents);

// The sizing loop, the design pass with its gasket search and hub cycles, and the final
// checks: runs the stages from the cycle start until the joint is stored. Returns kEnded.
SpcflStage spcflRun(SpcflScratch& s, SpcflStage first);

// One stage of the sizing loop; returns the next stage.
SpcflStage spcflStage(SpcflScratch& s, SpcflStage stage);

// The stages of the design pass (both flanges, then the gasket search), the search step, the
// hub adjustment after the final design and the final checks; each returns the next stage.
SpcflStage spcflDesignPass(SpcflScratch& s);
// The gasket search's record: the design becomes the best when its total flange thickness is
// at most the best one's and its gasket arm (C - G1)/2 is within the larger thickness times
// the arm factor (any arm while no best is recorded).
void spcflRecordBest(SpcflScratch& s);
SpcflStage spcflSearchStep(SpcflScratch& s);
SpcflStage spcflHubAdjustment(SpcflScratch& s);
SpcflStage spcflFinalChecks(SpcflScratch& s);

// The trace group of "SPFL.TMP" of one point (0 size step, 1 circle check, 2 search step),
// written at every 101st pass of the point.
void spcflTrace(SpcflScratch& s, int point);

// Stores the flange and bolt materials of the joint in CMPMATL.
void spcflStoreMaterials(const SpcflScratch& s);



// The load stage: gasket widths and reaction diameters, equivalent pressure, Wm1 and Wm2 of
// each side with the rib and full-face terms, and the required bolt area. Returns the count
// step, or kEnded when a bolt allowable is zero.
SpcflStage spcflLoads(SpcflScratch& s);

// The gasket-width stage: required gasket width and bearing stress of each gasket under the
// bolt load, the bolt assembly stress and torque, and the widening of a gasket that is too
// narrow. Returns the circle check, the search step or the design pass.
SpcflStage spcflGasketWidthChecks(SpcflScratch& s);

// Root area of one bolt (word 50) and total root area Ab (word 111) for the bolt row of the
// scratch and the number of bolts in word 9.
void spcflBoltArea(SpcflScratch& s);

}  // namespace durno
