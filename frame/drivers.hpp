// The configuration drivers. Each runs the components of its configuration in the
// calculation pass (pass 1) and reports them in the report pass (2 for codes 1-3 and 6,
// 4 for the others; 2 and 3 of the others are the paging passes no run uses).
#pragma once

#include "frame/records.hpp"

namespace durno {

void DRIVER13(I64 pass);                       // configuration codes 1, 2, 3
void DRIVER4(I64 pass);                        // code 4, tube bundle
void DRIVER59(I64 pass);                       // codes 5 and 9, floating head
void DRIVER6(I64 pass, Real& pressureFactor);  // code 6, fixed tubesheets
void DRIVER8(I64 pass);                        // code 8, nozzles
void DRIVER1011(I64 pass);                     // codes 10 and 11, local and nozzle loads
void DRIVER12(I64 pass);                       // code 12, external pressure
void DRIVER17(I64 pass);                       // code 17, saddles

}  // namespace durno
