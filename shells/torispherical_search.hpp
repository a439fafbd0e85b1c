// The working values of the head and cover design and the torispherical thickness search
// that runs on them. Internal to the shells subsystem: K_BCOVX (head_design.cpp) keeps one
// HeadDesignWork in the run state and hands it to the search.
#pragma once

#include <array>

#include "frame/records.hpp"

namespace durno::shells {

// What one head design works with. The routine keeps it between calls (engine().kept): each
// call clears its working values, but the small-end diameters of a cone and the outer crown
// radius of the last torispherical design carry over to the next call of the run.
struct HeadDesignWork {
  // The call's inputs as the design uses them.
  I64 component = 0;          // argument 1 (0 or less: no component)
  Real enteredStress = 0;     // argument 2
  Real P = 0;                 // design pressure
  Real T = 0;                 // design temperature
  Real enteredE = 0;          // argument 7 as the design has set it
  Real material = 0;          // the working material
  Real enteredThickness = 0;  // argument 9
  Real insideDiameter = 0;    // argument 10, uncorroded
  Real outsideGiven = 0;      // argument 11 as passed
  Real type = 0;              // PartType (argument 12)
  Real crownPercent = 0;      // argument 13
  Real knucklePercent = 0;    // argument 14
  Real shapeGiven = 0;        // argument 15
  Real temaClass = 0;         // argument 16
  Real category = 0;          // argument 22
  Real fullEfficiency = 0;    // argument 23
  Real further = 0;           // argument 24, added to c in every thickness
  Real designCode = 0;        // DesignCode of JOBCTL

  // Material.
  I64 productClass = 0;
  I64 group = 0;
  Real tensile = 0;
  bool pipe = false;
  Real undertoleranceFactor = 0.875f;
  Real fullRadThickness = 0;
  Real graphite = 0;          // the further allowance of a graphite part

  // Allowances and stresses.
  Real c = 0;
  Real floor = 0;             // thickness floor: argument 20 or 1.1 (c + argument 24)
  Real S = 0, S0 = 0, Sa = 0;
  Real cylinderStress = 0;    // Division 2 flat heads: S of the closed cylinder
  Real cladStress = 0;        // Sc
  Real cladThickness = 0;     // clad thickness of the part in CMPTAB
  Real cladTaken = 0;         // tc taken in place of c (credit code 2)
  Real creditCode = 0;
  Real noteFlag = 0;          // material note flag (1: the stress holds a 0.85 weld factor)
  bool noteAsked = false;
  std::array<Real, 4> materialWords{};  // MATPROP words 2-5 with the stress fetch

  // Efficiency and radiography.
  Real E = 0;
  Real rt = 1;                // working radiography code
  Real enteredRt = 1;
  I64 restartFlag = 0;        // 1: full radiography became mandatory (joint-efficiency rules)
  bool raisedGrade = false;
  I64 stepCount = 0;
  int phase = 1;

  // Geometry.
  Real od = 0;                // outside diameter for the formulas (0 on the inside basis)
  Real corrodedId = 0;        // corroded inside diameter (0 on the outside basis until the end)
  I64 sizeIndex = 0;
  Real shape = 0;             // shape value with its defaults
  Real K = 0, K1 = 0, rOverD = 0;
  Real L = 0, r = 0, ru = 0, M = 0, Mt = 0, Et = 0;
  Real Lc = 0, rc = 0;        // L + c, ru + c
  Real Lt = 0;                // L + t: kept from the last torispherical design
  Real coneSmallOd = 0, coneSmallId = 0;  // kept from the last cone

  // Thicknesses.
  Real tr = 0;                // required thickness with allowances
  Real trPressure = 0;        // tr before the mill undertolerance is added
  Real FA = 0;                // forming allowance of the last head-thickness call
  Real target = 0;            // tr + forming allowance of the first sizing
  Real t1 = 0;                // first rounded thickness (pipe, classes 51 and 101)
  Real t = 0;                 // thickness the rounding or search hands on
  Real td = 0;                // design thickness
  Real tm = 0;                // TEMA minimum or floor
  Real temaValue = 0;         // TEMAMIN value in the run's units
  Real tE1 = 0, sphere = 0;
  Real tExt = 0, Pext = 0;    // thickness for the external design pressure, and that pressure
  Real U = 0;                 // mill undertolerance
  Real wallAsked = 0;         // pipe wall asked of the schedule table in the first sizing
  Real neckMinimum = 0;
};

// The radii and M of a torispherical head for thickness t: on the inside basis L and r follow
// Do = ID + 2t (percentages of the diameter, or entered radii); r is at least 3t (3 x the
// entered thickness when one is entered; warning 205 when a knuckle percentage was given),
// rounded up to the thickness increment when no knuckle percentage was given;
// M = (3 + sqrt((L + c)/(ru + c)))/4. warn204 raises warning 204 for a knuckle percentage below
// the default; keepCrown keeps L + c as it stands (the rating pass).
void torisphericalGeometry(HeadDesignWork& w, Real t, bool warn204, bool keepCrown);

// The four-phase search of a torispherical head's thickness (crown with M = 1 and E = 1, the
// seamless head, the design thickness, its rounded value); leaves the thickness in w.t and the
// required thickness of the last phase in w.tr. Every phase ends: after 192 counted steps the
// limit message 202 is raised and the last thickness kept. firstPhase 4 runs only the rounded
// phase, from the thickness start (the neck limit's next increment).
void torisphericalSearch(HeadDesignWork& w, int firstPhase = 1, Real start = 0.0f);

// Services of the head design that the search uses (head_design.cpp).
// The joint efficiency of the head from JNTE (E, the working radiography code and the restart
// flag), asked with the design thickness of the previous design cycle.
void askJointEfficiency(HeadDesignWork& w);
// One call of the head-thickness service with the head's pressure, allowances and second
// pressure: returns the thickness with allowances and leaves the forming allowance in w.FA and
// the thickness for the external pressure in w.tExt. Do receives a flat head's diameter.
Real headThickness(HeadDesignWork& w, Real type, Real& Do, Real D, Real S, Real E, Real shape, Real& K, Real L,
                   Real Lo, Real rk);
// Raises the working radiography code one grade (warning 5 when there is no material).
void raiseRadiographyGrade(HeadDesignWork& w);
// The cladding's share of a required thickness: the clad thickness in full for clad credit
// code 2, else tc x (1 - min(Sc/S0, 1)); 0 for parts without cladding.
Real claddingAllowance(const HeadDesignWork& w);

}  // namespace durno::shells
