// The desktop window itself, in its own library: the window system's libraries load only with it.

#include <algorithm>
#include <array>
#include <cstdio>

#include <SDL.h>

#include "platform/graphics/control.h"
#include "platform/windowing/control.h"
#include "simulator/desktop_view.h"
#include "simulator/screenshot.h"

namespace simulator {
namespace {

enum class ViewKey { kPhone, kRotate, kLock, kScreenshot };

struct KeyBinding {
  SDL_Keycode key;
  ViewKey action;
  const char* phone_key;  // for kPhone
  const char* help;
};

constexpr std::array<KeyBinding, 14> kBindings = {{
    {SDLK_UP, ViewKey::kPhone, "up", "arrows, wheel: move"},
    {SDLK_DOWN, ViewKey::kPhone, "down", nullptr},
    {SDLK_LEFT, ViewKey::kPhone, "left", nullptr},
    {SDLK_RIGHT, ViewKey::kPhone, "right", nullptr},
    {SDLK_RETURN, ViewKey::kPhone, "enter", "Return: enter"},
    {SDLK_F1, ViewKey::kPhone, "soft1", "F1: soft key 1"},
    {SDLK_F2, ViewKey::kPhone, "soft2", "F2: soft key 2"},
    {SDLK_F3, ViewKey::kPhone, "talk", "F3: talk"},
    {SDLK_F4, ViewKey::kPhone, "end", "F4: end"},
    {SDLK_HOME, ViewKey::kPhone, "home", "Home: home"},
    {SDLK_F5, ViewKey::kRotate, nullptr, "F5: rotate"},
    {SDLK_F6, ViewKey::kLock, nullptr, "F6: lock or unlock"},
    {SDLK_F12, ViewKey::kScreenshot, nullptr, "F12: screenshot (atrium-sim-N.png in the working folder)"},
    {SDLK_ESCAPE, ViewKey::kPhone, "end", nullptr},
}};

constexpr platform::DWORD kFrameMilliseconds = 16;
constexpr Uint32 kOpaque = 0xFF000000u;

class DesktopWindow final : public DesktopView {
 public:
  DesktopWindow(Phone& phone, int zoom, SDL_Window* window) : phone_(phone), zoom_(zoom), window_(window) {}
  ~DesktopWindow() override;
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  void PumpFor(platform::DWORD milliseconds, const std::atomic<bool>& stop) override;
  bool IsClosed() const override { return closed_; }
  void PrintKeys() const override;

 private:
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key, bool down);
  void Present();
  platform::POINT PhonePoint(int x, int y) const;

  Phone& phone_;
  int zoom_;
  SDL_Window* window_;
  bool closed_ = false;
  bool shown_ = false;
  int screenshots_ = 0;
  platform::LONG shown_width_ = 0;
};

DesktopView* OpenWindow(Phone& phone, int zoom, std::string* failure) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    *failure = SDL_GetError();
    return nullptr;
  }
  const ScreenMode& mode = phone.Mode();
  SDL_Window* window = SDL_CreateWindow("atrium-sim", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        static_cast<int>(mode.width) * zoom, static_cast<int>(mode.height) * zoom, 0);
  if (!window) {
    *failure = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  return new DesktopWindow(phone, zoom, window);
}

DesktopWindow::~DesktopWindow() {
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void DesktopWindow::PrintKeys() const {
  std::printf("keys: the mouse is the finger;");
  for (const KeyBinding& binding : kBindings) {
    if (binding.help) {
      std::printf(" %s;", binding.help);
    }
  }
  std::printf(" letters and digits: themselves. Script commands typed here act at once.\n");
  std::fflush(stdout);
}

void DesktopWindow::PumpFor(platform::DWORD milliseconds, const std::atomic<bool>& stop) {
  const Uint64 deadline = SDL_GetTicks64() + milliseconds;
  do {
    platform::DispatchReadyMessages();
    SDL_Event event;
    const Uint64 now = SDL_GetTicks64();
    const auto wait = static_cast<int>(std::min<Uint64>(deadline > now ? deadline - now : 0, kFrameMilliseconds));
    if (SDL_WaitEventTimeout(&event, wait) != 0) {
      Handle(event);
      while (SDL_PollEvent(&event) != 0) {
        Handle(event);
      }
    }
    phone_.TheFinger().Tick();
    Present();
  } while (!closed_ && !stop && SDL_GetTicks64() < deadline);
}

platform::POINT DesktopWindow::PhonePoint(int x, int y) const {
  return platform::POINT{x / zoom_, y / zoom_};
}

void DesktopWindow::Handle(const SDL_Event& event) {
  Finger& finger = phone_.TheFinger();
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        finger.Press(PhonePoint(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (finger.IsDown()) {
        finger.MoveTo(PhonePoint(event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        finger.Release();
      }
      break;
    case SDL_MOUSEWHEEL: {
      const PhoneKey key = *PhoneKeyFromName(event.wheel.y > 0 ? "up" : "down");
      phone_.KeyDown(key);
      phone_.KeyUp(key);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key, event.type == SDL_KEYDOWN);
      break;
    default:
      break;
  }
}

void DesktopWindow::HandleKey(const SDL_KeyboardEvent& key, bool down) {
  // The phone repeats held keys itself.
  if (key.repeat != 0) {
    return;
  }
  for (const KeyBinding& binding : kBindings) {
    if (binding.key != key.keysym.sym) {
      continue;
    }
    if (binding.action == ViewKey::kPhone) {
      const PhoneKey phone_key = *PhoneKeyFromName(binding.phone_key);
      down ? phone_.KeyDown(phone_key) : phone_.KeyUp(phone_key);
    } else if (down && binding.action == ViewKey::kRotate) {
      phone_.Rotate();
    } else if (down && binding.action == ViewKey::kLock) {
      phone_.ToggleLock();
    } else if (down && binding.action == ViewKey::kScreenshot) {
      std::string failure;
      const std::string file = "atrium-sim-" + std::to_string(++screenshots_) + ".png";
      phone_.ThePrompts().PaintInFront();
      phone_.TheShell().PaintTopBarInFront();
      if (WriteScreenshot(file, &failure)) {
        std::printf("screenshot %s\n", file.c_str());
      } else {
        std::fprintf(stderr, "screenshot %s: %s\n", file.c_str(), failure.c_str());
      }
    }
    return;
  }
  const char* name = SDL_GetKeyName(key.keysym.sym);
  if (name && name[0] != 0 && name[1] == 0) {
    if (const std::optional<PhoneKey> phone_key = PhoneKeyFromName(name)) {
      down ? phone_.KeyDown(*phone_key) : phone_.KeyUp(*phone_key);
    }
  }
}

void DesktopWindow::Present() {
  const std::vector<platform::RECT> damage = platform::TakeScreenDamage();
  if (shown_ && damage.empty()) {
    return;
  }
  if (phone_.ThePrompts().IsShowing()) {
    phone_.ThePrompts().PaintInFront();
    platform::TakeScreenDamage();  // the card's own drawing; the whole screen is read below
  }
  const platform::RECT bar = TopBarRect(phone_.Mode());
  const bool bar_touched = std::any_of(damage.begin(), damage.end(), [&bar](const platform::RECT& area) {
    return area.left < bar.right && bar.left < area.right && area.top < bar.bottom && bar.top < area.bottom;
  });
  if (bar_touched) {
    phone_.TheShell().PaintTopBarInFront();
    platform::TakeScreenDamage();  // the bar's own drawing; the whole screen is read below
  }
  const platform::ScreenSnapshot screen = platform::ReadScreen();
  if (screen.width != shown_width_) {
    SDL_SetWindowSize(window_, static_cast<int>(screen.width) * zoom_, static_cast<int>(screen.height) * zoom_);
    shown_width_ = screen.width;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || SDL_LockSurface(surface) != 0) {
    return;
  }
  const int width = std::min(surface->w, static_cast<int>(screen.width) * zoom_);
  const int height = std::min(surface->h, static_cast<int>(screen.height) * zoom_);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
    const std::size_t source_row = static_cast<std::size_t>(y / zoom_) * static_cast<std::size_t>(screen.width);
    for (int x = 0; x < width; ++x) {
      const Uint32 pixel = screen.pixels[source_row + static_cast<std::size_t>(x / zoom_)];
      row[x] = SDL_MapRGB(surface->format, static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8),
                          static_cast<Uint8>(pixel)) |
               (surface->format->Amask & kOpaque);
    }
  }
  SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window_);
  shown_ = true;
}

}  // namespace
}  // namespace simulator

simulator::DesktopView* AtriumOpenDesktopWindow(simulator::Phone& phone, int zoom, std::string* failure) {
  return simulator::OpenWindow(phone, zoom, failure);
}
