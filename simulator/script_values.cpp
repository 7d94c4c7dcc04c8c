/*
 * Turns the words of a script into typed values: times, power states, registry types and registry
 * data. A parser that cannot use its text returns nullopt without saying why, so wording the
 * message is left to the caller. ParseUnsigned reads the numbers for both times and registry data.
 */
#include "simulator/script_values.h"

#include <array>
#include <charconv>
#include <cstring>

#include "platform/base/utf.h"
#include "platform/registry/registry.h"

namespace simulator {
namespace {

constexpr int kHexBase = 16;
constexpr int kMaxMonth = 12;
constexpr int kMaxHour = 23;
constexpr int kMaxMinute = 59;
constexpr int kFebruary = 2;
constexpr int kLeapFebruaryDays = 29;
constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// YYYY-MM-DDTHH:MM
constexpr std::size_t kTimeLength = 16;
// Start and length of year, month, day, hour and minute in that layout. The separators sit in the
// gaps between them, so these tables and kTimeLength must change together.
constexpr std::array<std::size_t, 5> kFieldStarts = {0, 5, 8, 11, 14};
constexpr std::array<std::size_t, 5> kFieldLengths = {4, 2, 2, 2, 2};
constexpr std::string_view kSeparators = "--T:";
constexpr std::array<std::size_t, 4> kSeparatorAt = {4, 7, 10, 13};

std::optional<unsigned> ParseUnsigned(std::string_view text, int base) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // from_chars stops at the first character that is not a digit, so the end check refuses 12x, and
  // the error check refuses a number too big for unsigned. Signs and a 0x prefix are not accepted
  // either.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

bool IsLeap(int year) {
  // Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

std::optional<platform::SYSTEMTIME> ParseScriptTime(std::string_view text) {
  // The exact length is settled first, because the separator lookups below index the text without
  // a bounds check.
  if (text.size() != kTimeLength) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < kSeparatorAt.size(); ++i) {
    if (text[kSeparatorAt[i]] != kSeparators[i]) {
      return std::nullopt;
    }
  }
  std::array<int, 5> fields{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<unsigned> value = ParseUnsigned(text.substr(kFieldStarts[i], kFieldLengths[i]), 10);
    if (!value) {
      return std::nullopt;
    }
    fields[i] = static_cast<int>(*value);
  }
  const auto [year, month, day, hour, minute] = fields;
  // The fields were read as unsigned, so hour and minute need no lower bound. The month must be in
  // range before it indexes kMonthDays.
  if (month < 1 || month > kMaxMonth || hour > kMaxHour || minute > kMaxMinute || day < 1) {
    return std::nullopt;
  }
  // February 29 passes for 2024 but is refused for 2023.
  const int days =
      month == kFebruary && IsLeap(year) ? kLeapFebruaryDays : kMonthDays[static_cast<std::size_t>(month - 1)];
  if (day > days) {
    return std::nullopt;
  }
  platform::SYSTEMTIME time;
  time.wYear = static_cast<platform::WORD>(year);
  time.wMonth = static_cast<platform::WORD>(month);
  time.wDay = static_cast<platform::WORD>(day);
  time.wHour = static_cast<platform::WORD>(hour);
  time.wMinute = static_cast<platform::WORD>(minute);
  return time;
}

std::optional<PowerState> ParsePowerState(std::string_view text) {
  if (text == "on") {
    return PowerState::kOn;
  }
  if (text == "idle") {
    return PowerState::kIdle;
  }
  if (text == "off") {
    return PowerState::kOff;
  }
  return std::nullopt;
}

std::optional<platform::DWORD> ParseValueType(std::string_view text) {
  if (text == "string") {
    return platform::REG_SZ;
  }
  if (text == "dword") {
    return platform::REG_DWORD;
  }
  if (text == "binary") {
    return platform::REG_BINARY;
  }
  return std::nullopt;
}

std::optional<std::vector<platform::BYTE>> ParseValueData(platform::DWORD type, std::string_view text) {
  std::vector<platform::BYTE> bytes;
  if (type == platform::REG_SZ) {
    std::u16string wide = platform::Utf8ToUtf16(text);
    // The terminating null is part of the stored data, so ab becomes 6 bytes.
    wide.push_back(u'\0');
    bytes.resize(wide.size() * sizeof(char16_t));
    std::memcpy(bytes.data(), wide.data(), bytes.size());
    return bytes;
  }
  if (type == platform::REG_DWORD) {
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    // The prefix is cut off because ParseUnsigned refuses it; a bare 0x leaves empty text and
    // fails.
    const std::optional<unsigned> value = hex ? ParseUnsigned(text.substr(2), kHexBase) : ParseUnsigned(text, 10);
    if (!value) {
      return std::nullopt;
    }
    const platform::DWORD word = *value;
    bytes.resize(sizeof(word));
    std::memcpy(bytes.data(), &word, sizeof(word));
    return bytes;
  }
  // Types other than the two above are read as hexadecimal pairs with commas dropped: 01,ff gives
  // the bytes 1 and 255. Empty text gives empty data, not a failure.
  std::string digits;
  for (const char character : text) {
    if (character != ',') {
      digits += character;
    }
  }
  if (digits.size() % 2 != 0) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const std::optional<unsigned> byte = ParseUnsigned(std::string_view(digits).substr(i, 2), kHexBase);
    if (!byte) {
      return std::nullopt;
    }
    bytes.push_back(static_cast<platform::BYTE>(*byte));
  }
  return bytes;
}

}  // namespace simulator
