// The local-load calculations and reports are not built yet: each records its call and leaves
// every result as it found it.
#include "localloads/local_loads.hpp"

#include "frame/call_log.hpp"

namespace durno {

void K_WRC107(Real unitSystem, Real arg2, Real shellKind, Real attachmentKind, Real shellInsideDiameter,
              Real shellOutsideDiameter, Real shellWall, Real corrosion, Real arg9, Real& addedThickness,
              Real attachmentInsideDiameter, Real attachmentOutsideDiameter, Real halfWidth1, Real halfWidth2,
              Real nozzleWall, Real pressure1, Real pressure2, Real temperature, Real jointEfficiency,
              Real allowable, Real material, Real radialLoad, Real circumferentialShear, Real longitudinalShear,
              Real circumferentialMoment, Real longitudinalMoment, Real torsionalMoment, Real kn, Real kb,
              Real mode, Real labelSwitch, Real& coef1, Real& coef2, Real& coef3, Real& coef4, Real& coef5,
              Real& coef6, Real& coef7, Real& coef8, Real& coef9, Real& coef10, Real& coef11, Real& coef12,
              Real& coef13, Real& coef14, Real& coef15, Real& coef16, Real& coef17, Real& coef18,
              I64 attachmentIndex, I64& status, Real componentNumber) {
  logStubCall("K_WRC107", unitSystem, arg2, shellKind, attachmentKind, shellInsideDiameter, shellOutsideDiameter,
              shellWall, corrosion, arg9, addedThickness, attachmentInsideDiameter, attachmentOutsideDiameter,
              halfWidth1, halfWidth2, nozzleWall, pressure1, pressure2, temperature, jointEfficiency, allowable,
              material, radialLoad, circumferentialShear, longitudinalShear, circumferentialMoment,
              longitudinalMoment, torsionalMoment, kn, kb, mode, labelSwitch, coef1, coef2, coef3, coef4, coef5,
              coef6, coef7, coef8, coef9, coef10, coef11, coef12, coef13, coef14, coef15, coef16, coef17, coef18,
              attachmentIndex, status, componentNumber);
}

void K_WRCREP(std::string_view mode) { logStubCall("K_WRCREP", mode); }

void K_NZLOAD() { logStubCall("K_NZLOAD"); }

void K_NZLREP(std::string_view mode, std::string_view title1, std::string_view title2, I64& status) {
  logStubCall("K_NZLREP", mode, title1, title2);
  status = 0;
}

}  // namespace durno
