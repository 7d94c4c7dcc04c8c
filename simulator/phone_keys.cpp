/*
 * Looks a name up in a fixed table first, then takes a single letter or digit as a desktop key,
 * and gives both the route and the code that Phone's key methods act on.
 */
#include "simulator/phone_keys.h"

#include <array>
#include <cctype>

namespace simulator {
namespace {

struct NamedKey {
  std::string_view name;
  PhoneKey key;
};

constexpr auto Code(KeyCode code) {
  return static_cast<platform::WORD>(code);
}

// The route decides who gets the key: "end" goes to the desktop like the arrows, while "talk" and
// "home" are hot keys.
constexpr std::array<NamedKey, 10> kNamedKeys = {{
    {"up", {KeyRoute::kDesktop, Code(KeyCode::kUp)}},
    {"down", {KeyRoute::kDesktop, Code(KeyCode::kDown)}},
    {"left", {KeyRoute::kDesktop, Code(KeyCode::kLeft)}},
    {"right", {KeyRoute::kDesktop, Code(KeyCode::kRight)}},
    {"enter", {KeyRoute::kDesktop, Code(KeyCode::kReturn)}},
    {"end", {KeyRoute::kDesktop, Code(KeyCode::kEnd)}},
    {"soft1", {KeyRoute::kSoftKey1, Code(KeyCode::kSoft1)}},
    {"soft2", {KeyRoute::kSoftKey2, Code(KeyCode::kSoft2)}},
    {"talk", {KeyRoute::kHotKey, Code(KeyCode::kTalk)}},
    {"home", {KeyRoute::kHotKey, Code(KeyCode::kHome)}},
}};

}  // namespace

std::optional<PhoneKey> PhoneKeyFromName(std::string_view name) {
  // These names match in exact case: "Up" gives nothing, though "a" and "A" both give code 65.
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) {
      return named.key;
    }
  }
  // The cast matters: isalnum is undefined for a negative char, which a byte above 127 can be.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name.front())) != 0) {
    // Letters and digits are their own key codes, letters in capitals.
    const auto code = static_cast<platform::WORD>(std::toupper(static_cast<unsigned char>(name.front())));
    return PhoneKey{KeyRoute::kDesktop, code};
  }
  return std::nullopt;
}

}  // namespace simulator
