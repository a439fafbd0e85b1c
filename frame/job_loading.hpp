// Job loading: reads the job input file, repairs and checks it, reads the standard data files
// and writes the working files for the host.
#pragma once

namespace durno {

void KMAIN();

}  // namespace durno
