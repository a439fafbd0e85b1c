// The catalogue of numbered messages: every message the engine raises, with the kind it is
// raised with and the condition it stands for. The texts belong to the host's language files;
// the engine hands over only the number, the kind, the component and two values.
//
// Engine code names its messages from here, never by a bare number:
//   MSGREG(msg::kBelowUg16, 0, 0, 0, minimum, entered, 0.0f, 0.0f);
// Entries are sorted by number, one entry a number. Every message here is raised with one
// kind only; a message raised with different kinds would say so in its condition and be
// raised through MSGREG(number, kind, ...) with its number taken from its entry.
#pragma once

#include "frame/records.hpp"
#include "report/messages.hpp"

namespace durno {

// A numbered message: its number, the kind it is raised with (kWarning, kLimit, kError,
// kSuggestion, kNote) and the condition it stands for, in one line.
struct Message {
  I64 number;
  I64 kind;
  const char* condition;
};

// Raises a catalogued message with its own number and kind.
inline void MSGREG(const Message& message, I64 i1, I64 i2, I64 i3, Real first, Real second, Real r3, Real r4) {
  MSGREG(message.number, message.kind, i1, i2, i3, first, second, r3, r4);
}

// Raises a catalogued message about one input item (the item number in the line's first integer).
inline void MSGREGITEM(const Message& message, I64 component, I64 item, Real value, Real limit) {
  MSGREGITEM(message.number, message.kind, component, item, value, limit);
}

namespace msg {

inline constexpr Message kRunStart{0, kWarning, "start of a run: remembers the pair of number 0 for the current component and writes no line"};
inline constexpr Message kBoltSizesExhausted{1, kLimit, "no bolt size of the bolt table gives the body flange joint enough room (value: the largest nominal bolt diameter); the joint is not sized further"};
inline constexpr Message kTubeSpanMissing{3, kWarning, "the fixed-tubesheet calculation has an unsupported tube span of 0 or less"};
inline constexpr Message kAlternativeMaterial{4, kNote, "no pipe schedule is thick enough; the design restarts with the alternative material"};
inline constexpr Message kRaisedNoMaterial{5, kWarning, "the radiography grade is raised while the part has no material (number 0 or less)"};
inline constexpr Message kUserMaterialUsed{12, kError, "a component uses a user-entered material (480-499) after the job preparation"};
inline constexpr Message kKettleDiameterDefault{16, kWarning, "the kettle shell of type code 1 has neither outside nor inside diameter: its outside diameter is 1.2 times the port cylinder's larger diameter, rounded up"};
inline constexpr Message kConeAngleAboveSixty{21, kWarning, "a cone's half-apex angle is above 60 degrees: no external-pressure design"};
inline constexpr Message kThicknessSearchReachedRadius{22, kWarning, "the external-pressure thickness search reached the radius of the part; the thickness reached stands"};
inline constexpr Message kJointDiameterAboveLimit{29, kWarning, "the minimum outside diameter of the thick expansion joint exceeds the entered one; the design goes on with the larger diameter (values: the entered diameter, the diameter used)"};
inline constexpr Message kThickJointPlateStress{41, kWarning, "the thick expansion joint of the fixed-tubesheet calculation still fails its plate stress check at the end of its redesign"};
inline constexpr Message kThickJointFatigue{42, kWarning, "the thick expansion joint of the fixed-tubesheet calculation still falls short of its required cycles at the end of its redesign"};
inline constexpr Message kThickJointCheckFour{43, kWarning, "the thick expansion joint of the fixed-tubesheet calculation still fails its fourth check at the end of its redesign"};
inline constexpr Message kThickJointCheckFive{44, kWarning, "the thick expansion joint of the fixed-tubesheet calculation still fails its fifth check at the end of its redesign"};
inline constexpr Message kThickJointCheckSix{53, kWarning, "the thick expansion joint of the fixed-tubesheet calculation still fails its sixth check at the end of its redesign"};
inline constexpr Message kNozzleNoSchedule{54, kWarning, "no schedule wall fits a nozzle pipe whose schedule setting is 2"};
inline constexpr Message kConeAngleBeyondRules{64, kWarning, "a cone half-apex angle beyond the rules (30 degrees, design code 2: 60); designed at its own angle, the junction needs the Appendix 1-5(g) / Division 2 4.3.4 analysis (values: the angle, the limit)"};
inline constexpr Message kNozzleOuterWeldSuggested{65, kNote, "a larger outer fillet weld of the nozzle would supply the missing area in place of a pad (value: the suggested leg); the design is run again with it"};
inline constexpr Message kShellNotRadiographed{66, kWarning, "the main shell's radiography flag is left at 0 by the shell test"};
inline constexpr Message kDiv2Category1or4Efficiency{70, kError, "a Division 2 joint of category 1 or 4 with an efficiency above 0 and not above 0.999"};
inline constexpr Message kDiv2Category2Efficiency{72, kError, "a Division 2 joint of category 2 with an efficiency other than 1.0 or 0.85"};
inline constexpr Message kDiv2Category3Efficiency{74, kError, "a Division 2 joint of category 3 with an efficiency other than 0.7 or 0.85"};
inline constexpr Message kNozzleAreaShortEnteredPad{85, kWarning, "the available reinforcement area of a nozzle with a fully entered pad (or a check-only nozzle of attachment status 2) is below the required area, for internal pressure or for external pressure in one plane (values: the available area, the required area)"};
inline constexpr Message kNozzleAreaShortNoGrowth{87, kWarning, "the reinforcement area of a nozzle is short and the pad cannot be thickened (entered, attachment status 2, or at the limit normal to the wall), or the external-pressure area is short without a fully entered pad"};
inline constexpr Message kStressLimited{89, kNote, "the 20,000 psi rule (App 1-4) changed the allowable stress of a formed head"};
inline constexpr Message kJointsDoNotFitShell{95, kWarning, "the thick expansion joints and the shell courses do not fit the overall shell length; the shell length beside each joint is taken as 1 in (25.4 mm)"};
inline constexpr Message kTubeExternalAllowableBelowPressure{97, kWarning, "the tube bundle's allowable external pressure is below the external design pressure (values: the design pressure, the allowable)"};
inline constexpr Message kMaterialNotFound{108, kError, "the material is in no material file or library"};
inline constexpr Message kTemaJointLoadLimit{126, kWarning, "the largest tube-to-tubesheet joint load per tube is above the entered limit"};
inline constexpr Message kTemaShellStressNote{127, kNote, "a TEMA case without expansion joint has a shell longitudinal stress above the shell allowable"};
inline constexpr Message kTemaShellCompressionNote{128, kNote, "a TEMA case without expansion joint has a shell compressive stress above its allowable"};
inline constexpr Message kTemaJointTension{134, kWarning, "a TEMA case with expansion joint has a shell longitudinal or tube tensile stress above its allowable"};
inline constexpr Message kTemaJointCompression{135, kWarning, "a TEMA case with expansion joint has a shell or tube compressive stress above its allowable"};
inline constexpr Message kTemaJointLoadUntested{136, kWarning, "a tube-to-tubesheet joint load is above the allowable load of the untested joint"};
inline constexpr Message kChartElasticFallback{137, kNote, "the material's external-pressure chart cannot be used; B is 0 and the modulus comes from the material (chart failure mode 2)"};
inline constexpr Message kFhNoDishOffsetRoom{142, kWarning, "the floating-head flange leaves no room to set the dished cover off its mid-plane (e_max not above 0)"};
inline constexpr Message kUhxThicknessAdopted{149, kWarning, "the UHX tubesheet thickness reached its limit (the thickness-limit factor times the TEMA thickness, at most 20 in or 500 mm) and the controlling required thickness is adopted as entered thickness (first integer 1)"};
inline constexpr Message kBellowsWallAboveLimit{154, kWarning, "the total wall n t of a reinforced, toroidal or unevaluated bellows is above the ply-thickness limit of 26-3"};
inline constexpr Message kFhFlangeBoreAboveGasket{167, kWarning, "the entered floating-head flange inside diameter exceeds the gasket inside diameter (values: the flange inside diameter, the gasket inside diameter)"};
inline constexpr Message kNozzleNormalLimitAboveCode{169, kWarning, "the entered limit of reinforcement normal to the wall exceeds the code limit (values: the entered limit, the code limit)"};
inline constexpr Message kPadBeyondParallelLimit{170, kWarning, "the pad radius reaches beyond the limit of reinforcement parallel to the wall (values: Dp/2, X)"};
inline constexpr Message kPadAboveNormalLimit{171, kNote, "the pad thickness is above the limit of reinforcement normal to the wall (values: the limit, te)"};
inline constexpr Message kThicknessLimitChanged{174, kWarning, "the external-pressure design changed the thickness limit; the design repeats"};
inline constexpr Message kBellowsMembraneStressAboveAllowable{182, kWarning, "a circumferential membrane stress of the bellows (S1 of the end tangent, S1' of the collar, S2) is above its allowable"};
inline constexpr Message kBellowsMeridionalStressAboveAllowable{183, kWarning, "the meridional membrane stress S3 of a reinforced or toroidal bellows is above Sab"};
inline constexpr Message kBellowsMeridionalSumAboveLimit{184, kWarning, "the meridional stresses S3 + S4 of an unreinforced or reinforced U-shaped bellows are above Cm Sab"};
inline constexpr Message kLocalStressIntensity{186, kWarning, "the WRC 107 peak stress intensity exceeds the allowable stress intensity (values: intensity, allowable)"};
inline constexpr Message kBellowsCyclesBelowRequired{190, kWarning, "the allowable number of cycles of the bellows is below the required number (values: the allowable cycles, the required cycles)"};
inline constexpr Message kEnteredSeatingWidthChangesB0{194, kNote, "an entered effective gasket seating width b implies a basic width b0 other than the computed one"};
inline constexpr Message kGivenTubesheetTooThin{197, kWarning, "the given tubesheet thickness, the plate as built, less its allowances and the groove depth beyond the tube-side allowance is below the TEMA thickness (values: the given thickness, the TEMA thickness with those allowances)"};
inline constexpr Message kNoScheduleFits{201, kWarning, "no schedule wall fits the pipe; the thickness is kept"};
inline constexpr Message kTooManySteps{202, kLimit, "more than 192 thickness steps in one search"};
inline constexpr Message kBelowRequired{203, kWarning, "an entered (or designed) thickness is below a required or minimum thickness, outside Division 2"};
inline constexpr Message kKnuckleBelowDefault{204, kWarning, "an entered knuckle percentage is below the default knuckle percentage"};
inline constexpr Message kKnuckleBelowThreeT{205, kWarning, "with a knuckle percentage given, the knuckle radius is below three times the thickness"};
inline constexpr Message kNeckBelowDesigned{208, kWarning, "a nozzle neck's entered thickness is below the designed neck thickness by more than the tolerance"};
inline constexpr Message kBoltAboveTable{210, kLimit, "the bolt diameter exceeds every size of the bolt table (value: the bolt diameter); the largest size is read"};
inline constexpr Message kBoltSpacingBelowMinimum{211, kWarning, "the bolt spacing is below the bolt table minimum (values: spacing, minimum)"};
inline constexpr Message kBoltAreaShortEnteredThickness{212, kWarning, "with an entered flange thickness the total bolt root area is below Wm2/Sa (values: Ab, Wm2/Sa)"};
inline constexpr Message kGasketNarrowerThanRequired{214, kWarning, "an entered gasket width (a rated joint's gasket, the entered floating-head gasket) is narrower than the width the bolt load needs against crushing (values: required width, gasket width)"};
inline constexpr Message kGasketInsideBelowLimit{215, kWarning, "a gasket inside diameter is below its lower limit (values: limit, gasket inside diameter)"};
inline constexpr Message kFhBoltCircleBelowLeast{219, kWarning, "the entered floating-head bolt circle is below the least one outside the tubesheet (values: the least bolt circle, the bolt circle)"};
inline constexpr Message kFlangeOutsideTooSmall{220, kWarning, "the flange outside diameter is below bolt circle + 2 x edge distance (values: needed, flange outside diameter)"};
inline constexpr Message kGasketBeyondBoltLimit{221, kWarning, "a gasket outside diameter exceeds the bolt-circle limit (values: limit, gasket outside diameter)"};
inline constexpr Message kGasketKindAbovePressure{225, kWarning, "a gasket of kind 1 (non-metallic) at a design pressure above 300 psi under TEMA class code 1 or 2"};
inline constexpr Message kBothDiameters{226, kError, "both the inside and the outside diameter are entered"};
inline constexpr Message kRatioAboveThird{228, kError, "a flange ratio (hub slope) above 1/3"};
inline constexpr Message kRootAreaBelowMinimum{229, kWarning, "the total bolt root area is below the entered minimum (values: minimum, Ab)"};
inline constexpr Message kGasketValuesIncomplete{231, kWarning, "no gasket material, and of the two gasket values one is given and the other 0"};
inline constexpr Message kBoltCircleTooSmall{232, kWarning, "the bolt circle is below the needed bolt circle (values: bolt circle, needed)"};
inline constexpr Message kShellNoStressNoMaterial{233, kWarning, "a cylinder or nozzle with neither an entered allowable stress nor a material"};
inline constexpr Message kHeadNoStressNoMaterial{234, kWarning, "a head, cone or cover with neither an entered allowable stress nor a material (the floating-head cover raises it as an error, kind 2)"};
inline constexpr Message kFlangeWithoutAllowable{235, kError, "a body flange has no material and no entered allowable stress (value: the material); the joint is not designed"};
inline constexpr Message kCoverNoMaterial{236, kError, "a bolted flat cover without a material; the side-1 flange material is used"};
inline constexpr Message kLooseRingNoStressNoMaterial{237, kWarning, "a loose ring flange with neither an entered allowable stress nor a material"};
inline constexpr Message kBundleBoltTooSmall{240, kLimit, "the bolt size of the tube-bundle layout is below 1/2 in (value: the bolt size in inches)"};
inline constexpr Message kFlangedThicknessMissing{241, kError, "a flanged configuration above 3 without an entered thickness of the main part"};
inline constexpr Message kBundleDiameter{242, kWarning, "the entered bundle diameter is above the largest the ends allow"};
inline constexpr Message kGasketMaterialMissing{243, kError, "a flanged joint without a gasket material and without both gasket values"};
inline constexpr Message kBoltAreaShortAfterSizes{244, kLimit, "after every bolt size and retry the total bolt root area is below the required area (values: Am, Ab); the joint is designed with the area reached"};
inline constexpr Message kPipeOver42{246, kLimit, "a pipe's outside diameter is above 42 in"};
inline constexpr Message kTubesheetIterationLong{247, kLimit, "a TEMA tubesheet thickness iteration has taken more than 50 steps"};
inline constexpr Message kDesignPressureMissing{248, kError, "a design pressure the configuration needs is not positive"};
inline constexpr Message kHeadRatioOutOfRange{249, kError, "a head ratio is above 3, or above 0 and below 1"};
inline constexpr Message kTubeEndLengthsForced{250, kWarning, "the tube end lengths overrun the overall tube length and were split evenly, or the rear end length was forced to fit"};
inline constexpr Message kFlangeBaseIncomplete{251, kWarning, "a flange's base or ratio is missing (kind 6), or its base and ratio pair is incomplete"};
inline constexpr Message kTubeWallTooThick{252, kError, "the tube outside diameter is not above twice the tube wall thickness"};
inline constexpr Message kPipeWithoutOd{255, kNote, "a pipe material has no outside diameter"};
inline constexpr Message kBoltCircleClearsNoStub{256, kWarning, "the bolt circle does not clear a lap-joint stub (values: needed diameter, bolt circle)"};
inline constexpr Message kGasketBelowStub{257, kWarning, "a gasket outside diameter is below the lap-joint stub diameter (values: stub diameter, gasket outside diameter)"};
inline constexpr Message kBoltCircleClearsNoHub{258, kWarning, "the bolt circle does not clear the larger kept hub diameter (values: needed, bolt circle)"};
inline constexpr Message kHubMark{259, kWarning, "the bolt circle is too small for the hub of the other flange"};
inline constexpr Message kSideOneHubBelowSideTwo{260, kWarning, "no side-2 flange and the side-1 hub diameter is below the side-2 one"};
inline constexpr Message kBoltCircleGrowing{261, kWarning, "the bolt circle has been grown sixteen times to seat the gasket inside its bore limit"};
inline constexpr Message kFlangeThicknessFails{264, kWarning, "the flange thickness fails the Appendix 2 stress checks (or its rigidity cannot be met)"};
inline constexpr Message kFhSoftGasketTema{265, kWarning, "a soft (kind 1) gasket in the floating head of a TEMA exchanger"};
inline constexpr Message kFhEnteredGasketWide{266, kWarning, "the entered floating-head gasket width is above 3 in (value: N)"};
inline constexpr Message kFhDesignedGasketWide{267, kWarning, "the floating-head gasket width grown for the bolt load is above 3 in (value: N)"};
inline constexpr Message kRearShellDiameter{268, kWarning, "the rear shell inside diameter leaves less than 1/4 in around the floating head"};
inline constexpr Message kEnteredCoverThin{269, kWarning, "an entered dish-only cover thickness is below the required or the TEMA minimum thickness; the entered thickness stays (values: the entered thickness, the thickness it is below)"};
inline constexpr Message kFhBoltCircleAboveGreatest{271, kWarning, "the entered floating-head bolt circle is above the greatest one inside the tubesheet (values: the greatest bolt circle, the bolt circle)"};
inline constexpr Message kFhDishOffsetTooLarge{276, kError, "an entered dish offset does not fit inside the floating-head flange thickness (values: the offset, the flange thickness, the net dish thickness)"};
inline constexpr Message kSoftGaskets{277, kWarning, "both gaskets have a seating stress y below 1000 psi"};
inline constexpr Message kPipeSizeNotFound{278, kWarning, "no pipe or tube size row matches the outside diameter"};
inline constexpr Message kFlatHeadNotPlate{281, kWarning, "a flat head of a material whose product class is below 50 (not a plate)"};
inline constexpr Message kPairIncomplete{282, kError, "configuration 1: only one of a pair of inputs that come together is given"};
inline constexpr Message kSideTwoGasketMissing{284, kError, "the side-2 flange needs its own gasket and has no gasket outside diameter or width"};
inline constexpr Message kTemaJointConfiguration{285, kWarning, "the expansion-joint redesign changed the joint configuration"};
inline constexpr Message kHubMarkTema4{289, kWarning, "the bolt circle is too small for the hub of the other flange (TEMA class code 4)"};
inline constexpr Message kShellKind{291, kError, "the nozzle's shell kind is outside 1-4"};
inline constexpr Message kPadMaterial{292, kError, "the pad material is no material (number not above 100) and the reinforcement input gives none"};
inline constexpr Message kShellThickness{293, kError, "a given (not designed) shell has no thickness"};
inline constexpr Message kRequiredThickness{294, kError, "a given (not designed) shell has no required thickness"};
inline constexpr Message kShellBelowNozzle{295, kError, "the shell outside diameter is below the nozzle outside diameter (value: the shell outside diameter)"};
inline constexpr Message kParallelLimitNotPositive{296, kError, "the limit of reinforcement parallel to the wall is not above 0 (value: X)"};
inline constexpr Message kPadBelowNozzle{297, kError, "the pad outside diameter is below the nozzle outside diameter (value: Dp)"};
inline constexpr Message kFlatPlateOpeningLarge{298, kWarning, "a flat plate opening larger than half the plate diameter"};
inline constexpr Message kNozzleWeldLegTooLong{299, kWarning, "after a UG-41 leg adjustment with a pad, the pad weld leg exceeds the pad thickness or the nozzle-to-pad leg exceeds half the pad width"};
inline constexpr Message kGasketWidened{300, kWarning, "a gasket is widened to the width the bolt load needs against crushing (values: required width, entered width)"};
inline constexpr Message kNozzleWeldPathWeak{305, kWarning, "a UG-41 weld path with an entered leg is not stronger than its load, or an entered pad weld is weaker than the pad load (values: the strength, the load)"};
inline constexpr Message kGasketBelowFacing{323, kWarning, "a gasket is narrower than its facing width: the side-2 gasket of a body flange joint (values: gasket width, 0), or a floating-head gasket whose face width the seating-width rules reduced below the entered one (value: the face width used)"};
inline constexpr Message kGasketFacingInvalid{324, kWarning, "a gasket facing sketch and column pair that Table 2-5.2 does not have (values: sketch, column); sketch (1a) column II is used"};
inline constexpr Message kUserMaterialFacing{327, kWarning, "a typed second-block answer of a user material has a facing column other than 1 or 2"};
inline constexpr Message kGasketFacingDefault{328, kNote, "the gasket facing pair was not valid; the seating width is taken for sketch (1a), column II"};
inline constexpr Message kBellowsMemberStressAboveAllowable{329, kWarning, "the stress of the bellows reinforcing member or toroidal ring is above Cwr Sr"};
inline constexpr Message kHubFactorNegative{334, kWarning, "the hub factor F of the flange is below 0"};
inline constexpr Message kSaddleRelocated{335, kWarning, "a saddle was relocated because the saddle design failed, or a nozzle at the bottom blocks relocating a failing saddle"};
inline constexpr Message kLargeOpeningMembrane{336, kWarning, "Appendix 1-7: the membrane stress of the large opening is above the allowable (values: Sm, S)"};
inline constexpr Message kLargeOpeningBending{337, kWarning, "Appendix 1-7: the membrane-plus-bending stress of the large opening is above 1.5 S (values: Sm + Sb, 1.5 S)"};
inline constexpr Message kTemaJointLoadTested{340, kWarning, "a tube-to-tubesheet joint load is above the allowable load of the tested joint"};
inline constexpr Message kRingInertiaShort{343, kWarning, "a stiffening ring's own moment of inertia is below the required Is of UG-29 (filed under the ring component)"};
inline constexpr Message kLocalStressNoPeak{347, kError, "the WRC 107 load scaling meets a peak stress intensity of 0; the loads are left as they are"};
inline constexpr Message kWrcRectangularOutOfRange{348, kWarning, "a rectangular attachment on a cylinder lies outside the WRC 107 figures and no coefficient is entered; the coefficients stay 0"};
inline constexpr Message kReverseFlangeOverstressed{351, kWarning, "the reverse flange fails its stress limits at the given thickness, or no thickness passes within the thickness search"};
inline constexpr Message kWrcFittedCoefficients{352, kWarning, "a WRC 107 cylinder look-up failed or beta or gamma lie outside the figures; the fitted figures give the coefficients"};
inline constexpr Message kReverseFlangeBoltsShort{354, kWarning, "the root area of the given number of reverse flange bolts is below the required bolt area, or the bolt count search reached its bound; the design goes on with the bolts it has"};
inline constexpr Message kReverseFlangeNoSpacingCorrection{359, kWarning, "the reverse flange is designed without the TEMA bolt spacing correction (spacing option 2 or more)"};
inline constexpr Message kBoltAreaBelowRequired{366, kWarning, "the total bolt root area is below the required area: a body flange joint by more than 0.05 sq in, or a floating head with no more bolts or larger sizes to try (values: Ab, Am)"};
inline constexpr Message kThreePartShellJunction{487, kNote, "a three-part shell (component 125 thickness word 1, component 1 of type 60) with a positive second dimension of component 183 or 184"};
inline constexpr Message kShellHasRings{488, kNote, "the shell is stiffened by rings (filed under the ring component)"};
inline constexpr Message kInwardWallNegative{489, kWarning, "an inward nozzle projection is given and the inside nozzle wall tw - 2 cn is below 0"};
inline constexpr Message kNozzleOffsetPadDesigned{490, kNote, "a reinforcing pad was designed for an off-centre nozzle"};
inline constexpr Message kRigidityIndexAboveOne{491, kWarning, "a flange rigidity index J (seating or operating) exceeds 1 and neither the rigidity option exempts the flange nor the rigidity method raises its thickness: body flanges (values: J seating, J operating), the floating-head flange (values: the operating and the seating index)"};
inline constexpr Message kTwoWeldSizes{492, kWarning, "sketches (i), (j), (k): a weld throat t1 or t2 is below tc, or t1 + t2 is below 1.25 tmin"};
inline constexpr Message kRingCombinedInertiaShort{511, kWarning, "the moment of inertia of a stiffening ring with its shell strip is below the required I's of UG-29 (filed under the ring component)"};
inline constexpr Message kChartUnusable{523, kLimit, "the material's external-pressure chart code cannot be used, or its chart record is missing or unusable (chart failure mode 0); also raised as a warning by the external-pressure design of components 1, 127 and 38 when the chart gives B = 0 with result code 2, and by the cone-to-cylinder junctions when the reverse lookup for factor A gives result code 2"};
inline constexpr Message kFhCoverRadiographyChanged{531, kWarning, "the formed floating-head cover design changed the radiography code"};
inline constexpr Message kTemaTubeCompressionNote{535, kNote, "a TEMA case without expansion joint has a tube compressive stress above its allowable"};
inline constexpr Message kTemaTubeTensionNote{537, kNote, "a TEMA case without expansion joint has a tube tensile stress above the tube allowable"};
inline constexpr Message kChartAboveLastCurve{539, kLimit, "the curve-selection value lies above the last curve of the external-pressure chart; the last curve is used"};
inline constexpr Message kSphereRectangular{541, kWarning, "a rectangular attachment on a spherical shell: the WRC 107 sphere figures take c1 alone"};
inline constexpr Message kFullRadiography{542, kNote, "the joint-efficiency rules made full radiography mandatory; the design starts over"};
inline constexpr Message kLooseRingLegZero{546, kWarning, "a loose-ring weld leg became 0 at a lap-joint stub"};
inline constexpr Message kJobRadiographyAbove{547, kWarning, "the job's least radiography code is above the component's; the component takes the job's code"};
inline constexpr Message kEnteredPadThin{611, kWarning, "the entered pad thickness is below the working pad thickness of the design"};
inline constexpr Message kTemaShellStressWarning{614, kWarning, "a TEMA case without expansion joint has a shell longitudinal stress above the shell allowable (limit action 1)"};
inline constexpr Message kTemaTubeTensionWarning{615, kWarning, "a TEMA case without expansion joint has a tube tensile stress above the tube allowable (limit action 1)"};
inline constexpr Message kTemaTubeCompressionWarning{616, kWarning, "a TEMA case without expansion joint has a tube compressive stress above its allowable (limit action 1)"};
inline constexpr Message kTemaShellCompressionWarning{619, kWarning, "a TEMA case without expansion joint has a shell compressive stress above its allowable (limit action 1)"};
inline constexpr Message kRingStressAboveAllowable{620, kWarning, "the stress of a loose ring flange or lap joint exceeds the flange allowable stress (values: stress, allowable)"};
inline constexpr Message kSaddleRingShellSide{623, kWarning, "the saddle ring stress at the shell side exceeds the smaller of the shell and ring allowables"};
inline constexpr Message kSaddleRingTip{624, kWarning, "the saddle ring stress at the ring tip exceeds half the smaller yield strength"};
inline constexpr Message kSaddleRingShellCombined{625, kWarning, "the saddle ring stress at the shell side with the pressure stress exceeds 1.5 times the longitudinal allowable"};
inline constexpr Message kSaddleRingTipCombined{626, kWarning, "the saddle ring-tip stress less the ring pressure stress exceeds 0.9 times the smaller yield strength"};
inline constexpr Message kJointPressureOverLimit{669, kWarning, "the tube-to-tubesheet interface pressure is above 0.58 of the smaller yield strength (values: the pressure, the limit)"};
inline constexpr Message kEnteredPipeWall{671, kWarning, "an entered pipe thickness while the pipe under-tolerance option is on"};
inline constexpr Message kGasketOutsideBelowLimit{676, kWarning, "an entered gasket outside diameter is below the lower limit of the gasket inside diameter (value: the limit)"};
inline constexpr Message kCladRadiographySpot{683, kNote, "the clad rule raised the radiography to spot (efficiency 0.85)"};
inline constexpr Message kBellowsColumnInstability{684, kWarning, "the bellows design pressure is above the column instability pressure Psc"};
inline constexpr Message kBellowsInPlaneInstability{685, kWarning, "the design pressure of an unreinforced bellows is above the in-plane instability pressure Psi"};
inline constexpr Message kUnreinforcedBellowsWallAboveLimit{686, kWarning, "the total wall n t of an unreinforced bellows is above the ply-thickness limit of 26-3"};
inline constexpr Message kBellowsLiveLengthAboveLimit{687, kWarning, "the live length N q of the bellows is above 3 Db (26-3)"};
inline constexpr Message kBellowsTooManyPlies{688, kWarning, "the bellows has more than five plies (26-3)"};
inline constexpr Message kBellowsHeightAboveLimit{689, kWarning, "the convolution height w of the bellows is above Db/3 (26-3)"};
inline constexpr Message kBellowsMeanRadiusBelowLimit{690, kWarning, "the mean convolution radius of the bellows is below 3t (26-3)"};
inline constexpr Message kShellBelowTemaMinimum{698, kWarning, "the thickness entered for the shell (cylinder 1), with its cladding, is below the TEMA minimum thickness"};
inline constexpr Message kChannelBelowTemaMinimum{699, kWarning, "the thickness entered for cylinder 2, with its cladding, is below the TEMA minimum thickness"};
inline constexpr Message kCylinder3BelowTemaMinimum{700, kWarning, "the thickness entered for cylinder 3, with its cladding, is below the TEMA minimum thickness"};
inline constexpr Message kCylinder4BelowTemaMinimum{701, kWarning, "the thickness entered for cylinder 4, with its cladding, is below the TEMA minimum thickness"};
inline constexpr Message kFloatingHeadDiametersDiffer{703, kWarning, "the outside diameters of components 18 and 25 of a floating-head exchanger differ by more than 1/8 in (3 mm)"};
inline constexpr Message kComponent12AboveShellBore{705, kWarning, "the outside diameter of component 12 of a floating-head exchanger is above the shell inside diameter"};
inline constexpr Message kKnuckleFails{706, kWarning, "the fixed thickness fails the Appendix 1-4(f) knuckle check"};
inline constexpr Message kLooseRingMarginShort{707, kWarning, "the thickness margin of the loose ring is below what its design needs"};
inline constexpr Message kBelowTema{708, kWarning, "an entered thickness is below the TEMA minimum (TEMA classes 1-3)"};
inline constexpr Message kLargeOpeningGrownPad{712, kWarning, "Appendix 1-7: the membrane-plus-bending stress is still above 1.5 S after the pad was grown"};
inline constexpr Message kPlateNozzleWallAtCap{713, kNote, "the wall of a plate-made nozzle is already above its cap (cap factor x the parent thickness) and cannot be thickened; the area method ends"};
inline constexpr Message kNozzlePipePadStatusTwo{714, kNote, "a pipe nozzle of attachment status 2 needs a pad"};
inline constexpr Message kBelowExternalThickness{720, kWarning, "an entered shell thickness is below the thickness required for external pressure (values: the thickness, the external-pressure thickness); the entered thickness stays"};
inline constexpr Message kBoltStressRaised{730, kNote, "the bolt stress is raised to carry the bolt load on the bolt area (values: needed stress, f x Sy)"};
inline constexpr Message kCoverExternalThin{731, kWarning, "an entered formed-cover thickness is below the thickness required for external pressure; the entered thickness stays (values: the entered thickness, the required thickness)"};
inline constexpr Message kNozzleTwoThirdsRule{734, kWarning, "the two-thirds rule of a large opening is not met, for internal or external pressure (values: two thirds of the required area, the area within the two-thirds limit)"};
inline constexpr Message kNozzleRadialLoadAboveAllowable{737, kWarning, "an applied nozzle radial load is above the allowable radial load with the applied moments (values: P, the allowable Q)"};
inline constexpr Message kNozzleMomentAboveAllowable{738, kWarning, "an applied nozzle moment is above the allowable moment with the applied radial load (values: the moment, the allowable)"};
inline constexpr Message kNozzleLoadBetaRange{739, kNote, "the nozzle's beta is outside 0.05-0.5: the allowable-load charts are extended (value: beta)"};
inline constexpr Message kNozzleLoadGammaRange{740, kNote, "the shell's gamma is outside 5-300: the allowable-load charts are extended (value: gamma)"};
inline constexpr Message kJunctionRingShortInternal{742, kWarning, "a cone-to-cylinder junction ring that is not sized (entered, or the RingOption 2) falls short of the large end's internal-pressure area or of the required moment of inertia I's, or the sizing loop reached its bound on such a shortfall (first integer 1)"};
inline constexpr Message kLooseWouldPass{745, kNote, "an optional flange that fails as integral would pass as a loose flange"};
inline constexpr Message kHubThicknessNegative{746, kWarning, "the flange hub thickness g0 ends negative"};
inline constexpr Message kUhxTubesheetNoteLimit{750, kNote, "the tubesheet design temperature reaches the limit temperature of a note of the tubesheet material; the UHX analysis goes on without the elastic-plastic procedure"};
inline constexpr Message kFhEdgeDistanceShort{752, kWarning, "the bolt-hole edge distance of the floating-head flange is below the bolt table's edge distance (values: the distance from the bolt circle to the corroded outside edge, the table's edge distance)"};
inline constexpr Message kOverTemperature{757, kError, "the design temperature is above the top of the material's stress table"};
inline constexpr Message kChartTemperatureLimit{758, kError, "the design temperature is above the limit of the material's external-pressure chart"};
inline constexpr Message kTubeTemperatureBeyondLimit{765, kWarning, "the tube bundle's design temperature lies beyond the limit temperature of its material (values: the limit, the design temperature)"};
inline constexpr Message kFhGasketStressAboveLimit{766, kWarning, "the floating-head gasket stress at bolt-up exceeds the entered limit (values: the stress, the limit)"};
inline constexpr Message kDiv2LocalStressAboveAllowable{767, kWarning, "the Division 2 nozzle check ends with the local primary membrane stress PL above Sallow (values: PL, Sallow)"};
inline constexpr Message kDiv2PressureAboveMaximum{768, kWarning, "the Division 2 nozzle check ends with the design pressure above the maximum allowable pressure Pmax (values: Pmax, P)"};
inline constexpr Message kNoSizeReplacement{778, kWarning, "no material replaces a class-165 bolting material above its largest diameter"};
inline constexpr Message kUhxThicknessLimit{786, kNote, "the UHX tubesheet thickness being sized exceeds its limit (the thickness-limit factor times the TEMA thickness, at most 20 in or 500 mm); the analysis ends without results"};
inline constexpr Message kUhxShellAboveDesignTemperature{790, kWarning, "the shell-side operating temperature of the UHX report exceeds the shell-side design temperature (values: the design temperature, the operating temperature)"};
inline constexpr Message kUhxTubeAboveDesignTemperature{792, kWarning, "the tube-side operating temperature of the UHX report exceeds the tube-side design temperature (values: the design temperature, the operating temperature)"};
inline constexpr Message kUhxLowYieldRatio{794, kWarning, "the tubesheet-to-tube yield ratio is below 0.6 for a tube joint other than types 4, 5 and 9 (values: 1, the ratio)"};
inline constexpr Message kUhxBracketingWithoutValues{796, kWarning, "the gamma bracketing of the UHX analysis is asked for without the values it needs; it is switched off"};
inline constexpr Message kDiv2WallIncrementsExhausted{799, kWarning, "the Division 2 nozzle design has raised the nozzle wall ten times and the design pressure still exceeds Pmax (values: Pmax, P)"};
inline constexpr Message kNfc3Chart{802, kNote, "the external-pressure design reads chart NFC-3 at 600 F for a G9 material between 300 and 400 F"};
inline constexpr Message kHubShellBelowRequired{803, kWarning, "the entered thickness of the shell under an integral hub is below the required thickness (values: entered, required)"};
inline constexpr Message kBelowUg16{804, kWarning, "an entered thickness is below the UG-16 minimum"};
inline constexpr Message kLooseRingTooFlexible{824, kWarning, "a loose ring flange at its entered ring thickness has a rigidity index J above 1"};
inline constexpr Message kUhxDifferentialWithVacuum{826, kWarning, "the UHX analysis is asked for differential-pressure design with a vacuum (negative minimum) pressure on either side"};
inline constexpr Message kZickMidspanMinusAboveS{828, kWarning, "the saddles' longitudinal stress at midspan sig_p - M2/(pi R^2 t) exceeds the shell allowable S in absolute value (values: that absolute value, S)"};
inline constexpr Message kZickMidspanPlusAboveS{829, kWarning, "the saddles' longitudinal stress at midspan sig_p + M2/(pi R^2 t) exceeds the shell allowable S in absolute value (values: that absolute value, S)"};
inline constexpr Message kZickSaddleMinusAboveS{830, kWarning, "the governing longitudinal stress at the saddle, the form with -M1, exceeds the shell allowable S in absolute value (values: that absolute value, S)"};
inline constexpr Message kZickSaddlePlusAboveS{831, kWarning, "the governing longitudinal stress at the saddle, the form with +M1, exceeds the shell allowable S in absolute value (values: that absolute value, S)"};
inline constexpr Message kZickMidspanMinusBuckling{832, kWarning, "the compressive longitudinal stress at midspan sig_p - M2/(pi R^2 t) exceeds the allowable compression t E/(16 R) (values: the stress, the allowable)"};
inline constexpr Message kZickMidspanPlusBuckling{833, kWarning, "the compressive longitudinal stress at midspan sig_p + M2/(pi R^2 t) exceeds the allowable compression t E/(16 R) (values: the stress, the allowable)"};
inline constexpr Message kZickSaddleMinusBuckling{834, kWarning, "the compressive governing longitudinal stress at the saddle, the form with -M1, exceeds the allowable compression (values: the stress, the allowable)"};
inline constexpr Message kZickSaddlePlusBuckling{835, kWarning, "the compressive governing longitudinal stress at the saddle, the form with +M1, exceeds the allowable compression (values: the stress, the allowable)"};
inline constexpr Message kZickShellShear{836, kWarning, "the tangential shear in the shell at the saddle exceeds the shell's shear allowable (values: the shear, the allowable)"};
inline constexpr Message kZickHeadShear{837, kWarning, "the tangential shear in the head beside the saddle exceeds the head's shear allowable (values: the shear, the allowable)"};
inline constexpr Message kZickHeadStress{838, kWarning, "the stress in the head stiffening the shell, with its pressure stress, exceeds 1.25 Sh (values: the stress, 1.25 Sh)"};
inline constexpr Message kZickRingCompression{839, kWarning, "the circumferential compression at the saddle bottom exceeds its allowable (values: the compression, the allowable)"};
inline constexpr Message kZickHorn{840, kWarning, "the circumferential stress at the saddle horn exceeds 1.25 S in absolute value (values: the stress, 1.25 S)"};
inline constexpr Message kZickRingShellSide{841, kWarning, "the stress of the stiffening ring in the plane of the saddle at the shell side exceeds 1.25 S (values: its absolute value, 1.25 S)"};
inline constexpr Message kZickRingTip{842, kWarning, "the stress of the stiffening ring in the plane of the saddle at the ring tip exceeds 1.25 Sr (values: its absolute value, 1.25 Sr)"};
inline constexpr Message kEnteredEfficiencyBelowFull{846, kWarning, "an entered joint efficiency is below the one the mandatory full radiography gives"};
inline constexpr Message kEnteredEfficiencyReplacesFull{847, kWarning, "an entered joint efficiency replaces the one of mandatory full radiography"};
inline constexpr Message kBoltAreaRatioBelowRequired{848, kWarning, "the bolt-area ratio Ab/Am is below the required (least) ratio: a body flange joint with an entered number of bolts, or a floating head (values: the ratio, the required ratio)"};
inline constexpr Message kLargeOpeningRatio{852, kWarning, "the Appendix 1-7 large-opening check of an opening with d/D above 0.7 is not made (the Division 2 method is selected)"};
inline constexpr Message kDiv2SecondStressAboveAllowable{853, kWarning, "the Division 2 nozzle check ends with the local primary membrane stress at the second pressure above its allowable S2 (values: PL at P2, S2)"};
inline constexpr Message kDiv2SecondPressureAboveMaximum{854, kWarning, "the Division 2 nozzle check ends with the second pressure P2 above its maximum allowable pressure (values: that maximum, P2)"};
inline constexpr Message kSpacingRuleConflict{860, kWarning, "the TEMA bolt spacing rule is asked for together with the alternative rule; the TEMA rule is kept"};
inline constexpr Message kBoltCircleBelowWrench{863, kWarning, "the bolt circle is below the circle the bolt spacing or the wrench needs (values: bolt circle, needed circle)"};
inline constexpr Message kRearSupportOutsideEnd{880, kWarning, "the rear tube support position falls outside the rear end length and was cleared"};
inline constexpr Message kUhxLigamentEfficiencyRange{886, kWarning, "the effective ligament efficiency mu* of the UHX tubesheet lies outside 0.1 to 0.6 (value: mu*)"};
inline constexpr Message kFullFaceStressAboveAllowable{887, kWarning, "the full-face gasket stress of a loose ring flange or lap joint exceeds the flange allowable stress (values: stress, allowable)"};
inline constexpr Message kRingWithoutMaterial{891, kWarning, "the stiffening ring has no material (number 0 or less) while it differs from the shell's; its factor A is taken as 0"};
inline constexpr Message kJunctionChartCode4{892, kWarning, "the chart answer for the factor A of a cone-to-cylinder junction under external pressure came with result code 4; the A returned is used"};
inline constexpr Message kExternalJointFirstStress{893, kWarning, "value 1 or 4 of a result item of the external expansion-joint analysis exceeds the item's allowable (values: the value, the allowable)"};
inline constexpr Message kExternalJointSecondStress{894, kWarning, "value 2 or 5 of a result item of the external expansion-joint analysis exceeds the item's allowable (values: the value, the allowable)"};
inline constexpr Message kExternalJointThirdStress{895, kWarning, "value 3 or 6 of a result item of the external expansion-joint analysis exceeds the item's allowable (values: the value, the allowable)"};
inline constexpr Message kExternalJointNoItems{896, kWarning, "the external expansion-joint analysis gave no result items (its component could not be created or answered an empty list): the UHX analysis takes the engine's own joint spring rate or an entered joint stiffness, and no result item is checked"};
inline constexpr Message kExternalJointRangeStress{897, kWarning, "value 7 or 8 of a result item of the external expansion-joint analysis exceeds the joint material's stress-range limit S2 (values: the value, S2)"};
inline constexpr Message kExternalJointLastStress{898, kWarning, "value 9 or 10 of a result item of the external expansion-joint analysis exceeds the joint material's stress-range limit S2 (values: the value, S2)"};
inline constexpr Message kKettleThinnerThanShell{900, kWarning, "with the kettle thickness matching, the given cone thickness (component 126) or the port cylinder thickness of input item 456 (component 1) is less than the kettle shell's"};
inline constexpr Message kDiv2Fails{901, kWarning, "the fixed thickness gives a Division 2 allowable pressure below the design pressure"};
inline constexpr Message kBoltLoadAbSa{913, kNote, "the flange design bolt load is W = Ab Sa (input item 139 = 2)"};
inline constexpr Message kUhxElementAngle{919, kWarning, "the cone half-angle of the three-part shell element is above 30 degrees, the limit of the cone rules (value: the angle); the element is analysed as given"};
inline constexpr Message kUhxElementAngleDiv2{920, kWarning, "the cone half-angle of the three-part shell element is above 60 degrees, the Division 2 limit (value: the angle); the element is analysed as given"};
inline constexpr Message kValueDeclined{922, kError, "the user declined to enter a missing material value; the fall-back material answers"};
inline constexpr Message kEnteredYield{923, kNote, "the yield strength entered for the component stands in for the material's"};
inline constexpr Message kShellNeedsSeam{924, kNote, "the main shell needs a seam although its material is seamless or a single plate"};
inline constexpr Message kJointTotalLoadBalanceLow{932, kWarning, "the expanded joint's load-balance pressures sum to no more than the interface-pressure limit (values: the interface pressure, that sum)"};
inline constexpr Message kJointTotalResidualLow{933, kWarning, "the expanded joint's elastic-plastic pressures sum to no more than the interface-pressure limit (values: the interface pressure, that sum)"};
inline constexpr Message kJointMethodSwitched{934, kNote, "the interface pressure of the expanded joint was taken from the load-balance method in place of the elastic-plastic one"};
inline constexpr Message kJunctionRingShortExternal{935, kWarning, "a cone-to-cylinder junction ring that is not sized (entered, or the RingOption 2) falls short of the external-pressure area (at the small end also of the internal-pressure area), or the sizing loop reached its bound on such a shortfall (first integer 1)"};
inline constexpr Message kBoltSizesExhaustedTable{936, kLimit, "no bolt size of the full bolt table gives the body flange joint enough room (value: the largest nominal bolt diameter); the joint is not sized further"};
inline constexpr Message kBoltAssemblySeatingFails{937, kWarning, "a bolted joint (17-23) fails the first bolt-assembly check: the bolt stress is below the least stress for gasket seating"};
inline constexpr Message kBoltAssemblyOperatingFails{938, kWarning, "a bolted joint (17-23) fails the second bolt-assembly check: the bolt stress is below the least stress for operation"};
inline constexpr Message kBoltAssemblyGasketCrushFails{939, kWarning, "a bolted joint (17-23) fails the third bolt-assembly check: the bolt stress is above the largest stress the gasket takes"};
inline constexpr Message kBoltAssemblyFlangeFails{940, kWarning, "a bolted joint (17-23) fails the bolt-assembly flange check (flange rotation)"};
inline constexpr Message kBellowsOverTemperature{943, kWarning, "the bellows design temperature is above the temperature limit of the bellows material (values: the temperature, the limit)"};
inline constexpr Message kToroidalBellowsChosen{944, kNote, "the expansion joint is a toroidal bellows that the design chose: the joint-type item carries no input flag"};
inline constexpr Message kUnreinforcedBellowsFails{945, kNote, "the unreinforced bellows does not meet Appendix 26 (a stress or the cycles)"};
inline constexpr Message kReinforcedBellowsFails{946, kNote, "the reinforced bellows does not meet Appendix 26 (a stress or the cycles)"};
inline constexpr Message kReinforcedBellowsChosen{947, kNote, "the expansion joint is a reinforced bellows that the design chose: the joint-type item carries no input flag"};
inline constexpr Message kUhxBandLengthShort{953, kWarning, "the entered length of the shell band at the UHX tubesheet is shorter than 1.8 sqrt(Ds ts,1); the entered length is used (values: the entered length, 1.8 sqrt(Ds ts,1))"};
inline constexpr Message kUhxElementConeLength{957, kWarning, "the cone length of the three-part shell element is outside 0.5 to 1.5 times its small-end diameter (values: the cone length, the diameter); the element is analysed as given"};
inline constexpr Message kUhxElementConeLengthDiv2{958, kWarning, "under Division 2, the cone length of the three-part shell element is outside 0.5 to 1.5 times its small-end diameter (values: the cone length, the diameter); the element is analysed as given"};
inline constexpr Message kUhxElementLargeDiameter{959, kWarning, "the large-end diameter of the three-part shell element's cone is above 2.17 times its small-end diameter (values: the two diameters); the element is analysed as given"};
inline constexpr Message kUhxElementLargeDiameterDiv2{960, kWarning, "under Division 2, the large-end diameter of the three-part shell element's cone is above 2.17 times its small-end diameter (values: the two diameters); the element is analysed as given"};
inline constexpr Message kJunctionSmallEndShort{961, kWarning, "the cylinder at the small end of a cone-to-cylinder junction is shorter than 1.4 sqrt(R tn): the cone alone carries the reinforcement (values: the cylinder length, the limit)"};
inline constexpr Message kJunctionLargeEndShort{962, kWarning, "the cylinder at the large end of a cone-to-cylinder junction is shorter than 2 sqrt(R tn): the cone alone carries the reinforcement (values: the cylinder length, the limit)"};
inline constexpr Message kBandBelowRequired{963, kWarning, "the entered length of the shell band next to the tubesheet is below 1.8 sqrt(D t) (values: the entered length, the required length)"};
inline constexpr Message kPartKindNotDesigned{1051, kError, "a part kind that the configuration does not design (value: the kind); the part is neither designed nor reported"};
inline constexpr Message kPartWithoutDiameter{1052, kError, "a shell or head part has neither an inside nor an outside diameter; the part is not designed"};
inline constexpr Message kNegativeDesignPressure{1053, kError, "a negative internal design pressure (value: the pressure); the part is not designed"};
inline constexpr Message kNoAllowableStress{1054, kError, "no allowable stress for the part (unknown material, or the temperature above its stress table; values: material, temperature); the part is not designed"};
inline constexpr Message kFormulaOutOfRange{1060, kError, "the design pressure is at or beyond the range of the part's thickness formula: its denominator is not above 0, or the thickness it gives is not a positive number (values: the pressure, the net thickness); the part is not designed"};
inline constexpr Message kThinFormulaRange{1061, kWarning, "UG-27 sends the part to Appendix 1-2 (t above R/2 or P above 0.385 S E): the thin-shell formula is out of its range (values: the pressure, 0.385 S E)"};
inline constexpr Message kEfficiencyAboveOne{1062, kError, "an entered joint efficiency above 1 (value: the efficiency); the part is not designed"};
inline constexpr Message kBelowAbsoluteZero{1063, kError, "a design temperature below absolute zero (value: the temperature); the part is not designed"};
inline constexpr Message kNegativeCorrosion{1064, kError, "a negative corrosion allowance (value: the allowance); the part is not designed"};
inline constexpr Message kNegativeCorrosionTaken{1065, kNote, "a negative corrosion allowance of the job is taken as none (value: the allowance entered)"};
inline constexpr Message kRingNotSized{1080, kError, "the stiffening rings cannot be sized: no ring spacing, shell outside diameter or starting bar width above 0 (values: the spacing, the diameter); the ring record stays empty"};
inline constexpr Message kBoltWithoutAllowable{1090, kError, "the bolting of the body flange joint has a zero allowable stress (value: the bolt material); the joint is not designed"};
inline constexpr Message kReverseFlangeGeometry{1120, kError, "the reverse flange cannot be designed: a zero bolt count, ring bore B', hub factor V, factor d or h0, a ring with A not above B', or inputs beyond the range of the calculation (values: A, B'); the results stay 0"};
inline constexpr Message kReverseFlangeNoModulus{1121, kError, "the reverse flange material has no modulus of elasticity at the design temperature (values: the material, the temperature); the rigidity index is not evaluated and printed as 0"};
inline constexpr Message kJunctionAngleOutOfRange{1130, kError, "a cone-to-cylinder junction has a cone half-apex angle that is not between 0 and 90 degrees (value: the angle); the junction is not designed"};
inline constexpr Message kJunctionNoAllowable{1131, kError, "a cone-to-cylinder junction has a cylinder or cone allowable stress that is not above 0 (values: the cylinder's, the cone's); the junction is not designed"};
inline constexpr Message kJunctionNoThickness{1132, kError, "a cone-to-cylinder junction has a cylinder or cone thickness less its allowances that is not above 0 (values: the cylinder's, the cone's); the junction is not designed"};
inline constexpr Message kJunctionNoDiameter{1133, kError, "a cone-to-cylinder junction has a corroded cylinder inside diameter that is not above 0 (value: the diameter); the junction is not designed"};
inline constexpr Message kJunctionNoEndDiameter{1134, kError, "the external-pressure check of a cone-to-cylinder junction has a large-end or small-end cylinder outside diameter that is not above 0 (values: the two diameters); the check is not made"};

inline constexpr Message kFhBoltWithoutAllowable{1140, kError, "the floating-head bolting has a zero allowable stress (value: the bolt material); the floating head is not designed"};
inline constexpr Message kFhNegativePressure{1141, kError, "a negative tube-side design pressure of the floating head (value: the pressure); the floating head is not designed"};
inline constexpr Message kFhNoTubesheetDiameter{1142, kError, "the floating tubesheet outside diameter is not above 0 (value: the diameter; the shell has no inside diameter or the clearance is too large); the floating head is not designed"};
inline constexpr Message kThickJointCaseIndex{1150, kError, "the thick expansion-joint design is called with a case index other than 2 (as built) or 4 (corroded) (value: the case index); nothing is designed"};
inline constexpr Message kThickJointGeometry{1151, kError, "the thick expansion joint cannot be modelled from its entries: a shell outside diameter or thickness not above 0, no shell inside diameter, a negative entered joint thickness or a negative straight-length entry other than -1 (values: the shell outside diameter, the shell thickness); the joint is not analysed and its check fails"};
inline constexpr Message kThickJointAllowance{1152, kError, "a corrosion allowance of the thick expansion joint is negative or leaves no corroded thickness of the joint, the shell or the outer cylinder (values: the allowance, the thickness it is taken from); the joint is not analysed and its check fails"};
inline constexpr Message kTightnessDataMissing{1190, kError, "the gasket tightness calculation lacks data it needs: Gb, Gs, Tpmax, the design pressure, the assembly efficiency e, the class constant C, the reaction diameter G, the gasket area or a bolt or ambient flange allowable stress is not above 0, or the data give no finite result (values: Gb, Gs); its results are left at 0"};
inline constexpr Message kNozzleOpeningUndefined{1230, kError, "the nozzle opening cannot be defined: a nozzle outside diameter, opening diameter d, shell thickness t or nozzle wall tn not above 0, or a shell or nozzle allowable stress not above 0 (value: the first such value); the reinforcement is not calculated"};
// The UHX-13 closing stage.
inline constexpr Message kUhxGoverningOverrideRange{1310, kWarning, "the governing loading case (input item 295, 1-13) or condition (input item 294, 1-4) entered for the UHX analysis lies outside its range (values: the case, the condition); the governing element the search found is kept"};
// The input check of the job items, before any part is designed: the line carries the value, the
// item number and the limit; the run designs no part.
inline constexpr Message kItemNotPositive{1400, kError, "an entered item that must be above 0 is below 0 (a length, diameter, thickness, stress, modulus or design pressure; values: the value, the limit 0); no part is designed"};
inline constexpr Message kItemEfficiencyNotPositive{1401, kError, "an entered joint efficiency is not above 0 (values: the efficiency, the limit 0); no part is designed"};
inline constexpr Message kItemNotWholeNumber{1402, kError, "an entered count or material number is not a whole number of 1 or more (values: the value, the limit 1); no part is designed"};
inline constexpr Message kItemContactAngle{1403, kError, "an entered saddle contact angle is not above 0 and at most 180 degrees (values: the angle, the limit broken); no part is designed"};
inline constexpr Message kItemAngleRange{1404, kError, "an entered angle is beyond 360 degrees either way (values: the angle, the limit); no part is designed"};
inline constexpr Message kItemLoadRange{1405, kError, "an entered load or moment is 1e12 or more in size in the job's units (values: the load, the limit); no part is designed"};
inline constexpr Message kItemNotFinite{1406, kError, "an entered item is not a finite number (values: the largest real in its place, 0); no part is designed"};
inline constexpr Message kItemRelation{1407, kError, "two entered items break the relation they must keep: a bolt circle not above the bore by two bolt holes or not inside the flange, a gasket not inside the bolt circle, a tube not narrower than its pitch or the shell, a thickness not below its radius (values: the first item's value, the limit the second item sets; the first item's number in the first integer); no part is designed"};
inline constexpr Message kItemAllowanceAboveThickness{1408, kError, "an entered corrosion allowance is not below the entered thickness of its part (values: the allowance, the thickness); no part is designed"};
inline constexpr Message kItemContactAngleBelowZick{1409, kLimit, "the saddle contact angle is below 120 degrees: Zick's analysis is for contact angles of 120 to 180 degrees (values: the angle, 120)"};
inline constexpr Message kItemNegativeAllowanceNone{1410, kNote, "a negative corrosion allowance is taken as none, its meaning in the job (values: the allowance entered, 0)"};
inline constexpr Message kItemCodeOutsideList{1411, kNote, "an entered code lies outside its list of values and is taken as the code's default (values: the code entered, the last code of the list)"};
// The last guard of the outputs, and the calculations that refuse their part.
inline constexpr Message kReportFieldNotFinite{1500, kError, "a report field was given a value that is not a finite number (values: the field's place in its line, counted from 1, and its column); the field prints \"-\""};
inline constexpr Message kResultNotFinite{1501, kError, "a named result or a value of a named list is not a finite number (value: the element, counted from 1, 0 for a single value); its line prints \"-\" in place of the number"};
inline constexpr Message kTemaTubesheetNotDesigned{1502, kError, "the TEMA fixed or U-tube tubesheet calculation has input that defines no design: a tube pitch not above the tube diameter, no tube diameter, fewer than 1 tube, no shell diameter or no tube length (value: the value the console line names); the tubesheets are not designed and print no page"};
inline constexpr Message kUhxNotAnalysed{1503, kError, "the UHX tubesheet analysis has input that defines no case: a component other than a tubesheet, fewer than 1 tube, no tube diameter, a tube pitch or outer tube limit not above the tube diameter, or a tube length not above twice the tubesheet thickness (value: the value the console line names); the tubesheet is not analysed and prints no page"};
inline constexpr Message kWrcNotAnalysed{1504, kError, "the WRC 107 local-stress calculation refuses its input (no shell diameter or thickness, no attachment size, an attachment beyond the range of the curves); the console line names it; no local stresses are formed and no page prints"};
inline constexpr Message kNozzleLoadsNotFormed{1505, kError, "the allowable nozzle-load calculation refuses its input (no shell or nozzle size, no allowable stress, a design temperature above the material's stress table, a design pressure above the shell's UG-27 MAWP); the console line names it; no allowable loads are formed and no page prints"};
inline constexpr Message kSaddleNotCalculated{1506, kError, "the Zick saddle calculation refuses its input; the console line names it; the saddle calculation is not made"};
inline constexpr Message kKettleJunctionNotAnalysed{1507, kError, "a kettle cone knuckle or cone-to-shell junction has input that defines no analysis (an angle not below 90 degrees, a net thickness or radius not above 0, a Poisson's ratio not below 1); the console line names it; its blocks are not printed"};
inline constexpr Message kFhCoverNoAllowable{1508, kError, "the floating-head cover has no allowable stress: a material number not above 0 or a material without a stress at the design temperature, and no entered stress (values: the material, the temperature); the floating head is not designed and prints no page"};
inline constexpr Message kFhCoverThicknessNotPositive{1509, kError, "the floating-head cover's required thickness is not a positive finite number (values: the required thickness, the design pressure): the pressure is beyond the range of the cover formula; the floating head is not designed and prints no page"};
inline constexpr Message kFhNoFlangeMaterial{1510, kError, "the floating-head flange has neither a material nor an entered allowable stress; the floating head is not designed and prints no page"};
inline constexpr Message kUhxResultNotFinite{1511, kError, "the UHX tubesheet analysis gives a result that is not a finite number (a tubesheet thickness or diameter beyond the range of the analysis; value: the tubesheet thickness); the tubesheet is not analysed and prints no page"};
inline constexpr Message kWrcStressNotFinite{1512, kError, "a WRC 107 stress intensity is not a finite number (the loads are beyond what the calculation holds; value: the largest load); no local stresses are reported"};
// The work budget of a component.
inline constexpr Message kWorkBudgetDesignCalls{1540, kError, "the redesign and thickness loops of a component reached the bound on its design calls (values: the component, the bound); the component stops and is not designed"};
inline constexpr Message kWorkBudgetWorkingFiles{1541, kError, "the working files grew past the bound of one component's design (values: the component, the bound in bytes); the component stops and is not designed"};
inline constexpr Message kRunAborted{1560, kError, "the run stopped before its end; the console line before the stop says why (an abort that no other message names)"};
inline constexpr Message kPrefixNotAName{1561, kError, "the temporary-name prefix is not a name of at most six letters, digits, _ or -; nothing is run"};
inline constexpr Message kJobFileCutShort{1562, kError, "the job file is cut short: it ends inside a record, before its identification, inside the scalar section, or in the array section before its heading lines (value: the line it ends on); nothing is run"};
inline constexpr Message kJobFileUnreadable{1563, kError, "the job file cannot be read: a record of it cannot be read, or its identification, application record or [Input-Scalar] record is missing (value: the line); nothing is run"};
inline constexpr Message kJobFileUnknownSection{1564, kError, "a section record of the job file names no section of a job file, as a misspelt [Input-Scalar] does (value: its line); nothing is run"};
inline constexpr Message kJobInsufficientData{1565, kError, "the job does not hold enough data to run: its sufficiency mark is 0; nothing is run"};
inline constexpr Message kReportBlockFileMissing{1566, kError, "a report block file or its index is missing or empty (the console names it); the report lacks its blocks"};
inline constexpr Message kValueMissingNoBox{1567, kError, "a material value is missing and the run has no input box to ask for it; the fall-back material answers (values: the material, the temperature)"};
// External-pressure charts, flange kinds and bolting, the TEMA tubesheet as built.
inline constexpr Message kTubesheetAllowancesTakeThickness{1600, kError, "the allowances and the groove depth beyond the tube-side allowance take the whole entered TEMA tubesheet thickness (values: the entered thickness, the allowances); the thickness is calculated instead"};
inline constexpr Message kAuthoredChartCurve{1601, kWarning, "factor B was read from an external-pressure chart curve authored from a stress-strain model, not from the published chart (values: the chart code 100 x chart + curve, the curve-selection temperature in deg F)"};
inline constexpr Message kStubEndNoAllowable{1602, kError, "the lap-joint stub end has no material with an allowable stress at the design temperature (values: the stub-end shear stress, the stub-end material number); its shear stress is not checked"};
inline constexpr Message kStubEndShearAbove{1603, kWarning, "the shear stress of the lap-joint stub end is above its allowable, 0.8 S of its material (values: the shear stress, the allowable)"};
// The UHX-13 analysis refused on missing channel or gasket input.
inline constexpr Message kUhxChannelNotGiven{1620, kError, "a tubesheet integral with the channel (UHX-13 configuration a) without the channel's material, whose allowable stress and modulus every loading case reads (values: the item's value, the limit 0; the item's number in the first integer); the tubesheet is not analysed by UHX-13 and prints no UHX page"};
inline constexpr Message kUhxGasketValueNotGiven{1621, kError, "a tubesheet gasketed on a side (UHX-13 configuration b, c or d) without a value its formulas need: the channel gasket diameter Gc (b, c, d), the bolt circle C (b), the shell gasket diameter Gs (d) or a bolt load W (b, d) (values: the item's value, the limit 0; the item's number in the first integer); the tubesheet is not analysed by UHX-13 and prints no UHX page"};
inline constexpr Message kUhxChannelNoProperty{1622, kError, "the channel of a tubesheet integral with the channel (UHX-13 configuration a) has no allowable stress or no modulus at the channel design temperature from its material or the job (values: the allowable, the modulus); the tubesheet is not analysed and prints no page"};
// The bellows design.
inline constexpr Message kBellowsTemperatureLimitUnlisted{1630, kNote, "the bellows material has no design-temperature limit in the bellows limit table; the design temperature is not checked against one (values: the design temperature, the material number)"};
// The nozzle under external pressure.
inline constexpr Message kNozzleShellExternalLength{1640, kError, "an external pressure is given for the nozzle job but no UG-28 design length of its cylindrical shell (values: the external pressure, the length); the shell is not designed for external pressure and the opening gets no external-pressure area check"};
inline constexpr Message kNozzleNeckExternalLength{1641, kError, "an external pressure is given for the nozzle job but no UG-28 design length of the neck (values: the external pressure, the length); the neck is not designed for external pressure"};
inline constexpr Message kNozzleFlatPlateExternal{1642, kNote, "a flat plate carrying a nozzle takes its external pressure by UG-34, not UG-28: the plate gets no external-pressure design and the opening no external-pressure area check (values: the external pressure, 0)"};
// The junction checks of a cone designed by a configuration (Appendix 1-5 and 1-8).
inline constexpr Message kConeJunctionNoLargeCylinder{1650, kError, "the cylinder at the large end of a cone has no thickness, no inside diameter or no allowable stress at the design temperature, or S E not above 0.6 P (values: the thickness, the allowable stress); the cone's junctions are not checked"};
inline constexpr Message kConeJunctionNoSmallCylinder{1651, kError, "the cylinder at the small end of a cone has no thickness, no inside diameter or no allowable stress at the design temperature, or S E not above 0.6 P (values: the thickness, the allowable stress); the cone's junctions are not checked"};
inline constexpr Message kConeJunctionExternalNoLength{1652, kError, "the job has an external design pressure but no length of the cylinder at the large or the small end of the cone (values: the two lengths); the Appendix 1-8 check of the cone's junctions is not made"};
inline constexpr Message kConeJunctionExternalNoExcess{1653, kNote, "under external pressure the cylinder at the small end and the cone have no external-pressure design of their own: their thickness beyond the internal-pressure need is not counted as reinforcement at the junction"};
inline constexpr Message kConeJunctionEndsReversed{1654, kError, "the small-end inside diameter of a cone is not below its large-end inside diameter (values: the small end's, the large end's, both corroded); the cone's junctions are not checked"};
inline constexpr Message kConeJunctionExternalOnly{1655, kNote, "a cone designed for external pressure alone has no internal design pressure: Appendix 1-5 does not apply and its junctions are checked by Appendix 1-8 only"};
inline constexpr Message kConeJunctionCylindersNoExcess{1656, kNote, "the cylinders at the ends of a cone designed for external pressure have no external-pressure design of their own: their thickness beyond their whole thickness less the allowances is not counted, and the cone counts only its thickness beyond the need its own design found"};
inline constexpr Message kConeJunctionNoConeGeometry{1657, kError, "a cone designed for external pressure has no thickness, or its large-end or small-end diameter leaves no corroded bore above 0 (values: the thickness, the large-end corroded bore); the cone's junctions are not checked"};
inline constexpr Message kConeJunctionTwoSections{1658, kNote, "a cone of two sections designed for external pressure is checked at both its junctions by Appendix 1-8 with the larger of its two half-apex angles (values: the angle used)"};
inline constexpr Message kConeCoverNoSmallEnd{1659, kError, "a cone shell cover has no small-end inside diameter above 0 (item ConeSmallEndIdHead5), or S E of the cone is not above 0.6 P (values: the diameter, the cone's allowable stress); the cone's junctions are not checked"};
// The second saddle evaluation.
inline constexpr Message kSaddleSecondNoModulus{1660, kError, "the second saddle evaluation has no modulus of elasticity of the shell material at the design temperature: the saddles are not evaluated a second time and no detail pages print (value: the material number)"};
inline constexpr Message kSaddleSecondRefused{1661, kError, "the second saddle evaluation cannot run: a saddle distance, the shell length, the corroded shell thickness, the mean radius or the shell allowable stress is not above 0; no detail pages print (values: the corroded shell thickness, the shell allowable stress)"};
// The three-part shell of the UHX-13 analysis.
inline constexpr Message kUhxElementNotGiven{1670, kError, "a three-part shell (UhxShellElementType 60) without a value of its geometry: the end-cylinder length, the cone length, thickness or half-angle, or the middle cylinder's inside diameter or thickness (values: the item's value, the limit 0; the item's number in the first integer); the tubesheet is not analysed by UHX-13 and prints no UHX page"};
inline constexpr Message kUhxElementTooLong{1671, kError, "a three-part shell whose end cylinders and cones (2 Lc + 2 La, with the entered middle length Lb) are not shorter than the tube length (values: that length, the tube length); the tubesheet is not analysed by UHX-13 and prints no UHX page"};
inline constexpr Message kUhxElementNotAShell{1672, kError, "a three-part shell whose middle cylinder is not wider than its end cylinders (its inside diameter not above theirs: the cones would widen toward the tubesheets, where the junction rules put their small end) or whose cone half-angle is not below 90 degrees (values: the value, its limit; the item's number in the first integer); the tubesheet is not analysed by UHX-13 and prints no UHX page"};
inline constexpr Message kUhxElementUnknownKind{1673, kError, "a shell element kind (UhxShellElementType) other than 0, a plain shell, and 60, a three-part shell (values: the kind, 60; the item's number in the first integer); the tubesheet is not analysed by UHX-13 and prints no UHX page"};
inline constexpr Message kUhxElementAngleNotItsGeometry{1674, kError, "a three-part shell whose cone half-angle does not match its cone: the angle lies more than half a degree outside those that the cone's length and the rise from the end cylinders to the middle cylinder give on their inside and outside diameters (values: the angle, the angle on the inside diameters; the item's number in the first integer); the tubesheet is not analysed by UHX-13 and prints no UHX page"};
}  // namespace msg

}  // namespace durno
