#include "frame/run_environment.hpp"

#include "frame/call_log.hpp"

namespace durno {

void ENVSRV(I64 operation, I64& status, std::span<char> text1, std::span<char> text2, std::span<char> text3,
            I64& value) {
  logStubCall("ENVSRV", operation);
  status = 0;
  (void)text1;
  (void)text2;
  (void)text3;
  if (operation == 0 || operation == 1 || operation == 100) value = 4;
}

}  // namespace durno
