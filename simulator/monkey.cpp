#include "simulator/monkey.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' runtime keeps the heap; the compiler ships no header that declares its count.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(readability-identifier-naming)
#endif

#include "platform/clock/wall_time.h"
#include "platform/graphics/control.h"
#include "simulator/census.h"
#include "simulator/monkey_events.h"
#include "simulator/monkey_replay.h"
#include "simulator/monkey_watchdog.h"

namespace simulator {
namespace {

// A round is a quarter of the run, within these bounds, so that even a short run compares rounds.
constexpr std::uint64_t kLeastRounds = 4;
constexpr std::uint64_t kShortestRound = 25;
constexpr std::uint64_t kLongestRound = 2000;
// No single event takes this long, even under the sanitizers.
constexpr std::chrono::seconds kWatchdogLimit{60};
// A round ends after the top bar's launch notice has gone.
constexpr char kRoundRest[] = "wait 2500";
// Memory may move by the caches' filling and by what the simulator logs (launches, keys), never by
// more: a little over the second round's figure, and a little more each round.
constexpr std::size_t kHeapSlack = std::size_t{4} << 20;
constexpr std::size_t kHeapPerRound = std::size_t{8} << 10;
constexpr std::size_t kPrintedReplayLines = 400;
// The keys that may show that the screen still answers: one of them moves something, wherever the
// focus is.
constexpr std::array<const char*, 4> kAnswerKeys{"down", "up", "right", "left"};
constexpr char kAnswerRest[] = "wait 800";

struct Footprint {
  Census census;
  std::size_t heap = 0;
  std::vector<std::string> files;
};

std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  // Large blocks are mapped on their own and counted apart.
  return info.uordblks + info.hblkhd;
#endif
}

// What the process's open file descriptors lead to, sorted: files, sockets, pipes and watches.
std::vector<std::string> OpenFiles() {
  std::error_code error;
  std::vector<std::string> files;
  for (std::filesystem::directory_iterator file("/proc/self/fd", error), end; !error && file != end;
       file.increment(error)) {
    std::error_code unread;
    files.push_back(std::filesystem::read_symlink(file->path(), unread).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// "socket:[1] (more), /tmp/x (fewer)": what one sorted list holds that the other does not.
std::string FilesDifference(const std::vector<std::string>& first, const std::vector<std::string>& now) {
  std::vector<std::string> more;
  std::vector<std::string> fewer;
  std::set_difference(now.begin(), now.end(), first.begin(), first.end(), std::back_inserter(more));
  std::set_difference(first.begin(), first.end(), now.begin(), now.end(), std::back_inserter(fewer));
  std::string text;
  for (const auto& [files, word] : {std::pair{&more, " (more)"}, std::pair{&fewer, " (fewer)"}}) {
    for (const std::string& file : *files) {
      text += (text.empty() ? "" : ", ") + file + word;
    }
  }
  return text;
}

// The namespace keeps the link of the last player that quit until the next one joins: one socket more
// than the first round is that link, two are a leak.
constexpr std::size_t kLingeringLinks = 1;

bool IsSocket(const std::string& file) {
  return file.starts_with("socket:");
}

bool SameOpenFiles(const std::vector<std::string>& first, const std::vector<std::string>& now) {
  const auto sockets_first = static_cast<std::size_t>(std::count_if(first.begin(), first.end(), IsSocket));
  const auto sockets_now = static_cast<std::size_t>(std::count_if(now.begin(), now.end(), IsSocket));
  return first.size() - sockets_first == now.size() - sockets_now && sockets_now <= sockets_first + kLingeringLinks;
}

class Monkey {
 public:
  Monkey(Phone& phone, const MonkeyRun& run, MonkeyReplay& replay)
      : phone_(phone),
        run_(run),
        replay_(replay),
        runner_(phone, "monkey", std::filesystem::current_path()),
        events_(run.seed, run.pictures, run.player),
        watchdog_(kWatchdogLimit, [this] { ReportHang(); }) {}

  bool Run();

 private:
  MonkeyWorld World();
  bool Play(const std::vector<std::string>& lines);
  bool EndRound(std::uint64_t round);
  bool ScreenAnswersKey();
  void Fail(const std::string& what);
  void ReportHang();

  Phone& phone_;
  const MonkeyRun& run_;
  MonkeyReplay& replay_;
  ScriptRunner runner_;
  MonkeyEvents events_;
  std::optional<Footprint> first_;
  std::size_t heap_baseline_ = 0;
  std::size_t heap_last_ = 0;
  std::uint64_t played_ = 0;
  // The line being carried out, for the watchdog's report.
  std::atomic<std::size_t> current_line_{0};
  MonkeyWatchdog watchdog_;
};

MonkeyWorld Monkey::World() {
  MonkeyWorld world;
  world.mode = phone_.Mode();
  platform::GetLocalTime(&world.now);
  world.home_running = phone_.IsHomeRunning();
  world.player_running = phone_.ThePlayer().IsRunning();
  return world;
}

bool Monkey::Play(const std::vector<std::string>& lines) {
  std::size_t line_number = replay_.Append(lines);
  for (const std::string& line : lines) {
    current_line_ = line_number;
    if (runner_.RunScript(line) != ExitStatus::kSuccess) {
      Fail("line " + std::to_string(line_number) + ", " + line + ", failed");
      return false;
    }
    ++line_number;
    watchdog_.Beat();
  }
  return true;
}

bool Monkey::Run() {
  const std::uint64_t round_length = std::clamp(run_.events / kLeastRounds, kShortestRound, kLongestRound);
  if (!Play(events_.Opening())) {
    return false;
  }
  std::uint64_t round = 0;
  while (played_ < run_.events) {
    const std::uint64_t end = std::min(run_.events, played_ + round_length);
    for (; played_ < end; ++played_) {
      if (!Play(events_.Next(World()))) {
        return false;
      }
    }
    if (!EndRound(round++)) {
      return false;
    }
  }
  if (!ScreenAnswersKey()) {
    return false;
  }
  std::printf(
      "monkey: %llu events in %llu rounds; at each round's end %zu threads, %zu windows, %zu timers, "
      "%zu watches, %zu open files; heap %zu bytes after the second round, %zu after the last\n",
      static_cast<unsigned long long>(run_.events), static_cast<unsigned long long>(round),
      first_ ? first_->census.threads : 0, first_ ? first_->census.windows : 0, first_ ? first_->census.timers : 0,
      first_ ? first_->census.watches : 0, first_ ? first_->files.size() : 0, heap_baseline_, heap_last_);
  return true;
}

bool Monkey::EndRound(std::uint64_t round) {
  std::vector<std::string> lines;
  if (phone_.IsHomeRunning()) {
    lines.emplace_back("stop");
  }
  if (phone_.ThePlayer().IsRunning()) {
    lines.emplace_back("player quit");
  }
  lines.emplace_back(kRoundRest);
  if (!Play(lines)) {
    return false;
  }
  // The monkey expects no launch, home state or shell key: the records of them are the simulator's, not
  // the phone's.
  phone_.TheLaunches().Forget();
  phone_.TheShell().ForgetRecords();
  if (!first_) {
    first_ = Footprint{TakeCensus(), HeapInUse(), OpenFiles()};
    return true;
  }
  const Census census = TakeCensusAgainst(first_->census);
  // The first record may have caught a thread on its way out: only growth counts, from the lowest count.
  first_->census.threads = std::min(first_->census.threads, census.threads);
  if (const std::string difference = CensusDifference(first_->census, census); !difference.empty()) {
    Fail("round " + std::to_string(round + 1) + " ended holding " + difference);
    return false;
  }
  if (const std::vector<std::string> files = OpenFiles(); !SameOpenFiles(first_->files, files)) {
    Fail("round " + std::to_string(round + 1) + " ended with " + std::to_string(files.size()) +
         " open files, the first " + std::to_string(first_->files.size()) + ": " +
         FilesDifference(first_->files, files));
    return false;
  }
  // The first round fills the caches; the second sets the mark.
  const std::size_t heap = HeapInUse();
  heap_last_ = heap;
  if (round == 1) {
    heap_baseline_ = heap;
    return true;
  }
  if (const std::size_t limit = heap_baseline_ + kHeapSlack + kHeapPerRound * (round - 1); heap > limit) {
    Fail("round " + std::to_string(round + 1) + " ended with " + std::to_string(heap) + " bytes in use, over " +
         std::to_string(limit) + " (" + std::to_string(heap_baseline_) + " after the second round)");
    return false;
  }
  return true;
}

bool Monkey::ScreenAnswersKey() {
  std::vector<std::string> wake{"unlock", "power on"};
  if (!phone_.IsHomeRunning()) {
    wake.emplace_back("start");
  }
  wake.emplace_back(kAnswerRest);
  if (!Play(wake)) {
    return false;
  }
  // The top bar's clock may turn meanwhile; only the screen below it counts.
  const auto skipped = static_cast<std::size_t>(TopBarRect(phone_.Mode()).bottom * phone_.Mode().width);
  for (const char* key : kAnswerKeys) {
    const platform::ScreenSnapshot before = platform::ReadScreen();
    if (!Play({std::string("key ") + key, kAnswerRest})) {
      return false;
    }
    const platform::ScreenSnapshot after = platform::ReadScreen();
    if (after.pixels.size() != before.pixels.size() ||
        !std::equal(before.pixels.begin() + static_cast<std::ptrdiff_t>(skipped), before.pixels.end(),
                    after.pixels.begin() + static_cast<std::ptrdiff_t>(skipped))) {
      return true;
    }
  }
  Fail("the screen does not answer the arrow keys");
  return false;
}

void Monkey::Fail(const std::string& what) {
  std::fprintf(stderr, "monkey: seed %llu, after %llu events: %s\n", static_cast<unsigned long long>(run_.seed),
               static_cast<unsigned long long>(played_), what.c_str());
  std::fprintf(stderr, "monkey: replay: atrium-sim --headless %s --script %s\n", run_.options.c_str(),
               replay_.Path().c_str());
  replay_.Print(stderr, kPrintedReplayLines);
}

void Monkey::ReportHang() {
  Fail("the phone has not answered for " + std::to_string(kWatchdogLimit.count()) + " seconds, in line " +
       std::to_string(current_line_.load()));
}

}  // namespace

ExitStatus RunMonkey(Phone& phone, const MonkeyRun& run) {
  std::string failure;
  std::optional<MonkeyReplay> replay = MonkeyReplay::Create(
      run.replay,
      {"# options: " + run.options,
       "# The events of the monkey with seed " + std::to_string(run.seed) + ", written before each was carried out."},
      &failure);
  if (!replay) {
    std::fprintf(stderr, "monkey: %s\n", failure.c_str());
    return ExitStatus::kFailed;
  }
  std::printf("monkey: seed %llu, %llu events; the events go to %s as they are played\n",
              static_cast<unsigned long long>(run.seed), static_cast<unsigned long long>(run.events),
              run.replay.c_str());
  std::fflush(stdout);
  bool passed = false;
  {
    Monkey monkey(phone, run, *replay);
    passed = monkey.Run();
  }
  if (!passed) {
    return ExitStatus::kFailed;
  }
  replay->Discard();
  return ExitStatus::kSuccess;
}

}  // namespace simulator
