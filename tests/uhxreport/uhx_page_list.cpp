// Every field table of the governing-case pages by its block id, for the tests that read the
// tables against the blocks (the report itself writes each page with its own table).
#include "uhx_page_list.hpp"

#include <array>

#include "uhxreport/uhx_page_tables.hpp"

namespace durno::uhxreport {

std::span<const PageTable> uhxPageTables() {
  using namespace tables;
  static constexpr std::array<PageTable, 24> kTables = {{
      {"K_MB0048", kMB0048}, {"K_MB0103", kMB0103}, {"K_MB0053", kMB0053}, {"K_MB0049", kMB0049},
      {"K_MB0153", kMB0153}, {"K_MB0105", kMB0105}, {"K_MB0104", kMB0104}, {"K_MB0154", kMB0154},
      {"K_MB0152", kMB0152}, {"K_MB0050", kMB0050}, {"K_MB0145", kMB0145}, {"K_MA0156", kMA0156},
      {"K_MA0152", kMA0152}, {"K_MA0008", kMA0008}, {"K_TE0010", kTE0010}, {"K_MA0016", kMA0016},
      {"K_MA0154", kMA0154}, {"K_MA0155", kMA0155}, {"K_MA0020", kMA0020}, {"K_MA0021", kMA0021},
      {"K_MA0026", kMA0026}, {"K_MA0159", kMA0159}, {"K_MA0160", kMA0160}, {"K_MA0027", kMA0027},
  }};
  return kTables;
}

}  // namespace durno::uhxreport
