#include "simulator/script_expectations.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/utf.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_position.h"
#include "platform/windowing/window_tree.h"
#include "simulator/phone_keys.h"
#include "simulator/window_search.h"

namespace simulator {
namespace {

std::string ClassOf(platform::HWND window) {
  std::array<char16_t, platform::kMaxClassNameLength + 1> name{};
  const int length = platform::GetClassName(window, name);
  return platform::Utf16ToUtf8(std::u16string_view(name.data(), static_cast<std::size_t>(length > 0 ? length : 0)));
}

bool Contains(const platform::RECT& outer, const platform::RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

bool ExpectWindow(const Command& command, std::string* error) {
  const platform::HWND window = FindWindowOfClass(platform::Utf8ToUtf16(command.words[0]));
  if (!window) {
    *error = "expected a window of class \"" + command.words[0] + "\", found none";
    return false;
  }
  platform::RECT rect;
  platform::GetWindowRect(window, &rect);
  const std::string expected = SizeText(command.numbers[0], command.numbers[1]);
  const std::string actual = SizeText(platform::RectWidth(rect), platform::RectHeight(rect));
  if (actual != expected) {
    *error = command.words[0] + " is " + actual + ", expected " + expected;
    return false;
  }
  if (command.words.size() > 3) {
    const platform::HWND parent = platform::GetParent(window);
    const std::string parent_class = parent ? ClassOf(parent) : std::string("(none)");
    if (parent_class != command.words[3]) {
      *error = command.words[0] + "'s parent is " + parent_class + ", expected " + command.words[3];
      return false;
    }
  }
  return true;
}

bool ExpectNoWindow(const Command& command, std::string* error) {
  if (FindWindowOfClass(platform::Utf8ToUtf16(command.words[0]))) {
    *error = "expected no window of class \"" + command.words[0] + "\", found one";
    return false;
  }
  return true;
}

bool ExpectLabel(Phone& phone, const Command& command, std::string* error) {
  const std::u16string label =
      command.words[0] == "soft1" ? phone.TheShell().SoftKey1Label() : phone.TheShell().SoftKey2Label();
  if (platform::Utf16ToUtf8(label) != command.words[1]) {
    *error =
        command.words[0] + " reads \"" + platform::Utf16ToUtf8(label) + "\", expected \"" + command.words[1] + "\"";
    return false;
  }
  return true;
}

bool ExpectLaunchCount(Phone& phone, const Command& command, std::size_t* seen, std::string* error) {
  const std::size_t total = phone.TheLaunches().All().size();
  const std::size_t since = total - *seen;
  *seen = total;
  if (since != static_cast<std::size_t>(command.numbers[0])) {
    *error = "expected " + std::to_string(command.numbers[0]) + " launches, found " + std::to_string(since);
    return false;
  }
  return true;
}

bool ExpectHomeStates(Phone& phone, const Command& command, std::size_t* seen, std::string* error) {
  const auto& states = phone.TheShell().HomeStates();
  std::string actual;
  for (std::size_t index = *seen; index < states.size(); ++index) {
    if (!actual.empty()) {
      actual += ";";
    }
    actual += std::to_string(states[index].wparam) + "," + std::to_string(states[index].lparam);
  }
  *seen = states.size();
  if (actual != command.words[0]) {
    *error = "the desktop window was told \"" + actual + "\", expected \"" + command.words[0] + "\"";
    return false;
  }
  return true;
}

bool ExpectShellKeys(Phone& phone, const Command& command, std::size_t* seen, std::string* error) {
  const auto& keys = phone.TheShell().KeysDown();
  std::vector<platform::WPARAM> expected;
  std::string_view rest = command.words[0];
  while (!rest.empty()) {
    const std::size_t separator = rest.find(';');
    const std::optional<PhoneKey> key = PhoneKeyFromName(rest.substr(0, separator));
    if (!key || key->route != KeyRoute::kDesktop) {
      *error = "\"" + std::string(rest.substr(0, separator)) + "\" is no key that goes to the desktop window";
      return false;
    }
    expected.push_back(key->code);
    rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
  }
  const std::vector<platform::WPARAM> actual(keys.begin() + static_cast<std::ptrdiff_t>(*seen), keys.end());
  *seen = keys.size();
  if (actual != expected) {
    std::string codes;
    for (const platform::WPARAM code : actual) {
      codes += (codes.empty() ? "" : ";") + std::to_string(code);
    }
    *error = "the shell got the key codes \"" + codes + "\", expected \"" + command.words[0] + "\"";
    return false;
  }
  return true;
}

bool ExpectFirstFrame(Phone& phone, const Command& command, std::string* error) {
  const platform::HWND window = FindWindowOfClass(platform::Utf8ToUtf16(command.words[0]));
  if (!window) {
    *error = "expected a window of class \"" + command.words[0] + "\", found none";
    return false;
  }
  platform::RECT rect;
  platform::GetWindowRect(window, &rect);
  for (const platform::RECT& drawn : phone.StartDrawing()) {
    if (Contains(drawn, rect)) {
      return true;
    }
  }
  *error = command.words[0] + " was not drawn whole before the shell pumped a message (" +
           std::to_string(phone.StartDrawing().size()) + " areas drawn)";
  return false;
}

}  // namespace simulator
