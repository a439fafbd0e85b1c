// The local-load calculations and reports are not built yet: each records its call and leaves
// every result as it found it.
#include "localloads/local_loads.hpp"

#include "frame/call_log.hpp"

namespace durno {

void K_WRC107(Real unitSystem, Real unused2, Real shellKind, Real attachmentKind, Real shellInsideDiameter,
              Real shellOutsideDiameter, Real shellWall, Real corrosion, Real recordWord267, Real& addedThickness,
              Real attachmentInsideDiameter, Real attachmentOutsideDiameter, Real halfWidth1, Real halfWidth2,
              Real nozzleWall, Real pressure1, Real pressure2, Real temperature, Real jointEfficiency,
              Real allowable, Real material, Real radialLoad, Real circumferentialShear, Real longitudinalShear,
              Real circumferentialMoment, Real longitudinalMoment, Real torsionalMoment, Real kn, Real kb,
              Real mode, Real labelSwitch, Real& SCC1, Real& SCC2, Real& SCC3, Real& SCC4, Real& SCC5, Real& SCC6,
              Real& SC13, Real& SC14, Real& SC15, Real& SCC7, Real& SCC8, Real& SCC9, Real& SC10, Real& SC11,
              Real& SC12, Real& SC16, Real& SC17, Real& SC18, I64 attachmentIndex, I64& status,
              Real componentNumber) {
  logStubCall("K_WRC107", unitSystem, unused2, shellKind, attachmentKind, shellInsideDiameter, shellOutsideDiameter,
              shellWall, corrosion, recordWord267, addedThickness, attachmentInsideDiameter,
              attachmentOutsideDiameter, halfWidth1, halfWidth2, nozzleWall, pressure1, pressure2, temperature,
              jointEfficiency, allowable, material, radialLoad, circumferentialShear, longitudinalShear,
              circumferentialMoment, longitudinalMoment, torsionalMoment, kn, kb, mode, labelSwitch, SCC1, SCC2,
              SCC3, SCC4, SCC5, SCC6, SC13, SC14, SC15, SCC7, SCC8, SCC9, SC10, SC11, SC12, SC16, SC17, SC18,
              attachmentIndex, status, componentNumber);
}

void K_WRCREP(std::string_view mode) { logStubCall("K_WRCREP", mode); }

void K_NZLOAD() { logStubCall("K_NZLOAD"); }

void K_NZLREP(std::string_view mode, std::string_view title1, std::string_view title2, I64& status) {
  logStubCall("K_NZLREP", mode, title1, title2);
  status = 0;
}

}  // namespace durno
