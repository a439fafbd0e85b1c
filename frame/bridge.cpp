#include "frame/bridge.hpp"

#include <string>

#include "frame/call_log.hpp"
#include "frame/host_interface.hpp"

namespace durno {

void HOSTLN(std::string_view line) {
  std::string z(line.substr(0, 80));
  HostConsoleLine(z.c_str());
}

// Not built yet: the stand-ins below record their calls.
void REPBLK(std::string_view mode, std::string_view blockId, std::span<const char>, std::span<const char>,
            std::span<char> status) {
  logStubCall("REPBLK", mode, blockId);
  assignText(status, "");
}

void PAGHOOK() {}

void RTFQRY(I64& flag) {
  logStubCall("RTFQRY");
  flag = 0;
}

void DATTIM(std::span<char> date, std::span<char> time, I64& elapsed) {
  assignText(date, "01/01/00");
  assignText(time, "00:00:00");
  elapsed = 0;
}

void LANGCD(std::span<char> code) { assignText(code, "ENG"); }

void LANGRF() {}

}  // namespace durno
