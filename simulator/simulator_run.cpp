/*
 * Takes one run from parsed options to exit status. RunSimulator settles the clock, data folder,
 * stores, window namespace, style and screen in that order, builds the phone, fills a new folder
 * and boots it. Control then goes to one of four endings: the tour, the monkey, a headless script
 * or the desktop window. The first three use a manual clock, while the window loop pumps events
 * and runs typed lines on the phone's thread. Signals and the stdin thread reach that loop through
 * an atomic flag and a locked string. Failures during set-up return early, so clean-up there rests
 * on destructors.
 */
#include "simulator/simulator_run.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/base/last_error.h"
#include "platform/base/utf.h"
#include "platform/clock/control.h"
#include "platform/registry/control.h"
#include "platform/windowing/control.h"
#include "simulator/data_folder.h"
#include "simulator/desktop_view.h"
#include "simulator/error_text.h"
#include "simulator/monkey.h"
#include "simulator/phone_setup.h"
#include "simulator/phone_stores.h"
#include "simulator/script_runner.h"

namespace simulator {
namespace {

// Goes from false to true once and is not reset, so a stop asked for during set-up still ends the
// window loop as soon as it is reached.
std::atomic<bool> stop_requested{false};

// Leaves the window namespace once the run ends, after the phone and its player have gone, so that the
// links' threads are joined.
class ServedNamespace {
 public:
  // `serving` is the result of ServeWindowNamespace(): a namespace that was not entered is not
  // left either.
  explicit ServedNamespace(bool serving) : serving_(serving) {}
  ~ServedNamespace() {
    if (serving_) {
      platform::LeaveWindowNamespace();
    }
  }
  ServedNamespace(const ServedNamespace&) = delete;
  ServedNamespace& operator=(const ServedNamespace&) = delete;
  ServedNamespace(ServedNamespace&&) = delete;
  ServedNamespace& operator=(ServedNamespace&&) = delete;

 private:
  bool serving_;
};

// Has C linkage because std::signal takes it as a handler. It only stores to an atomic, since
// little else may be done inside a signal handler.
extern "C" void RequestStop(int /*signal*/) {
  stop_requested = true;
}

// Headless runs start at the same moment, so that their clocks and pictures are the same every time.
constexpr platform::SYSTEMTIME kHeadlessStart{2024, 5, 3, 9, 9, 41, 0, 0};
// mkdtemp() needs the name to end in six X characters, which it replaces.
constexpr char kTourFolder[] = "atrium-sim-tour-XXXXXX";
// The home screen as it opens, the next plug-in's card, its second page, the plug-in after it and the
// turned screen; the README's pictures are the first two of each style.
constexpr char kTour[] =
    "start\n"
    "wait 1500\n"
    "screenshot @/1-start.png\n"
    "key down\n"
    "wait 800\n"
    "screenshot @/2-down.png\n"
    "key right\n"
    "wait 800\n"
    "screenshot @/3-next-page.png\n"
    "key down\n"
    "wait 800\n"
    "screenshot @/4-down-again.png\n"
    "rotate\n"
    "wait 1500\n"
    "screenshot @/5-turned.png\n";

constexpr char kNamespaceFolder[] = "namespace";
constexpr char kNamespaceSocket[] = "windows";
constexpr char kPlayerProgramFile[] = "atrium-player";

// A variable that is set but empty counts as no display, the same as one that is missing.
bool HasDisplay() {
  // Read once at start-up, before any thread runs.
  const char* x11 = std::getenv("DISPLAY");              // NOLINT(concurrency-mt-unsafe)
  const char* wayland = std::getenv("WAYLAND_DISPLAY");  // NOLINT(concurrency-mt-unsafe)
  return (x11 && *x11) || (wayland && *wayland);
}

// The name "-" reads standard input to its end. An empty script comes back as an empty string,
// which callers tell apart from the nullopt of a file that does not open.
std::optional<std::string> ReadScript(const std::string& name) {
  std::stringstream text;
  if (name == "-") {
    text << std::cin.rdbuf();
    return text.str();
  }
  std::ifstream input(name);
  if (!input) {
    return std::nullopt;
  }
  text << input.rdbuf();
  return text.str();
}

// The search goes on behind the inserted text, so a mark inside `with` is not replaced again.
// `mark` must not be empty, as an empty one is found at every position and the loop would not end.
std::string Replace(std::string text, std::string_view mark, const std::string& with) {
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size())) {
    text.replace(at, mark.size(), with);
  }
  return text;
}

// Lines typed on standard input, handed from the reading thread to the phone's thread.
class TypedLines {
 public:
  // The detached thread keeps using `this` with nothing to join it, so an object of this class
  // must live until the process ends. The lock is taken after getline() returns, so Take() does
  // not wait for someone to type.
  TypedLines() {
    std::thread([this] {
      std::string line;
      while (std::getline(std::cin, line)) {
        const std::lock_guard lock(mutex_);
        lines_ += line + "\n";
      }
    }).detach();
  }
  // Empties the store under the same lock that guards the append, so each line is handed over once
  // and none is lost between reading and clearing.
  std::string Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  std::mutex mutex_;
  std::string lines_;
};

// With a script, the window closes when the script ends and the script's status is returned.
// Without one, the window stays until it is closed or a stop is requested, and the result is
// success even if the home screen did not start.
int RunWindow(Phone& phone, const Options& options, const std::optional<std::string>& script) {
  std::string failure;
  const std::unique_ptr<DesktopView> view = DesktopView::Open(phone, options.zoom, &failure);
  if (!view) {
    std::fprintf(stderr, "no window: %s\n", failure.c_str());
    return static_cast<int>(ExitStatus::kFailed);
  }
  phone.SetPump([&view](platform::DWORD milliseconds) { view->PumpFor(milliseconds, stop_requested); });
  if (script) {
    ScriptRunner runner(phone, *options.script, std::filesystem::path(*options.script).parent_path());
    return static_cast<int>(runner.RunScript(*script));
  }
  view->PrintKeys();
  // A failure here is only reported: the window stays open and typed commands are still run.
  if (!phone.StartHome(&failure)) {
    std::fprintf(stderr, "the home screen does not start: %s\n", failure.c_str());
  }
  // The reading thread may wait for input until the process ends, so the lines outlive this run.
  static auto* const typed = new TypedLines();
  // One turn pumps the window for 16 ms and then runs whatever lines have arrived. The lines are
  // taken out before they run, so a turn nested inside a prompt sees only lines typed since.
  const auto turn = [&phone, &view] {
    constexpr platform::DWORD kTurn = 16;
    view->PumpFor(kTurn, stop_requested);
    const std::string lines = typed->Take();
    if (!lines.empty()) {
      std::istringstream input(lines);
      ScriptRunner(phone, "stdin", std::filesystem::current_path()).RunInteractive(input);
    }
  };
  // A prompt waits for the person at the window, who may also type its answer.
  phone.ThePrompts().SetModalLoop([&view, &turn](const std::function<bool()>& answered) {
    // Closing the window or requesting a stop also ends the wait, so an unanswered prompt cannot
    // keep the process alive.
    while (!answered() && !view->IsClosed() && !stop_requested) {
      turn();
    }
  });
  while (!view->IsClosed() && !stop_requested) {
    turn();
  }
  // The modal loop refers to `view` and `turn`, which end with this function, so the phone must
  // not keep it.
  phone.ThePrompts().SetModalLoop({});
  return static_cast<int>(ExitStatus::kSuccess);
}

int RunTour(Phone& phone) {
  // A folder of this run's own: a fixed name in the shared temporary folder could be anybody's.
  std::string folder = (std::filesystem::temp_directory_path() / kTourFolder).string();
  // mkdtemp() writes the final name into the string's own buffer, so `folder` holds the real path
  // only after this call.
  if (!mkdtemp(folder.data())) {
    std::fprintf(stderr, "no folder for the tour's pictures: %s\n",
                 std::strerror(errno));  // NOLINT(concurrency-mt-unsafe)
    return static_cast<int>(ExitStatus::kFailed);
  }
  const std::filesystem::path pictures = folder;
  ScriptRunner runner(phone, "tour", pictures);
  // Each "@" becomes the new folder, so "@/1-start.png" turns into a full path within it.
  const ExitStatus status = runner.RunScript(Replace(kTour, "@", pictures.string()));
  std::printf("the tour's pictures are in %s\n", pictures.c_str());
  return static_cast<int>(status);
}

// The phone's pictures for the monkey to copy in: the device's own artwork, in a fixed order.
std::vector<std::filesystem::path> MonkeyPictures(const std::filesystem::path& system) {
  std::vector<std::filesystem::path> pictures;
  std::error_code error;
  // The error_code overloads do not throw: a folder that cannot be read gives an empty list, and
  // an error midway keeps the pictures found so far.
  for (std::filesystem::directory_iterator file(system / "Windows", error), end; !error && file != end;
       file.increment(error)) {
    if (file->path().extension() == ".png") {
      pictures.push_back(file->path());
    }
  }
  // Directory order is unspecified, and sorting keeps it from changing what a given seed does.
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

// Needs options.monkey to be set, as its value is read unchecked. The options text and replay name
// carry the style in lower case, the spelling StyleFromName() accepts: Lumen at 240x320 with seed
// 7 gives "--style lumen --screen 240x320" and "monkey-lumen-7.script" in the current folder.
int RunMonkeyOn(Phone& phone, const Options& options, Style style, const std::filesystem::path& system, bool player) {
  std::string name = platform::Utf16ToUtf8(DisplayStyleName(style));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  MonkeyRun run;
  run.seed = *options.monkey;
  run.events = options.monkey_events;
  run.options =
      "--style " + name + " --screen " + std::to_string(options.mode.width) + "x" + std::to_string(options.mode.height);
  run.pictures = MonkeyPictures(system);
  run.player = player;
  run.replay = std::filesystem::current_path() / ("monkey-" + name + "-" + std::to_string(run.seed) + ".script");
  return static_cast<int>(RunMonkey(phone, run));
}

}  // namespace

int RunSimulator(const Options& options) {
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  const bool tour = !options.headless && !options.script && !options.monkey && !HasDisplay();
  if (tour) {
    std::printf("no display: playing a short tour headless\n");
  }
  const bool headless = options.headless || tour || options.monkey;
  if (headless) {
    // Comes before the stores are opened and the phone is built, so set-up already sees the fixed
    // time.
    platform::SelectManualClock();
    platform::SetWallTime(kHeadlessStart);
  }
  std::string failure;
  // A folder named in the options wins. Headless and scripted runs otherwise get a temporary one,
  // so they leave the user's default phone as it was.
  std::optional<DataFolder> data = options.data                 ? DataFolder::At(*options.data, &failure)
                                   : headless || options.script ? DataFolder::Temporary(&failure)
                                                                : DataFolder::At(DataFolder::DefaultFolder(), &failure);
  if (!data) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    return static_cast<int>(ExitStatus::kFailed);
  }
  const std::filesystem::path system = SystemFolder();
  if (!OpenPhoneStores(*data, system, &failure)) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    return static_cast<int>(ExitStatus::kFailed);
  }
  static_cast<void>(RepublishAppointmentList());
  // The media player runs as a second program that joins this one's windows, registry and clock.
  const std::string socket = (data->Root() / kNamespaceFolder / kNamespaceSocket).string();
  const bool serving = platform::ServeWindowNamespace(socket);
  // Locals are destroyed in reverse order, so this must stay declared ahead of `phone`.
  const ServedNamespace served(serving);
  std::optional<PlayerProgram> player;
  // Failing to serve is not fatal: `player` stays empty and the run goes on without the player
  // program.
  if (serving) {
    player = PlayerProgram{ProgramFolder() / kPlayerProgramFile, socket, system, data->Files()};
  } else {
    std::fprintf(stderr, "no window namespace at %s: %s; the player cannot start\n", socket.c_str(),
                 ErrorText(platform::GetLastError()).c_str());
  }
  // A style given in the options comes first, then the one already installed, then the options'
  // default. InstalledStyle() is asked only after the stores are open.
  const Style style = options.style_given ? options.style : InstalledStyle().value_or(options.style);
  // A phone set up in Lumen keeps its small screen when started again without --screen.
  const ScreenMode mode = options.screen_given ? options.mode : DefaultScreen(style);
  if (!StyleFitsScreen(style, mode)) {
    std::fprintf(stderr, "Lumen runs at 240x320 or 320x240 only, not at %ldx%ld: start it with --screen 240x320\n",
                 static_cast<long>(mode.width), static_cast<long>(mode.height));
    return static_cast<int>(ExitStatus::kBadInput);
  }
  if (const std::optional<std::string_view> note = StyleStartNote(style)) {
    std::printf("%.*s\n", static_cast<int>(note->size()), note->data());
  }
  Phone phone(PhoneSetup{style, mode, headless, player});
  int status = static_cast<int>(ExitStatus::kSuccess);
  // A known folder started without a style keeps its settings. A failure is carried in `status`
  // and ends the run at the boot check below.
  if (data->IsFresh() || options.style_given) {
    status = static_cast<int>(InstallStyleDefaults(phone, style, system));
  }
  const std::optional<std::string> script = options.script ? ReadScript(*options.script) : std::nullopt;
  if (options.script && !script) {
    std::fprintf(stderr, "%s: cannot read the script\n", options.script->c_str());
    return static_cast<int>(ExitStatus::kBadInput);
  }
  // Scripts and the monkey start without sample content; the tour and the plain window get it in a
  // fresh folder.
  if (data->IsFresh() && !options.script && !options.monkey && status == 0) {
    status = static_cast<int>(InstallSampleContent(phone, system));
  }
  data->MarkSetUp();
  // Boot() is not tried after a failed install, and the install's own status is returned in
  // preference to kFailed.
  if (status != 0 || platform::Failed(phone.Boot())) {
    std::fprintf(stderr, "the phone could not be set up\n");
    return status != 0 ? status : static_cast<int>(ExitStatus::kFailed);
  }
  if (tour) {
    status = RunTour(phone);
  } else if (options.monkey) {
    status = RunMonkeyOn(phone, options, style, system, player.has_value());
  } else if (headless) {
    ScriptRunner runner(phone, *options.script, std::filesystem::path(*options.script).parent_path());
    status = static_cast<int>(runner.RunScript(*script));
  } else {
    status = RunWindow(phone, options, script);
  }
  // The player and the home screen are stopped before the registry store closes, so it is still
  // open while they shut down.
  phone.ThePlayer().Stop();
  phone.StopHome();
  platform::CloseRegistryStore();
  return status;
}

}  // namespace simulator
