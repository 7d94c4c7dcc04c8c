// The real home screen against the floor (floor_frame.h): a 480 x 800 phone set up as a new one is, with
// its style's default settings and the sample content, on the manual clock, as the simulator runs it
// headless. Each step is timed from the input to the finished pixels on the screen:
// - a pan step: the finger on the focused plug-in's pages moves sideways and a 16 ms frame passes;
// - a page slide: after a Right (or Left) key, each 16 ms frame of the slide that draws something;
// and an idle minute: between two minute ticks, how many seconds drew anything and how often the clock
// woke a thread (both should be none).
// Both styles run in one process, one after the other, on one data folder.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/floor_frame.h"
#include "platform/clock/control.h"
#include "platform/clock/wall_time.h"
#include "platform/graphics/control.h"
#include "simulator/data_folder.h"
#include "simulator/phone.h"
#include "simulator/phone_keys.h"
#include "simulator/phone_setup.h"
#include "simulator/script_runner.h"

namespace simulator {
namespace {

using Clock = std::chrono::steady_clock;

constexpr ScreenMode kScreen{480, 800, 192};
constexpr platform::SYSTEMTIME kStartTime{2024, 3, 1, 11, 10, 5, 0, 0};
constexpr platform::DWORD kFrame = 16;
constexpr platform::DWORD kSettleTime = 2000;
// The most plug-ins the focus passes looking for one with pages to slide.
constexpr int kMostPlugins = 12;
// Where the finger takes the focused plug-in's pages, how far each step moves it, and how far it first
// moves so that the recogniser sees a pan.
constexpr platform::POINT kPanStart{240, 380};
constexpr platform::LONG kPanStep = 6;
constexpr int kPanStepsEachWay = 20;
constexpr int kPanLeadSteps = 4;
// The longest a slide may run before the benchmark gives up on it.
constexpr int kMostSlideFrames = 120;
// The most each step may cost, as a multiple of the floor: its median and its 99th percentile.
constexpr double kMedianLimit = 2.5;
constexpr double kTailLimit = 5.0;
constexpr double kTailQuantile = 0.99;
constexpr platform::DWORD kSecond = 1000;
constexpr int kSecondsPerMinute = 60;
// How far past a minute tick the idle minute starts, so that the tick's own drawing is over.
constexpr platform::DWORD kPastTheTick = 500;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "home_bench: %s\n", what.c_str());
  std::exit(EXIT_FAILURE);  // NOLINT(concurrency-mt-unsafe): the benchmark's one thread
}

PhoneKey Key(std::string_view name) {
  const std::optional<PhoneKey> key = PhoneKeyFromName(name);
  if (!key) {
    Fail("no key " + std::string(name));
  }
  return *key;
}

// The phone's data folder and stores, once for the process.
const DataFolder& Data() {
  static const DataFolder* const data = [] {
    platform::SelectManualClock();
    platform::SetWallTime(kStartTime);
    std::string failure;
    std::optional<DataFolder> folder = DataFolder::Temporary(&failure);
    if (!folder || !OpenPhoneStores(*folder, SystemFolder(), &failure)) {
      Fail(failure);
    }
    return new DataFolder(std::move(*folder));
  }();
  return *data;
}

// One running home screen in a style; a benchmark of another style replaces it.
class Home {
 public:
  static Phone& In(Style style) {
    static std::unique_ptr<Home> current;
    if (!current || current->style_ != style) {
      current.reset();
      current = std::make_unique<Home>(style);
    }
    return current->phone_;
  }

  explicit Home(Style style)
      : style_(style),
        phone_(PhoneSetup{.style = style, .mode = kScreen, .manual_clock = true, .player = std::nullopt}) {
    static_cast<void>(Data());
    static bool sample_installed = false;
    if (InstallStyleDefaults(phone_, style, SystemFolder()) != ExitStatus::kSuccess ||
        (!sample_installed && InstallSampleContent(phone_, SystemFolder()) != ExitStatus::kSuccess)) {
      Fail("the phone cannot be set up");
    }
    sample_installed = true;
    std::string failure;
    if (platform::Failed(phone_.Boot()) || !phone_.StartHome(&failure)) {
      Fail("the home screen does not start: " + failure);
    }
    phone_.Wait(kSettleTime);
    FocusPagedPlugin();
  }
  ~Home() { phone_.StopHome(); }
  Home(const Home&) = delete;
  Home& operator=(const Home&) = delete;

  static void Press(Phone& phone, const PhoneKey& key) {
    phone.KeyDown(key);
    phone.KeyUp(key);
  }

 private:
  // Moves the focus down to the first plug-in whose pages slide at a Right key, and back to its first
  // page.
  void FocusPagedPlugin() {
    for (int i = 0; i < kMostPlugins; ++i) {
      Press(phone_, Key("down"));
      phone_.Wait(kSettleTime);
      platform::TakeScreenDamage();
      Press(phone_, Key("right"));
      phone_.Wait(kSettleTime);
      if (!platform::TakeScreenDamage().empty()) {
        Press(phone_, Key("left"));
        phone_.Wait(kSettleTime);
        return;
      }
    }
    Fail("no plug-in has pages to slide");
  }

  Style style_;
  Phone phone_;
};

// The times of the steps that drew, for the median and the tail.
class Samples {
 public:
  void Add(Clock::duration time) { nanoseconds_.push_back(std::chrono::duration<double, std::nano>(time).count()); }

  void Report(benchmark::State& state) {
    if (nanoseconds_.empty()) {
      state.SkipWithError("no step drew anything");
      return;
    }
    std::sort(nanoseconds_.begin(), nanoseconds_.end());
    state.counters["median"] = At(0.5);
    state.counters["tail"] = At(kTailQuantile);
    state.counters["limit"] = kMedianLimit;
    state.counters["tail_limit"] = kTailLimit;
  }

 private:
  double At(double quantile) const {
    const auto last = static_cast<double>(nanoseconds_.size() - 1);
    return nanoseconds_[static_cast<std::size_t>(quantile * last)];
  }

  std::vector<double> nanoseconds_;
};

// Times one step; true when it drew.
template <typename Step>
bool Time(benchmark::State& state, Samples& samples, Step step) {
  platform::TakeScreenDamage();
  const Clock::time_point start = Clock::now();
  step();
  const Clock::duration time = Clock::now() - start;
  state.SetIterationTime(std::chrono::duration<double>(time).count());
  const bool drew = !platform::TakeScreenDamage().empty();
  if (drew) {
    samples.Add(time);
  }
  return drew;
}

void PanStep(benchmark::State& state, Style style) {
  Phone& phone = Home::In(style);
  Finger& finger = phone.TheFinger();
  finger.Press(kPanStart);
  platform::POINT at = kPanStart;
  for (int i = 0; i < kPanLeadSteps; ++i) {
    at.x -= kPanStep;
    finger.MoveTo(at);
    phone.Wait(kFrame);
  }
  Samples samples;
  int step = 0;
  while (state.KeepRunning()) {
    // Back and forth, so that the pages never run out.
    at.x += (step++ / kPanStepsEachWay) % 2 == 0 ? kPanStep : -kPanStep;
    Time(state, samples, [&] {
      finger.MoveTo(at);
      phone.Wait(kFrame);
    });
  }
  finger.Release();
  phone.Wait(kSettleTime);
  samples.Report(state);
}

void SlideFrame(benchmark::State& state, Style style) {
  Phone& phone = Home::In(style);
  const PhoneKey right = Key("right");
  const PhoneKey left = Key("left");
  Samples samples;
  int slides = 0;
  int frames_left = 0;
  while (state.KeepRunning()) {
    if (frames_left == 0) {
      // Right and left in turn, so that the slides stay among the first pages.
      Home::Press(phone, slides++ % 2 == 0 ? right : left);
      frames_left = kMostSlideFrames;
    }
    const bool drew = Time(state, samples, [&] { phone.Wait(kFrame); });
    frames_left = drew ? frames_left - 1 : 0;
  }
  phone.Wait(kSettleTime);
  samples.Report(state);
}

void IdleMinute(benchmark::State& state, Style style) {
  Phone& phone = Home::In(style);
  platform::SYSTEMTIME now;
  platform::GetLocalTime(&now);
  const platform::DWORD into_the_minute = now.wSecond * kSecond + now.wMilliseconds;
  phone.Wait(kSecondsPerMinute * kSecond - into_the_minute + kPastTheTick);
  int frames = 0;
  std::uint64_t wake_ups = 0;
  while (state.KeepRunning()) {
    platform::TakeScreenDamage();
    const std::uint64_t before = platform::CountClockWakeUps();
    // Up to just before the next tick.
    for (int second = 1; second < kSecondsPerMinute; ++second) {
      phone.Wait(kSecond);
      frames += platform::TakeScreenDamage().empty() ? 0 : 1;
    }
    wake_ups = platform::CountClockWakeUps() - before;
  }
  state.counters["frames"] = frames;
  state.counters["wake_ups"] = static_cast<double>(wake_ups);
}

void BM_SlatePanStep(benchmark::State& state) {
  PanStep(state, Style::kSlate);
}
void BM_SlateSlideFrame(benchmark::State& state) {
  SlideFrame(state, Style::kSlate);
}
void BM_SlateIdleMinute(benchmark::State& state) {
  IdleMinute(state, Style::kSlate);
}
void BM_QuartzPanStep(benchmark::State& state) {
  PanStep(state, Style::kQuartz);
}
void BM_QuartzSlideFrame(benchmark::State& state) {
  SlideFrame(state, Style::kQuartz);
}
void BM_QuartzIdleMinute(benchmark::State& state) {
  IdleMinute(state, Style::kQuartz);
}

BENCHMARK(platform::MeasureFloor)->Name(platform::kFloorName);
BENCHMARK(BM_SlatePanStep)->UseManualTime();
BENCHMARK(BM_SlateSlideFrame)->UseManualTime();
BENCHMARK(BM_SlateIdleMinute)->Iterations(1);
BENCHMARK(BM_QuartzPanStep)->UseManualTime();
BENCHMARK(BM_QuartzSlideFrame)->UseManualTime();
BENCHMARK(BM_QuartzIdleMinute)->Iterations(1);

}  // namespace
}  // namespace simulator

BENCHMARK_MAIN();
