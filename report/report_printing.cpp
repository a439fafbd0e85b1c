#include "report/report_printing.hpp"

#include "frame/engine_state.hpp"

namespace durno {

namespace {

struct PrintState {
  std::int32_t plainMode = 0;
};

PrintState& printState() { return engine().kept<PrintState>(); }

}  // namespace

void SetPrintFontMode(std::int32_t mode) { printState().plainMode = mode == 1 ? 1 : 0; }
std::int32_t printFontMode() { return printState().plainMode; }

void DeletePrintFonts() {}

}  // namespace durno
