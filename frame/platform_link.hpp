// The link from the platform stand-ins up to the engine (see platform/engine_link.hpp): the
// trace channel, the program folder of the run and the file lookup, installed whenever the
// frame makes a run state.
#pragma once

namespace durno {

void linkPlatformToEngine();

}  // namespace durno
