/*
 * Keeps a script file on disk through one open handle, with the handle and the line count guarded
 * by one mutex. Append is the only writer, and no Append may follow Discard, which closes the
 * handle.
 */
#include "simulator/monkey_replay.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace simulator {

std::optional<MonkeyReplay> MonkeyReplay::Create(const std::filesystem::path& path,
                                                 const std::vector<std::string>& header, std::string* failure) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    *failure = "cannot write " + path.string() + ": " + std::strerror(errno);  // NOLINT(concurrency-mt-unsafe)
    return std::nullopt;
  }
  MonkeyReplay replay(path, file);
  replay.Append(header);
  return replay;
}

std::size_t MonkeyReplay::Append(const std::vector<std::string>& lines) {
  const std::lock_guard lock(*mutex_);
  const std::size_t first = lines_ + 1;
  for (const std::string& line : lines) {
    std::fputs(line.c_str(), file_.get());
    std::fputc('\n', file_.get());
  }
  lines_ += lines.size();
  // Print reads the file through a second handle, so it sees only what has left this buffer.
  std::fflush(file_.get());
  return first;
}

void MonkeyReplay::Print(std::FILE* stream, std::size_t most_lines) {
  const std::lock_guard lock(*mutex_);
  if (lines_ > most_lines) {
    std::fprintf(stream, "the events so far, %zu lines, are in %s\n", lines_, path_.c_str());
    return;
  }
  std::fprintf(stream, "the events so far (%s):\n", path_.c_str());
  std::ifstream input(path_);
  for (std::string line; std::getline(input, line);) {
    std::fprintf(stream, "%s\n", line.c_str());
  }
  std::fflush(stream);
}

void MonkeyReplay::Discard() {
  const std::lock_guard lock(*mutex_);
  file_.reset();
  // With an error code, a file that cannot be removed raises no exception.
  std::error_code error;
  std::filesystem::remove(path_, error);
}

}  // namespace simulator
