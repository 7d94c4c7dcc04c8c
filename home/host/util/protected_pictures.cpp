/*
 * Answers whether a rights-managed picture is barred from being shown, and loads such a picture as
 * a background bitmap. LoadAndCommit verifies the right, loads the picture and only then commits
 * the showing, so a picture that fails to load commits none.
 */
#include "home/host/util/protected_pictures.h"

#include "framework/core/resources/gdi_handles.h"
#include "platform/files/file_rights.h"
#include "platform/shell/image_bitmap.h"

namespace home {
namespace {

// The question of the file-rights service; a failed question counts as no.
bool IsRightsManaged(std::u16string_view path) {
  bool is_protected = false;
  return platform::Succeeded(platform::IsFileProtected(path, &is_protected)) && is_protected;
}

// Without an owner window the service asks no one.
platform::HRESULT VerifyWithoutUserInterface(std::u16string_view path) {
  return platform::VerifyDisplayRight(platform::HWND(), path);
}

platform::HRESULT LoadAndCommit(std::u16string_view path, platform::HBITMAP* bitmap) {
  RETURN_IF_FAILED(VerifyWithoutUserInterface(path));
  *bitmap = platform::SHLoadImageFile(path);
  if (!*bitmap) {
    return platform::E_FAIL;
  }
  platform::HANDLE opened;
  RETURN_IF_FAILED(platform::OpenProtectedFile(path, &opened));
  const framework::ScopedKernelHandle file(opened);
  return platform::CommitDisplayUse(file.Get());
}

}  // namespace

bool IsProtectedFile(std::u16string_view path) {
  // The right is verified only for a managed file; an ordinary one is answered by the first
  // question alone.
  return IsRightsManaged(path) && platform::Failed(VerifyWithoutUserInterface(path));
}

platform::HRESULT LoadBackgroundBitmap(ImageRef* record, platform::HBITMAP* bitmap) {
  if (!record || !bitmap) {
    return platform::E_INVALIDARG;
  }
  // A view cannot be built from a null pointer, so a missing path becomes an empty one.
  const std::u16string_view path = record->path ? std::u16string_view(record->path) : std::u16string_view();
  if (!IsRightsManaged(path)) {
    return platform::S_FALSE;
  }
  const platform::HRESULT result = LoadAndCommit(path, bitmap);
  if (platform::Failed(result)) {
    // The path goes together with the kind, so that nobody can still show the refused file through
    // the record.
    record->kind = ImageKind::kNone;
    record->path = nullptr;
    record->bitmap = platform::HBITMAP();
    return result;
  }
  record->kind = ImageKind::kBitmap;
  // The record and the caller now hold the same handle: it must be deleted once, and the record
  // not drawn from afterwards.
  record->bitmap = *bitmap;
  return platform::S_OK;
}

}  // namespace home
