// The command-line host's entry in libdurno.so: parses the command line, runs the job through
// DURNO and returns the program's exit status (see host/main.cpp).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((visibility("default"))) int durno_host_main(int argc, char** argv);

#ifdef __cplusplus
}
#endif
