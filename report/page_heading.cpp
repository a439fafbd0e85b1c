#include "report/page_heading.hpp"

#include "frame/call_log.hpp"

namespace durno {

void K_PAGEHD(I64 number, I64 selector) { logStubCall("K_PAGEHD", number, selector); }
void K_NOTES(I64 firstPage, I64 spare, std::string_view mode) { logStubCall("K_NOTES", firstPage, spare, mode); }

}  // namespace durno
