// The shared library: the whole engine, exporting DURNO (and the command-line host's entry,
// durno_host_main; see libdurno.map).
#include "frame/durno.h"
