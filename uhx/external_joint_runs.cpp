// The runs of the external expansion-joint analysis that the UHX-13 analysis of the front
// tubesheet makes: two scalar runs at its start for the joint stiffness of its two passes, and
// two list runs at its end with the check of their result items. Run 1 of each pair carries
// the joint corrosion allowance C that the thick-joint design left, run 2 none.
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/exjcom.hpp"
#include "frame/layout/exjsum.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/trace.hpp"
#include "tubesheets/external_joint.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

namespace {

// The scalar of the run just made as the joint stiffness of a pass: an entered value wins.
void keepStiffness(std::int64_t column, std::size_t enteredItem) {
  EngineState& st = engine();
  const double scalar = exjcom().scalarResult;
  Real v = static_cast<Real>(scalar);
  if (!std::isfinite(v)) {
    traceLine(" K_UHXTS: the external joint analysis gave a stiffness that is not a finite REAL; taken as 0");
    v = 0.0f;
  }
  const Real entered = st.inpval(enteredItem);
  st.cmptab(Component::kUhxJointValuesCell, column) = entered > 0.0f ? entered : v;
}

}  // namespace

void uhxExternalJointsAtStart(UhxFrame&) {
  ExjcomInputs& in = exjcom();
  I64 listMode = 1;
  I64 run = 1;
  in.real[Exjcom::kCorrosionAllowance] = static_cast<double>(exjsum().jointCorrosion);
  K_EXJEXT(run, listMode);
  keepStiffness(Cmptab::kUhxJointValueCorroded, Inpval::kExternalJointValueCorroded);
  run = 2;
  in.real[Exjcom::kCorrosionAllowance] = 0.0;
  K_EXJEXT(run, listMode);
  keepStiffness(Cmptab::kUhxJointValueAsBuilt, Inpval::kExternalJointValueAsBuilt);
}

void uhxExternalJointsAtEnd() {
  ExjcomInputs& in = exjcom();
  in.listMode = 1;
  I64 listMode = 0;
  I64 run = 1;
  in.real[Exjcom::kCorrosionAllowance] = static_cast<double>(exjsum().jointCorrosion);
  K_EXJEXT(run, listMode);
  run = 2;
  in.real[Exjcom::kCorrosionAllowance] = 0.0;
  K_EXJEXT(run, listMode);
  K_EXJXCHK();
}

}  // namespace durno
