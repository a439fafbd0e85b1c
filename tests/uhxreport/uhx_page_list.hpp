// The field tables of the UHX report's governing-case pages by block id, for the tests.
#pragma once

#include <span>
#include <string_view>

#include "uhxreport/uhx_report_state.hpp"

namespace durno::uhxreport {

struct PageTable {
  std::string_view block;
  std::span<const Field> fields;
};
std::span<const PageTable> uhxPageTables();

}  // namespace durno::uhxreport
