#pragma once

// The script that replays a monkey's run: every event is written, and reaches the file, before it is
// carried out, so that the file tells the events so far even after a crash or a kill. Any thread.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace simulator {

class MonkeyReplay {
 public:
  // Creates the file with the header lines; nothing, with the reason, when it cannot be written.
  static std::optional<MonkeyReplay> Create(const std::filesystem::path& path, const std::vector<std::string>& header,
                                            std::string* failure);

  // Writes the lines and hands them to the system. Returns the number of the first one.
  std::size_t Append(const std::vector<std::string>& lines);
  // Prints the script so far when it has at most `most_lines` lines; else only says where it is.
  void Print(std::FILE* stream, std::size_t most_lines);
  // Removes the file: the run passed.
  void Discard();
  const std::filesystem::path& Path() const { return path_; }

 private:
  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  MonkeyReplay(std::filesystem::path path, std::FILE* file) : path_(std::move(path)), file_(file) {}

  std::filesystem::path path_;
  std::unique_ptr<std::FILE, CloseFile> file_;
  std::size_t lines_ = 0;
  // The watchdog prints from its own thread while the phone's thread may be writing.
  std::unique_ptr<std::mutex> mutex_ = std::make_unique<std::mutex>();
};

}  // namespace simulator
