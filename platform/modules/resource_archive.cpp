#include "platform/modules/resource_archive.h"

#include <charconv>
#include <string_view>

#include <glib.h>

#include "platform/modules/resource_type.h"
#include "platform/modules/tar_reader.h"

namespace platform {
namespace {

constexpr std::string_view kStringTableName = "strings.txt";
constexpr char kTypeSeparator = '/';
constexpr char kExtensionSeparator = '.';
constexpr char kComment = '#';
constexpr char kEscape = '\\';
constexpr std::string_view kIdSeparators = " \t";

}  // namespace

// Fills a ResourceArchive from its bytes; every step fails on malformed input.
class ResourceArchiveParser {
 public:
  explicit ResourceArchiveParser(ResourceArchive& archive) : archive_(archive) {}

  bool Parse() {
    return ForEachTarMember(archive_.bytes_, [this](const TarMember& member) { return AddMember(member); });
  }

 private:
  bool AddMember(const TarMember& member) {
    if (member.name == kStringTableName) {
      return AddStrings(
          std::string_view(reinterpret_cast<const char*>(archive_.bytes_.data() + member.offset), member.size));
    }
    const std::size_t slash = member.name.find(kTypeSeparator);
    if (slash == std::string::npos) {
      return true;  // not a resource: notes beside the table and the like
    }
    const std::string_view type_name = std::string_view(member.name).substr(0, slash);
    std::string_view id_text = std::string_view(member.name).substr(slash + 1);
    id_text = id_text.substr(0, id_text.find(kExtensionSeparator));
    const auto id = ParseId(id_text);
    const auto type = TypeKeyFromText(type_name);
    if (!id || *id == 0 || !type) {
      return false;
    }
    return archive_.resources_.emplace(std::pair(*type, *id), ResourceArchive::Slice{member.offset, member.size})
        .second;
  }

  bool AddStrings(std::string_view text) {
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
      if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
      }
      if (!line.empty() && line.front() != kComment && !AddString(line)) {
        return false;
      }
    }
    return true;
  }

  bool AddString(std::string_view line) {
    const std::size_t gap = line.find_first_of(kIdSeparators);
    if (gap == std::string_view::npos) {
      return false;
    }
    const auto id = ParseId(line.substr(0, gap));
    auto value = Unescape(line.substr(gap + 1));
    return id && value && archive_.strings_.emplace(*id, std::move(*value)).second;
  }

  static std::optional<WORD> ParseId(std::string_view text) {
    WORD id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
      return std::nullopt;
    }
    return id;
  }

  // The text with "\n", "\t" and "\\" replaced, as UTF-16; nothing for another escape or bad UTF-8.
  static std::optional<std::u16string> Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != kEscape) {
        plain.push_back(text[i]);
        continue;
      }
      const char next = i + 1 < text.size() ? text[++i] : '\0';
      if (next == 'n') {
        plain.push_back('\n');
      } else if (next == 't') {
        plain.push_back('\t');
      } else if (next == kEscape) {
        plain.push_back(kEscape);
      } else {
        return std::nullopt;
      }
    }
    glong length = 0;
    gunichar2* utf16 = g_utf8_to_utf16(plain.data(), static_cast<glong>(plain.size()), nullptr, &length, nullptr);
    if (!utf16) {
      return std::nullopt;
    }
    std::u16string result(reinterpret_cast<const char16_t*>(utf16), static_cast<std::size_t>(length));
    g_free(utf16);
    return result;
  }

  ResourceArchive& archive_;
};

std::optional<std::shared_ptr<const ResourceArchive>> ResourceArchive::Parse(std::vector<BYTE> bytes) {
  auto archive = std::make_shared<ResourceArchive>();
  archive->bytes_ = std::move(bytes);
  if (!ResourceArchiveParser(*archive).Parse()) {
    return std::nullopt;
  }
  return archive;
}

std::optional<std::span<const BYTE>> ResourceArchive::Find(const ResourceTypeKey& type, WORD id) const {
  const auto found = resources_.find(std::pair(type, id));
  if (found == resources_.end()) {
    return std::nullopt;
  }
  return std::span<const BYTE>(bytes_).subspan(found->second.offset, found->second.size);
}

const std::u16string* ResourceArchive::FindString(WORD id) const {
  const auto found = strings_.find(id);
  return found == strings_.end() ? nullptr : &found->second;
}

}  // namespace platform
