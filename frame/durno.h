/* durno: the engine's one entry point, called by a host once per calculation run.

   Link with -ldurno (pkg-config durno, or find_package(durno) and the target durno::durno).

   void DURNO(hostWindow, programFolder, jobFilePath, runOptions, tempPrefix, resultsPath)

   Every text is a zero-terminated string of 8-bit characters, passed to the file system as
   it stands (on Linux: the bytes of the path, UTF-8 as the system has it; a '\' is taken as
   a folder separator). A null pointer is taken as an empty text. A folder, name or prefix longer
   than the lengths below is refused: one console line, and the run is aborted before the job
   is read.

   hostWindow     the host's window handle, kept for the drawing and printing services; may be
                  null (a host without a window).
   programFolder  the engine's program folder, holding DAT/LAN, DAT/PDA and XEQ (installed as
                  <prefix>/share/durno/prog; the pkg-config variable progdir names it). At most
                  255 characters with its closing separator, which is added when missing.
   jobFilePath    the job file, NAME.QVT (the engine reads <job folder>NAME.QVT). The job folder
                  (up to and with the last separator) and the name each take at most 255
                  characters. The report is written into the job folder.
   runOptions     run options, blank-separated (BATCH, /BR, /BD, /BS, /AS, /AO, /AD, CONTRAN);
                  the first 256 characters are read; empty for none.
   tempPrefix     the temporary-name prefix: names the working files <temp><prefix>NN.TMP and
                  the report <job folder><prefix>.QVO (OUTPUT.QVO when empty). Use one to six
                  letters, digits, underscores or hyphens; up to 15 characters are accepted,
                  but the working-file names keep only the first six.
   resultsPath    the named-results file: opened for appending (created when missing) and
                  closed before the call returns; one named value or numbered message a line,
                  each line ending in CR LF, e.g. "Message,Error; 248;-1;0.000000; 0;0.000000; 0,0"
                  (kind; number; component; first value; first integer; second value; second
                  integer). Empty: no named results.

   The call returns nothing. Its outcome is told through the named-results file (a message
   line of kind Error marks a result that must not be used), the console lines (stdout of the
   process: e.g. "KOVAL - Does not contain sufficient data to execute" before an aborted run
   ends) and the progress lines and start and end messages (stderr). A run that stops before
   its end also leaves an Error line that says why: 1561 a refused prefix, 1562 a job file cut
   short, 1563 one that cannot be read, 1564 a misspelt section, 1565 a job without enough
   data (the job file's line in the first value), 1560 any other stop. Nothing is thrown
   across the call and the process is never ended by it.

   One call at a time: the engine's state is the process's, and each call starts it afresh.
   Calls one after another, from any thread, are independent runs. A call made while another
   is running in the same process returns at once after the console line "KOVAL - A
   calculation is already running in this process" and writes no file. Runs that must go on
   at once belong in separate processes, each with its own temporary folder (TMPDIR) or prefix.

   What a call leaves behind:
   - the report <job folder><prefix>.QVO: pages are appended to it, so a host removes the
     previous report before the call when it wants one run's report only;
   - the named-results file, with this run's lines appended after what it held;
   - the working files <temp><prefix>NN.TMP (job input, job control, console copy; FORT53
     component records for some configurations) in the temporary folder: the system's
     (TMPDIR, else /tmp), or its sub-folder REDEREZE when that exists. They are not removed;
     the next run with the same prefix and temporary folder overwrites them. */
#ifndef DURNO_H
#define DURNO_H

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((visibility("default"))) void DURNO(void* hostWindow, const char* programFolder,
                                                  const char* jobFilePath, const char* runOptions,
                                                  const char* tempPrefix, const char* resultsPath);

#ifdef __cplusplus
}
#endif

#endif
