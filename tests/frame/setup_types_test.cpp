// The per-type setup routines: their word maps against golden tables, and the branches of
// their fall-backs, translations and selections.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/run/setup_types.hpp"

namespace durno {
namespace {

// Runs the per-type setup routines on prepared input items and compares the resulting SETBLK words
// with tables worked out by hand. A table row pairs a word number with the value it must hold;
// kMembers ties three such tables to each routine, and checkGolden fills the items, presets the
// words, runs the routine and checks both the named words and the untouched ones. The branch cases
// then set a few items at a time to reach translations and fall-backs that the three patterns
// miss. The routines receive only the pressure factor, so items must be in the scoped state before
// the call.
struct Golden {
  std::size_t word;
  Real value;
};

// Golden tables, worked out from the routines' word lists (one entry per word a list names)
// by a separate reading of those lists, independent of the engine's tables. Each routine is
// run on three input patterns with a pressure factor of 0.5 and every SETBLK word preset to
// -0.25:
//   Ascending   item k = k       (every first choice is positive)
//   Descending  item k = -k      (every "not positive" fall-back is taken)
//   Zero        item k = 0       (constants and defaults only)
// A word the list does not name must read 0 in the array words (cleared) or keep -0.25 (the
// single values before them, and every word of SETCF8).
// Input types 2 and 3 rate the same bolted joint as input type 1, so they also carry the joint
// items input type 1 takes: type 2 the entered flange thickness and the bolt-circle rule, type 3
// the least bolt root area and bolt load, the bolt-circle rule and the external pressure.
const Golden kSetcf1Ascending[] = {
    {Setblk::kMainMaterial, 118}, {Setblk::kFlange1Material, 132}, {Setblk::kOutsideDiameter, 106},
    {Setblk::kInsideDiameter, 110}, {Setblk::kMainDesignPressure, 5}, {Setblk::kMainDesignTemperature, 7},
    {Setblk::kGasketMaterial, 216}, {Setblk::kCoverMaterial, 124}, {Setblk::kCoverEnteredStress, 311},
    {Setblk::kCoverEnteredStressAmbient, 312}, {Setblk::kCoverEnteredModulus, 313}, {Setblk::kMainPartKind, 103},
    {Setblk::kTemaClass, 3}, {Setblk::kMainJointCode, 22}, {Setblk::kFlange1Kind, 101}, {Setblk::kTubePasses, 125},
    {Setblk::kMainEnteredStress, 192}, {Setblk::kFlange1EnteredStress, 196},
    {Setblk::kFlange1EnteredStressAmbient, 206}, {Setblk::kMainJointEfficiency, 188}, {Setblk::kHeadCrownRadius, 178},
    {Setblk::kHeadKnuckleRadius, 181}, {Setblk::kHeadShapeValue, 184}, {Setblk::kMainThickness, 114},
    {Setblk::kMainCorrosionAllowance, 19}, {Setblk::kBoltEnteredStress, 306}, {Setblk::kBoltMaterial, 123},
    {Setblk::kBoltEnteredStressAmbient, 307}, {Setblk::kGasketSeatingStress, 213}, {Setblk::kGasketFactor, 310},
    {Setblk::kGasketWidth, 158}, {Setblk::kGasketOutsideDiameter, 155}, {Setblk::kFlangeOutsideDiameter, 145},
    {Setblk::kBoltCircleDiameter, 148}, {Setblk::kBoltCount, 150}, {Setblk::kBoltDiameter, 152},
    {Setblk::kFlange1HubLength, 165}, {Setblk::kFlange1HubSlope, 169}, {Setblk::kPartitionRib, 319},
    {Setblk::kFlangeThickness, 161}, {Setblk::kMinimumBoltRootArea, 174}, {Setblk::kGasketEffectiveWidth, 318},
    {Setblk::kMinimumBoltLoad, 175}, {Setblk::kUnitSystem, 1}, {Setblk::kMinimumBoltDiameter, 317},
    {Setblk::kConfigCode, 1}, {Setblk::kBoltCircleRule, 316}, {Setblk::kFlangeCostOption, 320},
    {Setblk::kFlangeOutsideAtBoltCircle, 176}, {Setblk::kGasketThickness, 308}, {Setblk::kGasketFacingColumn, 309},
    {Setblk::kGasketFacingSketch, 314}, {Setblk::kGasketFaceWidth, 315}, {Setblk::kDesignCodeAsEntered, 2},
    {Setblk::kJointExternalPressure, 6.5f}, {Setblk::kMainEnteredStressAmbient, 202}, {Setblk::kFlange1HubRise, 95}};
// With item k = -k, nearly every row is the ascending value with its sign turned, because type 1
// takes its words straight from one item. Two rows differ. The part kind falls back on 1 since
// item 103 is not positive, and the flange cost option is item 321 minus 1, here -322, held at 0.
// The bolt-circle rule stays at -316 because its translation touches 1 and 2 and leaves other
// values as they are.
const Golden kSetcf1Descending[] = {
    {Setblk::kMainMaterial, -118}, {Setblk::kFlange1Material, -132}, {Setblk::kOutsideDiameter, -106},
    {Setblk::kInsideDiameter, -110}, {Setblk::kMainDesignPressure, -5}, {Setblk::kMainDesignTemperature, -7},
    {Setblk::kGasketMaterial, -216}, {Setblk::kCoverMaterial, -124}, {Setblk::kCoverEnteredStress, -311},
    {Setblk::kCoverEnteredStressAmbient, -312}, {Setblk::kCoverEnteredModulus, -313}, {Setblk::kMainPartKind, 1},
    {Setblk::kTemaClass, -3}, {Setblk::kMainJointCode, -22}, {Setblk::kFlange1Kind, -101}, {Setblk::kTubePasses, -125},
    {Setblk::kMainEnteredStress, -192}, {Setblk::kFlange1EnteredStress, -196},
    {Setblk::kFlange1EnteredStressAmbient, -206}, {Setblk::kMainJointEfficiency, -188},
    {Setblk::kHeadCrownRadius, -178}, {Setblk::kHeadKnuckleRadius, -181}, {Setblk::kHeadShapeValue, -184},
    {Setblk::kMainThickness, -114}, {Setblk::kMainCorrosionAllowance, -19}, {Setblk::kBoltEnteredStress, -306},
    {Setblk::kBoltMaterial, -123}, {Setblk::kBoltEnteredStressAmbient, -307}, {Setblk::kGasketSeatingStress, -213},
    {Setblk::kGasketFactor, -310}, {Setblk::kGasketWidth, -158}, {Setblk::kGasketOutsideDiameter, -155},
    {Setblk::kFlangeOutsideDiameter, -145}, {Setblk::kBoltCircleDiameter, -148}, {Setblk::kBoltCount, -150},
    {Setblk::kBoltDiameter, -152}, {Setblk::kFlange1HubLength, -165}, {Setblk::kFlange1HubSlope, -169},
    {Setblk::kPartitionRib, -319}, {Setblk::kFlangeThickness, -161}, {Setblk::kMinimumBoltRootArea, -174},
    {Setblk::kGasketEffectiveWidth, -318}, {Setblk::kMinimumBoltLoad, -175}, {Setblk::kUnitSystem, -1},
    {Setblk::kMinimumBoltDiameter, -317}, {Setblk::kConfigCode, 1}, {Setblk::kBoltCircleRule, -316},
    {Setblk::kFlangeCostOption, 0}, {Setblk::kFlangeOutsideAtBoltCircle, -176}, {Setblk::kGasketThickness, -308},
    {Setblk::kGasketFacingColumn, -309}, {Setblk::kGasketFacingSketch, -314}, {Setblk::kGasketFaceWidth, -315},
    {Setblk::kDesignCodeAsEntered, -2}, {Setblk::kJointExternalPressure, -6.5f},
    {Setblk::kMainEnteredStressAmbient, -202}, {Setblk::kFlange1HubRise, -95}};
// Only the part kind default and the configuration code are non-zero. The other rows still matter:
// for a single word before the array part, a listed 0 proves that the routine wrote it, since an
// untouched word would keep -0.25. For an array word the clearing gives the same 0, so there this
// table cannot tell a copied zero from a cleared word, and the other two patterns have to do it.
// The cost option would be 0 - 1 = -1 without its lower limit.
const Golden kSetcf1Zero[] = {
    {Setblk::kMainMaterial, 0}, {Setblk::kFlange1Material, 0}, {Setblk::kOutsideDiameter, 0},
    {Setblk::kInsideDiameter, 0}, {Setblk::kMainDesignPressure, 0}, {Setblk::kMainDesignTemperature, 0},
    {Setblk::kGasketMaterial, 0}, {Setblk::kCoverMaterial, 0}, {Setblk::kCoverEnteredStress, 0},
    {Setblk::kCoverEnteredStressAmbient, 0}, {Setblk::kCoverEnteredModulus, 0}, {Setblk::kMainPartKind, 1},
    {Setblk::kTemaClass, 0}, {Setblk::kMainJointCode, 0}, {Setblk::kFlange1Kind, 0}, {Setblk::kTubePasses, 0},
    {Setblk::kMainEnteredStress, 0}, {Setblk::kFlange1EnteredStress, 0}, {Setblk::kFlange1EnteredStressAmbient, 0},
    {Setblk::kMainJointEfficiency, 0}, {Setblk::kHeadCrownRadius, 0}, {Setblk::kHeadKnuckleRadius, 0},
    {Setblk::kHeadShapeValue, 0}, {Setblk::kMainThickness, 0}, {Setblk::kMainCorrosionAllowance, 0},
    {Setblk::kBoltEnteredStress, 0}, {Setblk::kBoltMaterial, 0}, {Setblk::kBoltEnteredStressAmbient, 0},
    {Setblk::kGasketSeatingStress, 0}, {Setblk::kGasketFactor, 0}, {Setblk::kGasketWidth, 0},
    {Setblk::kGasketOutsideDiameter, 0}, {Setblk::kFlangeOutsideDiameter, 0}, {Setblk::kBoltCircleDiameter, 0},
    {Setblk::kBoltCount, 0}, {Setblk::kBoltDiameter, 0}, {Setblk::kFlange1HubLength, 0}, {Setblk::kFlange1HubSlope, 0},
    {Setblk::kPartitionRib, 0}, {Setblk::kFlangeThickness, 0}, {Setblk::kMinimumBoltRootArea, 0},
    {Setblk::kGasketEffectiveWidth, 0}, {Setblk::kMinimumBoltLoad, 0}, {Setblk::kUnitSystem, 0},
    {Setblk::kMinimumBoltDiameter, 0}, {Setblk::kConfigCode, 1}, {Setblk::kBoltCircleRule, 0},
    {Setblk::kFlangeCostOption, 0}, {Setblk::kFlangeOutsideAtBoltCircle, 0}, {Setblk::kGasketThickness, 0},
    {Setblk::kGasketFacingColumn, 0}, {Setblk::kGasketFacingSketch, 0}, {Setblk::kGasketFaceWidth, 0},
    {Setblk::kDesignCodeAsEntered, 0}, {Setblk::kJointExternalPressure, 0}, {Setblk::kMainEnteredStressAmbient, 0},
    {Setblk::kFlange1HubRise, 0}};
const Golden kSetcf2Ascending[] = {
    {Setblk::kMainMaterial, 117}, {Setblk::kFlange1Material, 132}, {Setblk::kOutsideDiameter, 104},
    {Setblk::kInsideDiameter, 108}, {Setblk::kMainDesignPressure, 4.5f}, {Setblk::kMainDesignTemperature, 6},
    {Setblk::kGasketMaterial, 216}, {Setblk::kSecondDesignPressure, 4}, {Setblk::kSecondDesignTemperature, 5},
    {Setblk::kSecondMaterial, 116}, {Setblk::kCoverMaterial, 124}, {Setblk::kCoverEnteredStress, 311},
    {Setblk::kCoverEnteredStressAmbient, 312}, {Setblk::kCoverEnteredModulus, 313}, {Setblk::kMainPartKind, 103},
    {Setblk::kTemaClass, 3}, {Setblk::kMainJointCode, 21}, {Setblk::kFlange1Kind, 101}, {Setblk::kSecondSideYesNo, 126},
    {Setblk::kLooseRingMaterial, 127}, {Setblk::kTubePasses, 125}, {Setblk::kMainEnteredStress, 191},
    {Setblk::kFlange1EnteredStress, 196}, {Setblk::kFlange1EnteredStressAmbient, 206},
    {Setblk::kLooseRingEnteredStress, 194}, {Setblk::kMainJointEfficiency, 187}, {Setblk::kHeadCrownRadius, 177},
    {Setblk::kHeadKnuckleRadius, 180}, {Setblk::kHeadShapeValue, 183}, {Setblk::kMainThickness, 113},
    {Setblk::kMainCorrosionAllowance, 18}, {Setblk::kSecondEnteredStress, 190}, {Setblk::kSecondJointEfficiency, 186},
    {Setblk::kSecondThickness, 112}, {Setblk::kSecondCorrosionAllowance, 17}, {Setblk::kSecondJointCode, 20},
    {Setblk::kBoltEnteredStress, 306}, {Setblk::kBoltMaterial, 123}, {Setblk::kBoltEnteredStressAmbient, 307},
    {Setblk::kGasketSeatingStress, 213}, {Setblk::kGasketFactor, 310}, {Setblk::kGasketWidth, 158},
    {Setblk::kGasketOutsideDiameter, 155}, {Setblk::kFlangeOutsideDiameter, 145}, {Setblk::kBoltCircleDiameter, 148},
    {Setblk::kBoltCount, 150}, {Setblk::kBoltDiameter, 152}, {Setblk::kFlange1HubLength, 165},
    {Setblk::kFlange1HubSlope, 169}, {Setblk::kPartitionRib, 319}, {Setblk::kMinimumBoltRootArea, 174},
    {Setblk::kGasketEffectiveWidth, 318}, {Setblk::kMinimumBoltLoad, 175}, {Setblk::kUnitSystem, 1},
    {Setblk::kMinimumBoltDiameter, 317}, {Setblk::kConfigCode, 2}, {Setblk::kFlangeCostOption, 321},
    {Setblk::kFlangeOutsideAtBoltCircle, 0}, {Setblk::kGasketThickness, 308}, {Setblk::kGasketFacingColumn, 309},
    {Setblk::kGasketFacingSketch, 314}, {Setblk::kGasketFaceWidth, 315}, {Setblk::kDesignCodeAsEntered, 2},
    {Setblk::kJointExternalPressure, 6.5f}, {Setblk::kMainEnteredStressAmbient, 202}, {Setblk::kFlange1HubRise, 95},
    {Setblk::kFlangeThickness, 161}, {Setblk::kBoltCircleRule, 316}};
// This table shows which words have a second choice. Outside diameter moves from item 104 to 106,
// inside diameter from 108 to 110, and the second part's pressure, temperature, material,
// thickness and corrosion allowance move from 8, 5, 116, 112 and 17 to 10, 7, 118, 114 and 19. The
// replacement is taken even though it is negative too. The main part has no such step: its
// material stays at item 117 and its temperature at item 6. The second part's stress, efficiency
// and joint code also stay with their own items.
const Golden kSetcf2Descending[] = {
    {Setblk::kMainMaterial, -117}, {Setblk::kFlange1Material, -132}, {Setblk::kOutsideDiameter, -106},
    {Setblk::kInsideDiameter, -110}, {Setblk::kMainDesignPressure, -4.5f}, {Setblk::kMainDesignTemperature, -6},
    {Setblk::kGasketMaterial, -216}, {Setblk::kSecondDesignPressure, -5}, {Setblk::kSecondDesignTemperature, -7},
    {Setblk::kSecondMaterial, -118}, {Setblk::kCoverMaterial, -124}, {Setblk::kCoverEnteredStress, -311},
    {Setblk::kCoverEnteredStressAmbient, -312}, {Setblk::kCoverEnteredModulus, -313}, {Setblk::kMainPartKind, 1},
    {Setblk::kTemaClass, -3}, {Setblk::kMainJointCode, -21}, {Setblk::kFlange1Kind, -101},
    {Setblk::kSecondSideYesNo, -126}, {Setblk::kLooseRingMaterial, -127}, {Setblk::kTubePasses, -125},
    {Setblk::kMainEnteredStress, -191}, {Setblk::kFlange1EnteredStress, -196},
    {Setblk::kFlange1EnteredStressAmbient, -206}, {Setblk::kLooseRingEnteredStress, -194},
    {Setblk::kMainJointEfficiency, -187}, {Setblk::kHeadCrownRadius, -177}, {Setblk::kHeadKnuckleRadius, -180},
    {Setblk::kHeadShapeValue, -183}, {Setblk::kMainThickness, -113}, {Setblk::kMainCorrosionAllowance, -18},
    {Setblk::kSecondEnteredStress, -190}, {Setblk::kSecondJointEfficiency, -186}, {Setblk::kSecondThickness, -114},
    {Setblk::kSecondCorrosionAllowance, -19}, {Setblk::kSecondJointCode, -20}, {Setblk::kBoltEnteredStress, -306},
    {Setblk::kBoltMaterial, -123}, {Setblk::kBoltEnteredStressAmbient, -307}, {Setblk::kGasketSeatingStress, -213},
    {Setblk::kGasketFactor, -310}, {Setblk::kGasketWidth, -158}, {Setblk::kGasketOutsideDiameter, -155},
    {Setblk::kFlangeOutsideDiameter, -145}, {Setblk::kBoltCircleDiameter, -148}, {Setblk::kBoltCount, -150},
    {Setblk::kBoltDiameter, -152}, {Setblk::kFlange1HubLength, -165}, {Setblk::kFlange1HubSlope, -169},
    {Setblk::kPartitionRib, -319}, {Setblk::kMinimumBoltRootArea, -174}, {Setblk::kGasketEffectiveWidth, -318},
    {Setblk::kMinimumBoltLoad, -175}, {Setblk::kUnitSystem, -1}, {Setblk::kMinimumBoltDiameter, -317},
    {Setblk::kConfigCode, 2}, {Setblk::kFlangeCostOption, -321}, {Setblk::kFlangeOutsideAtBoltCircle, 0},
    {Setblk::kGasketThickness, -308}, {Setblk::kGasketFacingColumn, -309}, {Setblk::kGasketFacingSketch, -314},
    {Setblk::kGasketFaceWidth, -315}, {Setblk::kDesignCodeAsEntered, -2}, {Setblk::kJointExternalPressure, -6.5f},
    {Setblk::kMainEnteredStressAmbient, -202}, {Setblk::kFlange1HubRise, -95},
    {Setblk::kFlangeThickness, -161}, {Setblk::kBoltCircleRule, -316}};
// The fall-backs run here as well but land on zero items, so they leave no trace; the descending
// table is the one that proves them. What remains is the part kind default of 1 and the
// configuration code 2. The flange-outside word is 0 for item 176 = 0, the same result as for the
// other two patterns, so its single non-zero outcome is left to the branch case with option 2.
const Golden kSetcf2Zero[] = {
    {Setblk::kMainMaterial, 0}, {Setblk::kFlange1Material, 0}, {Setblk::kOutsideDiameter, 0},
    {Setblk::kInsideDiameter, 0}, {Setblk::kMainDesignPressure, 0}, {Setblk::kMainDesignTemperature, 0},
    {Setblk::kGasketMaterial, 0}, {Setblk::kSecondDesignPressure, 0}, {Setblk::kSecondDesignTemperature, 0},
    {Setblk::kSecondMaterial, 0}, {Setblk::kCoverMaterial, 0}, {Setblk::kCoverEnteredStress, 0},
    {Setblk::kCoverEnteredStressAmbient, 0}, {Setblk::kCoverEnteredModulus, 0}, {Setblk::kMainPartKind, 1},
    {Setblk::kTemaClass, 0}, {Setblk::kMainJointCode, 0}, {Setblk::kFlange1Kind, 0}, {Setblk::kSecondSideYesNo, 0},
    {Setblk::kLooseRingMaterial, 0}, {Setblk::kTubePasses, 0}, {Setblk::kMainEnteredStress, 0},
    {Setblk::kFlange1EnteredStress, 0}, {Setblk::kFlange1EnteredStressAmbient, 0}, {Setblk::kLooseRingEnteredStress, 0},
    {Setblk::kMainJointEfficiency, 0}, {Setblk::kHeadCrownRadius, 0}, {Setblk::kHeadKnuckleRadius, 0},
    {Setblk::kHeadShapeValue, 0}, {Setblk::kMainThickness, 0}, {Setblk::kMainCorrosionAllowance, 0},
    {Setblk::kSecondEnteredStress, 0}, {Setblk::kSecondJointEfficiency, 0}, {Setblk::kSecondThickness, 0},
    {Setblk::kSecondCorrosionAllowance, 0}, {Setblk::kSecondJointCode, 0}, {Setblk::kBoltEnteredStress, 0},
    {Setblk::kBoltMaterial, 0}, {Setblk::kBoltEnteredStressAmbient, 0}, {Setblk::kGasketSeatingStress, 0},
    {Setblk::kGasketFactor, 0}, {Setblk::kGasketWidth, 0}, {Setblk::kGasketOutsideDiameter, 0},
    {Setblk::kFlangeOutsideDiameter, 0}, {Setblk::kBoltCircleDiameter, 0}, {Setblk::kBoltCount, 0},
    {Setblk::kBoltDiameter, 0}, {Setblk::kFlange1HubLength, 0}, {Setblk::kFlange1HubSlope, 0},
    {Setblk::kPartitionRib, 0}, {Setblk::kMinimumBoltRootArea, 0}, {Setblk::kGasketEffectiveWidth, 0},
    {Setblk::kMinimumBoltLoad, 0}, {Setblk::kUnitSystem, 0}, {Setblk::kMinimumBoltDiameter, 0},
    {Setblk::kConfigCode, 2}, {Setblk::kFlangeCostOption, 0}, {Setblk::kFlangeOutsideAtBoltCircle, 0},
    {Setblk::kGasketThickness, 0}, {Setblk::kGasketFacingColumn, 0}, {Setblk::kGasketFacingSketch, 0},
    {Setblk::kGasketFaceWidth, 0}, {Setblk::kDesignCodeAsEntered, 0}, {Setblk::kJointExternalPressure, 0},
    {Setblk::kMainEnteredStressAmbient, 0}, {Setblk::kFlange1HubRise, 0},
    {Setblk::kFlangeThickness, 0}, {Setblk::kBoltCircleRule, 0}};
// Two flanges are filled side by side: flange 1 from items 131, 195, 164, 168 and 93, and flange 2
// from 130, 194, 163, 167 and 95. Copying rows from type 2 would go wrong, because there flange 1
// takes 132, 196, 165, 169 and 95. The ambient stresses differ too: 200 for the main part and 201
// for the second, against 202 in types 1 and 2. The pressure case code is 2 because item 90 holds
// 90, which is none of the translated kinds.
const Golden kSetcf3Ascending[] = {
    {Setblk::kMainMaterial, 117}, {Setblk::kFlange1Material, 131}, {Setblk::kOutsideDiameter, 104},
    {Setblk::kInsideDiameter, 108}, {Setblk::kMainDesignPressure, 4.5f}, {Setblk::kMainDesignTemperature, 6},
    {Setblk::kGasketMaterial, 216}, {Setblk::kSecondDesignPressure, 4}, {Setblk::kSecondDesignTemperature, 5},
    {Setblk::kFlange2Kind, 134}, {Setblk::kPressureCaseCode, 2}, {Setblk::kSecondMaterial, 116},
    {Setblk::kFlange2Material, 130}, {Setblk::kMainPartKind, 140}, {Setblk::kTemaClass, 3},
    {Setblk::kMainJointCode, 21}, {Setblk::kFlange1Kind, 135}, {Setblk::kTubePasses, 125},
    {Setblk::kMainEnteredStress, 191}, {Setblk::kFlange1EnteredStress, 195},
    {Setblk::kFlange1EnteredStressAmbient, 205}, {Setblk::kMainJointEfficiency, 187}, {Setblk::kHeadCrownRadius, 177},
    {Setblk::kHeadKnuckleRadius, 180}, {Setblk::kHeadShapeValue, 183}, {Setblk::kMainThickness, 113},
    {Setblk::kMainCorrosionAllowance, 18}, {Setblk::kSecondEnteredStress, 190}, {Setblk::kFlange2EnteredStress, 194},
    {Setblk::kFlange2EnteredStressAmbient, 204}, {Setblk::kSecondJointEfficiency, 186}, {Setblk::kSecondThickness, 112},
    {Setblk::kSecondCorrosionAllowance, 17}, {Setblk::kSecondJointCode, 20}, {Setblk::kBoltEnteredStress, 306},
    {Setblk::kBoltMaterial, 123}, {Setblk::kBoltEnteredStressAmbient, 307}, {Setblk::kGasketSeatingStress, 213},
    {Setblk::kGasketFactor, 310}, {Setblk::kGasketWidth, 158}, {Setblk::kGasketOutsideDiameter, 155},
    {Setblk::kFlangeOutsideDiameter, 145}, {Setblk::kBoltCircleDiameter, 148}, {Setblk::kBoltCount, 150},
    {Setblk::kBoltDiameter, 152}, {Setblk::kFlange1HubLength, 164}, {Setblk::kFlange1HubSlope, 168},
    {Setblk::kFlange2HubLength, 163}, {Setblk::kFlange2HubSlope, 167}, {Setblk::kPartitionRib, 319},
    {Setblk::kGasketEffectiveWidth, 318}, {Setblk::kUnitSystem, 1}, {Setblk::kMinimumBoltDiameter, 317},
    {Setblk::kConfigCode, 3}, {Setblk::kFlangeCostOption, 321}, {Setblk::kFlangeOutsideAtBoltCircle, 0},
    {Setblk::kGasketThickness, 308}, {Setblk::kGasketFacingColumn, 309}, {Setblk::kGasketFacingSketch, 314},
    {Setblk::kGasketFaceWidth, 315}, {Setblk::kDesignCodeAsEntered, 2}, {Setblk::kMainEnteredStressAmbient, 200},
    {Setblk::kSecondEnteredStressAmbient, 201}, {Setblk::kFlange1HubRise, 93}, {Setblk::kFlange2HubRise, 95},
    {Setblk::kMinimumBoltRootArea, 174}, {Setblk::kMinimumBoltLoad, 175}, {Setblk::kBoltCircleRule, 316},
    {Setblk::kJointExternalPressure, 6.5f}};
// Besides the second-part fall-backs seen for type 2, flange 2 has its own: its kind goes from
// item 134 to 101, its hub length from 163 to 165 and its hub slope from 167 to 169. Flange 1
// keeps -135, -164 and -168, so the two flanges must not be given a shared rule. Item 90 is -90
// and thus not given; item 266 stands in, but -266 is no known kind either, so the pressure case
// code ends at its default of 2.
const Golden kSetcf3Descending[] = {
    {Setblk::kMainMaterial, -117}, {Setblk::kFlange1Material, -131}, {Setblk::kOutsideDiameter, -106},
    {Setblk::kInsideDiameter, -110}, {Setblk::kMainDesignPressure, -4.5f}, {Setblk::kMainDesignTemperature, -6},
    {Setblk::kGasketMaterial, -216}, {Setblk::kSecondDesignPressure, -5}, {Setblk::kSecondDesignTemperature, -7},
    {Setblk::kFlange2Kind, -101}, {Setblk::kPressureCaseCode, 2}, {Setblk::kSecondMaterial, -118},
    {Setblk::kFlange2Material, -130}, {Setblk::kMainPartKind, 1}, {Setblk::kTemaClass, -3},
    {Setblk::kMainJointCode, -21}, {Setblk::kFlange1Kind, -135}, {Setblk::kTubePasses, -125},
    {Setblk::kMainEnteredStress, -191}, {Setblk::kFlange1EnteredStress, -195},
    {Setblk::kFlange1EnteredStressAmbient, -205}, {Setblk::kMainJointEfficiency, -187},
    {Setblk::kHeadCrownRadius, -177}, {Setblk::kHeadKnuckleRadius, -180}, {Setblk::kHeadShapeValue, -183},
    {Setblk::kMainThickness, -113}, {Setblk::kMainCorrosionAllowance, -18}, {Setblk::kSecondEnteredStress, -190},
    {Setblk::kFlange2EnteredStress, -194}, {Setblk::kFlange2EnteredStressAmbient, -204},
    {Setblk::kSecondJointEfficiency, -186}, {Setblk::kSecondThickness, -114}, {Setblk::kSecondCorrosionAllowance, -19},
    {Setblk::kSecondJointCode, -20}, {Setblk::kBoltEnteredStress, -306}, {Setblk::kBoltMaterial, -123},
    {Setblk::kBoltEnteredStressAmbient, -307}, {Setblk::kGasketSeatingStress, -213}, {Setblk::kGasketFactor, -310},
    {Setblk::kGasketWidth, -158}, {Setblk::kGasketOutsideDiameter, -155}, {Setblk::kFlangeOutsideDiameter, -145},
    {Setblk::kBoltCircleDiameter, -148}, {Setblk::kBoltCount, -150}, {Setblk::kBoltDiameter, -152},
    {Setblk::kFlange1HubLength, -164}, {Setblk::kFlange1HubSlope, -168}, {Setblk::kFlange2HubLength, -165},
    {Setblk::kFlange2HubSlope, -169}, {Setblk::kPartitionRib, -319}, {Setblk::kGasketEffectiveWidth, -318},
    {Setblk::kUnitSystem, -1}, {Setblk::kMinimumBoltDiameter, -317}, {Setblk::kConfigCode, 3},
    {Setblk::kFlangeCostOption, -321}, {Setblk::kFlangeOutsideAtBoltCircle, 0}, {Setblk::kGasketThickness, -308},
    {Setblk::kGasketFacingColumn, -309}, {Setblk::kGasketFacingSketch, -314}, {Setblk::kGasketFaceWidth, -315},
    {Setblk::kDesignCodeAsEntered, -2}, {Setblk::kMainEnteredStressAmbient, -200},
    {Setblk::kSecondEnteredStressAmbient, -201}, {Setblk::kFlange1HubRise, -93}, {Setblk::kFlange2HubRise, -95},
    {Setblk::kMinimumBoltRootArea, -174}, {Setblk::kMinimumBoltLoad, -175}, {Setblk::kBoltCircleRule, -316},
    {Setblk::kJointExternalPressure, -6.5f}};
// Three rows are non-zero: part kind 1, configuration code 3 and pressure case code 2. The last
// one depends on what the word held before the call. The preset -0.25 is not positive, so the
// default goes in, whereas a held 6 is kept, as one of the branch cases shows. A preset above zero
// in checkGolden would therefore change this row and the matching rows of the other two patterns.
const Golden kSetcf3Zero[] = {
    {Setblk::kMainMaterial, 0}, {Setblk::kFlange1Material, 0}, {Setblk::kOutsideDiameter, 0},
    {Setblk::kInsideDiameter, 0}, {Setblk::kMainDesignPressure, 0}, {Setblk::kMainDesignTemperature, 0},
    {Setblk::kGasketMaterial, 0}, {Setblk::kSecondDesignPressure, 0}, {Setblk::kSecondDesignTemperature, 0},
    {Setblk::kFlange2Kind, 0}, {Setblk::kPressureCaseCode, 2}, {Setblk::kSecondMaterial, 0},
    {Setblk::kFlange2Material, 0}, {Setblk::kMainPartKind, 1}, {Setblk::kTemaClass, 0}, {Setblk::kMainJointCode, 0},
    {Setblk::kFlange1Kind, 0}, {Setblk::kTubePasses, 0}, {Setblk::kMainEnteredStress, 0},
    {Setblk::kFlange1EnteredStress, 0}, {Setblk::kFlange1EnteredStressAmbient, 0}, {Setblk::kMainJointEfficiency, 0},
    {Setblk::kHeadCrownRadius, 0}, {Setblk::kHeadKnuckleRadius, 0}, {Setblk::kHeadShapeValue, 0},
    {Setblk::kMainThickness, 0}, {Setblk::kMainCorrosionAllowance, 0}, {Setblk::kSecondEnteredStress, 0},
    {Setblk::kFlange2EnteredStress, 0}, {Setblk::kFlange2EnteredStressAmbient, 0}, {Setblk::kSecondJointEfficiency, 0},
    {Setblk::kSecondThickness, 0}, {Setblk::kSecondCorrosionAllowance, 0}, {Setblk::kSecondJointCode, 0},
    {Setblk::kBoltEnteredStress, 0}, {Setblk::kBoltMaterial, 0}, {Setblk::kBoltEnteredStressAmbient, 0},
    {Setblk::kGasketSeatingStress, 0}, {Setblk::kGasketFactor, 0}, {Setblk::kGasketWidth, 0},
    {Setblk::kGasketOutsideDiameter, 0}, {Setblk::kFlangeOutsideDiameter, 0}, {Setblk::kBoltCircleDiameter, 0},
    {Setblk::kBoltCount, 0}, {Setblk::kBoltDiameter, 0}, {Setblk::kFlange1HubLength, 0}, {Setblk::kFlange1HubSlope, 0},
    {Setblk::kFlange2HubLength, 0}, {Setblk::kFlange2HubSlope, 0}, {Setblk::kPartitionRib, 0},
    {Setblk::kGasketEffectiveWidth, 0}, {Setblk::kUnitSystem, 0}, {Setblk::kMinimumBoltDiameter, 0},
    {Setblk::kConfigCode, 3}, {Setblk::kFlangeCostOption, 0}, {Setblk::kFlangeOutsideAtBoltCircle, 0},
    {Setblk::kGasketThickness, 0}, {Setblk::kGasketFacingColumn, 0}, {Setblk::kGasketFacingSketch, 0},
    {Setblk::kGasketFaceWidth, 0}, {Setblk::kDesignCodeAsEntered, 0}, {Setblk::kMainEnteredStressAmbient, 0},
    {Setblk::kSecondEnteredStressAmbient, 0}, {Setblk::kFlange1HubRise, 0}, {Setblk::kFlange2HubRise, 0},
    {Setblk::kMinimumBoltRootArea, 0}, {Setblk::kMinimumBoltLoad, 0}, {Setblk::kBoltCircleRule, 0},
    {Setblk::kJointExternalPressure, 0}};
// The main corrosion allowance comes from item 328 here, not from item 18 as in types 2 and 3, and
// the gasket's effective width comes from 173 rather than 318. Item 200 feeds the floating head's
// ambient stress. The head type and rear head kind are translated codes, yet they read 324 and 323
// because the translations leave values outside their short lists unchanged. Pressures follow the
// usual halving: 9 gives 4.5 and 8 gives 4.
const Golden kSetcf5Ascending[] = {
    {Setblk::kOutsideDiameter, 104}, {Setblk::kInsideDiameter, 108}, {Setblk::kMainDesignPressure, 4.5f},
    {Setblk::kMainDesignTemperature, 6}, {Setblk::kSecondDesignPressure, 4}, {Setblk::kSecondDesignTemperature, 5},
    {Setblk::kSecondMaterial, 116}, {Setblk::kTemaClass, 3}, {Setblk::kMainJointCode, 21}, {Setblk::kTubePasses, 125},
    {Setblk::kMainCorrosionAllowance, 328}, {Setblk::kSecondThickness, 112}, {Setblk::kSecondCorrosionAllowance, 17},
    {Setblk::kSecondJointCode, 20}, {Setblk::kUnitSystem, 1}, {Setblk::kConfigCode, 5}, {Setblk::kBackingRingKind, 322},
    {Setblk::kRearHeadKindCode, 323}, {Setblk::kFloatingHeadType, 324}, {Setblk::kFloatingHeadFlangeMaterial, 325},
    {Setblk::kBackingRingMaterial, 127}, {Setblk::kRearShellMaterial, 332}, {Setblk::kRearHeadMaterial, 334},
    {Setblk::kFloatingHeadClearance, 350}, {Setblk::kRearShellInsideDiameter, 353},
    {Setblk::kFloatingHeadGasketMaterial, 216}, {Setblk::kFloatingHeadBoltMaterial, 123},
    {Setblk::kRearShellThickness, 338}, {Setblk::kRearHeadThickness, 339},
    {Setblk::kFloatingHeadFlangeOutsideDiameter, 145}, {Setblk::kFloatingHeadBoltCircleDiameter, 148},
    {Setblk::kFloatingHeadBoltCount, 150}, {Setblk::kFloatingHeadBoltDiameter, 152},
    {Setblk::kFloatingHeadGasketOutsideDiameter, 155}, {Setblk::kFloatingHeadGasketWidth, 158},
    {Setblk::kFloatingCoverDishRadius, 345}, {Setblk::kFloatingCoverCrownRadius, 341},
    {Setblk::kFloatingCoverKnuckleRadius, 342}, {Setblk::kFloatingCoverShapeValue, 346},
    {Setblk::kRearHeadCrownRadius, 343}, {Setblk::kRearHeadKnuckleRadius, 344}, {Setblk::kRearHeadShapeValue, 347},
    {Setblk::kFloatingHeadGasketEffectiveWidth, 173}, {Setblk::kFloatingHeadPartitionRib, 319},
    {Setblk::kRearJointEfficiency, 349}, {Setblk::kRearShellEnteredStress, 333}, {Setblk::kRearHeadEnteredStress, 335},
    {Setblk::kFloatingHeadFlangeEnteredStress, 326}, {Setblk::kFloatingHeadFlangeEnteredStressAmbient, 327},
    {Setblk::kBackingRingEnteredStress, 330}, {Setblk::kBackingRingEnteredStressAmbient, 331},
    {Setblk::kFloatingHeadBoltEnteredStress, 306}, {Setblk::kFloatingHeadBoltEnteredStressAmbient, 307},
    {Setblk::kFloatingHeadGasketSeatingStress, 213}, {Setblk::kFloatingHeadGasketFactor, 310},
    {Setblk::kFloatingCoverMaterial, 336}, {Setblk::kFloatingCoverEnteredStress, 337},
    {Setblk::kFloatingCoverThickness, 340}, {Setblk::kFloatingTubesheetClearance, 351},
    {Setblk::kFloatingCoverDishOffset, 354}, {Setblk::kFloatingCoverWeldKind, 348},
    {Setblk::kFloatingHeadFlangeInsideDiameter, 352}, {Setblk::kFloatingCoverSecondAllowance, 329},
    {Setblk::kGasketThickness, 308}, {Setblk::kGasketFacingColumn, 309}, {Setblk::kGasketFacingSketch, 314},
    {Setblk::kGasketFaceWidth, 315}, {Setblk::kDesignCodeAsEntered, 2}, {Setblk::kFloatingHeadAmbientStress, 200}};
// Three words fall back on constants instead of another item: tube passes on 2, and the rear head
// kind and the floating head type on 1. The diameters and the second part use the same replacement
// items as types 2 and 3, for example -114 for thickness in place of -112. The main corrosion
// allowance has no replacement, so it stays at -328 and does not turn to item 18 or 19. The
// backing ring kind also has no default and keeps -322.
const Golden kSetcf5Descending[] = {
    {Setblk::kOutsideDiameter, -106}, {Setblk::kInsideDiameter, -110}, {Setblk::kMainDesignPressure, -4.5f},
    {Setblk::kMainDesignTemperature, -6}, {Setblk::kSecondDesignPressure, -5}, {Setblk::kSecondDesignTemperature, -7},
    {Setblk::kSecondMaterial, -118}, {Setblk::kTemaClass, -3}, {Setblk::kMainJointCode, -21}, {Setblk::kTubePasses, 2},
    {Setblk::kMainCorrosionAllowance, -328}, {Setblk::kSecondThickness, -114}, {Setblk::kSecondCorrosionAllowance, -19},
    {Setblk::kSecondJointCode, -20}, {Setblk::kUnitSystem, -1}, {Setblk::kConfigCode, 5},
    {Setblk::kBackingRingKind, -322}, {Setblk::kRearHeadKindCode, 1}, {Setblk::kFloatingHeadType, 1},
    {Setblk::kFloatingHeadFlangeMaterial, -325}, {Setblk::kBackingRingMaterial, -127},
    {Setblk::kRearShellMaterial, -332}, {Setblk::kRearHeadMaterial, -334}, {Setblk::kFloatingHeadClearance, -350},
    {Setblk::kRearShellInsideDiameter, -353}, {Setblk::kFloatingHeadGasketMaterial, -216},
    {Setblk::kFloatingHeadBoltMaterial, -123}, {Setblk::kRearShellThickness, -338}, {Setblk::kRearHeadThickness, -339},
    {Setblk::kFloatingHeadFlangeOutsideDiameter, -145}, {Setblk::kFloatingHeadBoltCircleDiameter, -148},
    {Setblk::kFloatingHeadBoltCount, -150}, {Setblk::kFloatingHeadBoltDiameter, -152},
    {Setblk::kFloatingHeadGasketOutsideDiameter, -155}, {Setblk::kFloatingHeadGasketWidth, -158},
    {Setblk::kFloatingCoverDishRadius, -345}, {Setblk::kFloatingCoverCrownRadius, -341},
    {Setblk::kFloatingCoverKnuckleRadius, -342}, {Setblk::kFloatingCoverShapeValue, -346},
    {Setblk::kRearHeadCrownRadius, -343}, {Setblk::kRearHeadKnuckleRadius, -344}, {Setblk::kRearHeadShapeValue, -347},
    {Setblk::kFloatingHeadGasketEffectiveWidth, -173}, {Setblk::kFloatingHeadPartitionRib, -319},
    {Setblk::kRearJointEfficiency, -349}, {Setblk::kRearShellEnteredStress, -333},
    {Setblk::kRearHeadEnteredStress, -335}, {Setblk::kFloatingHeadFlangeEnteredStress, -326},
    {Setblk::kFloatingHeadFlangeEnteredStressAmbient, -327}, {Setblk::kBackingRingEnteredStress, -330},
    {Setblk::kBackingRingEnteredStressAmbient, -331}, {Setblk::kFloatingHeadBoltEnteredStress, -306},
    {Setblk::kFloatingHeadBoltEnteredStressAmbient, -307}, {Setblk::kFloatingHeadGasketSeatingStress, -213},
    {Setblk::kFloatingHeadGasketFactor, -310}, {Setblk::kFloatingCoverMaterial, -336},
    {Setblk::kFloatingCoverEnteredStress, -337}, {Setblk::kFloatingCoverThickness, -340},
    {Setblk::kFloatingTubesheetClearance, -351}, {Setblk::kFloatingCoverDishOffset, -354},
    {Setblk::kFloatingCoverWeldKind, -348}, {Setblk::kFloatingHeadFlangeInsideDiameter, -352},
    {Setblk::kFloatingCoverSecondAllowance, -329}, {Setblk::kGasketThickness, -308},
    {Setblk::kGasketFacingColumn, -309}, {Setblk::kGasketFacingSketch, -314}, {Setblk::kGasketFaceWidth, -315},
    {Setblk::kDesignCodeAsEntered, -2}, {Setblk::kFloatingHeadAmbientStress, -200}};
// Four rows are non-zero: tube passes 2, configuration code 5, and the value 1 for both the rear
// head kind and the floating head type. These are the values that a job with blank entries runs
// on. The remaining codes, such as the backing ring kind and the cover weld kind, have no default
// and stay at 0, so code that uses them has to cope with a zero.
const Golden kSetcf5Zero[] = {
    {Setblk::kOutsideDiameter, 0}, {Setblk::kInsideDiameter, 0}, {Setblk::kMainDesignPressure, 0},
    {Setblk::kMainDesignTemperature, 0}, {Setblk::kSecondDesignPressure, 0}, {Setblk::kSecondDesignTemperature, 0},
    {Setblk::kSecondMaterial, 0}, {Setblk::kTemaClass, 0}, {Setblk::kMainJointCode, 0}, {Setblk::kTubePasses, 2},
    {Setblk::kMainCorrosionAllowance, 0}, {Setblk::kSecondThickness, 0}, {Setblk::kSecondCorrosionAllowance, 0},
    {Setblk::kSecondJointCode, 0}, {Setblk::kUnitSystem, 0}, {Setblk::kConfigCode, 5}, {Setblk::kBackingRingKind, 0},
    {Setblk::kRearHeadKindCode, 1}, {Setblk::kFloatingHeadType, 1}, {Setblk::kFloatingHeadFlangeMaterial, 0},
    {Setblk::kBackingRingMaterial, 0}, {Setblk::kRearShellMaterial, 0}, {Setblk::kRearHeadMaterial, 0},
    {Setblk::kFloatingHeadClearance, 0}, {Setblk::kRearShellInsideDiameter, 0},
    {Setblk::kFloatingHeadGasketMaterial, 0}, {Setblk::kFloatingHeadBoltMaterial, 0}, {Setblk::kRearShellThickness, 0},
    {Setblk::kRearHeadThickness, 0}, {Setblk::kFloatingHeadFlangeOutsideDiameter, 0},
    {Setblk::kFloatingHeadBoltCircleDiameter, 0}, {Setblk::kFloatingHeadBoltCount, 0},
    {Setblk::kFloatingHeadBoltDiameter, 0}, {Setblk::kFloatingHeadGasketOutsideDiameter, 0},
    {Setblk::kFloatingHeadGasketWidth, 0}, {Setblk::kFloatingCoverDishRadius, 0},
    {Setblk::kFloatingCoverCrownRadius, 0}, {Setblk::kFloatingCoverKnuckleRadius, 0},
    {Setblk::kFloatingCoverShapeValue, 0}, {Setblk::kRearHeadCrownRadius, 0}, {Setblk::kRearHeadKnuckleRadius, 0},
    {Setblk::kRearHeadShapeValue, 0}, {Setblk::kFloatingHeadGasketEffectiveWidth, 0},
    {Setblk::kFloatingHeadPartitionRib, 0}, {Setblk::kRearJointEfficiency, 0}, {Setblk::kRearShellEnteredStress, 0},
    {Setblk::kRearHeadEnteredStress, 0}, {Setblk::kFloatingHeadFlangeEnteredStress, 0},
    {Setblk::kFloatingHeadFlangeEnteredStressAmbient, 0}, {Setblk::kBackingRingEnteredStress, 0},
    {Setblk::kBackingRingEnteredStressAmbient, 0}, {Setblk::kFloatingHeadBoltEnteredStress, 0},
    {Setblk::kFloatingHeadBoltEnteredStressAmbient, 0}, {Setblk::kFloatingHeadGasketSeatingStress, 0},
    {Setblk::kFloatingHeadGasketFactor, 0}, {Setblk::kFloatingCoverMaterial, 0},
    {Setblk::kFloatingCoverEnteredStress, 0}, {Setblk::kFloatingCoverThickness, 0},
    {Setblk::kFloatingTubesheetClearance, 0}, {Setblk::kFloatingCoverDishOffset, 0},
    {Setblk::kFloatingCoverWeldKind, 0}, {Setblk::kFloatingHeadFlangeInsideDiameter, 0},
    {Setblk::kFloatingCoverSecondAllowance, 0}, {Setblk::kGasketThickness, 0}, {Setblk::kGasketFacingColumn, 0},
    {Setblk::kGasketFacingSketch, 0}, {Setblk::kGasketFaceWidth, 0}, {Setblk::kDesignCodeAsEntered, 0},
    {Setblk::kFloatingHeadAmbientStress, 0}};
// This is the type 5 list without the backing ring, rear shell, rear head and item 350 clearance
// words. Leaving them out of the table is itself a check, because checkGolden demands that unnamed
// words are cleared or keep the preset. A row pasted from type 5 would fail with a value such as
// 332 expected and 0 found. The other difference is the main corrosion allowance, which is item 18
// here and item 328 there.
const Golden kSetcf9Ascending[] = {
    {Setblk::kOutsideDiameter, 104}, {Setblk::kInsideDiameter, 108}, {Setblk::kMainDesignPressure, 4.5f},
    {Setblk::kMainDesignTemperature, 6}, {Setblk::kSecondDesignPressure, 4}, {Setblk::kSecondDesignTemperature, 5},
    {Setblk::kSecondMaterial, 116}, {Setblk::kTemaClass, 3}, {Setblk::kMainJointCode, 21}, {Setblk::kTubePasses, 125},
    {Setblk::kMainCorrosionAllowance, 18}, {Setblk::kSecondThickness, 112}, {Setblk::kSecondCorrosionAllowance, 17},
    {Setblk::kSecondJointCode, 20}, {Setblk::kUnitSystem, 1}, {Setblk::kConfigCode, 9},
    {Setblk::kFloatingHeadType, 324}, {Setblk::kFloatingHeadFlangeMaterial, 325},
    {Setblk::kFloatingHeadGasketMaterial, 216}, {Setblk::kFloatingHeadBoltMaterial, 123},
    {Setblk::kFloatingHeadFlangeOutsideDiameter, 145}, {Setblk::kFloatingHeadBoltCircleDiameter, 148},
    {Setblk::kFloatingHeadBoltCount, 150}, {Setblk::kFloatingHeadBoltDiameter, 152},
    {Setblk::kFloatingHeadGasketOutsideDiameter, 155}, {Setblk::kFloatingHeadGasketWidth, 158},
    {Setblk::kFloatingCoverDishRadius, 345}, {Setblk::kFloatingCoverCrownRadius, 341},
    {Setblk::kFloatingCoverKnuckleRadius, 342}, {Setblk::kFloatingCoverShapeValue, 346},
    {Setblk::kFloatingHeadGasketEffectiveWidth, 173}, {Setblk::kFloatingHeadPartitionRib, 319},
    {Setblk::kFloatingHeadFlangeEnteredStress, 326}, {Setblk::kFloatingHeadFlangeEnteredStressAmbient, 327},
    {Setblk::kFloatingHeadBoltEnteredStress, 306}, {Setblk::kFloatingHeadBoltEnteredStressAmbient, 307},
    {Setblk::kFloatingHeadGasketSeatingStress, 213}, {Setblk::kFloatingHeadGasketFactor, 310},
    {Setblk::kFloatingCoverMaterial, 336}, {Setblk::kFloatingCoverEnteredStress, 337},
    {Setblk::kFloatingCoverThickness, 340}, {Setblk::kFloatingTubesheetClearance, 351},
    {Setblk::kFloatingCoverDishOffset, 354}, {Setblk::kFloatingCoverWeldKind, 348},
    {Setblk::kFloatingHeadFlangeInsideDiameter, 352}, {Setblk::kFloatingCoverSecondAllowance, 329},
    {Setblk::kGasketThickness, 308}, {Setblk::kGasketFacingColumn, 309}, {Setblk::kGasketFacingSketch, 314},
    {Setblk::kGasketFaceWidth, 315}, {Setblk::kDesignCodeAsEntered, 2}, {Setblk::kFloatingHeadAmbientStress, 200}};
// The second choices are those of type 5 for the words both lists share: -106 and -110 for the
// diameters, 2 for tube passes and 1 for the floating head type. The main corrosion allowance
// stays at -18, since item 19 replaces item 17 of the second part and not item 18. The cover weld
// kind keeps -348, because its translation acts on the codes 5 and 7 and the negative value is
// neither of them.
const Golden kSetcf9Descending[] = {
    {Setblk::kOutsideDiameter, -106}, {Setblk::kInsideDiameter, -110}, {Setblk::kMainDesignPressure, -4.5f},
    {Setblk::kMainDesignTemperature, -6}, {Setblk::kSecondDesignPressure, -5}, {Setblk::kSecondDesignTemperature, -7},
    {Setblk::kSecondMaterial, -118}, {Setblk::kTemaClass, -3}, {Setblk::kMainJointCode, -21}, {Setblk::kTubePasses, 2},
    {Setblk::kMainCorrosionAllowance, -18}, {Setblk::kSecondThickness, -114}, {Setblk::kSecondCorrosionAllowance, -19},
    {Setblk::kSecondJointCode, -20}, {Setblk::kUnitSystem, -1}, {Setblk::kConfigCode, 9},
    {Setblk::kFloatingHeadType, 1}, {Setblk::kFloatingHeadFlangeMaterial, -325},
    {Setblk::kFloatingHeadGasketMaterial, -216}, {Setblk::kFloatingHeadBoltMaterial, -123},
    {Setblk::kFloatingHeadFlangeOutsideDiameter, -145}, {Setblk::kFloatingHeadBoltCircleDiameter, -148},
    {Setblk::kFloatingHeadBoltCount, -150}, {Setblk::kFloatingHeadBoltDiameter, -152},
    {Setblk::kFloatingHeadGasketOutsideDiameter, -155}, {Setblk::kFloatingHeadGasketWidth, -158},
    {Setblk::kFloatingCoverDishRadius, -345}, {Setblk::kFloatingCoverCrownRadius, -341},
    {Setblk::kFloatingCoverKnuckleRadius, -342}, {Setblk::kFloatingCoverShapeValue, -346},
    {Setblk::kFloatingHeadGasketEffectiveWidth, -173}, {Setblk::kFloatingHeadPartitionRib, -319},
    {Setblk::kFloatingHeadFlangeEnteredStress, -326}, {Setblk::kFloatingHeadFlangeEnteredStressAmbient, -327},
    {Setblk::kFloatingHeadBoltEnteredStress, -306}, {Setblk::kFloatingHeadBoltEnteredStressAmbient, -307},
    {Setblk::kFloatingHeadGasketSeatingStress, -213}, {Setblk::kFloatingHeadGasketFactor, -310},
    {Setblk::kFloatingCoverMaterial, -336}, {Setblk::kFloatingCoverEnteredStress, -337},
    {Setblk::kFloatingCoverThickness, -340}, {Setblk::kFloatingTubesheetClearance, -351},
    {Setblk::kFloatingCoverDishOffset, -354}, {Setblk::kFloatingCoverWeldKind, -348},
    {Setblk::kFloatingHeadFlangeInsideDiameter, -352}, {Setblk::kFloatingCoverSecondAllowance, -329},
    {Setblk::kGasketThickness, -308}, {Setblk::kGasketFacingColumn, -309}, {Setblk::kGasketFacingSketch, -314},
    {Setblk::kGasketFaceWidth, -315}, {Setblk::kDesignCodeAsEntered, -2}, {Setblk::kFloatingHeadAmbientStress, -200}};
// Non-zero rows are tube passes 2, configuration code 9 and floating head type 1. The rear head
// kind, which defaults to 1 under type 5, is not in this list, so its word must not receive that
// default here. That makes this pattern the one that would catch a defaulting step shared by both
// routines without regard to the type.
const Golden kSetcf9Zero[] = {
    {Setblk::kOutsideDiameter, 0}, {Setblk::kInsideDiameter, 0}, {Setblk::kMainDesignPressure, 0},
    {Setblk::kMainDesignTemperature, 0}, {Setblk::kSecondDesignPressure, 0}, {Setblk::kSecondDesignTemperature, 0},
    {Setblk::kSecondMaterial, 0}, {Setblk::kTemaClass, 0}, {Setblk::kMainJointCode, 0}, {Setblk::kTubePasses, 2},
    {Setblk::kMainCorrosionAllowance, 0}, {Setblk::kSecondThickness, 0}, {Setblk::kSecondCorrosionAllowance, 0},
    {Setblk::kSecondJointCode, 0}, {Setblk::kUnitSystem, 0}, {Setblk::kConfigCode, 9}, {Setblk::kFloatingHeadType, 1},
    {Setblk::kFloatingHeadFlangeMaterial, 0}, {Setblk::kFloatingHeadGasketMaterial, 0},
    {Setblk::kFloatingHeadBoltMaterial, 0}, {Setblk::kFloatingHeadFlangeOutsideDiameter, 0},
    {Setblk::kFloatingHeadBoltCircleDiameter, 0}, {Setblk::kFloatingHeadBoltCount, 0},
    {Setblk::kFloatingHeadBoltDiameter, 0}, {Setblk::kFloatingHeadGasketOutsideDiameter, 0},
    {Setblk::kFloatingHeadGasketWidth, 0}, {Setblk::kFloatingCoverDishRadius, 0},
    {Setblk::kFloatingCoverCrownRadius, 0}, {Setblk::kFloatingCoverKnuckleRadius, 0},
    {Setblk::kFloatingCoverShapeValue, 0}, {Setblk::kFloatingHeadGasketEffectiveWidth, 0},
    {Setblk::kFloatingHeadPartitionRib, 0}, {Setblk::kFloatingHeadFlangeEnteredStress, 0},
    {Setblk::kFloatingHeadFlangeEnteredStressAmbient, 0}, {Setblk::kFloatingHeadBoltEnteredStress, 0},
    {Setblk::kFloatingHeadBoltEnteredStressAmbient, 0}, {Setblk::kFloatingHeadGasketSeatingStress, 0},
    {Setblk::kFloatingHeadGasketFactor, 0}, {Setblk::kFloatingCoverMaterial, 0},
    {Setblk::kFloatingCoverEnteredStress, 0}, {Setblk::kFloatingCoverThickness, 0},
    {Setblk::kFloatingTubesheetClearance, 0}, {Setblk::kFloatingCoverDishOffset, 0},
    {Setblk::kFloatingCoverWeldKind, 0}, {Setblk::kFloatingHeadFlangeInsideDiameter, 0},
    {Setblk::kFloatingCoverSecondAllowance, 0}, {Setblk::kGasketThickness, 0}, {Setblk::kGasketFacingColumn, 0},
    {Setblk::kGasketFacingSketch, 0}, {Setblk::kGasketFaceWidth, 0}, {Setblk::kDesignCodeAsEntered, 0},
    {Setblk::kFloatingHeadAmbientStress, 0}};
// The pressure is item 291 halved, 145.5, an odd item number that shows the scaling plainly. The
// outside diameter starts at item 106, with no earlier choice as in types 2 to 9, and the ellipse
// ratio is item 183, a head item that other routines also read. The part type stays at 294 because
// its translation covers 3, 4, 5, 8 and 9 in the branch cases and leaves 1 and large values alone.
const Golden kSetcf12Ascending[] = {
    {Setblk::kUnitSystem, 1}, {Setblk::kConfigCode, 12}, {Setblk::kDesignCodeAsEntered, 2},
    {Setblk::kExternalPartType, 294}, {Setblk::kExternalThickness, 297}, {Setblk::kExternalOutsideDiameter, 106},
    {Setblk::kExternalSmallEndDiameter, 295}, {Setblk::kExternalLargeEndDiameter, 296},
    {Setblk::kExternalShellLength, 298}, {Setblk::kExternalDesignPressure, 145.5f},
    {Setblk::kExternalDesignTemperature, 7}, {Setblk::kExternalMaterial, 299}, {Setblk::kExternalInsideCorrosion, 292},
    {Setblk::kExternalOutsideCorrosion, 293}, {Setblk::kExternalConeAngle, 303}, {Setblk::kExternalEllipseRatio, 183},
    {Setblk::kExternalCrownRadius, 304}, {Setblk::kExternalKnuckleRadius, 305}, {Setblk::kExternalEnteredStress, 300},
    {Setblk::kExternalYieldStrength, 301}, {Setblk::kExternalChartCode, 302}};
// Negative corrosion allowances become 0 in both words instead of passing through, since a
// negative allowance would add metal. The crown radius is 0 as well: item 304 is not positive, and
// the substitute of 0.8 x outside diameter belongs to item 294 = 8, while the pattern holds -294.
// The knuckle radius beside it has no such rule and stays at -305, as do the diameters, lengths
// and strengths.
const Golden kSetcf12Descending[] = {
    {Setblk::kUnitSystem, -1}, {Setblk::kConfigCode, 12}, {Setblk::kDesignCodeAsEntered, -2},
    {Setblk::kExternalPartType, -294}, {Setblk::kExternalThickness, -297}, {Setblk::kExternalOutsideDiameter, -106},
    {Setblk::kExternalSmallEndDiameter, -295}, {Setblk::kExternalLargeEndDiameter, -296},
    {Setblk::kExternalShellLength, -298}, {Setblk::kExternalDesignPressure, -145.5f},
    {Setblk::kExternalDesignTemperature, -7}, {Setblk::kExternalMaterial, -299}, {Setblk::kExternalInsideCorrosion, 0},
    {Setblk::kExternalOutsideCorrosion, 0}, {Setblk::kExternalConeAngle, -303}, {Setblk::kExternalEllipseRatio, -183},
    {Setblk::kExternalCrownRadius, 0}, {Setblk::kExternalKnuckleRadius, -305}, {Setblk::kExternalEnteredStress, -300},
    {Setblk::kExternalYieldStrength, -301}, {Setblk::kExternalChartCode, -302}};
// Apart from the configuration code 12, a zero input gives a zero word throughout, so this routine
// supplies no numeric defaults. The part type is 0 too: it is not raised to 1 the way the part
// kinds of types 1, 2, 3 and 8 are. The crown radius gives no information about the dished-cover
// rule, because even 0.8 x 0 would be 0; the branch case with diameter 100 covers that.
const Golden kSetcf12Zero[] = {
    {Setblk::kUnitSystem, 0}, {Setblk::kConfigCode, 12}, {Setblk::kDesignCodeAsEntered, 0},
    {Setblk::kExternalPartType, 0}, {Setblk::kExternalThickness, 0}, {Setblk::kExternalOutsideDiameter, 0},
    {Setblk::kExternalSmallEndDiameter, 0}, {Setblk::kExternalLargeEndDiameter, 0}, {Setblk::kExternalShellLength, 0},
    {Setblk::kExternalDesignPressure, 0}, {Setblk::kExternalDesignTemperature, 0}, {Setblk::kExternalMaterial, 0},
    {Setblk::kExternalInsideCorrosion, 0}, {Setblk::kExternalOutsideCorrosion, 0}, {Setblk::kExternalConeAngle, 0},
    {Setblk::kExternalEllipseRatio, 0}, {Setblk::kExternalCrownRadius, 0}, {Setblk::kExternalKnuckleRadius, 0},
    {Setblk::kExternalEnteredStress, 0}, {Setblk::kExternalYieldStrength, 0}, {Setblk::kExternalChartCode, 0}};
const Golden kSetcf8Ascending[] = {
    {Setblk::kMainMaterial, 118}, {Setblk::kOutsideDiameter, 106}, {Setblk::kInsideDiameter, 110},
    {Setblk::kMainDesignPressure, 5}, {Setblk::kMainDesignTemperature, 7}, {Setblk::kMainPartKind, 262},
    {Setblk::kTemaClass, 3}, {Setblk::kMainJointCode, 22}, {Setblk::kMainEnteredStress, 192},
    {Setblk::kMainJointEfficiency, 188}, {Setblk::kHeadCrownRadius, 177}, {Setblk::kHeadKnuckleRadius, 180},
    {Setblk::kHeadShapeValue, 183}, {Setblk::kMainThickness, 114}, {Setblk::kMainCorrosionAllowance, 19},
    {Setblk::kNozzleMaterial, 233}, {Setblk::kNozzleOutsideDiameter, 235}, {Setblk::kNozzleInsideDiameter, 236},
    {Setblk::kPadMaterial, 234}, {Setblk::kParallelLimit, 246}, {Setblk::kNormalLimit, 247},
    {Setblk::kPadThickness, 242}, {Setblk::kPadOutsideDiameter, 243}, {Setblk::kOpeningJointEfficiency, 252},
    {Setblk::kNozzleThickness, 238}, {Setblk::kNozzleEnteredStress, 249}, {Setblk::kShellSecondJointEfficiency, 251},
    {Setblk::kUnitSystem, 1}, {Setblk::kConfigCode, 8}, {Setblk::kTorisphericalTrOption, 244},
    {Setblk::kEllipsoidalTrOption, 245}, {Setblk::kSecondNormalLimit, 240}, {Setblk::kNozzleInwardProjection, 241},
    {Setblk::kPadEnteredStress, 250}, {Setblk::kShellRequiredThickness, 237}, {Setblk::kNozzleRequiredThickness, 239},
    {Setblk::kOuterWeldLeg, 248}, {Setblk::kNeckUg45Off, 253}, {Setblk::kDesignCodeAsEntered, 2},
    {Setblk::kNozzleSecondJointEfficiency, 41}};
// The part kind is the one word with a default, 1 in place of -262. The diameters read -106 and
// -110 as a first choice and not as a fall-back, so they would read the same whether or not items
// 104 and 108 were filled. The TEMA class keeps -3, because its translation turns 5 into 4 and the
// pattern never puts 5 there. The neck switch keeps -253 since it is neither 1 nor 2.
const Golden kSetcf8Descending[] = {
    {Setblk::kMainMaterial, -118}, {Setblk::kOutsideDiameter, -106}, {Setblk::kInsideDiameter, -110},
    {Setblk::kMainDesignPressure, -5}, {Setblk::kMainDesignTemperature, -7}, {Setblk::kMainPartKind, 1},
    {Setblk::kTemaClass, -3}, {Setblk::kMainJointCode, -22}, {Setblk::kMainEnteredStress, -192},
    {Setblk::kMainJointEfficiency, -188}, {Setblk::kHeadCrownRadius, -177}, {Setblk::kHeadKnuckleRadius, -180},
    {Setblk::kHeadShapeValue, -183}, {Setblk::kMainThickness, -114}, {Setblk::kMainCorrosionAllowance, -19},
    {Setblk::kNozzleMaterial, -233}, {Setblk::kNozzleOutsideDiameter, -235}, {Setblk::kNozzleInsideDiameter, -236},
    {Setblk::kPadMaterial, -234}, {Setblk::kParallelLimit, -246}, {Setblk::kNormalLimit, -247},
    {Setblk::kPadThickness, -242}, {Setblk::kPadOutsideDiameter, -243}, {Setblk::kOpeningJointEfficiency, -252},
    {Setblk::kNozzleThickness, -238}, {Setblk::kNozzleEnteredStress, -249}, {Setblk::kShellSecondJointEfficiency, -251},
    {Setblk::kUnitSystem, -1}, {Setblk::kConfigCode, 8}, {Setblk::kTorisphericalTrOption, -244},
    {Setblk::kEllipsoidalTrOption, -245}, {Setblk::kSecondNormalLimit, -240}, {Setblk::kNozzleInwardProjection, -241},
    {Setblk::kPadEnteredStress, -250}, {Setblk::kShellRequiredThickness, -237},
    {Setblk::kNozzleRequiredThickness, -239}, {Setblk::kOuterWeldLeg, -248}, {Setblk::kNeckUg45Off, -253},
    {Setblk::kDesignCodeAsEntered, -2}, {Setblk::kNozzleSecondJointEfficiency, -41}};
// Because nothing is cleared, each 0 listed here proves a write: a word the routine skipped would
// still read -0.25. That makes this zero table stronger than those of the clearing routines, where
// an array word reads 0 either way. The expected non-zero values are the part kind default 1 and
// the configuration code 8.
const Golden kSetcf8Zero[] = {
    {Setblk::kMainMaterial, 0}, {Setblk::kOutsideDiameter, 0}, {Setblk::kInsideDiameter, 0},
    {Setblk::kMainDesignPressure, 0}, {Setblk::kMainDesignTemperature, 0}, {Setblk::kMainPartKind, 1},
    {Setblk::kTemaClass, 0}, {Setblk::kMainJointCode, 0}, {Setblk::kMainEnteredStress, 0},
    {Setblk::kMainJointEfficiency, 0}, {Setblk::kHeadCrownRadius, 0}, {Setblk::kHeadKnuckleRadius, 0},
    {Setblk::kHeadShapeValue, 0}, {Setblk::kMainThickness, 0}, {Setblk::kMainCorrosionAllowance, 0},
    {Setblk::kNozzleMaterial, 0}, {Setblk::kNozzleOutsideDiameter, 0}, {Setblk::kNozzleInsideDiameter, 0},
    {Setblk::kPadMaterial, 0}, {Setblk::kParallelLimit, 0}, {Setblk::kNormalLimit, 0}, {Setblk::kPadThickness, 0},
    {Setblk::kPadOutsideDiameter, 0}, {Setblk::kOpeningJointEfficiency, 0}, {Setblk::kNozzleThickness, 0},
    {Setblk::kNozzleEnteredStress, 0}, {Setblk::kShellSecondJointEfficiency, 0}, {Setblk::kUnitSystem, 0},
    {Setblk::kConfigCode, 8}, {Setblk::kTorisphericalTrOption, 0}, {Setblk::kEllipsoidalTrOption, 0},
    {Setblk::kSecondNormalLimit, 0}, {Setblk::kNozzleInwardProjection, 0}, {Setblk::kPadEnteredStress, 0},
    {Setblk::kShellRequiredThickness, 0}, {Setblk::kNozzleRequiredThickness, 0}, {Setblk::kOuterWeldLeg, 0},
    {Setblk::kNeckUg45Off, 0}, {Setblk::kDesignCodeAsEntered, 0}, {Setblk::kNozzleSecondJointEfficiency, 0}};
// The main material and bolt circle come from items 360 and 419 in place of the 117 and 148 used
// for bolted joints. Both end codes are 11, since item 390 holds 390 and the codes with other
// results start from 2 or 3. The three further joint words are consecutive, so items 413 to 415
// are checked by offsets 0, 1 and 2 from the first one. The layout code keeps 389, which is not
// one of the four angles that get translated.
const Golden kSetcf6Ascending[] = {
    {Setblk::kMainMaterial, 360}, {Setblk::kOutsideDiameter, 104}, {Setblk::kInsideDiameter, 108},
    {Setblk::kMainDesignPressure, 4.5f}, {Setblk::kMainDesignTemperature, 6}, {Setblk::kSecondDesignPressure, 4},
    {Setblk::kSecondDesignTemperature, 5}, {Setblk::kSecondMaterial, 116}, {Setblk::kTemaClass, 3},
    {Setblk::kTubePasses, 125}, {Setblk::kMainThickness, 113}, {Setblk::kMainCorrosionAllowance, 18},
    {Setblk::kSecondEnteredStress, 190}, {Setblk::kSecondThickness, 112}, {Setblk::kSecondCorrosionAllowance, 17},
    {Setblk::kBoltCircleDiameter, 419}, {Setblk::kTubesheetMaterial, 361}, {Setblk::kTubeMaterial, 364},
    {Setblk::kUnitSystem, 1}, {Setblk::kShellModulus, 358}, {Setblk::kTubeModulus, 366},
    {Setblk::kTubesheetModulus, 363}, {Setblk::kJointSpringRate, 408}, {Setblk::kDifferentialPressureOption, 396},
    {Setblk::kJointOuterStraightLength, 405}, {Setblk::kJointCorrosionAllowance, 381},
    {Setblk::kJointSpringRateCorroded, 409}, {Setblk::kShellCompressiveAllowable, 357}, {Setblk::kTubeYieldStress, 368},
    {Setblk::kJointFactorCase4, 418}, {Setblk::kJointModulus, 371}, {Setblk::kJointEnteredStress, 370},
    {Setblk::kTubeEnteredStress, 365}, {Setblk::kUnreadTubesheetEntry, 362}, {Setblk::kShellExpansionCoefficient, 359},
    {Setblk::kTubeExpansionCoefficient, 367}, {Setblk::kTubeLimitEquivalentDiameter, 397},
    {Setblk::kUnsupportedTubeSpan, 388}, {Setblk::kTubeSideBoltingMoment, 398}, {Setblk::kShellSideBoltingMoment, 399},
    {Setblk::kTubesheetDesignTemperature, 377}, {Setblk::kChannelGasketDiameter, 422},
    {Setblk::kTubesheetThickness, 416}, {Setblk::kJointFactorCase2, 417}, {Setblk::kTubesheetMeanTemperature, 378},
    {Setblk::kTubeCount, 385}, {Setblk::kShellMetalTemperature, 375}, {Setblk::kTubeMetalTemperature, 376},
    {Setblk::kJointOutsideDiameter, 400}, {Setblk::kTubeWallThickness, 383}, {Setblk::kConfigCode, 6},
    {Setblk::kTubeLength, 387}, {Setblk::kTubePitch, 386}, {Setblk::kFrontEndCode, 11}, {Setblk::kRearEndCode, 11},
    {Setblk::kJointMaterial, 369}, {Setblk::kJointInnerKnuckleRadius, 403}, {Setblk::kJointOuterKnuckleRadius, 404},
    {Setblk::kJointThickness, 401}, {Setblk::kFlangedExtensionDiameter, 392}, {Setblk::kTubeOutsideDiameter, 384},
    {Setblk::kBellowsConvolutions, 412}, {Setblk::kBellowsType, 394}, {Setblk::kOuterTubeLimitDiameter, 421},
    {Setblk::kTubesheetCorrosionTubeSide, 380}, {Setblk::kTubesheetCorrosionShellSide, 379},
    {Setblk::kJointOuterCylinderCorrosionAllowance, 382}, {Setblk::kTubesheetFlangedExtension, 393},
    {Setblk::kMinimumThicknessReduction, 395}, {Setblk::kTubeLayoutCode, 389},
    {Setblk::kJointOuterCylinderThickness, 402}, {Setblk::kJointInnerStraightLength, 406},
    {Setblk::kJointShellLength, 208}, {Setblk::kJointOuterCylinderHalfLength, 407},
    {Setblk::kJointOuterCylinderEnteredStress, 373}, {Setblk::kJointOuterCylinderModulus, 374},
    {Setblk::kFurtherJointEntriesFirst, 413}, {Setblk::kFurtherJointEntriesFirst + 1, 414},
    {Setblk::kFurtherJointEntriesFirst + 2, 415}, {Setblk::kJointRequiredCycles, 410},
    {Setblk::kJointFatigueFactor, 411}, {Setblk::kUntubedLaneArea, 420}, {Setblk::kConeJointEfficiency, 427},
    {Setblk::kJointOuterCylinderMaterial, 372}};
// The pitch row is the derived one: item 386 is not positive, so the routine takes 1.25 x tube
// outside diameter, 1.25 x -384 = -480. The tubesheet design temperature stays at -377 because its
// substitute is used for an exact zero and not for a negative entry. Tube passes stay at -125,
// without the default of 2 that types 5 and 9 apply. The shell side falls back on items 106, 110,
// 10, 7, 118, 114 and 19.
const Golden kSetcf6Descending[] = {
    {Setblk::kMainMaterial, -360}, {Setblk::kOutsideDiameter, -106}, {Setblk::kInsideDiameter, -110},
    {Setblk::kMainDesignPressure, -4.5f}, {Setblk::kMainDesignTemperature, -6}, {Setblk::kSecondDesignPressure, -5},
    {Setblk::kSecondDesignTemperature, -7}, {Setblk::kSecondMaterial, -118}, {Setblk::kTemaClass, -3},
    {Setblk::kTubePasses, -125}, {Setblk::kMainThickness, -113}, {Setblk::kMainCorrosionAllowance, -18},
    {Setblk::kSecondEnteredStress, -190}, {Setblk::kSecondThickness, -114}, {Setblk::kSecondCorrosionAllowance, -19},
    {Setblk::kBoltCircleDiameter, -419}, {Setblk::kTubesheetMaterial, -361}, {Setblk::kTubeMaterial, -364},
    {Setblk::kUnitSystem, -1}, {Setblk::kShellModulus, -358}, {Setblk::kTubeModulus, -366},
    {Setblk::kTubesheetModulus, -363}, {Setblk::kJointSpringRate, -408}, {Setblk::kDifferentialPressureOption, -396},
    {Setblk::kJointOuterStraightLength, -405}, {Setblk::kJointCorrosionAllowance, -381},
    {Setblk::kJointSpringRateCorroded, -409}, {Setblk::kShellCompressiveAllowable, -357},
    {Setblk::kTubeYieldStress, -368}, {Setblk::kJointFactorCase4, -418}, {Setblk::kJointModulus, -371},
    {Setblk::kJointEnteredStress, -370}, {Setblk::kTubeEnteredStress, -365}, {Setblk::kUnreadTubesheetEntry, -362},
    {Setblk::kShellExpansionCoefficient, -359}, {Setblk::kTubeExpansionCoefficient, -367},
    {Setblk::kTubeLimitEquivalentDiameter, -397}, {Setblk::kUnsupportedTubeSpan, -388},
    {Setblk::kTubeSideBoltingMoment, -398}, {Setblk::kShellSideBoltingMoment, -399},
    {Setblk::kTubesheetDesignTemperature, -377}, {Setblk::kChannelGasketDiameter, -422},
    {Setblk::kTubesheetThickness, -416}, {Setblk::kJointFactorCase2, -417}, {Setblk::kTubesheetMeanTemperature, -378},
    {Setblk::kTubeCount, -385}, {Setblk::kShellMetalTemperature, -375}, {Setblk::kTubeMetalTemperature, -376},
    {Setblk::kJointOutsideDiameter, -400}, {Setblk::kTubeWallThickness, -383}, {Setblk::kConfigCode, 6},
    {Setblk::kTubeLength, -387}, {Setblk::kTubePitch, -480}, {Setblk::kFrontEndCode, 11}, {Setblk::kRearEndCode, 11},
    {Setblk::kJointMaterial, -369}, {Setblk::kJointInnerKnuckleRadius, -403}, {Setblk::kJointOuterKnuckleRadius, -404},
    {Setblk::kJointThickness, -401}, {Setblk::kFlangedExtensionDiameter, -392}, {Setblk::kTubeOutsideDiameter, -384},
    {Setblk::kBellowsConvolutions, -412}, {Setblk::kBellowsType, -394}, {Setblk::kOuterTubeLimitDiameter, -421},
    {Setblk::kTubesheetCorrosionTubeSide, -380}, {Setblk::kTubesheetCorrosionShellSide, -379},
    {Setblk::kJointOuterCylinderCorrosionAllowance, -382}, {Setblk::kTubesheetFlangedExtension, -393},
    {Setblk::kMinimumThicknessReduction, -395}, {Setblk::kTubeLayoutCode, -389},
    {Setblk::kJointOuterCylinderThickness, -402}, {Setblk::kJointInnerStraightLength, -406},
    {Setblk::kJointShellLength, -208}, {Setblk::kJointOuterCylinderHalfLength, -407},
    {Setblk::kJointOuterCylinderEnteredStress, -373}, {Setblk::kJointOuterCylinderModulus, -374},
    {Setblk::kFurtherJointEntriesFirst, -413}, {Setblk::kFurtherJointEntriesFirst + 1, -414},
    {Setblk::kFurtherJointEntriesFirst + 2, -415}, {Setblk::kJointRequiredCycles, -410},
    {Setblk::kJointFatigueFactor, -411}, {Setblk::kUntubedLaneArea, -420}, {Setblk::kConeJointEfficiency, -427},
    {Setblk::kJointOuterCylinderMaterial, -372}};
// The configuration code 6 and the two end codes of 11 are the non-zero rows. The zero pitch comes
// from 1.25 x 0, and the design temperature is the larger of two zero side temperatures. Both
// substitutes therefore run without being visible here, and the branch cases use 0.75 and the pair
// 400 and 500 to show them. Changing either rule needs those cases checked together with the
// descending table.
const Golden kSetcf6Zero[] = {
    {Setblk::kMainMaterial, 0}, {Setblk::kOutsideDiameter, 0}, {Setblk::kInsideDiameter, 0},
    {Setblk::kMainDesignPressure, 0}, {Setblk::kMainDesignTemperature, 0}, {Setblk::kSecondDesignPressure, 0},
    {Setblk::kSecondDesignTemperature, 0}, {Setblk::kSecondMaterial, 0}, {Setblk::kTemaClass, 0},
    {Setblk::kTubePasses, 0}, {Setblk::kMainThickness, 0}, {Setblk::kMainCorrosionAllowance, 0},
    {Setblk::kSecondEnteredStress, 0}, {Setblk::kSecondThickness, 0}, {Setblk::kSecondCorrosionAllowance, 0},
    {Setblk::kBoltCircleDiameter, 0}, {Setblk::kTubesheetMaterial, 0}, {Setblk::kTubeMaterial, 0},
    {Setblk::kUnitSystem, 0}, {Setblk::kShellModulus, 0}, {Setblk::kTubeModulus, 0}, {Setblk::kTubesheetModulus, 0},
    {Setblk::kJointSpringRate, 0}, {Setblk::kDifferentialPressureOption, 0}, {Setblk::kJointOuterStraightLength, 0},
    {Setblk::kJointCorrosionAllowance, 0}, {Setblk::kJointSpringRateCorroded, 0},
    {Setblk::kShellCompressiveAllowable, 0}, {Setblk::kTubeYieldStress, 0}, {Setblk::kJointFactorCase4, 0},
    {Setblk::kJointModulus, 0}, {Setblk::kJointEnteredStress, 0}, {Setblk::kTubeEnteredStress, 0},
    {Setblk::kUnreadTubesheetEntry, 0}, {Setblk::kShellExpansionCoefficient, 0}, {Setblk::kTubeExpansionCoefficient, 0},
    {Setblk::kTubeLimitEquivalentDiameter, 0}, {Setblk::kUnsupportedTubeSpan, 0}, {Setblk::kTubeSideBoltingMoment, 0},
    {Setblk::kShellSideBoltingMoment, 0}, {Setblk::kTubesheetDesignTemperature, 0}, {Setblk::kChannelGasketDiameter, 0},
    {Setblk::kTubesheetThickness, 0}, {Setblk::kJointFactorCase2, 0}, {Setblk::kTubesheetMeanTemperature, 0},
    {Setblk::kTubeCount, 0}, {Setblk::kShellMetalTemperature, 0}, {Setblk::kTubeMetalTemperature, 0},
    {Setblk::kJointOutsideDiameter, 0}, {Setblk::kTubeWallThickness, 0}, {Setblk::kConfigCode, 6},
    {Setblk::kTubeLength, 0}, {Setblk::kTubePitch, 0}, {Setblk::kFrontEndCode, 11}, {Setblk::kRearEndCode, 11},
    {Setblk::kJointMaterial, 0}, {Setblk::kJointInnerKnuckleRadius, 0}, {Setblk::kJointOuterKnuckleRadius, 0},
    {Setblk::kJointThickness, 0}, {Setblk::kFlangedExtensionDiameter, 0}, {Setblk::kTubeOutsideDiameter, 0},
    {Setblk::kBellowsConvolutions, 0}, {Setblk::kBellowsType, 0}, {Setblk::kOuterTubeLimitDiameter, 0},
    {Setblk::kTubesheetCorrosionTubeSide, 0}, {Setblk::kTubesheetCorrosionShellSide, 0},
    {Setblk::kJointOuterCylinderCorrosionAllowance, 0}, {Setblk::kTubesheetFlangedExtension, 0},
    {Setblk::kMinimumThicknessReduction, 0}, {Setblk::kTubeLayoutCode, 0}, {Setblk::kJointOuterCylinderThickness, 0},
    {Setblk::kJointInnerStraightLength, 0}, {Setblk::kJointShellLength, 0}, {Setblk::kJointOuterCylinderHalfLength, 0},
    {Setblk::kJointOuterCylinderEnteredStress, 0}, {Setblk::kJointOuterCylinderModulus, 0},
    {Setblk::kFurtherJointEntriesFirst, 0}, {Setblk::kFurtherJointEntriesFirst + 1, 0},
    {Setblk::kFurtherJointEntriesFirst + 2, 0}, {Setblk::kJointRequiredCycles, 0}, {Setblk::kJointFatigueFactor, 0},
    {Setblk::kUntubedLaneArea, 0}, {Setblk::kConeJointEfficiency, 0}, {Setblk::kJointOuterCylinderMaterial, 0}};
// The shell is described by items 110, 106, 114, 19, 118, 188 and 192, which type 11 shares. Items
// 451 to 468 fill eighteen words whose names change form after the ninth, so a slip by one would
// show as a neighbour's number. Two pressures are scaled by the factor: item 10 gives 5 and item
// 13 gives 6.5. The TEMA class is not named in this list, although it is in that of type 11, so
// that word must stay unwritten.
const Golden kSetcf10Ascending[] = {
    {Setblk::kUnitSystem, 1}, {Setblk::kConfigCode, 10}, {Setblk::kDesignCodeAsEntered, 2},
    {Setblk::kWrcUnreadEntry, 217}, {Setblk::kWrcShellKind, 218}, {Setblk::kWrcAttachmentKind, 219},
    {Setblk::kLocalShellInsideDiameter, 110}, {Setblk::kLocalShellOutsideDiameter, 106},
    {Setblk::kLocalShellThickness, 114}, {Setblk::kLocalShellCorrosionAllowance, 19},
    {Setblk::kWrcNozzleOutsideDiameter, 263}, {Setblk::kLocalAddedThickness, 242},
    {Setblk::kWrcAttachmentInsideDiameter, 220}, {Setblk::kAttachmentOutsideDiameter, 221},
    {Setblk::kWrcAttachmentThickness, 224}, {Setblk::kLocalDesignPressure, 5}, {Setblk::kLocalDesignTemperature, 7},
    {Setblk::kLocalJointEfficiency, 188}, {Setblk::kLocalAllowableStress, 192}, {Setblk::kLocalShellMaterial, 118},
    {Setblk::kRadialLoad, 225}, {Setblk::kCircumferentialShear, 226}, {Setblk::kLongitudinalShear, 227},
    {Setblk::kCircumferentialMoment, 228}, {Setblk::kLongitudinalMoment, 229}, {Setblk::kTorsionalMoment, 230},
    {Setblk::kMembraneStressFactor, 231}, {Setblk::kBendingStressFactor, 232}, {Setblk::kWrcMode, 264},
    {Setblk::kWrcScc1, 451}, {Setblk::kWrcScc2, 452}, {Setblk::kWrcScc3, 453}, {Setblk::kWrcScc4, 454},
    {Setblk::kWrcScc5, 455}, {Setblk::kWrcScc6, 456}, {Setblk::kWrcScc7, 457}, {Setblk::kWrcScc8, 458},
    {Setblk::kWrcScc9, 459}, {Setblk::kWrcSc10, 460}, {Setblk::kWrcSc11, 461}, {Setblk::kWrcSc12, 462},
    {Setblk::kSecondCasePressure, 6.5f}, {Setblk::kWrcHalfWidthCircumferential, 222},
    {Setblk::kWrcHalfWidthLongitudinal, 223}, {Setblk::kWrcSc13, 463}, {Setblk::kWrcSc14, 464}, {Setblk::kWrcSc15, 465},
    {Setblk::kWrcSc16, 466}, {Setblk::kWrcSc17, 467}, {Setblk::kWrcSc18, 468}};
// Every row except the configuration code is the ascending value with its sign turned, so this
// routine has no fall-back on another item. The loads and moments have to keep their sign, since a
// negative entry is a direction and not a missing value. The corrosion allowance reads -19 for a
// different reason: the routine turns exactly -1 into 0 and leaves other negative numbers, which
// the branch cases with -1 and -2 confirm.
const Golden kSetcf10Descending[] = {
    {Setblk::kUnitSystem, -1}, {Setblk::kConfigCode, 10}, {Setblk::kDesignCodeAsEntered, -2},
    {Setblk::kWrcUnreadEntry, -217}, {Setblk::kWrcShellKind, -218}, {Setblk::kWrcAttachmentKind, -219},
    {Setblk::kLocalShellInsideDiameter, -110}, {Setblk::kLocalShellOutsideDiameter, -106},
    {Setblk::kLocalShellThickness, -114}, {Setblk::kLocalShellCorrosionAllowance, -19},
    {Setblk::kWrcNozzleOutsideDiameter, -263}, {Setblk::kLocalAddedThickness, -242},
    {Setblk::kWrcAttachmentInsideDiameter, -220}, {Setblk::kAttachmentOutsideDiameter, -221},
    {Setblk::kWrcAttachmentThickness, -224}, {Setblk::kLocalDesignPressure, -5}, {Setblk::kLocalDesignTemperature, -7},
    {Setblk::kLocalJointEfficiency, -188}, {Setblk::kLocalAllowableStress, -192}, {Setblk::kLocalShellMaterial, -118},
    {Setblk::kRadialLoad, -225}, {Setblk::kCircumferentialShear, -226}, {Setblk::kLongitudinalShear, -227},
    {Setblk::kCircumferentialMoment, -228}, {Setblk::kLongitudinalMoment, -229}, {Setblk::kTorsionalMoment, -230},
    {Setblk::kMembraneStressFactor, -231}, {Setblk::kBendingStressFactor, -232}, {Setblk::kWrcMode, -264},
    {Setblk::kWrcScc1, -451}, {Setblk::kWrcScc2, -452}, {Setblk::kWrcScc3, -453}, {Setblk::kWrcScc4, -454},
    {Setblk::kWrcScc5, -455}, {Setblk::kWrcScc6, -456}, {Setblk::kWrcScc7, -457}, {Setblk::kWrcScc8, -458},
    {Setblk::kWrcScc9, -459}, {Setblk::kWrcSc10, -460}, {Setblk::kWrcSc11, -461}, {Setblk::kWrcSc12, -462},
    {Setblk::kSecondCasePressure, -6.5f}, {Setblk::kWrcHalfWidthCircumferential, -222},
    {Setblk::kWrcHalfWidthLongitudinal, -223}, {Setblk::kWrcSc13, -463}, {Setblk::kWrcSc14, -464},
    {Setblk::kWrcSc15, -465}, {Setblk::kWrcSc16, -466}, {Setblk::kWrcSc17, -467}, {Setblk::kWrcSc18, -468}};
// Only the configuration code 10 is non-zero, which shows that no stress factor, efficiency or
// mode gets a default in this routine. A maintainer who adds one, for instance a factor of 1 for a
// blank entry, must change this table and the descending one together, because both feed the
// routine values that are not positive.
const Golden kSetcf10Zero[] = {
    {Setblk::kUnitSystem, 0}, {Setblk::kConfigCode, 10}, {Setblk::kDesignCodeAsEntered, 0},
    {Setblk::kWrcUnreadEntry, 0}, {Setblk::kWrcShellKind, 0}, {Setblk::kWrcAttachmentKind, 0},
    {Setblk::kLocalShellInsideDiameter, 0}, {Setblk::kLocalShellOutsideDiameter, 0}, {Setblk::kLocalShellThickness, 0},
    {Setblk::kLocalShellCorrosionAllowance, 0}, {Setblk::kWrcNozzleOutsideDiameter, 0},
    {Setblk::kLocalAddedThickness, 0}, {Setblk::kWrcAttachmentInsideDiameter, 0},
    {Setblk::kAttachmentOutsideDiameter, 0}, {Setblk::kWrcAttachmentThickness, 0}, {Setblk::kLocalDesignPressure, 0},
    {Setblk::kLocalDesignTemperature, 0}, {Setblk::kLocalJointEfficiency, 0}, {Setblk::kLocalAllowableStress, 0},
    {Setblk::kLocalShellMaterial, 0}, {Setblk::kRadialLoad, 0}, {Setblk::kCircumferentialShear, 0},
    {Setblk::kLongitudinalShear, 0}, {Setblk::kCircumferentialMoment, 0}, {Setblk::kLongitudinalMoment, 0},
    {Setblk::kTorsionalMoment, 0}, {Setblk::kMembraneStressFactor, 0}, {Setblk::kBendingStressFactor, 0},
    {Setblk::kWrcMode, 0}, {Setblk::kWrcScc1, 0}, {Setblk::kWrcScc2, 0}, {Setblk::kWrcScc3, 0}, {Setblk::kWrcScc4, 0},
    {Setblk::kWrcScc5, 0}, {Setblk::kWrcScc6, 0}, {Setblk::kWrcScc7, 0}, {Setblk::kWrcScc8, 0}, {Setblk::kWrcScc9, 0},
    {Setblk::kWrcSc10, 0}, {Setblk::kWrcSc11, 0}, {Setblk::kWrcSc12, 0}, {Setblk::kSecondCasePressure, 0},
    {Setblk::kWrcHalfWidthCircumferential, 0}, {Setblk::kWrcHalfWidthLongitudinal, 0}, {Setblk::kWrcSc13, 0},
    {Setblk::kWrcSc14, 0}, {Setblk::kWrcSc15, 0}, {Setblk::kWrcSc16, 0}, {Setblk::kWrcSc17, 0}, {Setblk::kWrcSc18, 0}};
// The attachment's outside diameter is item 263 here, while type 10 reads 221 for the same word
// and puts 263 in its own nozzle word. The radial load also moves, from item 225 to 255. The word
// names alone therefore do not tell which item belongs to them; the routine does. The moments are
// items 256 and 257, the three chart entries 258 to 260, and the shell's yield strength is 254.
const Golden kSetcf11Ascending[] = {
    {Setblk::kTemaClass, 3}, {Setblk::kUnitSystem, 1}, {Setblk::kConfigCode, 11}, {Setblk::kDesignCodeAsEntered, 2},
    {Setblk::kLocalShellInsideDiameter, 110}, {Setblk::kLocalShellOutsideDiameter, 106},
    {Setblk::kLocalShellThickness, 114}, {Setblk::kLocalShellCorrosionAllowance, 19},
    {Setblk::kLocalAddedThickness, 242}, {Setblk::kAttachmentOutsideDiameter, 263}, {Setblk::kLocalDesignPressure, 5},
    {Setblk::kLocalDesignTemperature, 7}, {Setblk::kLocalJointEfficiency, 188}, {Setblk::kLocalAllowableStress, 192},
    {Setblk::kLocalShellMaterial, 118}, {Setblk::kRadialLoad, 255}, {Setblk::kNozzleMoment1, 256},
    {Setblk::kNozzleMoment2, 257}, {Setblk::kNozzleChartA, 258}, {Setblk::kNozzleChartB, 259},
    {Setblk::kNozzleChartC, 260}, {Setblk::kShellYieldStrength, 254}};
// All rows but the configuration code change sign, so there is no fall-back and no default. The
// corrosion allowance looks the same as under type 10, -19 in both, yet the rules differ: an entry
// of -1 stays -1 here and becomes 0 there. The pattern holds -19 in that item and cannot show the
// difference, so a change that merges the two routines is caught by the branch cases and not by
// this table.
const Golden kSetcf11Descending[] = {
    {Setblk::kTemaClass, -3}, {Setblk::kUnitSystem, -1}, {Setblk::kConfigCode, 11}, {Setblk::kDesignCodeAsEntered, -2},
    {Setblk::kLocalShellInsideDiameter, -110}, {Setblk::kLocalShellOutsideDiameter, -106},
    {Setblk::kLocalShellThickness, -114}, {Setblk::kLocalShellCorrosionAllowance, -19},
    {Setblk::kLocalAddedThickness, -242}, {Setblk::kAttachmentOutsideDiameter, -263},
    {Setblk::kLocalDesignPressure, -5}, {Setblk::kLocalDesignTemperature, -7}, {Setblk::kLocalJointEfficiency, -188},
    {Setblk::kLocalAllowableStress, -192}, {Setblk::kLocalShellMaterial, -118}, {Setblk::kRadialLoad, -255},
    {Setblk::kNozzleMoment1, -256}, {Setblk::kNozzleMoment2, -257}, {Setblk::kNozzleChartA, -258},
    {Setblk::kNozzleChartB, -259}, {Setblk::kNozzleChartC, -260}, {Setblk::kShellYieldStrength, -254}};
// Configuration code 11 is the single non-zero value. This code is not the same as the input type:
// the dispatch tests give input type 9 the code 11 and input type 11 the code 18. The routine
// names in these tables follow the configuration code, which is worth checking before a table is
// matched to an input type.
const Golden kSetcf11Zero[] = {
    {Setblk::kTemaClass, 0}, {Setblk::kUnitSystem, 0}, {Setblk::kConfigCode, 11}, {Setblk::kDesignCodeAsEntered, 0},
    {Setblk::kLocalShellInsideDiameter, 0}, {Setblk::kLocalShellOutsideDiameter, 0}, {Setblk::kLocalShellThickness, 0},
    {Setblk::kLocalShellCorrosionAllowance, 0}, {Setblk::kLocalAddedThickness, 0},
    {Setblk::kAttachmentOutsideDiameter, 0}, {Setblk::kLocalDesignPressure, 0}, {Setblk::kLocalDesignTemperature, 0},
    {Setblk::kLocalJointEfficiency, 0}, {Setblk::kLocalAllowableStress, 0}, {Setblk::kLocalShellMaterial, 0},
    {Setblk::kRadialLoad, 0}, {Setblk::kNozzleMoment1, 0}, {Setblk::kNozzleMoment2, 0}, {Setblk::kNozzleChartA, 0},
    {Setblk::kNozzleChartB, 0}, {Setblk::kNozzleChartC, 0}, {Setblk::kShellYieldStrength, 0}};
// The main side's design pressure and temperature (the heads') are filled like the second
// side's: the saddle set names only the shell's, which would leave the heads at no pressure.
const Golden kSetcf17Ascending[] = {
    {Setblk::kMainMaterial, 267}, {Setblk::kOutsideDiameter, 104}, {Setblk::kInsideDiameter, 108},
    {Setblk::kMainDesignPressure, 5}, {Setblk::kMainDesignTemperature, 7}, {Setblk::kSecondDesignPressure, 5},
    {Setblk::kSecondDesignTemperature, 7}, {Setblk::kSecondMaterial, 116}, {Setblk::kTemaClass, 3},
    {Setblk::kMainEnteredStress, 269}, {Setblk::kMainJointEfficiency, 271}, {Setblk::kHeadCrownRadius, 284},
    {Setblk::kHeadKnuckleRadius, 285}, {Setblk::kHeadShapeValue, 286}, {Setblk::kMainThickness, 282},
    {Setblk::kSecondEnteredStress, 190}, {Setblk::kSecondJointEfficiency, 290}, {Setblk::kSecondThickness, 281},
    {Setblk::kSecondCorrosionAllowance, 19}, {Setblk::kUnitSystem, 1}, {Setblk::kRearEndMaterial, 268},
    {Setblk::kRearEndThickness, 283}, {Setblk::kRearEndEnteredStress, 270}, {Setblk::kRearEndJointEfficiency, 272},
    {Setblk::kSaddleShapeValueCopy, 286}, {Setblk::kSaddleRearCrownRadius, 287}, {Setblk::kConfigCode, 17},
    {Setblk::kFrontHeadCode, 265}, {Setblk::kRearHeadCode, 266}, {Setblk::kSaddleRearShapeValue, 289},
    {Setblk::kDesignCodeAsEntered, 2}, {Setblk::kShellYieldStrength, 279}, {Setblk::kSaddleVesselLength, 280},
    {Setblk::kSaddleContactAngle, 273}, {Setblk::kSaddleWidth, 274}, {Setblk::kSaddle1Position, 275},
    {Setblk::kSaddle2Position, 276}, {Setblk::kSaddleTotalLoad, 278}, {Setblk::kWearPlateThickness, 277},
    {Setblk::kSaddle1Load, 39}, {Setblk::kSaddle2Load, 40}};
// The diameters stay at -104 and -108, because this routine does not turn to items 106 and 110 as
// types 2, 3, 5, 6 and 9 do. The second material does fall back, from 116 to 118. Both pressures
// are item 10 halved and both temperatures are item 7, whichever sign they have. A head code at
// -265 or -266 becomes 0, and a contact angle that is not positive becomes 120. Item 286 feeds two
// words, so both must read -286.
const Golden kSetcf17Descending[] = {
    {Setblk::kMainMaterial, -267}, {Setblk::kOutsideDiameter, -104}, {Setblk::kInsideDiameter, -108},
    {Setblk::kMainDesignPressure, -5}, {Setblk::kMainDesignTemperature, -7}, {Setblk::kSecondDesignPressure, -5},
    {Setblk::kSecondDesignTemperature, -7}, {Setblk::kSecondMaterial, -118}, {Setblk::kTemaClass, -3},
    {Setblk::kMainEnteredStress, -269}, {Setblk::kMainJointEfficiency, -271}, {Setblk::kHeadCrownRadius, -284},
    {Setblk::kHeadKnuckleRadius, -285}, {Setblk::kHeadShapeValue, -286}, {Setblk::kMainThickness, -282},
    {Setblk::kSecondEnteredStress, -190}, {Setblk::kSecondJointEfficiency, -290}, {Setblk::kSecondThickness, -281},
    {Setblk::kSecondCorrosionAllowance, -19}, {Setblk::kUnitSystem, -1}, {Setblk::kRearEndMaterial, -268},
    {Setblk::kRearEndThickness, -283}, {Setblk::kRearEndEnteredStress, -270}, {Setblk::kRearEndJointEfficiency, -272},
    {Setblk::kSaddleShapeValueCopy, -286}, {Setblk::kSaddleRearCrownRadius, -287}, {Setblk::kConfigCode, 17},
    {Setblk::kFrontHeadCode, 0}, {Setblk::kRearHeadCode, 0}, {Setblk::kSaddleRearShapeValue, -289},
    {Setblk::kDesignCodeAsEntered, -2}, {Setblk::kShellYieldStrength, -279}, {Setblk::kSaddleVesselLength, -280},
    {Setblk::kSaddleContactAngle, 120}, {Setblk::kSaddleWidth, -274}, {Setblk::kSaddle1Position, -275},
    {Setblk::kSaddle2Position, -276}, {Setblk::kSaddleTotalLoad, -278}, {Setblk::kWearPlateThickness, -277},
    {Setblk::kSaddle1Load, -39}, {Setblk::kSaddle2Load, -40}};
// The contact angle of 120 and the configuration code 17 are the non-zero rows. The head codes are
// 0 both for a blank entry and for the entered kinds 1 and 2, so a later step cannot tell these
// apart from the word alone. The saddle loads of items 39 and 40 have no default and are passed on
// as 0.
const Golden kSetcf17Zero[] = {
    {Setblk::kMainMaterial, 0}, {Setblk::kOutsideDiameter, 0}, {Setblk::kInsideDiameter, 0},
    {Setblk::kMainDesignPressure, 0}, {Setblk::kMainDesignTemperature, 0}, {Setblk::kSecondDesignPressure, 0},
    {Setblk::kSecondDesignTemperature, 0}, {Setblk::kSecondMaterial, 0}, {Setblk::kTemaClass, 0},
    {Setblk::kMainEnteredStress, 0}, {Setblk::kMainJointEfficiency, 0}, {Setblk::kHeadCrownRadius, 0},
    {Setblk::kHeadKnuckleRadius, 0}, {Setblk::kHeadShapeValue, 0}, {Setblk::kMainThickness, 0},
    {Setblk::kSecondEnteredStress, 0}, {Setblk::kSecondJointEfficiency, 0}, {Setblk::kSecondThickness, 0},
    {Setblk::kSecondCorrosionAllowance, 0}, {Setblk::kUnitSystem, 0}, {Setblk::kRearEndMaterial, 0},
    {Setblk::kRearEndThickness, 0}, {Setblk::kRearEndEnteredStress, 0}, {Setblk::kRearEndJointEfficiency, 0},
    {Setblk::kSaddleShapeValueCopy, 0}, {Setblk::kSaddleRearCrownRadius, 0}, {Setblk::kConfigCode, 17},
    {Setblk::kFrontHeadCode, 0}, {Setblk::kRearHeadCode, 0}, {Setblk::kSaddleRearShapeValue, 0},
    {Setblk::kDesignCodeAsEntered, 0}, {Setblk::kShellYieldStrength, 0}, {Setblk::kSaddleVesselLength, 0},
    {Setblk::kSaddleContactAngle, 120}, {Setblk::kSaddleWidth, 0}, {Setblk::kSaddle1Position, 0},
    {Setblk::kSaddle2Position, 0}, {Setblk::kSaddleTotalLoad, 0}, {Setblk::kWearPlateThickness, 0},
    {Setblk::kSaddle1Load, 0}, {Setblk::kSaddle2Load, 0}};

// One pattern alone would miss errors. Ascending shows which item is read first, Descending shows
// what replaces an item that is not positive, and Zero shows constants and defaults without any
// item mixed in. Codes between 1 and 9 hardly arise in these patterns except in the lowest items,
// so translated codes need the separate branch cases.
enum class Pattern { Ascending, Descending, Zero };

// The patterns hold whole numbers and the factor adds halves, so a quarter cannot be produced by
// copying or scaling an item; a word reading -0.25 was left alone. The value is exact in binary,
// which allows comparison for equality. It must also stay at or below zero, because SETCF3 keeps a
// positive value already held in the pressure case word instead of writing its default of 2.
constexpr Real kPreset = -0.25f;
// A factor other than 1 shows which words are scaled, and a power of two keeps the products exact.
// Read pressure rows with it in mind: a 5 there is item 10 x 0.5 and not item 5, and 6.5 is item
// 13 x 0.5.
constexpr Real kFactor = 0.5f;

// Gives the content of item k for a pattern. In the ascending and descending patterns the
// magnitude equals the item number, so a failing comparison names the item that was read by
// mistake. Numbers up to 2000 are exact in a float, so no rounding enters the tables.
Real patternItem(Pattern p, std::size_t k) {
  switch (p) {
    case Pattern::Ascending:
      return static_cast<Real>(k);
    case Pattern::Descending:
      // The conversion comes before the minus sign because k is unsigned: negating it first would
      // wrap round to a huge positive number instead of giving -k.
      return -static_cast<Real>(k);
    case Pattern::Zero:
      return 0.0f;
  }
  // Reached only if p holds a value outside the three enumerators. It keeps the function from
  // running off its end without a return value, which would be undefined.
  return 0.0f;
}

// Ties a routine to its expected results so that one checking function can serve them all. Adding
// a routine to the comparison means three tables and one entry in kMembers, with no new test code.
struct Member {
  const char* name;
  // A plain function pointer is enough, since the argument is the pressure factor and the routine
  // finds its items and words in the engine state that is in scope during the call.
  void (*routine)(Real);
  // True when the routine zeroes the array words before filling them. It decides what an unnamed
  // word from kArrayFirst upwards must read: 0 when true, the preset when false. A wrong flag
  // makes the unnamed-word check fail even if the named rows are right.
  bool clears;
  // The spans own nothing; they point at the constant tables above, which live as long as the
  // program. A table built inside a function would leave a dangling span here.
  std::span<const Golden> ascending;
  // Holds the same words as the ascending table, because a routine's word list does not depend on
  // the item values. A word present in one table and missing in another would be checked as
  // unnamed there.
  std::span<const Golden> descending;
  // A listed zero is not redundant: without the row, a word before the array part would be
  // expected to keep -0.25.
  std::span<const Golden> zero;
};

// Each table converts to a span that carries its own length, so rows can be added or removed
// without a count to maintain. SETCF8 is the one entry with a false flag. The order does not
// affect the results, because checkGolden opens a new scope for each run.
const Member kMembers[] = {
    {"SETCF1", SETCF1, true, kSetcf1Ascending, kSetcf1Descending, kSetcf1Zero},
    {"SETCF2", SETCF2, true, kSetcf2Ascending, kSetcf2Descending, kSetcf2Zero},
    {"SETCF3", SETCF3, true, kSetcf3Ascending, kSetcf3Descending, kSetcf3Zero},
    {"SETCF5", SETCF5, true, kSetcf5Ascending, kSetcf5Descending, kSetcf5Zero},
    {"SETCF9", SETCF9, true, kSetcf9Ascending, kSetcf9Descending, kSetcf9Zero},
    {"SETCF12", SETCF12, true, kSetcf12Ascending, kSetcf12Descending, kSetcf12Zero},
    {"SETCF8", SETCF8, false, kSetcf8Ascending, kSetcf8Descending, kSetcf8Zero},
    {"SETCF6", SETCF6, true, kSetcf6Ascending, kSetcf6Descending, kSetcf6Zero},
    {"SETCF10", SETCF10, true, kSetcf10Ascending, kSetcf10Descending, kSetcf10Zero},
    {"SETCF11", SETCF11, true, kSetcf11Ascending, kSetcf11Descending, kSetcf11Zero},
    {"SETCF17", SETCF17, true, kSetcf17Ascending, kSetcf17Descending, kSetcf17Zero},
};

// Runs one routine on one pattern and checks the whole SETBLK, not just the words of the table.
// The first pass compares the named words and marks them, and the second pass checks that the
// others were cleared or left alone. In this way a missing write, a wrong source item and a write
// to a word that the routine does not own all fail. EXPECT is used and not ASSERT, so a single run
// reports every word that differs.
void checkGolden(const Member& m, Pattern p, std::span<const Golden> golden, const char* patternName) {
  // The scope lasts for this call, so its items and words are separate from those of the next
  // pattern.
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  // Items count from 1, as the words do. The whole range up to 2000 is filled, well past item 468,
  // the highest in the tables, so a routine that reads an unexpected item picks up a telling
  // number and not a zero that looks harmless.
  for (std::size_t k = 1; k <= 2000; ++k) st.inpval(k) = patternItem(p, k);
  // The preset has to cover the named words too. If one of them started at 0, a routine that
  // forgot to write it would still match the rows that expect 0, which are most of the zero
  // tables.
  for (std::size_t w = 1; w <= st.setblk.size(); ++w) st.setblk(w) = kPreset;
  // This comes after both fills: the routine reads the items during the call, and a preset made
  // afterwards would wipe its results.
  m.routine(kFactor);

  // One extra element lets the word number be used directly as the index, from 1 to size; element
  // 0 stays unused.
  std::vector<bool> named(st.setblk.size() + 1, false);
  for (const Golden& g : golden) {
    // The index is not checked, so a table row must hold a word number no larger than the size of
    // SETBLK. Marking a word twice does no harm, but duplicate rows with different values could
    // not both pass.
    named[g.word] = true;
    // Exact equality is right here because the table values are whole numbers, halves or products
    // without rounding, such as 1.25 x -384 = -480.
    EXPECT_EQ(st.setblk(g.word), g.value) << m.name << " " << patternName << " word " << g.word;
  }
  // Starts at 1 and includes the last word, so that a routine writing past its own part of the
  // block is noticed as far as the block reaches.
  for (std::size_t w = 1; w <= st.setblk.size(); ++w) {
    if (named[w]) continue;
    // Words below kArrayFirst are not cleared by any of these routines, hence the second
    // condition. For example, an unnamed array word after SETCF1 must be 0, while an unnamed
    // single word must still be -0.25; after SETCF8 both must be -0.25.
    const Real expected = (m.clears && w >= Setblk::kArrayFirst) ? 0.0f : kPreset;
    EXPECT_EQ(st.setblk(w), expected) << m.name << " " << patternName << " unnamed word " << w;
  }
}

// Thirty-three runs, three for each of the eleven entries. The pattern has to be paired with its
// own table, and the text passed along does nothing but label a failure. When a routine's word
// list is changed on purpose, the expected rows have to be worked out from the new list and not
// copied from the output, or the comparison loses its independence.
TEST(SetupTypesTest, WordMapsMatchGoldenTables) {
  for (const Member& m : kMembers) {
    checkGolden(m, Pattern::Ascending, m.ascending, "ascending");
    checkGolden(m, Pattern::Descending, m.descending, "descending");
    checkGolden(m, Pattern::Zero, m.zero, "zero");
  }
}

// ---- branches, case by case ----

using Items = std::vector<std::pair<std::size_t, Real>>;

// One small experiment: set a few items, run one routine, look at one word. Keeping to a single
// word makes each row state one rule, and a rule with several outcomes takes several rows. The
// last two fields have defaults, so ordinary rows end after the expected value.
struct BranchCase {
  // Printed on failure, and the one thing that tells rows apart in the output, so it should name
  // the routine, the word and the value tried.
  const char* what;
  void (*routine)(Real);
  // Pairs of item number and value, applied in order, so a repeated item would keep its last
  // value. Items that are not listed stay as a new scope provides them; a row that depends on
  // another item being blank is clearer if it lists that item with 0.
  Items items;
  std::size_t word;
  Real expected;
  // Words written before the routine runs, for results that depend on what a word held earlier.
  // One row needs it: with the pressure case word at 6 and item 90 at 1, SETCF3 leaves 6, while
  // without the preset the same item gives 2.
  Items presetWords = {};
  // At 1 the pressures pass through as entered. The second-pressure rows for SETCF6 use 0.1 to
  // show that scaling applies to whichever item was chosen: 150 gives 15 from the shell side's own
  // item, and 200 gives 20 from the fall-back.
  Real factor = 1.0f;
};

// Covers what the three patterns cannot reach, mostly small code numbers. Translated codes do not
// follow a formula, so they are tried one at a time: the ring part types 3, 4, 5, 8 and 9 become
// 2, 3, 7, 5 and 8, and the nozzle shell kinds 2, 3 and 4 become 4, 2 and 3. Since some results
// are themselves codes that would be translated again, such as 4 to 3 and 3 to 2, a routine must
// translate the entered value once and not step by step in place.
TEST(SetupTypesTest, FallbacksTranslationsAndSelections) {
  // Rows marked as kept pin down that a value outside a translation passes through unchanged, for
  // example a layout angle of 15 or a head kind of 2.5, so a translation may not end in a default
  // for everything else. The tubesheet end codes combine up to three items: type 2 with subtype 3
  // gives 21, and the flag raises it to 23; subtype 4 gives 22 and 24; subtype 5 falls back on 11
  // even with the flag set.
  const BranchCase cases[] = {
      // Outside diameter falls back on item 106 where the list says so; saddles do not.
      {"SETCF2 outside diameter", SETCF2,
       {{Inpval::kShellOutsideDiameter, 0}, {Inpval::kOutsideDiameter, 20}}, Setblk::kOutsideDiameter, 20},
      {"SETCF3 outside diameter", SETCF3,
       {{Inpval::kShellOutsideDiameter, 0}, {Inpval::kOutsideDiameter, 20}}, Setblk::kOutsideDiameter, 20},
      {"SETCF5 outside diameter", SETCF5,
       {{Inpval::kShellOutsideDiameter, 0}, {Inpval::kOutsideDiameter, 20}}, Setblk::kOutsideDiameter, 20},
      {"SETCF9 outside diameter", SETCF9,
       {{Inpval::kShellOutsideDiameter, 0}, {Inpval::kOutsideDiameter, 20}}, Setblk::kOutsideDiameter, 20},
      {"SETCF6 outside diameter", SETCF6,
       {{Inpval::kShellOutsideDiameter, 0}, {Inpval::kOutsideDiameter, 20}}, Setblk::kOutsideDiameter, 20},
      {"SETCF17 outside diameter", SETCF17,
       {{Inpval::kShellOutsideDiameter, 0}, {Inpval::kOutsideDiameter, 20}}, Setblk::kOutsideDiameter, 0},
      // Guarded fall-back: a zero item 7 leaves item 5 in place.
      {"SETCF2 second design temperature, 5=0 7=0", SETCF2,
       {{Inpval::kDesignTemperatureShellSide, 0}, {Inpval::kDesignTemperature, 0}},
       Setblk::kSecondDesignTemperature, 0},
      {"SETCF2 second design temperature, 5=-1 7=0", SETCF2,
       {{Inpval::kDesignTemperatureShellSide, -1}, {Inpval::kDesignTemperature, 0}},
       Setblk::kSecondDesignTemperature, -1},
      {"SETCF2 second design temperature, 5=-1 7=250", SETCF2,
       {{Inpval::kDesignTemperatureShellSide, -1}, {Inpval::kDesignTemperature, 250}},
       Setblk::kSecondDesignTemperature, 250},
      // Second-side pressure: 200 bar x 0.1 = 20 MPa when item 8 is not given.
      {"SETCF6 second design pressure", SETCF6,
       {{Inpval::kDesignPressureShellSide, 0}, {Inpval::kDesignPressure, 200}},
       Setblk::kSecondDesignPressure, 20, {}, 0.1f},
      {"SETCF6 second design pressure own", SETCF6,
       {{Inpval::kDesignPressureShellSide, 150}, {Inpval::kDesignPressure, 200}},
       Setblk::kSecondDesignPressure, 15, {}, 0.1f},
      // Yes/no selectors: 1 -> 0, 2 -> 1, others kept.
      {"SETCF1 bolt circle rule, 1", SETCF1, {{Inpval::kBoltCircleRule, 1}}, Setblk::kBoltCircleRule, 0},
      {"SETCF1 bolt circle rule, 2", SETCF1, {{Inpval::kBoltCircleRule, 2}}, Setblk::kBoltCircleRule, 1},
      {"SETCF1 flange outside at the bolt circle, 3 kept", SETCF1,
       {{Inpval::kFlangeOutsideDiameterOption, 3}}, Setblk::kFlangeOutsideAtBoltCircle, 3},
      {"SETCF2 flange outside at the bolt circle, 2", SETCF2,
       {{Inpval::kFlangeOutsideDiameterOption, 2}}, Setblk::kFlangeOutsideAtBoltCircle, 1},
      {"SETCF2 flange outside at the bolt circle, 3", SETCF2,
       {{Inpval::kFlangeOutsideDiameterOption, 3}}, Setblk::kFlangeOutsideAtBoltCircle, 0},
      {"SETCF3 flange outside at the bolt circle, 1", SETCF3,
       {{Inpval::kFlangeOutsideDiameterOption, 1}}, Setblk::kFlangeOutsideAtBoltCircle, 0},
      {"SETCF6 differential pressure option, 3 kept", SETCF6,
       {{Inpval::kDifferentialPressureSwitch, 3}}, Setblk::kDifferentialPressureOption, 3},
      {"SETCF8 neck without UG-45, 2", SETCF8, {{Inpval::kNoNeckValue, 2}}, Setblk::kNeckUg45Off, 1},
      // The flange cost option: item 321 minus 1 (not below 0) for code 1, unchanged for codes 2 and 3.
      {"SETCF1 flange cost option, 0", SETCF1, {{Inpval::kFlangeCostInput, 0}}, Setblk::kFlangeCostOption, 0},
      {"SETCF1 flange cost option, 3", SETCF1, {{Inpval::kFlangeCostInput, 3}}, Setblk::kFlangeCostOption, 2},
      {"SETCF2 flange cost option, 3", SETCF2, {{Inpval::kFlangeCostInput, 3}}, Setblk::kFlangeCostOption, 3},
      // Head kind defaults to 1.
      {"SETCF1 main part kind", SETCF1, {{Inpval::kFrontPartKind, 0}}, Setblk::kMainPartKind, 1},
      {"SETCF3 main part kind", SETCF3, {{Inpval::kPairedFrontPartKind, -2}}, Setblk::kMainPartKind, 1},
      // Floating-head codes.
      {"SETCF5 rear head kind code, 3", SETCF5, {{Inpval::kShellCoverKind, 3}}, Setblk::kRearHeadKindCode, 1},
      {"SETCF5 rear head kind code, 4", SETCF5, {{Inpval::kShellCoverKind, 4}}, Setblk::kRearHeadKindCode, 2},
      {"SETCF5 rear head kind code, 0", SETCF5, {{Inpval::kShellCoverKind, 0}}, Setblk::kRearHeadKindCode, 1},
      {"SETCF5 rear head kind code, 5 kept", SETCF5, {{Inpval::kShellCoverKind, 5}}, Setblk::kRearHeadKindCode, 5},
      {"SETCF5 floating head type, 3", SETCF5, {{Inpval::kFloatingHeadType, 3}}, Setblk::kFloatingHeadType, 2},
      {"SETCF5 floating head type, 4", SETCF5, {{Inpval::kFloatingHeadType, 4}}, Setblk::kFloatingHeadType, 3},
      {"SETCF9 floating head type, 8", SETCF9, {{Inpval::kFloatingHeadType, 8}}, Setblk::kFloatingHeadType, 1},
      {"SETCF9 floating head type, -3", SETCF9, {{Inpval::kFloatingHeadType, -3}}, Setblk::kFloatingHeadType, 1},
      {"SETCF5 cover weld kind, 5", SETCF5, {{Inpval::kFloatingCoverWeldKind, 5}}, Setblk::kFloatingCoverWeldKind, 1},
      {"SETCF9 cover weld kind, 7", SETCF9, {{Inpval::kFloatingCoverWeldKind, 7}}, Setblk::kFloatingCoverWeldKind, 2},
      {"SETCF9 cover weld kind, 6 kept", SETCF9,
       {{Inpval::kFloatingCoverWeldKind, 6}}, Setblk::kFloatingCoverWeldKind, 6},
      {"SETCF5 tube passes", SETCF5, {{Inpval::kTubePassCount, 0}}, Setblk::kTubePasses, 2},
      {"SETCF5 main corrosion allowance", SETCF5,
       {{Inpval::kFloatingHeadCorrosionAllowance, 0.125f}, {Inpval::kCorrosionAllowanceTubeSide, 0.0625f}},
       Setblk::kMainCorrosionAllowance, 0.125f},
      {"SETCF9 main corrosion allowance", SETCF9,
       {{Inpval::kFloatingHeadCorrosionAllowance, 0.125f}, {Inpval::kCorrosionAllowanceTubeSide, 0.0625f}},
       Setblk::kMainCorrosionAllowance, 0.0625f},
      // Ring and shell codes.
      {"SETCF12 external part type, 3", SETCF12, {{Inpval::kRingsPartKind, 3}}, Setblk::kExternalPartType, 2},
      {"SETCF12 external part type, 4", SETCF12, {{Inpval::kRingsPartKind, 4}}, Setblk::kExternalPartType, 3},
      {"SETCF12 external part type, 5", SETCF12, {{Inpval::kRingsPartKind, 5}}, Setblk::kExternalPartType, 7},
      {"SETCF12 external part type, 8", SETCF12, {{Inpval::kRingsPartKind, 8}}, Setblk::kExternalPartType, 5},
      {"SETCF12 external part type, 9", SETCF12, {{Inpval::kRingsPartKind, 9}}, Setblk::kExternalPartType, 8},
      {"SETCF12 external part type, 1 kept", SETCF12, {{Inpval::kRingsPartKind, 1}}, Setblk::kExternalPartType, 1},
      // The crown radius: 0.8 x 100 = 80 for a dished cover (item 294 = 8) without item 304.
      {"SETCF12 external crown radius, kind 8", SETCF12,
       {{Inpval::kRingsPartKind, 8}, {Inpval::kRingsCrownRadius, 0}, {Inpval::kOutsideDiameter, 100}},
       Setblk::kExternalCrownRadius, 80},
      {"SETCF12 external crown radius, kind 3", SETCF12,
       {{Inpval::kRingsPartKind, 3}, {Inpval::kRingsCrownRadius, 0}, {Inpval::kOutsideDiameter, 100}},
       Setblk::kExternalCrownRadius, 0},
      {"SETCF12 external crown radius, given", SETCF12,
       {{Inpval::kRingsPartKind, 3}, {Inpval::kRingsCrownRadius, 12}, {Inpval::kOutsideDiameter, 100}},
       Setblk::kExternalCrownRadius, 12},
      {"SETCF12 external inside corrosion, -1", SETCF12,
       {{Inpval::kRingsInsideCorrosion, -1}}, Setblk::kExternalInsideCorrosion, 0},
      // Any negative allowance means none (the input check says so): -0.5 would add metal.
      {"SETCF12 external inside corrosion, -0.5", SETCF12,
       {{Inpval::kRingsInsideCorrosion, -0.5f}}, Setblk::kExternalInsideCorrosion, 0},
      {"SETCF12 external outside corrosion, -3", SETCF12,
       {{Inpval::kRingsOutsideCorrosion, -3}}, Setblk::kExternalOutsideCorrosion, 0},
      // Nozzle shell kind and TEMA class.
      {"SETCF8 main part kind, 2", SETCF8, {{Inpval::kNozzleShellKind, 2}}, Setblk::kMainPartKind, 4},
      {"SETCF8 main part kind, 3", SETCF8, {{Inpval::kNozzleShellKind, 3}}, Setblk::kMainPartKind, 2},
      {"SETCF8 main part kind, 4", SETCF8, {{Inpval::kNozzleShellKind, 4}}, Setblk::kMainPartKind, 3},
      {"SETCF8 main part kind, 0", SETCF8, {{Inpval::kNozzleShellKind, 0}}, Setblk::kMainPartKind, 1},
      {"SETCF8 main part kind, 5 kept", SETCF8, {{Inpval::kNozzleShellKind, 5}}, Setblk::kMainPartKind, 5},
      {"SETCF8 tema class, 5", SETCF8, {{Inpval::kTemaClass, 5}}, Setblk::kTemaClass, 4},
      {"SETCF8 tema class, 2", SETCF8, {{Inpval::kTemaClass, 2}}, Setblk::kTemaClass, 2},
      // Tubesheet: pitch 1.25 x 0.75 = 0.9375, layout angle codes, end-type codes.
      {"SETCF6 tube pitch", SETCF6,
       {{Inpval::kTubePitch, 0}, {Inpval::kTubeOutsideDiameter, 0.75f}}, Setblk::kTubePitch, 0.9375f},
      {"SETCF6 tube pitch given", SETCF6,
       {{Inpval::kTubePitch, 1.0f}, {Inpval::kTubeOutsideDiameter, 0.75f}}, Setblk::kTubePitch, 1.0f},
      {"SETCF6 tube layout code, 30", SETCF6, {{Inpval::kTubeLayoutAngle, 30}}, Setblk::kTubeLayoutCode, 1},
      {"SETCF6 tube layout code, 60", SETCF6, {{Inpval::kTubeLayoutAngle, 60}}, Setblk::kTubeLayoutCode, 2},
      {"SETCF6 tube layout code, 90", SETCF6, {{Inpval::kTubeLayoutAngle, 90}}, Setblk::kTubeLayoutCode, 3},
      {"SETCF6 tube layout code, 45", SETCF6, {{Inpval::kTubeLayoutAngle, 45}}, Setblk::kTubeLayoutCode, 4},
      {"SETCF6 tube layout code, 15 kept", SETCF6, {{Inpval::kTubeLayoutAngle, 15}}, Setblk::kTubeLayoutCode, 15},
      {"SETCF6 front end code, 390=1", SETCF6,
       {{Inpval::kTubesheetEndType, 1}, {Inpval::kTubesheetEndSubtype, 2}}, Setblk::kFrontEndCode, 11},
      {"SETCF6 front end code, 2/2", SETCF6,
       {{Inpval::kTubesheetEndType, 2}, {Inpval::kTubesheetEndSubtype, 2}}, Setblk::kFrontEndCode, 28},
      {"SETCF6 front end code, 2/3", SETCF6,
       {{Inpval::kTubesheetEndType, 2}, {Inpval::kTubesheetEndSubtype, 3}}, Setblk::kFrontEndCode, 21},
      {"SETCF6 front end code, 2/3/1", SETCF6,
       {{Inpval::kTubesheetEndType, 2}, {Inpval::kTubesheetEndSubtype, 3}, {Inpval::kTubesheetEndFlag, 1}},
       Setblk::kFrontEndCode, 23},
      {"SETCF6 front end code, 2/4", SETCF6,
       {{Inpval::kTubesheetEndType, 2}, {Inpval::kTubesheetEndSubtype, 4}}, Setblk::kFrontEndCode, 22},
      {"SETCF6 front end code, 2/4/1", SETCF6,
       {{Inpval::kTubesheetEndType, 2}, {Inpval::kTubesheetEndSubtype, 4}, {Inpval::kTubesheetEndFlag, 1}},
       Setblk::kFrontEndCode, 24},
      {"SETCF6 front end code, 2/5", SETCF6,
       {{Inpval::kTubesheetEndType, 2}, {Inpval::kTubesheetEndSubtype, 5}, {Inpval::kTubesheetEndFlag, 1}},
       Setblk::kFrontEndCode, 11},
      {"SETCF6 front end code, 3", SETCF6,
       {{Inpval::kTubesheetEndType, 3}, {Inpval::kTubesheetEndSubtype, 4}}, Setblk::kFrontEndCode, 32},
      {"SETCF6 rear end code, 2/4/1", SETCF6,
       {{Inpval::kTubesheetEndType, 2}, {Inpval::kTubesheetEndSubtype, 4}, {Inpval::kTubesheetEndFlag, 1}},
       Setblk::kRearEndCode, 24},
      // Word 118 takes the larger design temperature only when item 377 is exactly zero.
      {"SETCF6 tubesheet design temperature, zero", SETCF6,
       {{Inpval::kTubesheetDesignTemperature, 0},
        {Inpval::kDesignTemperatureShellSide, 400},
        {Inpval::kDesignTemperatureTubeSide, 500}},
       Setblk::kTubesheetDesignTemperature, 500},
      {"SETCF6 tubesheet design temperature, zero, side 2 hotter", SETCF6,
       {{Inpval::kTubesheetDesignTemperature, 0},
        {Inpval::kDesignTemperatureShellSide, 650},
        {Inpval::kDesignTemperatureTubeSide, 500}},
       Setblk::kTubesheetDesignTemperature, 650},
      {"SETCF6 tubesheet design temperature, -1", SETCF6,
       {{Inpval::kTubesheetDesignTemperature, -1},
        {Inpval::kDesignTemperatureShellSide, 400},
        {Inpval::kDesignTemperatureTubeSide, 500}},
       Setblk::kTubesheetDesignTemperature, -1},
      {"SETCF6 tubesheet mean temperature", SETCF6,
       {{Inpval::kShellMetalTemperature, 300},
        {Inpval::kTubeMetalTemperature, 350},
        {Inpval::kTubesheetMeanTemperature, 0}},
       Setblk::kTubesheetMeanTemperature, 0},
      // Local loads: -1 means "not given" for item 19.
      {"SETCF10 local shell corrosion allowance, -1", SETCF10,
       {{Inpval::kCorrosionAllowance, -1}}, Setblk::kLocalShellCorrosionAllowance, 0},
      {"SETCF10 local shell corrosion allowance, -2", SETCF10,
       {{Inpval::kCorrosionAllowance, -2}}, Setblk::kLocalShellCorrosionAllowance, -2},
      {"SETCF11 local shell corrosion allowance, -1", SETCF11,
       {{Inpval::kCorrosionAllowance, -1}}, Setblk::kLocalShellCorrosionAllowance, -1},
      // Saddles: head codes and the 120-degree saddle angle.
      {"SETCF17 front head code, 1", SETCF17, {{Inpval::kFrontHeadKind, 1}}, Setblk::kFrontHeadCode, 0},
      {"SETCF17 front head code, 2", SETCF17, {{Inpval::kFrontHeadKind, 2}}, Setblk::kFrontHeadCode, 0},
      {"SETCF17 front head code, 3", SETCF17, {{Inpval::kFrontHeadKind, 3}}, Setblk::kFrontHeadCode, 1},
      {"SETCF17 front head code, 4", SETCF17, {{Inpval::kFrontHeadKind, 4}}, Setblk::kFrontHeadCode, 2},
      {"SETCF17 front head code, 2.5 kept", SETCF17, {{Inpval::kFrontHeadKind, 2.5f}}, Setblk::kFrontHeadCode, 2.5f},
      {"SETCF17 rear head code, 5 kept", SETCF17, {{Inpval::kRearHeadKind, 5}}, Setblk::kRearHeadCode, 5},
      {"SETCF17 saddle contact angle, 0", SETCF17, {{Inpval::kSaddleAngle, 0}}, Setblk::kSaddleContactAngle, 120},
      {"SETCF17 saddle contact angle, 150", SETCF17, {{Inpval::kSaddleAngle, 150}}, Setblk::kSaddleContactAngle, 150},
      // Second part's flange kind from item 90, item 266 standing in when item 90 is not given.
      {"SETCF3 pressure case code, 4", SETCF3, {{Inpval::kSecondPartKind, 4}}, Setblk::kPressureCaseCode, 4},
      {"SETCF3 pressure case code, 8", SETCF3, {{Inpval::kSecondPartKind, 8}}, Setblk::kPressureCaseCode, 4},
      {"SETCF3 pressure case code, 5", SETCF3, {{Inpval::kSecondPartKind, 5}}, Setblk::kPressureCaseCode, 3},
      {"SETCF3 pressure case code, 6", SETCF3, {{Inpval::kSecondPartKind, 6}}, Setblk::kPressureCaseCode, 3},
      {"SETCF3 pressure case code, 7", SETCF3, {{Inpval::kSecondPartKind, 7}}, Setblk::kPressureCaseCode, 2},
      {"SETCF3 pressure case code, 1", SETCF3, {{Inpval::kSecondPartKind, 1}}, Setblk::kPressureCaseCode, 2},
      {"SETCF3 pressure case code, 1, word held 6", SETCF3, {{Inpval::kSecondPartKind, 1}},
       Setblk::kPressureCaseCode, 6, {{Setblk::kPressureCaseCode, 6}}},
      {"SETCF3 pressure case code, from 266", SETCF3,
       {{Inpval::kSecondPartKind, 0}, {Inpval::kRearHeadKind, 5}}, Setblk::kPressureCaseCode, 3},
      {"SETCF3 pressure case code, none", SETCF3,
       {{Inpval::kSecondPartKind, 0}, {Inpval::kRearHeadKind, 0}}, Setblk::kPressureCaseCode, 2},
  };
  // Each row gets its own scope, so neither items nor words from an earlier row can decide a later
  // one. This is needed because SETCF3 may write to an input item as well as to SETBLK.
  for (const BranchCase& c : cases) {
    ScopedEngineState scoped;
    EngineState& st = scoped.state();
    // The items are the only input beside the factor and any preset word, so they are set before
    // the routine is called.
    for (const auto& [k, v] : c.items) st.inpval(k) = v;
    // For most rows this list is empty and the loop does nothing, leaving SETBLK as the new scope
    // provides it. It has to run before the routine, which reads the held value while choosing its
    // default.
    for (const auto& [w, v] : c.presetWords) st.setblk(w) = v;
    // Most rows pass 1 and so compare with the entered value itself; a missing multiplication
    // would go unnoticed in those rows.
    c.routine(c.factor);
    // Allows a few units in the last place, unlike the golden tables, because some rows involve
    // factors such as 0.1 and 0.8 that have no exact binary form: 200 x 0.1 and 0.8 x 100 need not
    // come out as exactly 20 and 80 in every order of evaluation.
    EXPECT_FLOAT_EQ(st.setblk(c.word), c.expected) << c.what;
  }
}

// SETCF3 does not merely read item 90. When the item is not given, the routine stores the kind
// taken from item 266 in it, so code that runs later and reads item 90 sees the kind that was
// really used. The inputs are therefore not constant across the call, and a second run on the same
// state would find item 90 already filled.
TEST(SetupTypesTest, SecondPartKindWritesItem90Back) {
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  // A negative value, not a zero, so the test also shows that any entry that is not positive
  // counts as missing. The branch cases use 0 for the same step.
  st.inpval(Inpval::kSecondPartKind) = -1.0f;
  st.inpval(Inpval::kRearHeadKind) = 6.0f;
  SETCF3(1.0f);
  // The item receives the entered kind 6 as it stands, not the translated code. Storing 3 here
  // would make a later run translate again from the wrong number.
  EXPECT_EQ(st.inpval(Inpval::kSecondPartKind), 6.0f);
  // The translation uses the substitute: kinds 5 and 6 both give pressure case 3, while a missing
  // kind would have given the default of 2.
  EXPECT_EQ(st.setblk(Setblk::kPressureCaseCode), 3.0f);
}

// SETCF6 also fills the component table, which the golden tables do not look at. The materials go
// to one row per part, and the mean temperature and the tube-side corrosion allowance go to a
// shared row for the job. The test runs the routine twice on one state, first with a blank mean
// temperature and then with an entered one, to show that the entered value wins and that the
// second call replaces the first result.
TEST(SetupTypesTest, TubesheetComponentTable) {
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  // With the shell material blank, the value has to travel through the fall-back to item 118. The
  // shell row must therefore be filled from the chosen material and not from the raw item, or it
  // would read 0.
  st.inpval(Inpval::kShellMaterial) = 0.0f;
  st.inpval(Inpval::kMaterial) = 1103.0f;  // second-side material, through the fall-back of its word
  st.inpval(Inpval::kTubesheetMaterial) = 1107.0f;
  st.inpval(Inpval::kTubeMaterial) = 1287.0f;
  // Two different temperatures are needed to tell the larger one from the first one read. The
  // larger sits on the tube side, so a routine that simply took the shell temperature would give
  // 300 and fail.
  st.inpval(Inpval::kShellMetalTemperature) = 300.0f;
  st.inpval(Inpval::kTubeMetalTemperature) = 350.0f;
  // Blank on purpose, so that the component table has to use its own default in the first run.
  st.inpval(Inpval::kTubesheetMeanTemperature) = 0.0f;
  // An allowance of 0.125 is exact in binary and equal to no other input here, so it can be
  // compared directly and traced to its item.
  st.inpval(Inpval::kTubesheetCorrosionTubeSide) = 0.125f;
  SETCF6(1.0f);
  // 1103 was entered as the general material, item 118, and reaches the shell row only because the
  // shell's own item is 0.
  EXPECT_EQ(st.cmptab(Component::kShell, Cmptab::kMaterial), 1103.0f);
  // The tubesheet and tube materials are taken from their own items; the three numbers differ so
  // that swapped rows would be noticed.
  EXPECT_EQ(st.cmptab(Component::kFrontTubesheet, Cmptab::kMaterial), 1107.0f);
  EXPECT_EQ(st.cmptab(Component::kTubes, Cmptab::kMaterial), 1287.0f);
  // The default goes to the component table alone. The SETBLK word for the mean temperature keeps
  // the entered 0, as a branch case with the same 300 and 350 shows, so readers of the two places
  // can see different values: 350 here and 0 there.
  EXPECT_EQ(st.cmptab(Component::kFixedTubesheetJobValues, Cmptab::kDefaultMeanMetalTemperature),
            350.0f);  // the larger of the shell and tube metal temperatures
  // SETUP writes this same column again after the routine, from its own side value, so the 0.125
  // seen here is the result of SETCF6 alone and may not survive a full SETUP.
  EXPECT_EQ(st.cmptab(Component::kFixedTubesheetJobValues, Cmptab::kSideCorrosionAllowance), 0.125f);

  // 280 lies below both metal temperatures. If the routine took the largest of the three values,
  // the result would still be 350, so this choice proves that an entered temperature is used as it
  // is.
  st.inpval(Inpval::kTubesheetMeanTemperature) = 280.0f;
  // Runs on the same state, with the table still holding 350 from the first call. The new value
  // has to overwrite it, so the routine may not skip a place that is already filled.
  SETCF6(1.0f);
  // With an entered value the SETBLK word and the component table agree; they differ when the
  // entry is blank.
  EXPECT_EQ(st.setblk(Setblk::kTubesheetMeanTemperature), 280.0f);
  // The entered 280 replaces the earlier default of 350 instead of being compared with it.
  EXPECT_EQ(st.cmptab(Component::kFixedTubesheetJobValues, Cmptab::kDefaultMeanMetalTemperature), 280.0f);
}

}  // namespace
}  // namespace durno
