// durno: the command-line host. Runs one job through DURNO, lists the numbered messages of the
// run on stderr, says on stdout where the report and the results are, and ends with a status
// that tells a finished run from one that raised an error or was aborted.
//
// Exit status: 0 a finished run with no message of kind error; 3 a finished run that raised
// one; 2 an aborted run; 1 a usage error or a job that cannot be run (nothing is called then).
//
// The host is built into libdurno.so with the engine; the program (host/program.cpp) enters it
// through durno_host_main.
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "frame/durno.h"
#include "host/host_main.h"
#include "frame/startup.hpp"
#include "frame/system_probes.hpp"
#include "platform/console_input.hpp"
#include "platform/host_services.hpp"
#include "platform/profile.hpp"
#include "platform/cairo_surface.hpp"
#include "platform/print_service.hpp"
#include "platform/window.hpp"
#include "report/page_painter.hpp"
#include "report/page_store.hpp"
#include "report/report_printing.hpp"
#include "report/report_text.hpp"

#ifndef DURNO_DEFAULT_PROG_DIR
#define DURNO_DEFAULT_PROG_DIR ""
#endif
#ifndef DURNO_VERSION
#define DURNO_VERSION "unknown"
#endif
#ifndef DURNO_INSTALLED_PROG_DIR
#define DURNO_INSTALLED_PROG_DIR "../share/durno/prog"
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kFinished = 0;
constexpr int kUsage = 1;
constexpr int kAborted = 2;
constexpr int kFinishedWithError = 3;

constexpr std::size_t kPrefixLength = 6;
constexpr const char* kFallbackPrefix = "DURNO";

// The message texts: one line of engineering English per message number, taken at build time
// from the engine's message catalogue.
struct MessageText {
  int number;
  const char* text;
};
constexpr MessageText kMessageTexts[] = {
#include "message_texts.inc"
};

const char* messageText(int number) {
  for (const MessageText& m : kMessageTexts)
    if (m.number == number) return m.text;
  return nullptr;
}

void usage(std::ostream& os) {
  os << "usage: durno [options] [--] JOB.QVT\n"
        "  --program-folder DIR   the engine's program folder (default: the installed or built prog/)\n"
        "  --options TEXT         run options (BATCH, /BR, /BD, /BS, /AS, /AO, /AD, CONTRAN)\n"
        "  --prefix NAME          temporary-name prefix: letters, digits, _ and -, at most six\n"
        "                         (default: the job name's first six letters and digits, upper-cased);\n"
        "                         every output of the run takes it as its name: the report NAME.QVO\n"
        "                         beside the job, and NAME.results, NAME.pdf, NAME.QVX, ...\n"
        "  --results FILE         named-results file (default: PREFIX.results beside the job)\n"
        "  --append-results       keep what the named-results file holds and append to it\n"
        "                         (default: the file is emptied before the run)\n"
        "  --db-folder DIR        the host's database folder (standard data looked for first)\n"
        "  --material-library N   0: the engine's own material files (default); 1: the ASME\n"
        "                         material library (not present here)\n"
        "  --profile-dir DIR      folder of the profile file VUVIREVA.INI (default: the program folder)\n"
        "  --console-script FILE  answers, one a line, for the developer's console of the debug\n"
        "                         dump (default: none, every answer empty)\n"
        "  --pdf                  after the run, print the report's pages into PREFIX.pdf beside the job\n"
        "  --svg DIR              after the run, print the report's sheets as DIR/PREFIX-001.svg, -002.svg, ...\n"
        "  --pages-per-sheet N    1, 2 or 4 report pages on each printed sheet (default: the profile's\n"
        "                         print format, else 1); the profile is not changed\n"
        "  --paper NAME           letter (default) or a4, the sheet --pdf and --svg print on\n"
        "  --text-report          after the run, write the report as plain text, PREFIX.QVX beside the job\n"
        "  --preview DIR          after the run, paint each page of the report as a window of 920 by\n"
        "                         1140 pixels would show it, into DIR/PREFIX-page-001.png, -002.png, ...\n"
        "  --keep-temp            keep the run's private working folder (named on stdout)\n"
        "  --clean                after the run, delete the run's working files (PREFIX*.TMP,\n"
        "                         PREFIX*.QEX, PREFIX*.QVB) and the job folder's PREFIX*.XML,\n"
        "                         and say how many were removed\n"
        "  --quiet                do not show progress lines\n"
        "  --version              show the engine's version\n"
        "  --help                 show this text\n"
        "Options take their value as --opt VALUE or --opt=VALUE. Exit status: 0 finished,\n"
        "3 finished with an error message, 2 aborted, 1 usage error, a job that cannot be run\n"
        "or a report that could not be written.\n";
}

std::string withSeparator(std::string s) {
  if (!s.empty() && s.back() != '/') s += '/';
  return s;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The default temporary-name prefix: the job name's letters and digits, upper-cased, the first
// six of them; the report then carries the job's name.
std::string prefixFromJobName(const std::string& name) {
  std::string p;
  for (char c : name) {
    if (p.size() == kPrefixLength) break;
    if (std::isalnum(static_cast<unsigned char>(c))) p += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return p.empty() ? std::string(kFallbackPrefix) : p;
}

bool validPrefix(const std::string& p) {
  if (p.empty() || p.size() > kPrefixLength) return false;
  for (char c : p)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

// The folder of this executable; empty when it cannot be found.
fs::path executableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

// The program folder when none is given: the installed one beside the executable
// (<prefix>/share/durno/prog for <prefix>/bin/durno), else the one the build made.
std::string defaultProgramFolder() {
  const fs::path here = executableFolder();
  if (!here.empty()) {
    std::error_code ec;
    const fs::path installed = (here / DURNO_INSTALLED_PROG_DIR).lexically_normal();
    if (fs::is_directory(installed / "DAT", ec)) return installed.string();
  }
  return DURNO_DEFAULT_PROG_DIR;
}

// The run's private working folder under TMPDIR (or /tmp); empty when it cannot be made.
std::string makePrivateTemp() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "durno-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return {};
  return std::string(buf.data());
}

// "1.500000" -> "1.5", "9999.000000" -> "9999".
std::string shortNumber(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s.empty() ? std::string("0") : s;
}

std::vector<std::string> splitAt(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

// One line of the named-results file, "Message,Error; 248; 2;0.000000; 0;0.000000; 0,0"
// (number, component, first value, first integer, second value, second integer), as the line
// the host shows. False for any other line.
bool describeMessage(std::string line, std::string& shown, bool& isError) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  static constexpr std::string_view kHead = "Message,";
  if (line.compare(0, kHead.size(), kHead) != 0) return false;
  std::vector<std::string> f = splitAt(line.substr(kHead.size()), ';');
  if (f.size() != 7) return false;
  const std::string kind = f[0];
  std::string last = f[6];
  last = last.substr(0, last.find(','));
  int number = 0;
  int component = 0;
  const std::string numberText = shortNumber(f[1]);
  const std::string componentText = shortNumber(f[2]);
  if (std::from_chars(numberText.data(), numberText.data() + numberText.size(), number).ec != std::errc()) return false;
  std::from_chars(componentText.data(), componentText.data() + componentText.size(), component);

  std::string lowerKind = kind;
  for (char& c : lowerKind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  isError = lowerKind == "error";
  shown = "durno: " + lowerKind + " " + std::to_string(number);
  if (component > 0) shown += " (component " + std::to_string(component) + ")";
  const char* text = messageText(number);
  shown += ": ";
  shown += text ? text : "(no text in the message catalogue)";
  shown += " (values " + shortNumber(f[3]) + ", " + shortNumber(f[5]);
  const std::string i1 = shortNumber(f[4]);
  const std::string i2 = shortNumber(last);
  if (i1 != "0" || i2 != "0") shown += "; integers " + i1 + ", " + i2;
  shown += ")";
  return true;
}

struct Options {
  std::string programFolder;
  std::string options;
  std::string prefix;
  std::string results;
  std::string dbFolder;
  std::string profileDir;
  std::string consoleScript;
  std::string job;
  bool appendResults = false;
  bool keepTemp = false;
  bool clean = false;
  bool quiet = false;
  bool textReport = false;
  bool pdf = false;
  std::string svgFolder;
  std::string previewFolder;
  int pagesPerSheet = 0;  // 0: the profile's print format
  durno::platform::Paper paper = durno::platform::Paper::Letter;
  long materialLibrary = 0;
};

// Parses the command line. Returns -1 to go on, otherwise the exit status.
int parseArguments(const std::vector<std::string>& args, Options& o) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
      if (!o.job.empty()) {
        std::cerr << "durno: one job at a time (" << o.job << " and " << a << ")\n";
        return kUsage;
      }
      o.job = a;
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    std::string inlineValue;
    bool hasInlineValue = false;
    if (a.rfind("--", 0) == 0) {
      const std::size_t eq = a.find('=');
      if (eq != std::string::npos) {
        inlineValue = a.substr(eq + 1);
        a.resize(eq);
        hasInlineValue = true;
      }
    }
    auto value = [&](std::string& into) {
      if (hasInlineValue) {
        into = inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) {
        std::cerr << "durno: " << a << " needs a value\n";
        return false;
      }
      into = args[++i];
      return true;
    };
    auto flag = [&](bool& into) {
      if (hasInlineValue) {
        std::cerr << "durno: " << a << " takes no value\n";
        return false;
      }
      into = true;
      return true;
    };
    bool ignored = false;
    if (a == "--help" || a == "-h") {
      usage(std::cout);
      return kFinished;
    } else if (a == "--version") {
      std::cout << "durno " << DURNO_VERSION << "\n";
      return kFinished;
    } else if (a == "--program-folder") {
      if (!value(o.programFolder)) return kUsage;
    } else if (a == "--options") {
      if (!value(o.options)) return kUsage;
    } else if (a == "--prefix") {
      if (!value(o.prefix)) return kUsage;
      if (!validPrefix(o.prefix)) {
        std::cerr << "durno: the prefix '" << o.prefix
                  << "' must be one to six letters, digits, underscores or hyphens\n";
        return kUsage;
      }
    } else if (a == "--results") {
      if (!value(o.results)) return kUsage;
    } else if (a == "--db-folder") {
      if (!value(o.dbFolder)) return kUsage;
    } else if (a == "--profile-dir") {
      if (!value(o.profileDir)) return kUsage;
    } else if (a == "--console-script") {
      if (!value(o.consoleScript)) return kUsage;
    } else if (a == "--material-library") {
      std::string v;
      if (!value(v)) return kUsage;
      long n = -1;
      const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
      if (r.ec != std::errc() || r.ptr != v.data() + v.size() || (n != 0 && n != 1)) {
        std::cerr << "durno: --material-library takes 0 or 1, not '" << v << "'\n";
        return kUsage;
      }
      o.materialLibrary = n;
    } else if (a == "--append-results") {
      if (!flag(o.appendResults)) return kUsage;
    } else if (a == "--fresh-results") {  // the default; kept for the hosts that name it
      if (!flag(ignored)) return kUsage;
      o.appendResults = false;
    } else if (a == "--keep-temp") {
      if (!flag(o.keepTemp)) return kUsage;
    } else if (a == "--clean") {
      if (!flag(o.clean)) return kUsage;
    } else if (a == "--pdf") {
      if (!flag(o.pdf)) return kUsage;
    } else if (a == "--svg") {
      if (!value(o.svgFolder)) return kUsage;
      if (o.svgFolder.empty()) {
        std::cerr << "durno: --svg needs a folder\n";
        return kUsage;
      }
    } else if (a == "--preview") {
      if (!value(o.previewFolder)) return kUsage;
      if (o.previewFolder.empty()) {
        std::cerr << "durno: --preview needs a folder\n";
        return kUsage;
      }
    } else if (a == "--pages-per-sheet") {
      std::string v;
      if (!value(v)) return kUsage;
      if (v != "1" && v != "2" && v != "4") {
        std::cerr << "durno: --pages-per-sheet takes 1, 2 or 4, not '" << v << "'\n";
        return kUsage;
      }
      o.pagesPerSheet = v[0] - '0';
    } else if (a == "--paper") {
      std::string v;
      if (!value(v)) return kUsage;
      const std::string lower = upper(v);
      if (lower == "LETTER") {
        o.paper = durno::platform::Paper::Letter;
      } else if (lower == "A4") {
        o.paper = durno::platform::Paper::A4;
      } else {
        std::cerr << "durno: --paper takes letter or a4, not '" << v << "'\n";
        return kUsage;
      }
    } else if (a == "--text-report") {
      if (!flag(o.textReport)) return kUsage;
    } else if (a == "--quiet") {
      if (!flag(o.quiet)) return kUsage;
    } else {
      std::cerr << "durno: unknown option " << a << "\n";
      usage(std::cerr);
      return kUsage;
    }
  }
  if (o.job.empty()) {
    usage(std::cerr);
    return kUsage;
  }
  return -1;
}

// Refuses a job the engine cannot run, before anything is called or removed.
bool checkJob(const std::string& job) {
  std::error_code ec;
  if (fs::is_directory(job, ec)) {
    std::cerr << "durno: " << job << " is a folder, not a job file\n";
    return false;
  }
  if (upper(fs::path(job).extension().string()) != ".QVT") {
    std::cerr << "durno: " << job << " is not a job file (the name must end in .QVT)\n";
    return false;
  }
  std::ifstream probe(job, std::ios::binary);
  if (!probe || !fs::is_regular_file(job, ec)) {
    std::cerr << "durno: cannot read the job file " << job << "\n";
    return false;
  }
  return true;
}

// Prints the run's report file on the file printer (a PDF file, or SVG files of the base
// name) and says what was written, or why nothing was.
void printSheets(const Options& o, durno::platform::PrintFileKind kind, const std::string& path,
                 const std::string& report, bool reportWritten, const char* label) {
  if (!reportWritten) {
    std::cout << label << "not written: the run wrote no report file\n";
    return;
  }
  durno::platform::FilePrintService& files = durno::platform::filePrintService();
  files.target.kind = kind;
  files.target.path = path;
  files.target.paper = o.paper;
  files.pagesPerSheet = o.pagesPerSheet;
  const durno::PrintOutcome outcome = durno::PrintReportFile(nullptr, nullptr, report, true);
  files.target.path.clear();
  switch (outcome) {
    case durno::PrintOutcome::Printed:
      if (kind == durno::platform::PrintFileKind::Pdf) {
        std::cout << label << path << "\n";
      } else {
        const std::size_t n = files.written.size();
        std::cout << label << (n > 0 ? files.written.front() : path) << (n > 1 ? " ... " + files.written.back() : "")
                  << " (" << n << " sheet" << (n == 1 ? "" : "s") << ")\n";
      }
      return;
    case durno::PrintOutcome::NoReport:
      std::cout << label << "not written: the report file cannot be read\n";
      return;
    case durno::PrintOutcome::NoPage:
      std::cout << label << "not written: the report holds no page\n";
      return;
    case durno::PrintOutcome::Failed:
      std::cout << label << "not written: the print failed\n";
      return;
  }
}

// Loads the run's report as a viewer previews it (one page a sheet) and paints every sheet into
// an off-screen window of 920 by 1140 pixels, each written as a PNG image DIR/<job>-page-001.png
// and on; says what was written, or why nothing was.
void previewPages(const std::string& folder, const std::string& jobName, const std::string& report,
                  bool reportWritten) {
  const char* label = "preview:       ";
  if (!reportWritten) {
    std::cout << label << "not written: the run wrote no report file\n";
    return;
  }
  if (durno::LoadReportForPreview(report) != 0) {
    std::cout << label << "not written: the report holds no page\n";
    return;
  }
  const int sheets = durno::storedSheetCount();
  durno::platform::OffscreenWindow window(durno::platform::Rect{0, 0, durno::kSheetScreenWidth, durno::kSheetScreenHeight});
  std::vector<std::string> written;
  for (int sheet = 0; sheet < sheets; ++sheet) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", sheet + 1);
    const std::string path = withSeparator(folder) + jobName + "-page-" + number + ".png";
    auto png = durno::platform::CairoSurface::png(path, durno::kSheetScreenWidth, durno::kSheetScreenHeight);
    window.installSurface(png.get());
    durno::PaintSheetInWindow(window, sheet);
    window.installSurface(nullptr);
    if (!png->finish()) {
      std::cout << label << "not written: " << path << " cannot be written\n";
      durno::deletePageFonts();
      return;
    }
    written.push_back(path);
  }
  durno::deletePageFonts();
  const std::size_t n = written.size();
  std::cout << label << written.front() << (n > 1 ? " ... " + written.back() : "") << " (" << n << " page"
            << (n == 1 ? "" : "s") << ")\n";
}

}  // namespace

int durno_host_main(int argc, char** argv) {
  // The program keeps the memory it frees for the next request: printing takes and frees the
  // buffers of a sheet (its page description and the compressed stream) sheet after sheet, and
  // glibc would otherwise give the top of the heap back to the kernel after a sheet and fault
  // it in again for the next.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TOP_PAD, 4 << 20);
  Options o;
  if (const int status = parseArguments(std::vector<std::string>(argv + 1, argv + argc), o); status >= 0)
    return status;
  if (!checkJob(o.job)) return kUsage;
  if (!o.consoleScript.empty() && !durno::platform::standardConsoleInput().loadScript(o.consoleScript)) {
    std::cerr << "durno: cannot read the console script '" << o.consoleScript << "'\n";
    return kUsage;
  }

  const durno::JobPathSplit split = durno::splitJobPath(o.job);
  if (o.prefix.empty()) o.prefix = prefixFromJobName(split.name);
  // Every output of the run is named by the prefix, as the engine names the report.
  if (o.results.empty()) o.results = split.folder + o.prefix + ".results";
  if (o.programFolder.empty()) o.programFolder = defaultProgramFolder();

  // The named-results file: emptied (or kept, to append to), and where this run's lines begin.
  std::error_code ec;
  if (fs::is_directory(o.results, ec)) {
    std::cerr << "durno: the named-results file " << o.results << " is a folder\n";
    return kUsage;
  }
  std::streamoff resultsStart = 0;
  {
    std::ofstream r(o.results, o.appendResults ? (std::ios::app | std::ios::binary) : (std::ios::trunc | std::ios::binary));
    if (!r) {
      std::cerr << "durno: cannot write the named-results file " << o.results << "\n";
      return kUsage;
    }
    r.seekp(0, std::ios::end);
    resultsStart = r.tellp();
  }

  // The engine appends every page to the report file, so a run starts from no file.
  const std::string report = split.folder + o.prefix + ".QVO";
  fs::remove(report, ec);

  // A private working folder, so that runs started at once never share working files.
  const std::string privateTemp = makePrivateTemp();
  if (privateTemp.empty()) {
    std::cerr << "durno: cannot make a working folder under the temporary folder\n";
    return kUsage;
  }
  setenv("TMPDIR", privateTemp.c_str(), 1);

  auto& host = durno::platform::standardHostServices();
  host.progressStream = o.quiet ? nullptr : &std::cerr;
  host.consoleStream = &std::cerr;
  host.databaseFolderSetting = withSeparator(o.dbFolder);
  host.materialLibrarySetting = o.materialLibrary;
  durno::platform::setProfileFolder(o.profileDir);
  auto& sink = durno::platform::standardMessageSink();
  sink.stream = o.quiet ? nullptr : &std::cerr;

  DURNO(nullptr, withSeparator(o.programFolder).c_str(), o.job.c_str(), o.options.c_str(), o.prefix.c_str(),
        o.results.c_str());

  // Every numbered message of this run, one line each.
  bool anyError = false;
  {
    std::ifstream r(o.results, std::ios::binary);
    r.seekg(resultsStart);
    std::string line;
    while (std::getline(r, line)) {
      std::string shown;
      bool isError = false;
      if (describeMessage(line, shown, isError)) {
        std::cerr << shown << "\n";
        anyError = anyError || isError;
      }
    }
  }

  // The clean-up comes after everything the host reads from the run's files.
  if (o.clean) {
    durno::I64 removed = 0;
    durno::CleanTempFiles(&removed);
    std::cout << "removed:       " << removed << " working file" << (removed == 1 ? "" : "s") << "\n";
  }

  const bool reportWritten = fs::is_regular_file(report, ec);
  std::cout << "report:        " << report << (reportWritten ? "" : " (not written)") << "\n";
  std::cout << "named results: " << o.results << "\n";
  if (o.pdf) {
    const std::string pdf = split.folder + o.prefix + ".pdf";
    printSheets(o, durno::platform::PrintFileKind::Pdf, pdf, report, reportWritten, "PDF:           ");
  }
  if (!o.svgFolder.empty()) {
    fs::create_directories(o.svgFolder, ec);
    const std::string base = withSeparator(o.svgFolder) + o.prefix;
    printSheets(o, durno::platform::PrintFileKind::Svg, base, report, reportWritten, "SVG sheets:    ");
  }
  if (!o.previewFolder.empty()) {
    fs::create_directories(o.previewFolder, ec);
    previewPages(o.previewFolder, o.prefix, report, reportWritten);
  }
  if (o.textReport) {
    if (reportWritten) {
      const std::string text = split.folder + o.prefix + ".QVX";
      durno::WriteReportText(report, text);
      std::cout << "text report:   " << text << (fs::is_regular_file(text, ec) ? "" : " (not written)") << "\n";
    } else {
      std::cout << "text report:   not written: the run wrote no report file\n";
    }
  }
  if (o.keepTemp)
    std::cout << "working files: " << privateTemp << "\n";
  else
    fs::remove_all(privateTemp, ec);

  if (host.abortRequested) {
    std::cerr << "durno: the run was aborted\n";
    return kAborted;
  }
  if (!reportWritten) {
    // A run whose report could not be written (a job folder that cannot be written) has
    // designed nothing anyone can read: it is not a success.
    std::cerr << "durno: the report " << report << " could not be written\n";
    return kUsage;
  }
  if (anyError) {
    std::cerr << "durno: the run finished with error messages\n";
    return kFinishedWithError;
  }
  return kFinished;
}
