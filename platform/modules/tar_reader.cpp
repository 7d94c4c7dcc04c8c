#include "platform/modules/tar_reader.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>

namespace platform {
namespace {

constexpr std::size_t kBlock = 512;
constexpr std::size_t kNameOffset = 0;
constexpr std::size_t kNameSize = 100;
constexpr std::size_t kSizeOffset = 124;
constexpr std::size_t kSizeSize = 12;
constexpr std::size_t kChecksumOffset = 148;
constexpr std::size_t kChecksumSize = 8;
constexpr std::size_t kTypeOffset = 156;
constexpr std::size_t kMagicOffset = 257;
constexpr std::size_t kPrefixOffset = 345;
constexpr std::size_t kPrefixSize = 155;
constexpr std::string_view kMagic = "ustar";
// Only the standard header has a name prefix; the older GNU one keeps other fields there.
constexpr std::string_view kStandardMagic{"ustar\0", 6};
constexpr std::string_view kHere = "./";
constexpr char kRegularFile = '0';
constexpr char kOldRegularFile = '\0';
constexpr unsigned kOctalBase = 8;
constexpr unsigned kSpace = ' ';

using Header = std::span<const BYTE, kBlock>;

std::string_view Field(Header header, std::size_t offset, std::size_t size) {
  const auto* begin = reinterpret_cast<const char*>(header.data() + offset);
  const auto* end = std::find(begin, begin + size, '\0');
  return {begin, static_cast<std::size_t>(end - begin)};
}

// An octal number, padded with spaces or NULs; nothing for any other content.
bool ParseOctal(std::string_view text, std::size_t* value) {
  *value = 0;
  bool any = false;
  for (const char c : text) {
    if (c == ' ') {
      if (any) {
        break;
      }
      continue;
    }
    if (c < '0' || c > '7' || *value > (SIZE_MAX >> 3)) {
      return false;
    }
    *value = *value * kOctalBase + static_cast<unsigned>(c - '0');
    any = true;
  }
  return any;
}

bool ChecksumMatches(Header header) {
  std::size_t stored = 0;
  if (!ParseOctal(Field(header, kChecksumOffset, kChecksumSize), &stored)) {
    return false;
  }
  // The checksum counts its own field as spaces.
  const std::size_t all = std::accumulate(header.begin(), header.end(), std::size_t{0});
  const std::size_t own = std::accumulate(header.begin() + kChecksumOffset,
                                          header.begin() + kChecksumOffset + kChecksumSize, std::size_t{0});
  return all - own + kChecksumSize * kSpace == stored;
}

bool IsZeroBlock(Header header) {
  return std::all_of(header.begin(), header.end(), [](BYTE b) { return b == 0; });
}

std::string MemberName(Header header) {
  const std::string_view magic(reinterpret_cast<const char*>(header.data() + kMagicOffset), kStandardMagic.size());
  const std::string_view prefix =
      magic == kStandardMagic ? Field(header, kPrefixOffset, kPrefixSize) : std::string_view();
  std::string name(Field(header, kNameOffset, kNameSize));
  if (!prefix.empty()) {
    name = std::string(prefix) + "/" + name;
  }
  while (name.starts_with(kHere)) {
    name.erase(0, kHere.size());
  }
  return name;
}

}  // namespace

bool ForEachTarMember(std::span<const BYTE> archive, const std::function<bool(const TarMember&)>& visit) {
  std::size_t position = 0;
  while (position + kBlock <= archive.size()) {
    const Header header(archive.data() + position, kBlock);
    if (IsZeroBlock(header)) {
      return true;
    }
    std::size_t size = 0;
    if (!Field(header, kMagicOffset, kMagic.size()).starts_with(kMagic) || !ChecksumMatches(header) ||
        !ParseOctal(Field(header, kSizeOffset, kSizeSize), &size)) {
      return false;
    }
    const std::size_t data = position + kBlock;
    if (size > archive.size() - data) {
      return false;
    }
    const char type = static_cast<char>(header[kTypeOffset]);
    if ((type == kRegularFile || type == kOldRegularFile) && !visit(TarMember{MemberName(header), data, size})) {
      return false;
    }
    const std::size_t padded = (size + kBlock - 1) / kBlock * kBlock;
    position = data + std::min(padded, archive.size() - data);
  }
  return false;
}

}  // namespace platform
