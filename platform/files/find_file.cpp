#include "platform/files/find_file.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/base/utf.h"
#include "platform/files/device_folders.h"
#include "platform/files/device_view.h"
#include "platform/files/file_attributes.h"
#include "platform/files/host_file_time.h"
#include "platform/files/host_lookup.h"
#include "platform/files/storage_card.h"

namespace platform {
namespace {

constexpr std::u16string_view kSeparators = u"\\/";
constexpr std::u16string_view kEveryName = u"*.*";
constexpr int kWordBits = 32;

class FileSearch final : public KernelObject {
 public:
  explicit FileSearch(std::vector<WIN32_FIND_DATA> found) : found_(std::move(found)) {}

  bool Next(WIN32_FIND_DATA* data) {
    std::lock_guard lock(mutex_);
    if (next_ == found_.size()) {
      SetLastError(ERROR_NO_MORE_FILES);
      return false;
    }
    *data = found_[next_++];
    return true;
  }

 private:
  const std::vector<WIN32_FIND_DATA> found_;
  std::mutex mutex_;
  std::size_t next_ = 0;
};

// Whether `name` matches `pattern`, both case-folded.
bool Matches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) {
    return name.empty();
  }
  if (pattern.front() == '*') {
    for (std::size_t skipped = 0; skipped <= name.size(); ++skipped) {
      if (Matches(pattern.substr(1), name.substr(skipped))) {
        return true;
      }
    }
    return false;
  }
  return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
         Matches(pattern.substr(1), name.substr(1));
}

std::u16string ChildPath(std::u16string_view folder, std::u16string_view name) {
  std::u16string child(folder);
  if (child.size() > 1) {
    child.push_back(u'\\');
  }
  return child += name;
}

WIN32_FIND_DATA Describe(const std::filesystem::path& host, std::u16string_view name, std::u16string_view child) {
  WIN32_FIND_DATA data;
  data.dwFileAttributes = DeviceAttributes(host, child);
  data.ftCreationTime = HostModificationTime(host);
  data.ftLastWriteTime = data.ftCreationTime;
  if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(host, error);
    if (!error) {
      data.nFileSizeLow = static_cast<DWORD>(size);
      data.nFileSizeHigh = static_cast<DWORD>(size >> kWordBits);
    }
  }
  std::copy(name.begin(), name.end(), data.cFileName.begin());
  return data;
}

// The matching entries of the folder's layers by folded name; the data folder's come first and win.
std::vector<WIN32_FIND_DATA> List(std::u16string_view folder, std::string_view pattern) {
  const auto roots = CurrentDeviceFolders();
  const std::filesystem::path inside[] = {roots ? roots->data : std::filesystem::path(),
                                          roots ? roots->system : std::filesystem::path()};
  std::map<std::string, WIN32_FIND_DATA> found;
  for (const std::filesystem::path& layer : DeviceFolderLayers(folder)) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(layer, error), end; !error && entry != end; entry.increment(error)) {
      const std::string host_name = entry->path().filename().string();
      const auto folded = FoldHostName(host_name);
      const std::u16string name = Utf8ToUtf16(host_name);
      const std::u16string child = ChildPath(folder, name);
      if (!folded || name.size() >= MAX_PATH || found.contains(*folded) || !Matches(pattern, *folded) ||
          IsOnMissingStorageCard(child) || !StaysInside(entry->path(), inside)) {
        continue;
      }
      found.emplace(*folded, Describe(entry->path(), name, child));
    }
  }
  std::vector<WIN32_FIND_DATA> listed;
  listed.reserve(found.size());
  for (auto& [folded, data] : found) {
    listed.push_back(data);
  }
  return listed;
}

}  // namespace

HANDLE FindFirstFile(std::u16string_view pattern, WIN32_FIND_DATA* data) {
  if (!data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::size_t split = pattern.find_last_of(kSeparators);
  const std::u16string_view folder = split == std::u16string_view::npos ? u"\\" : pattern.substr(0, split + 1);
  const std::u16string_view names = split == std::u16string_view::npos ? pattern : pattern.substr(split + 1);
  const auto normalized = NormalizeDevicePath(folder);
  const auto folded = FoldHostName(Utf16ToUtf8(names == kEveryName ? u"*" : names));
  if (!normalized || !folded) {
    return INVALID_HANDLE_VALUE;
  }
  if (DeviceFolderLayers(*normalized).empty()) {
    return INVALID_HANDLE_VALUE;
  }
  std::vector<WIN32_FIND_DATA> found = List(*normalized, *folded);
  if (found.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  auto search = std::make_shared<FileSearch>(std::move(found));
  search->Next(data);
  return AddKernelObject(std::move(search));
}

bool FindNextFile(HANDLE search, WIN32_FIND_DATA* data) {
  const std::shared_ptr<FileSearch> object = FindKernelObjectOf<FileSearch>(search);
  if (!object || !data) {
    SetLastError(object ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return false;
  }
  return object->Next(data);
}

bool FindClose(HANDLE search) {
  if (!FindKernelObjectOf<FileSearch>(search)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  return CloseHandle(search);
}

}  // namespace platform
