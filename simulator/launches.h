#pragma once

// What the phone would have started. A launch starts no program: it is printed on standard output as
// `launch "TARGET" "ARGUMENTS"`, kept for the scripts' expect-launch, and shown briefly in the top bar.
// UI thread only.

#include <functional>
#include <string>
#include <vector>

namespace simulator {

// SW_SHOW.
constexpr int kShellLaunchShow = 5;

struct Launch {
  std::u16string target;
  std::u16string arguments;
  // How the program was asked to show itself; the shell's own launches show as the Today screen's do.
  int show = kShellLaunchShow;
  friend bool operator==(const Launch&, const Launch&) = default;
};

class Launches {
 public:
  // Told of each launch, for the top bar's notice.
  void SetObserver(std::function<void(const Launch&)> observer) { observer_ = std::move(observer); }
  void Record(const Launch& launch);
  // A command as the registry stores one: the target, then ';' and the arguments.
  void RecordCommand(std::u16string_view command);
  const std::vector<Launch>& All() const { return log_; }
  // Forgets the launches kept so far; a long run that expects none keeps its size so.
  void Forget() { std::vector<Launch>().swap(log_); }

 private:
  std::vector<Launch> log_;
  std::function<void(const Launch&)> observer_;
};

}  // namespace simulator
