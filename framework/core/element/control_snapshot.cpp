// The UIAL snapshot of a control and its visible children.

#include "framework/core/element/control.h"
#include "framework/core/element/registry_utilities.h"
#include "framework/core/element/uial_snapshot.h"

namespace framework {

platform::HRESULT CControl::SetRegistryKeyPath(std::u16string_view path) {
  return key_path_.Assign(path) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CControl::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) {
  const int x = GetX();
  const int y = GetY();
  const int width = GetWidth();
  const int height = GetHeight();
  const platform::DWORD color = GetColor();
  const float visibility = GetVisibility();
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"ID", GetName()));
  // Negative coordinates are stored as their 32-bit pattern.
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"XPos", static_cast<platform::DWORD>(x)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"YPos", static_cast<platform::DWORD>(y)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"SizeX", static_cast<platform::DWORD>(width)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"SizeY", static_cast<platform::DWORD>(height)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Visible", visibility > 0.0F ? 1 : 0));
  RETURN_IF_FAILED(WriteUialFloat(key, prefix, u"Opacity", GetOpacity()));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Color", color));
  return recurse ? SaveChildrenToRegistry() : platform::S_OK;
}

platform::HRESULT CControl::LoadFromRegistry(platform::HKEY /*key*/, std::u16string_view /*prefix*/, bool recurse) {
  return recurse ? LoadChildrenFromRegistry() : platform::S_OK;
}

platform::HRESULT CControl::SaveChildrenToRegistry() {
  return UialChildrenWalk(UialWalk::kSave);
}

platform::HRESULT CControl::LoadChildrenFromRegistry() {
  return UialChildrenWalk(UialWalk::kRestore);
}

platform::HRESULT CControl::UialChildrenWalk(UialWalk walk) {
  const std::uint32_t count = GetChildCount();
  for (std::uint32_t index = 0; index < count; ++index) {
    CControl* child = GetChildAt(index);
    if (!child) {
      return platform::E_OUTOFMEMORY;
    }
    // A hidden child is left out with its subtree.
    if (child->GetVisibility() == 0.0F) {
      continue;
    }
    RETURN_IF_FAILED(UialChildStep(child, index, walk));
  }
  return platform::S_OK;
}

platform::HRESULT CControl::UialChildStep(CControl* child, std::uint32_t index, UialWalk walk) {
  CInlineString path;
  RETURN_IF_FAILED(FormatUialKeyPath(key_path_.View(), child->GetName(), index, &path));
  RETURN_IF_FAILED(child->SetRegistryKeyPath(path.View()));
  ScopedRegistryKey key;
  if (walk == UialWalk::kSave) {
    RETURN_IF_FAILED(RegRecreateKey(platform::HKEY_LOCAL_MACHINE, path.View(), key.Put()));
    return child->SaveToRegistry(key.Get(), u"", true);
  }
  const platform::LONG error =
      platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, path.View(), platform::REG_OPTION_NON_VOLATILE,
                               platform::KEY_ALL_ACCESS, key.Put(), nullptr);
  RETURN_IF_FAILED(platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error)));
  return child->LoadFromRegistry(key.Get(), u"", true);
}

}  // namespace framework
