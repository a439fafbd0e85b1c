#include "flanges/flange_services.hpp"

#include "frame/call_log.hpp"

namespace durno {

// The flange subsystem is not built yet: these record their calls, compute nothing and leave
// their results as they find them.
void K_SPCFL() { logStubCall("K_SPCFL"); }
void K_FL416() { logStubCall("K_FL416"); }
void K_FL416R() { logStubCall("K_FL416R"); }
void K_FLFCAL() { logStubCall("K_FLFCAL"); }
void K_FLFREP(I64 passCode) { logStubCall("K_FLFREP", passCode); }

void FLOA(Real /*HGPXI*/, Real /*GMX*/, Real /*SIDX*/, Real DPRES, Real /*SODX*/, Real AVAN, Real /*XSTFOP*/,
          Real /*WELODX*/, Real /*TKNM*/, Real /*HYDXI*/, I64 IFLG, Real /*XSTFAT*/, Real /*XMFAC*/, Real /*HVALX*/,
          Real& TKAS, Real& /*OTKAS*/, Real /*HGYXI*/, Real /*WOPX*/, Real& /*GIFX*/, Real& /*ATKZ*/, Real /*FDZ*/,
          Real /*BCZ*/, Real /*XNDBZ*/, Real /*XNOBZ*/, Real /*CTPSIG*/, Real /*XSTBOP*/, Real /*XSTBAT*/,
          Real /*TDTEMP*/, Real /*SDPSIG*/, Real /*SDTEMP*/, Real& /*TKSF*/, Real /*ARBRQ*/, Real& /*THACT*/,
          Real& /*HUBLG*/, Real& /*TKGES*/, Real /*ZZ169*/, Real& /*CFL*/, Real /*FLAG*/, Real /*BPSIG*/,
          Real /*VESSTO*/, Real /*VESSTA*/, Real TFLTY, Real& /*DMAWP*/, Real XMAWP, Real /*EMODDES*/,
          Real /*EMODRMTEMP*/, Real& /*HO*/, Real /*CA*/, Real /*VACPRES*/, Real /*VACHYD*/, Real /*boltLoadRule*/,
          Real& /*rigidityOption*/, Real /*alternativeGasketDiameter*/, Real& /*fullFaceA*/, Real& /*fullFaceB*/,
          Real& /*fullFaceHG*/, Real& /*fullFaceHGOuter*/, Real& /*fullFaceHGCombined*/, Real& /*fullFaceG*/,
          Real& /*fullFaceWidth*/, Real& /*fullFaceLoad*/, Real& /*ringBendingStress*/) {
  logStubCall("FLOA", TFLTY, AVAN, IFLG, DPRES, TKAS, XMAWP);
}

void FLRIGID(Real Mo, Real Mg, Real /*V*/, Real /*L*/, Real /*Edesign*/, Real /*Eambient*/, Real& /*g0*/,
             Real /*h0*/, Real flangeType, Real& t, Real /*K*/, Real /*corrosionAllowance*/, Real /*XMAWP*/,
             Real& /*raisedFlag*/, Real /*givenThicknessFlag*/, Real /*P*/, Real& /*rigidityOption*/,
             I64 /*looseMethodMark*/, I64 /*twoWayFlag*/, I64& /*methodFlag*/, Real& /*looseJSeating*/,
             Real& /*looseJOperating*/, Real /*integralThickness*/, Real /*looseThickness*/) {
  logStubCall("FLRIGID", Mo, Mg, flangeType, t);
}

void K_RIGREP(std::string_view mode, std::string_view title) { logStubCall("K_RIGREP", mode, title); }

}  // namespace durno
