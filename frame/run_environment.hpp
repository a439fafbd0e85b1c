// The run environment services: start-up of the channels and options, date and time, data
// file existence and deletion, and the job name, each chosen by an operation code.
#pragma once

#include <span>

#include "frame/records.hpp"

namespace durno {

// Operations 0, 1, 100 start-up (value out: the run code); 2 date and time (text 1, text 2
// out); 3 does a data file exist (text 1 name, text 2 extension, value kind; status 1 when
// absent); 5 delete a data file; 13 job name (text 1 out, texts 2 and 3 set blank).
void ENVSRV(I64 operation, I64& status, std::span<char> text1, std::span<char> text2, std::span<char> text3,
            I64& value);

}  // namespace durno
