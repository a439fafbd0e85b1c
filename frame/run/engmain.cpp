#include "frame/run/engmain.hpp"

#include <cmath>

#include "flanges/flange_services.hpp"
#include "frame/bolt_tables.hpp"
#include "frame/run/drivers.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/routine_support.hpp"
#include "frame/host_interface.hpp"
#include "frame/run/job_loading.hpp"
#include "frame/run_environment.hpp"
#include "frame/run/input_checks.hpp"
#include "frame/run/setup.hpp"
#include "frame/text_utils.hpp"
#include "report/message_catalogue.hpp"
#include "report/page_heading.hpp"
#include "report/report_blocks.hpp"
#include "report/report_file.hpp"

namespace durno {

namespace {

I64 truncToInt(Real v) { return wholePart(v); }

}  // namespace

// pass 1: calculation pass; pass 2: report pass.
void runConfigurationPass(I64 configCode, int pass) {
  EngineState& st = engine();
  const bool calc = pass == 1;
  switch (configCode) {
    case 1:
    case 2:
    case 3:
      DRIVER13(calc ? 1 : 2);
      if (st.inpval(Inpval::kInputType) == 12.0f) {
        if (calc) {
          K_FL416();
        } else {
          WriteComponentBreak();
          K_FL416R();
        }
      }
      break;
    case 4:
      DRIVER4(calc ? 1 : 4);
      break;
    case 5:
    case 9:
      DRIVER59(calc ? 1 : 4);
      break;
    case 6:
      DRIVER6(calc ? 1 : 2, st.pressureFactor);
      break;
    case 8:
      DRIVER8(calc ? 1 : 4);
      break;
    case 10:
    case 11:
      DRIVER1011(calc ? 1 : 4);
      break;
    case 12:
      DRIVER12(calc ? 1 : 4);
      break;
    case 17:
      DRIVER17(calc ? 1 : 4);
      break;
    case 18:
      if (calc) {
        K_FLFCAL();
      } else {
        K_FLFREP(4);
      }
      break;
    default:
      break;
  }
}

void ENGMAIN() {
  EngineState& st = engine();

  // 1. The material-library switch, kept in CMPTAB (8, 30).
  const I64 materialLibrary = HostUseMaterialLibrary();
  st.cmptab(Component::kMaterialLibraryCell, Cmptab::kMaterialLibrary) = static_cast<Real>(materialLibrary);

  // 2. Formatted-report flag.
  RTFQRY(st.rtfsw);

  // 3-4.
  st.cmptab(Component::kJobCodes, Cmptab::kRuleSetOption) = 1.0f;
  st.jobctl(Jobctl::kRunPhase) = 2.0f;

  // 5. Load the job and write the working files.
  KMAIN();

  // 6. "FFGA" in columns 1-4 of the first heading line.
  if (st.job.rec1.headln[0].sub(1, 4) == "FFGA") st.inpval(Inpval::kFullFaceGasketOption) = 1.0f;

  // 7-9. Run environment: channels and options again, date and time, job name.
  I64 status = 0;
  I64 runCode = 0;
  Text<8> scratch1;
  Text<8> scratch2;
  ENVSRV(1, status, scratch1.span(), scratch2.span(), scratch2.span(), runCode);
  I64 unused = 0;
  ENVSRV(2, status, st.runid.date.span(), st.runid.time.span(), scratch1.span(), unused);
  ENVSRV(13, status, st.runid.job.span(), scratch1.span(), scratch2.span(), unused);

  // 10-12.
  st.unitno.consoleOnly = 1;
  st.jobctl(Jobctl::kFirstPage) = 1.0f;
  FILLW(st.calcwork.all(), Calcwork::kResultWords, 0.0f);

  // 13-15. Setup, an empty message to start the register, vocabularies and units.
  SETUP(st.pressureFactor);
  MSGREG(msg::kRunStart, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  K_STSET();

  // 16. The run's configuration code; design code 3 runs codes 1-3 as code 1. A job with an
  // item outside its domain designs no part: the run goes on to its report and named results.
  I64 configCode = truncToInt(st.setblk(Setblk::kConfigCode));
  if (truncToInt(st.inpval(Inpval::kDesignCode)) == 3 && configCode <= 3) configCode = 1;
  if (!CheckJobItems()) configCode = 0;

  // 17-18.
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kNone);
  SETDEF();

  // 19-20. Design code.
  Real& designCode = st.setblk(Setblk::kDesignCodeAsEntered);
  designCode = st.inpval(Inpval::kDesignCode);
  if (!(designCode > 0.0f) || designCode > 3.0f) designCode = 1.0f;
  st.jobctl(Jobctl::kDesignCode) = designCode;
  if (designCode == 2.0f) SETDC2();

  // 21. Bolt table.
  BoltTable& bt = st.bolttab;
  BOLTSER(bt.nominal.all(), bt.rootArea.all(), bt.spacing.all(), bt.radial.all(), bt.edge.all(), bt.count,
          st.jobctl.words(Jobctl::kStandardLabelsFirst, Jobctl::kFromStandardLabelsCount),
          st.setblk(Setblk::kBoltSeriesCode), st.jobctl(Jobctl::kDesignCode));

  // 22. Tube values of the tube bundle.
  st.cmptab(Component::kTubes, Cmptab::kOutsideDiameter) = st.setblk(Setblk::kTubeOutsideDiameter);
  st.cmptab(Component::kTubes, Cmptab::kThickness) = st.setblk(Setblk::kTubeWallThickness);
  st.cmptab(Component::kTubes, Cmptab::kCount) = st.setblk(Setblk::kTubeCount);
  st.cmptab(Component::kTubes, Cmptab::kTubePitch) = st.setblk(Setblk::kTubePitch);
  st.cmptab(Component::kTubes, Cmptab::kTubeLength) = st.setblk(Setblk::kTubeLength);

  // 23. Calculation pass.
  runConfigurationPass(configCode, 1);

  // 24-27. Report section: the opening heading, the note pages when there are any, then the
  // report pass.
  StartReportSection("DetailOutput");
  K_PAGEHD(0, 0);
  if (st.jobctl(Jobctl::kNoteLineCount) > 0.0f) {
    K_NOTES(1, 0, "DO");
    WriteComponentBreak();
  }
  runConfigurationPass(configCode, 2);
  EndReportSection();

  // 28.
  HostEndRun();
}

}  // namespace durno
