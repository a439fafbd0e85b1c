// Page headings and the note pages of the local-load routines.
#pragma once

#include <string_view>

#include "frame/records.hpp"

namespace durno {

void K_PAGEHD(I64 number, I64 selector);
void K_NOTES(I64 firstPage, I64 spare, std::string_view mode);

}  // namespace durno
