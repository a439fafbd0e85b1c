// The configuration drivers. Each runs the components of its configuration in the
// calculation pass (pass 1) and reports them in the report pass (2 for codes 1-3 and 6,
// 4 for the others; 2 and 3 of the others are the paging passes no run uses).
#pragma once

#include <functional>
#include <span>
#include <string_view>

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

// FlangeTypeCode of a flange kind (1-18) as the driver of configurations 1-3 sets it in word
// 1 of a flange record; 0 for any other kind. Side 2 takes kinds 1-11 only.
Real flangeTypeCode(Real kind, int side);

// --- Part titles ---

// Section 3 of the K_KVOS vocabulary: 50 part titles of 24 characters; title n starts at
// position 17201 + 24 (n - 1) of the loaded vocabulary area.
inline constexpr I64 kPartTitles = 50;
inline constexpr I64 kPartTitleLength = 24;
inline constexpr I64 kPartTitleSectionStart = 17201;

// The loaded K_KVOS vocabulary area (24360 characters) from which the drivers take the part
// titles: where the setup's vocabulary loader places it.
std::span<char> partTitleVocabulary();

// Composes the title of part title number n (1-50) with the line composer into the scratch
// line of RPTBLOCK (unit 0, string mode "5", one field "W01L24" given the title's first
// vocabulary word) and returns the scratch line's first 24 characters. A number outside
// 1-50 gives a blank title and a trace line.
Text<24> composePartTitle(I64 titleNumber);

// --- Test seam ---

// A probe that the drivers call right before and right after each routine they call out to
// (the calculation routines, the report writers, the component breaks), with the routine's
// name. Tests use it to see the shared records as the routine sees them and to stand in for
// a routine's results; in a run no probe is set. It lives in the run's state.
enum class ProbePoint { kBefore, kAfter };
using DriverProbe = std::function<void(std::string_view routine, ProbePoint point)>;
void setDriverProbe(DriverProbe probe);
// Calls the probe, when one is set.
void driverProbe(std::string_view routine, ProbePoint point);

// The flange snapshots the configuration 1-3 driver cut after the body flange design of the
// run (words 1-100, 101-260, 261-360 and 361-500 of the FlangePairView), for the whole-run tests.
struct FlangeSnapshots;
const FlangeSnapshots& driver13Snapshots();

}  // namespace durno
