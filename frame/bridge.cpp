#include "frame/bridge.hpp"

#include <string>

#include "frame/call_log.hpp"
#include "frame/host_interface.hpp"

namespace durno {

void HOSTLN(std::string_view line) {
  std::string z(line.substr(0, 80));
  HostConsoleLine(z.c_str());
}

void RTFQRY(I64& flag) {
  logStubCall("RTFQRY");
  flag = 0;
}

}  // namespace durno
