// The shared library: the whole engine, exporting only DURNO (see libdurno.map).
#include "frame/durno.h"
