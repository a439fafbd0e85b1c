// The materials front end of the setup: replaces material family codes in the setup block by
// database material numbers from the material defaults table.
#pragma once

namespace durno {

// Called once per run by SETUP, after the per-type setup routine.
void MTLSETUP();

}  // namespace durno
