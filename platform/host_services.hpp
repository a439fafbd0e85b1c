// Stand-ins for the host program's services library and message sink.
//
// The engine calls the host through these interfaces. The standard implementations log
// progress lines to stderr and console lines to stdout, record an abort request, and keep
// everything they were told in memory so that tests can read it back.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace durno::platform {

using I64 = std::int64_t;

class HostServices {
 public:
  virtual ~HostServices() = default;
  virtual void setTraceLevel(I64 level) = 0;                      // ordinal 15
  virtual void progress(I64 kind, std::string_view text) = 0;     // ordinal 18
  virtual void abortRun() = 0;                                    // ordinal 21
  virtual void reportOpenFailure(std::string_view path) = 0;      // ordinal 25
  virtual void endRun() = 0;                                      // ordinal 29
  virtual I64 databaseFolder(std::span<char> buffer) = 0;         // ordinal 33
  virtual I64 altFolder(std::span<char> buffer) = 0;              // ordinal 35
  virtual I64 useMaterialLibrary() = 0;                           // ordinal 39
  virtual void consoleLine(const char* line) = 0;                 // ordinal 41
};

// Logs and records. Configure the folders and the material-library switch before a run.
class StandardHostServices : public HostServices {
 public:
  // Streams for progress and console lines; null keeps a service quiet (tests).
  std::ostream* progressStream = nullptr;
  std::ostream* consoleStream = nullptr;

  std::string databaseFolderSetting;  // the host's database folder ("" none)
  std::string altFolderSetting;       // the host's alternative folder ("" none)
  I64 materialLibrarySetting = 0;     // 0: the engine's own material files

  // What the engine said.
  I64 traceLevel = 0;
  bool abortRequested = false;
  int endRunCount = 0;
  std::vector<std::string> progressLines;  // "<kind> <text>"
  std::vector<std::string> openFailures;
  std::vector<std::string> consoleLines;

  void clearRecord();

  void setTraceLevel(I64 level) override;
  void progress(I64 kind, std::string_view text) override;
  void abortRun() override;
  void reportOpenFailure(std::string_view path) override;
  void endRun() override;
  I64 databaseFolder(std::span<char> buffer) override;
  I64 altFolder(std::span<char> buffer) override;
  I64 useMaterialLibrary() override;
  void consoleLine(const char* line) override;
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void writeMessage(const char* text) = 0;
};

class StandardMessageSink : public MessageSink {
 public:
  std::ostream* stream = nullptr;  // null: record only
  std::vector<std::string> messages;
  void writeMessage(const char* text) override;
};

// The services the engine uses now. The defaults are process-wide standard instances
// that log to stderr/stdout; a host or a test may install its own.
HostServices& hostServices();
MessageSink& messageSink();
StandardHostServices& standardHostServices();
StandardMessageSink& standardMessageSink();
void setHostServices(HostServices* services);  // null restores the standard instance
void setMessageSink(MessageSink* sink);        // null restores the standard instance

// Empties what the standard stand-ins recorded (host lines and flags, sink messages, questions,
// message boxes and forms shown), keeping their settings and prepared answers. Each run starts
// with it, so a process that runs many jobs holds only the last run's record.
void clearStandInRecords();

}  // namespace durno::platform
