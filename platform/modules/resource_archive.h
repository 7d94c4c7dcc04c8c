#pragma once

// The parsed contents of a resource module file (the format is described in resource.h).

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/types.h"
#include "platform/modules/resource_type.h"

namespace platform {

class ResourceArchive {
 public:
  // Parses `bytes`; nothing when they are not a well-formed resource module.
  static std::optional<std::shared_ptr<const ResourceArchive>> Parse(std::vector<BYTE> bytes);

  // The bytes of a resource, valid while this archive lives; empty `found` when there is none.
  std::optional<std::span<const BYTE>> Find(const ResourceTypeKey& type, WORD id) const;
  // The string `id`, or null.
  const std::u16string* FindString(WORD id) const;

 private:
  friend class ResourceArchiveParser;
  struct Slice {
    std::size_t offset = 0;
    std::size_t size = 0;
  };

  std::vector<BYTE> bytes_;
  std::map<std::pair<ResourceTypeKey, WORD>, Slice> resources_;
  std::map<WORD, std::u16string> strings_;
};

}  // namespace platform
