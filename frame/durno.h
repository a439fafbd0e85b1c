/* The engine's one entry point, called by the host once per calculation run. */
#ifndef DURNO_H
#define DURNO_H

#ifdef __cplusplus
extern "C" {
#endif

/* host window, program folder, job file path, run options, temporary-name prefix,
   named-results file path. Null texts are taken as empty. */
__attribute__((visibility("default"))) void DURNO(void* hostWindow, const char* programFolder,
                                                  const char* jobFilePath, const char* runOptions,
                                                  const char* tempPrefix, const char* resultsPath);

#ifdef __cplusplus
}
#endif

#endif
