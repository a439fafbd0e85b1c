#include "report/results_file.hpp"

#include <cstdio>

#include "frame/engine_state.hpp"

namespace durno {

namespace {
struct ResultsStream {
  std::FILE* file = nullptr;
  ~ResultsStream() {
    if (file) std::fclose(file);
  }
};
}  // namespace

void OpenResultsFile(const char* path) {
  auto& rs = engine().kept<ResultsStream>();
  if (rs.file) {
    std::fclose(rs.file);
    rs.file = nullptr;
  }
  if (!path || !*path) return;
  rs.file = std::fopen(path, "ab");
}

void CloseResultsFile() {
  auto& rs = engine().kept<ResultsStream>();
  if (rs.file) std::fclose(rs.file);
  rs.file = nullptr;
}

bool resultsFileOpen() { return engine().kept<ResultsStream>().file != nullptr; }

}  // namespace durno
