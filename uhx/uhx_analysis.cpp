// The UHX analysis is not built yet: its routines record their calls, save no slot and leave
// every result as they found it. The flanged-extension block is real: the driver fills it.
#include "uhx/uhx_analysis.hpp"

#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"

namespace durno {

FlangedExtensionBlock& flangedExtensionBlock() { return engine().kept<FlangedExtensionBlock>(); }

void K_UHXTS(Real shellInsideDiameter, Real shellThickness, Real shellMaterial, Real channelInsideDiameter,
             Real& channelThickness, Real channelMaterial, Real channelGasketDiameter, Real patternCode,
             Real tubeOutsideDiameter, Real tubeWall, Real tubeSidePressure, Real shellSidePressure, Real tubePitch,
             Real tubeCount, Real tubeMaterial, Real tubesheetMaterial, Real boltLoad, Real boltCircle,
             Real tubesheetConfiguration, Real tubesheetTemperature, Real shellTemperature,
             Real channelTemperature, Real tubePasses, Real& temaClass, Real arg25, Real enteredThickness,
             Real arg27, Real arg28, Real arg29, Real arg30, Real arg31, Real outerTubeLimit, Real arg33,
             Real arg34, Real jointSpringRate, Real tubeLength, Real shellExpansion, Real tubeExpansion,
             Real shellTemperatureDifference, Real tubeTemperatureDifference, Real arg41,
             Real temaRequiredThickness, Real& lastThickness, Real jointHeight, Real component, I64 arg46,
             I64& arg47, Real tubeDesignTemperature, Real arg49, Real arg50) {
  logStubCall("K_UHXTS", shellInsideDiameter, shellThickness, shellMaterial, channelInsideDiameter,
              channelThickness, channelMaterial, channelGasketDiameter, patternCode, tubeOutsideDiameter, tubeWall,
              tubeSidePressure, shellSidePressure, tubePitch, tubeCount, tubeMaterial, tubesheetMaterial, boltLoad,
              boltCircle, tubesheetConfiguration, tubesheetTemperature, shellTemperature, channelTemperature,
              tubePasses, temaClass, arg25, enteredThickness, arg27, arg28, arg29, arg30, arg31, outerTubeLimit,
              arg33, arg34, jointSpringRate, tubeLength, shellExpansion, tubeExpansion,
              shellTemperatureDifference, tubeTemperatureDifference, arg41, temaRequiredThickness, lastThickness,
              jointHeight, component, arg46, arg47, tubeDesignTemperature, arg49, arg50);
}

void UHXJUNC(Real shellSidePressure, I64 loadCase) { logStubCall("UHXJUNC", shellSidePressure, loadCase); }

void UHXLANE(Real& lim, Real& al, Real& alu) { logStubCall("UHXLANE", lim, al, alu); }

}  // namespace durno
