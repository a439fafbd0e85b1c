// durno: the command-line program. The host's code lives in libdurno.so beside the engine it
// drives (one copy of the engine on disk); the program only enters it.
#include "host/host_main.h"

int main(int argc, char** argv) { return durno_host_main(argc, argv); }
