#include "platform/files/file_rights.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/case_compare.h"
#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/files/device_path.h"
#include "platform/files/file.h"
#include "platform/files/file_rights_control.h"
#include "platform/windowing/window.h"

namespace platform {
namespace {

struct ProtectedFile {
  std::u16string path;  // normalised
  bool may_display = false;
  std::uint32_t uses = 0;
};

// A handle of OpenProtectedFile, known by its object so that a reused handle value is never mistaken.
struct OpenedFile {
  std::weak_ptr<KernelObject> object;
  std::u16string path;
};

struct RightsTable {
  std::mutex lock;
  std::vector<ProtectedFile> files;
  std::vector<OpenedFile> opened;

  ProtectedFile* Find(std::u16string_view path) {
    const auto found = std::find_if(files.begin(), files.end(),
                                    [path](const ProtectedFile& file) { return CompareNoCase(file.path, path) == 0; });
    return found == files.end() ? nullptr : &*found;
  }
};

RightsTable& Table() {
  static RightsTable table;
  return table;
}

HRESULT Normalize(std::u16string_view path, std::u16string* normalized) {
  std::optional<std::u16string> result = NormalizeDevicePath(path);
  if (!result) {
    return HRESULT_FROM_WIN32(GetLastError());
  }
  *normalized = std::move(*result);
  return S_OK;
}

// Whether the file may be shown; `is_protected` tells whether it is protected at all. `normalized`
// receives the path's normal form.
HRESULT LookUp(std::u16string_view path, std::u16string* normalized, bool* is_protected, bool* may_display) {
  RETURN_IF_FAILED(Normalize(path, normalized));
  RightsTable& table = Table();
  const std::scoped_lock hold(table.lock);
  const ProtectedFile* file = table.Find(*normalized);
  *is_protected = file != nullptr;
  *may_display = !file || file->may_display;
  return S_OK;
}

}  // namespace

HRESULT IsFileProtected(std::u16string_view path, bool* is_protected) {
  if (!is_protected) {
    return E_POINTER;
  }
  std::u16string normalized;
  bool may_display = false;
  return LookUp(path, &normalized, is_protected, &may_display);
}

HRESULT VerifyDisplayRight(HWND owner, std::u16string_view path) {
  if (owner && !IsWindow(owner)) {
    return HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE);
  }
  std::u16string normalized;
  bool is_protected = false;
  bool may_display = false;
  RETURN_IF_FAILED(LookUp(path, &normalized, &is_protected, &may_display));
  return may_display ? S_OK : E_ACCESSDENIED;
}

HRESULT OpenProtectedFile(std::u16string_view path, HANDLE* file) {
  if (!file) {
    return E_POINTER;
  }
  std::u16string normalized;
  bool is_protected = false;
  bool may_display = false;
  RETURN_IF_FAILED(LookUp(path, &normalized, &is_protected, &may_display));
  if (!may_display) {
    return E_ACCESSDENIED;
  }
  const HANDLE opened = CreateFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  if (opened == INVALID_HANDLE_VALUE) {
    return HRESULT_FROM_WIN32(GetLastError());
  }
  RightsTable& table = Table();
  const std::scoped_lock hold(table.lock);
  std::erase_if(table.opened, [](const OpenedFile& entry) { return entry.object.expired(); });
  table.opened.push_back(OpenedFile{FindKernelObject(opened), std::move(normalized)});
  *file = opened;
  return S_OK;
}

HRESULT CommitDisplayUse(HANDLE file) {
  const std::shared_ptr<KernelObject> object = FindKernelObject(file);
  RightsTable& table = Table();
  const std::scoped_lock hold(table.lock);
  const auto opened = std::find_if(table.opened.begin(), table.opened.end(), [&object](const OpenedFile& entry) {
    return object && entry.object.lock() == object;
  });
  if (opened == table.opened.end()) {
    return HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE);
  }
  if (ProtectedFile* protected_file = table.Find(opened->path)) {
    ++protected_file->uses;
  }
  return S_OK;
}

bool MarkFileProtected(std::u16string_view path, bool may_display) {
  std::u16string normalized;
  if (Failed(Normalize(path, &normalized))) {
    return false;
  }
  RightsTable& table = Table();
  const std::scoped_lock hold(table.lock);
  if (ProtectedFile* file = table.Find(normalized)) {
    file->may_display = may_display;
    return true;
  }
  table.files.push_back(ProtectedFile{std::move(normalized), may_display, 0});
  return true;
}

void ClearFileProtection() {
  RightsTable& table = Table();
  const std::scoped_lock hold(table.lock);
  table.files.clear();
}

std::uint32_t GetDisplayUseCount(std::u16string_view path) {
  std::u16string normalized;
  if (Failed(Normalize(path, &normalized))) {
    return 0;
  }
  RightsTable& table = Table();
  const std::scoped_lock hold(table.lock);
  const ProtectedFile* file = table.Find(normalized);
  return file ? file->uses : 0;
}

}  // namespace platform
