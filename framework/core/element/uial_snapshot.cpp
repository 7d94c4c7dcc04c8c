/*
 * Builds key paths and value names for the snapshot and writes the values through the registry
 * helpers. The string and number writers check the full value name before writing, and floats
 * become text and take the string path. WriteUialControlAt ties this together for one control: it
 * sets the path, makes the key afresh and has the control save itself into it.
 */
#include "framework/core/element/uial_snapshot.h"

#include <array>

#include "framework/core/element/control.h"
#include "framework/core/element/registry_utilities.h"
#include "platform/base/format.h"

namespace framework {
namespace {

platform::HRESULT BuildValueName(std::u16string_view prefix, std::u16string_view name, CInlineString* full) {
  if (!full->Assign(prefix) || !full->Append(name)) {
    return platform::E_OUTOFMEMORY;
  }
  // 259 characters are the longest name accepted, which leaves one place for the terminator.
  if (full->Length() >= kUialTextChars) {
    return platform::STRSAFE_E_INSUFFICIENT_BUFFER;
  }
  return platform::S_OK;
}

}  // namespace

platform::HRESULT FormatUialKeyPath(std::u16string_view parent_path, std::u16string_view name, std::uint32_t index,
                                    CInlineString* path) {
  std::array<char16_t, kRegistryPathChars> buffer{};
  // Parent "A", name "List" and index 2 give "A\List_2".
  RETURN_IF_FAILED(
      platform::StringCchPrintf(buffer, u"%s\\%s_%u", parent_path.empty() ? kUialRootKey : parent_path, name, index));
  return path->Assign(buffer.data()) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT WriteUialString(platform::HKEY key, std::u16string_view prefix, std::u16string_view name,
                                  std::u16string_view text) {
  CInlineString full_name;
  RETURN_IF_FAILED(BuildValueName(prefix, name, &full_name));
  // The text is copied because a view need not end in a terminator, while RegSetStringOrDword
  // reads up to one.
  CInlineString value;
  if (!value.Assign(text)) {
    return platform::E_OUTOFMEMORY;
  }
  if (value.Length() >= kUialTextChars) {
    return platform::STRSAFE_E_INSUFFICIENT_BUFFER;
  }
  return RegSetStringOrDword(key, full_name.View(), platform::REG_SZ, value.Get());
}

platform::HRESULT WriteUialDword(platform::HKEY key, std::u16string_view prefix, std::u16string_view name,
                                 platform::DWORD value) {
  CInlineString full_name;
  RETURN_IF_FAILED(BuildValueName(prefix, name, &full_name));
  return RegSetStringOrDword(key, full_name.View(), platform::REG_DWORD, &value);
}

platform::HRESULT WriteUialFloat(platform::HKEY key, std::u16string_view prefix, std::u16string_view name,
                                 float value) {
  std::array<char16_t, kUialTextChars> text{};
  // 1.5 becomes "1.500000". Even the largest float has only 39 digits before the point, so the
  // text fits the buffer.
  RETURN_IF_FAILED(platform::StringCchPrintf(text, u"%f", static_cast<double>(value)));
  return WriteUialString(key, prefix, name, text.data());
}

platform::HRESULT WriteUialControlAt(CControl* control, std::u16string_view path, bool recurse) {
  // The path is set before the control saves itself, and it stays set when a later step fails. The
  // key is closed on return.
  RETURN_IF_FAILED(control->SetRegistryKeyPath(path));
  ScopedRegistryKey key;
  RETURN_IF_FAILED(RegRecreateKey(platform::HKEY_LOCAL_MACHINE, path, key.Put()));
  return control->SaveToRegistry(key.Get(), u"", recurse);
}

}  // namespace framework
