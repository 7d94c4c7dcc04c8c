#include "platform/files/host_lookup.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>

#include <glib.h>

namespace platform {
namespace {

struct GFreeDeleter {
  void operator()(void* memory) const { g_free(memory); }
};

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::optional<std::string> FindNoCase(const std::filesystem::path& folder, const std::string& name) {
  if (Exists(folder / name)) {
    return name;
  }
  const auto wanted = FoldHostName(name);
  if (!wanted) {
    return std::nullopt;
  }
  std::optional<std::string> best;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::string candidate = entry->path().filename().string();
    if ((!best || candidate < *best) && FoldHostName(candidate) == wanted) {
      best = std::move(candidate);
    }
  }
  return best;
}

// Whether `path` is `root` or lies below it, written out (no link followed).
bool IsBelow(const std::filesystem::path& path, const std::filesystem::path& root) {
  const auto [root_end, path_end] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return root_end == root.end();
}

bool IsDirectory(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

std::optional<std::string> FoldHostName(const std::string& name) {
  if (!g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr)) {
    return std::nullopt;
  }
  const std::unique_ptr<gchar, GFreeDeleter> folded(g_utf8_casefold(name.data(), static_cast<gssize>(name.size())));
  return std::string(folded.get());
}

LayerMatch MatchInLayer(const std::filesystem::path& root, const std::vector<std::string>& names) {
  LayerMatch match{root, {}};
  for (const std::string& name : names) {
    if (!IsDirectory(match.path)) {
      break;
    }
    auto found = FindNoCase(match.path, name);
    if (!found) {
      break;
    }
    match.path /= *found;
    match.names.push_back(std::move(*found));
  }
  return match;
}

bool StaysInside(const std::filesystem::path& path, std::span<const std::filesystem::path> roots) {
  const auto root =
      std::find_if(roots.begin(), roots.end(), [&path](const auto& candidate) { return IsBelow(path, candidate); });
  if (root == roots.end()) {
    return false;
  }
  // Follow the path a name at a time: every link must lead, fully resolved, into one of the roots. A link
  // that leads nowhere is refused too, since creating through it would create its target.
  std::filesystem::path current = *root;
  for (auto name = std::next(path.begin(), std::distance(root->begin(), root->end())); name != path.end(); ++name) {
    current /= *name;
    std::error_code error;
    const auto status = std::filesystem::symlink_status(current, error);
    if (!std::filesystem::exists(status)) {
      return true;
    }
    if (std::filesystem::is_symlink(status)) {
      current = std::filesystem::canonical(current, error);
      if (error || std::none_of(roots.begin(), roots.end(),
                                [&current](const auto& candidate) { return IsBelow(current, candidate); })) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace platform
