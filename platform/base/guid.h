#pragma once

// Globally unique ids of interfaces and classes. Text form: {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct GUID {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};

  friend constexpr bool operator==(const GUID&, const GUID&) = default;
};

using IID = GUID;
using CLSID = GUID;

constexpr GUID GUID_NULL{};

// Parses the braced or bare text form, either case. Returns nothing for anything else.
std::optional<GUID> ParseGuid(std::u16string_view text);
// The braced, upper-case text form.
std::u16string FormatGuid(const GUID& guid);

struct GuidHash {
  std::size_t operator()(const GUID& guid) const noexcept;
};

}  // namespace platform
