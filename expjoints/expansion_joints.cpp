// The expansion-joint designs and reports are not built yet: each records its call and leaves
// every result as it found it.
#include "expjoints/expansion_joints.hpp"

#include "frame/call_log.hpp"

namespace durno {

void K_BELLEJ(Real temperature, Real bellowsMaterial, Real& /*reinforcingMaterial*/, Real shellOutsideDiameter,
              Real shellThickness, Real /*enteredPlyThickness*/, Real recordPressure, Real& /*convolutionHeight*/,
              Real /*pitch*/, Real /*insideRadius*/, Real /*barRadius*/, Real axialMovement, Real& /*plies*/,
              Real& /*springRate*/, Real& /*secondSpringRate*/, Real /*enteredSpringRate*/,
              Real /*enteredSecondSpringRate*/, Real /*enteredConvolutions*/, Real& bellowsType,
              Real& /*effectiveDiameter*/, Real& /*heightOut*/, Real /*enteredOutsideDiameter*/,
              Real /*enteredAllowable*/, Real /*crestRadius*/, Real /*rootRadius*/, Real /*tangentLength*/,
              Real& /*collarThickness*/, Real /*collarLength*/, Real /*materialCondition*/,
              Real& /*collarMaterial*/, Real /*torusRadius*/, Real /*toroidalTangentLength*/,
              Real /*meanDiameter*/, Real /*insideDiameter*/, Real& /*meanRadius*/, Real shellCorrosion,
              Real /*enteredEndLength*/) {
  logStubCall("K_BELLEJ", temperature, bellowsMaterial, shellOutsideDiameter, shellThickness, recordPressure,
              axialMovement, bellowsType, shellCorrosion);
}

void EXJDES_New(I64 mode, Real temperature, Real jointMaterial, Real /*outerMaterial*/, Real shellMaterial,
                Real shellOutsideDiameter, Real shellThickness, Real /*enteredOutsideDiameter*/,
                Real /*enteredThickness*/, Real /*enteredOuterThickness*/, Real /*innerKnuckle*/,
                Real /*outerKnuckle*/, Real& /*innerLength*/, Real& /*outerLength*/, Real /*shellLength*/,
                Real /*outerHalfLength*/, Real /*shellModulus*/, Real /*enteredJointModulus*/,
                Real& /*enteredOuterModulus*/, I64 jointCount, Real shellPressure, Real tubePressure, Real /*wd2*/,
                Real /*wp2*/, Real /*wr2*/, Real /*wd4*/, Real /*wp4*/, Real /*wr4*/, Real /*shellCorrosion*/,
                Real /*jointCorrosion*/, Real /*outerCorrosion*/, Real /*enteredOuterAllowable*/,
                Real /*enteredJointAllowable*/, Real& /*requiredCycles*/, Real /*fatigueFactor*/, Real jointType,
                Real& /*outerInsideDiameter*/, Real& /*outerInsideDiameterCorroded*/, Real& /*springRate2*/,
                Real& /*springRate4*/, Real& /*jointLength*/, JointCheckFlags /*flags2*/,
                JointCheckFlags /*flags4*/, Real& /*radialHeight*/, I64 caseIndex) {
  logStubCall("EXJDES_New", mode, temperature, jointMaterial, shellMaterial, shellOutsideDiameter, shellThickness,
              jointCount, shellPressure, tubePressure, jointType, caseIndex);
}

void K_BELREP(std::string_view mode) { logStubCall("K_BELREP", mode); }

void K_BELCHK() { logStubCall("K_BELCHK"); }

void K_EXJREP(std::string_view mode, I64& status) { logStubCall("K_EXJREP", mode, status); }

}  // namespace durno
