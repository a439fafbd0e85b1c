// The junction checks of one cone as a configuration designs it: the cone's large end and its
// small end held against ASME VIII-1 Appendix 1-5 under internal pressure and, when the job
// has an external design pressure, Appendix 1-8, through the junction routine K_CONJUN with
// its ring sizing, and the page that reports both ends.
//
// K_CONJUN works on the shared records of the UHX three-part shell (the cylinder records in
// CMPREC, the junction components 183 and 184, the cells of components 1, 126 and 127); the
// check here stages those records for the cone and its two cylinders, calls it for each end and
// puts every record it staged back as it was, so that the configuration's own records and
// CMPTAB entries are left untouched. The results travel in the outcome.
#pragma once

#include <array>
#include <string_view>

#include "extpressure/ext_pressure.hpp"
#include "frame/records.hpp"
#include "shells/component_record.hpp"

namespace durno {

// One end's ring and area results as K_CONJUN leaves them in the junction's CMPTAB entry.
struct ConeJunctionEnd {
  Real cylinderThickness = 0.0f;  // the cylinder's nominal thickness
  Real cylinderMaterial = 0.0f;
  Real ringMaterial = 0.0f;
  Real ringWidth = 0.0f;          // b, along the axis (0: no ring)
  Real ringHeight = 0.0f;         // h, radial
  Real ringArea = 0.0f;           // As = b h of the ring found or entered
  Real areaNeeded = 0.0f;         // A = Ar - Ae under internal pressure (above 0: a ring is needed)
  Real angleLimit = 0.0f;         // Delta of Table 1-5.1 or 1-5.2
};

struct ConeJunctionOutcome {
  bool checked = false;      // both ends were checked
  bool internal = false;     // the Appendix 1-5 check applies (an internal design pressure above 0)
  bool external = false;     // the Appendix 1-8 check was made
  Real pressure = 0.0f;      // P
  Real temperature = 0.0f;
  Real halfAngle = 0.0f;     // alpha, degrees
  Real coneThickness = 0.0f; // nominal
  Real externalPressure = 0.0f;
  JunctionRecord record;     // the junction record of both ends
  Words<300> results;        // the junction results (CONJRES) both calls left
  std::array<ConeJunctionEnd, 2> ends;  // [0] large end, [1] small end
};

// What the check needs: the cone's record as its head design wrote it (with the small-end
// required thickness and corroded inside diameter the design left), the records of the two
// cylinders (the ComponentRecord words K_CONJUN reads: 1, 2, 3, 4, 5, 6, 13, 14, 24, 43), the
// cylinder lengths to their next lines of support (0: long), the pressures, the temperature
// and the cone's half-apex angle.
struct ConeJunctionInput {
  ComponentRecord cone;
  Real smallEndRequired = 0.0f;        // the cone's required thickness at the small end, with allowances
  Real smallEndInsideDiameter = 0.0f;  // corroded
  ComponentRecord largeCylinder;
  ComponentRecord smallCylinder;
  Real largeLength = 0.0f;
  Real smallLength = 0.0f;
  Real pressure = 0.0f;
  Real temperature = 0.0f;
  Real halfAngle = 0.0f;
  Real externalPressure = 0.0f;        // 0: no Appendix 1-8 check
  // The cone's net thickness needed under external pressure, as its own external-pressure
  // design found it (0: no such design, the cone's thickness less its allowance, so that no
  // cone thickness counts beyond the need).
  Real coneExternalNet = 0.0f;
};

// The record of a cylinder at one end of a cone for the junction check: corroded inside
// diameter Di, nominal thickness t, material; the cone's corrosion allowance and joint
// efficiency; S of the material at the design temperature and the UG-27(c)(1) thickness
// t = P R/(S E - 0.6 P) with R = Di/2, plus the allowance. False (the record unusable) when t,
// Di or S is not above 0 or S E is not above 0.6 P; `stress` then holds the S found.
bool coneEndCylinder(Real insideDiameter, Real thickness, Real material, const ComponentRecord& cone,
                     Real pressure, Real temperature, ComponentRecord& cylinder, Real& stress);

// Both junctions of the cone, staged and restored as said above. The current component of
// JOBCTL (the cone's) carries the junction routine's messages.
void checkConeJunctions(const ConeJunctionInput& in, ConeJunctionOutcome& out);

// The junctions of a cone whose cylinders the job enters as items (the large and the small
// end: thickness, material, length): the cylinders built by coneEndCylinder, the ends checked
// by checkConeJunctions. A missing cylinder refuses both ends (1650, 1651), and so does a small
// end not narrower than the large end (1654); an external design
// pressure without both cylinder lengths refuses the Appendix 1-8 check (1652) and leaves the
// Appendix 1-5 check. The cone's small-end values are those its head design just left.
void checkEnteredConeJunctions(const ComponentRecord& cone, Real pressure, Real temperature,
                               Real externalPressure, ConeJunctionOutcome& out);

// The junctions of a cone designed for external pressure alone (no internal pressure: Appendix
// 1-5 does not apply, 1655): its cylinders from the same items as above, both ends held against
// Appendix 1-8 under the external pressure. The cone record carries the corroded large-end
// inside diameter, thickness, allowance (inside and outside), material, allowable stress and
// outside diameter; `smallEndInsideDiameter` is the corroded small-end bore. The refusals are
// those above; both cylinder lengths are needed (1652), and a cone without a thickness or end
// diameters above 0 is refused (1657).
void checkExternalConeJunctions(const ComponentRecord& cone, Real smallEndInsideDiameter, Real halfAngle,
                                Real coneExternalNet, Real temperature, Real externalPressure,
                                ConeJunctionOutcome& out);

// The junctions of a cone shell cover (the floating-head exchanger's rear cover, component 7)
// under the shell side's internal pressure, by Appendix 1-5: the large end on the rear shell as
// its design left it, the small end on the neck the job enters (items as above) at the entered
// small-end inside diameter (uncorroded). The cone's required thickness at the small end is
// that of Appendix 1-4(e), t = P D/(2 cos(alpha) (S E - 0.6 P)) + c, with D the corroded bore.
// A small end without a bore, or S E not above 0.6 P, is refused (1659); the other refusals are
// those of the entered cylinders.
void checkCoverConeJunctions(const ComponentRecord& cone, const ComponentRecord& rearShell,
                             Real smallEndInsideDiameter, Real pressure, Real temperature,
                             ConeJunctionOutcome& out);

// The junction page of a checked cone: for each end the cylinder, P/(Ss E1), Delta, Q, the
// areas Ar and Ae, the ring; under external pressure the Appendix 1-8 areas, factors and
// moments of inertia. Nothing is printed for a cone whose junctions were not checked, and the
// Appendix 1-5 page is left out of a cone under external pressure alone.
void K_CJREP(std::string_view mode, const ConeJunctionOutcome& out);

}  // namespace durno
