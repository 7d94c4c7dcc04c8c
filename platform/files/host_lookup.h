#pragma once

// Finding device names in a host folder without regard to case, and keeping host paths inside a root.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The case-folded form of a host name, or nothing for one that is not UTF-8 (which no device name can
// match).
std::optional<std::string> FoldHostName(const std::string& name);

// How far a list of device names gets below one root folder.
struct LayerMatch {
  std::filesystem::path path;      // the root, then each matched name as spelt on the host
  std::vector<std::string> names;  // the names that exist, from the first on, as spelt on the host
};

// Walks `names` (the host spelling of device names) down from `root`. At each step an entry spelt exactly
// so wins; otherwise the first entry, in byte order, that equals the name under Unicode case folding.
// Stops at the first name that is missing, or that would need a folder to pass through and is none.
LayerMatch MatchInLayer(const std::filesystem::path& root, const std::vector<std::string>& names);

// Whether `path`, which is written below one of `roots` (each canonical), still lies below one of them
// with every symbolic link on its way followed. A link that leads nowhere fails.
bool StaysInside(const std::filesystem::path& path, std::span<const std::filesystem::path> roots);

}  // namespace platform
