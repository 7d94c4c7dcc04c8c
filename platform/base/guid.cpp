#include "platform/base/guid.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace platform {
namespace {

constexpr std::size_t kBareLength = 36;
constexpr std::array<std::size_t, 4> kDashPositions{8, 13, 18, 23};

std::optional<std::uint8_t> HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') {
    return static_cast<std::uint8_t>(c - u'0');
  }
  if (c >= u'a' && c <= u'f') {
    return static_cast<std::uint8_t>(c - u'a' + 10);
  }
  if (c >= u'A' && c <= u'F') {
    return static_cast<std::uint8_t>(c - u'A' + 10);
  }
  return std::nullopt;
}

}  // namespace

std::optional<GUID> ParseGuid(std::u16string_view text) {
  if (text.size() == kBareLength + 2 && text.front() == u'{' && text.back() == u'}') {
    text = text.substr(1, kBareLength);
  }
  if (text.size() != kBareLength) {
    return std::nullopt;
  }
  std::array<std::uint8_t, 16> bytes{};
  std::size_t nibble = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::find(kDashPositions.begin(), kDashPositions.end(), i) != kDashPositions.end()) {
      if (text[i] != u'-') {
        return std::nullopt;
      }
      continue;
    }
    const auto digit = HexDigit(text[i]);
    if (!digit) {
      return std::nullopt;
    }
    bytes[nibble / 2] = static_cast<std::uint8_t>((bytes[nibble / 2] << 4) | *digit);
    ++nibble;
  }
  GUID guid;
  guid.data1 =
      (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
  guid.data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
  guid.data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
  std::memcpy(guid.data4.data(), &bytes[8], guid.data4.size());
  return guid;
}

std::u16string FormatGuid(const GUID& guid) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string text;
  text.reserve(kBareLength + 2);
  const auto put = [&text](std::uint64_t value, int digits) {
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
      text.push_back(kDigits[(value >> shift) & 0xF]);
    }
  };
  text.push_back(u'{');
  put(guid.data1, 8);
  text.push_back(u'-');
  put(guid.data2, 4);
  text.push_back(u'-');
  put(guid.data3, 4);
  text.push_back(u'-');
  put(guid.data4[0], 2);
  put(guid.data4[1], 2);
  text.push_back(u'-');
  for (std::size_t i = 2; i < guid.data4.size(); ++i) {
    put(guid.data4[i], 2);
  }
  text.push_back(u'}');
  return text;
}

std::size_t GuidHash::operator()(const GUID& guid) const noexcept {
  std::uint64_t tail = 0;
  std::memcpy(&tail, guid.data4.data(), sizeof tail);
  const std::uint64_t head = (std::uint64_t{guid.data1} << 32) | (std::uint64_t{guid.data2} << 16) | guid.data3;
  return std::hash<std::uint64_t>{}(head * 0x9E3779B97F4A7C15ull ^ tail);
}

}  // namespace platform
