// Phases of the TEMA calculation not built yet: each leaves the record as it finds it, so the
// calculation runs with no expansion joint (J = 0, no spring rate).
#include "tubesheets/tema_work.hpp"

namespace durno {

void temaJointDefaults(TemaWork&) {}
void temaExpansionJoint(TemaWork&) {}
void temaJointOverrides(TemaWork&) {}
bool temaJointRedesign(TemaWork&) { return false; }
void temaJointMessages(TemaWork&) {}
void temaExternalOpen(TemaWork&) {}
void temaExternalClose(TemaWork&) {}

}  // namespace durno
