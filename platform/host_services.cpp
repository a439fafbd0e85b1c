#include "platform/host_services.hpp"

#include "platform/input_boxes.hpp"
#include "platform/input_prompt.hpp"
#include "platform/message_box.hpp"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace durno::platform {

void StandardHostServices::clearRecord() {
  traceLevel = 0;
  abortRequested = false;
  endRunCount = 0;
  progressLines.clear();
  openFailures.clear();
  consoleLines.clear();
}

void StandardHostServices::setTraceLevel(I64 level) { traceLevel = level; }

void StandardHostServices::progress(I64 kind, std::string_view text) {
  std::string line = std::to_string(kind) + " " + std::string(text);
  if (progressStream) *progressStream << text << '\n';
  progressLines.push_back(std::move(line));
}

void StandardHostServices::abortRun() {
  abortRequested = true;
  if (progressStream) *progressStream << "(the engine asked the host to abort the run)\n";
}

void StandardHostServices::reportOpenFailure(std::string_view path) {
  if (progressStream) *progressStream << "open failed: " << path << '\n';
  openFailures.emplace_back(path);
}

void StandardHostServices::endRun() { ++endRunCount; }

static I64 copyFolder(const std::string& folder, std::span<char> buffer) {
  const std::size_t n = std::min(folder.size(), buffer.size());
  if (n > 0) std::memcpy(buffer.data(), folder.data(), n);
  return static_cast<I64>(n);
}

I64 StandardHostServices::databaseFolder(std::span<char> buffer) {
  return copyFolder(databaseFolderSetting, buffer);
}

I64 StandardHostServices::altFolder(std::span<char> buffer) { return copyFolder(altFolderSetting, buffer); }

I64 StandardHostServices::useMaterialLibrary() { return materialLibrarySetting; }

void StandardHostServices::consoleLine(const char* line) {
  std::string text = line ? std::string(line, strnlen(line, 80)) : std::string();
  if (consoleStream) *consoleStream << text << '\n';
  consoleLines.push_back(std::move(text));
}

void StandardMessageSink::writeMessage(const char* text) {
  std::string line = text ? text : "";
  if (stream) *stream << line << '\n';
  messages.push_back(std::move(line));
}

namespace {
StandardHostServices& makeStandardHost() {
  static StandardHostServices host;
  static bool init = [] {
    host.progressStream = &std::cerr;
    host.consoleStream = &std::cout;
    return true;
  }();
  (void)init;
  return host;
}
StandardMessageSink& makeStandardSink() {
  static StandardMessageSink sink;
  static bool init = [] {
    sink.stream = &std::cerr;
    return true;
  }();
  (void)init;
  return sink;
}
HostServices* g_host = nullptr;
MessageSink* g_sink = nullptr;
}  // namespace

StandardHostServices& standardHostServices() { return makeStandardHost(); }
StandardMessageSink& standardMessageSink() { return makeStandardSink(); }
HostServices& hostServices() { return g_host ? *g_host : makeStandardHost(); }
MessageSink& messageSink() { return g_sink ? *g_sink : makeStandardSink(); }
void setHostServices(HostServices* services) { g_host = services; }
void setMessageSink(MessageSink* sink) { g_sink = sink; }

void clearStandInRecords() {
  standardHostServices().clearRecord();
  standardMessageSink().messages.clear();
  standardInputPrompt().shown.clear();
  standardMessageBoxes().shown.clear();
  standardMaterialFormBox().shownForms.clear();
}

}  // namespace durno::platform
