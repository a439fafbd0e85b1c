// The end of a material question no one answered: the first one of a run switches the
// questions off (PRMTOFF) and is said once, and the fall-back material answers.
#pragma once

#include "frame/records.hpp"

namespace durno {

// Switches the questions off, and when they were on says why once: message 922 when the
// question was shown and the user declined it; in a run with no input box, message 1567 for a
// material whose record lacks the value. A material no file holds (materialFound false) is
// named by its message 108 (once a run), and gets no 1567: no one was asked.
void declineMissingValue(Real material, Real temperature, bool materialFound);

// Message 108 for a material no file or library holds, once a material in a run: every later
// question about it asks about the same missing record.
void materialNotFound(Real material);

}  // namespace durno
