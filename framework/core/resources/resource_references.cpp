/*
 * Resolves comma-separated references to strings, images and registry values. A reference is
 * split, its field count is checked, and the fields go to the method that takes them one by one.
 * String and image lookups pass through GetResourceModule, which records loaded modules in
 * modules_ so that later lookups of the same name reuse the handle. FreeResourceModules empties
 * that cache and ends the use of handles already given out. An image lookup yields only a
 * description of where the picture lies; nothing is decoded here.
 */
#include <array>

#include "framework/core/base/string_compare.h"
#include "framework/core/base/string_containers.h"
#include "framework/core/element/registry_utilities.h"
#include "framework/core/layout/attribute_value.h"
#include "framework/core/resources/resource_manager.h"
#include "platform/modules/module.h"
#include "platform/modules/resource.h"
#include "platform/registry/registry.h"
#include "platform/shell/shell.h"

namespace framework {
namespace {

constexpr std::u16string_view kReferenceSeparator = u",";
// Module name, then string id.
constexpr std::size_t kStringReferenceFields = 2;
// Root, key path, then value name.
constexpr std::size_t kRegistryReferenceFields = 3;
// Module name, resource id, then type name. Five or more fields are accepted too, but leave the
// index at 0.
constexpr std::size_t kImageReferenceMinFields = 3;
// Only a reference of exactly this many fields carries an index.
constexpr std::size_t kImageReferenceWithIndex = 4;
// Keeps the low 16 bits, as ids and indexes are stored in a WORD: 70000 becomes 4464, and -1
// becomes 65535.
constexpr std::uint32_t kResourceIdMask = 0xFFFF;

struct NamedType {
  std::u16string_view name;
  platform::WORD type;
};
constexpr std::array kImageTypes{NamedType{u"RT_GROUP_ICON", platform::RT_GROUP_ICON},
                                 NamedType{u"RT_ICON", platform::RT_ICON}, NamedType{u"RT_BITMAP", platform::RT_BITMAP},
                                 NamedType{u"RT_RCDATA", platform::RT_RCDATA}};

struct NamedRoot {
  std::u16string_view name;
  platform::HKEY root;
};
// Only these short forms are known; a spelled-out name such as HKEY_CURRENT_USER finds no root and
// the read fails.
constexpr std::array kRoots{NamedRoot{u"HKCU", platform::HKEY_CURRENT_USER},
                            NamedRoot{u"HKLM", platform::HKEY_LOCAL_MACHINE}, NamedRoot{u"HKU", platform::HKEY_USERS},
                            NamedRoot{u"HKCR", platform::HKEY_CLASSES_ROOT}};

CStringVector SplitReference(std::u16string_view reference) {
  CStringVector fields;
  SplitStringToVector(reference, kReferenceSeparator, &fields);
  return fields;
}

// Longer text is cut at kMaxResourceTextChars and still counts as success, so a caller cannot tell
// that it was shortened.
platform::HRESULT AssignText(std::u16string_view text, CInlineString* target) {
  return target->Assign(text.substr(0, kMaxResourceTextChars)) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

}  // namespace

platform::HRESULT CResourceManager::GetResourceModule(std::u16string_view module_name, platform::HMODULE* module) {
  if (module_name.empty() || !module) {
    return platform::E_INVALIDARG;
  }
  const CInlineString key(module_name);
  if (const auto cached = modules_.Find(key); cached != modules_.End()) {
    *module = cached->value;
    return platform::S_OK;
  }
  // Mapped as a data file, the module serves resource lookups without its code being run.
  const platform::HMODULE loaded = platform::LoadLibraryEx(module_name, platform::LOAD_LIBRARY_AS_DATAFILE);
  if (!loaded) {
    return platform::E_INVALIDARG;
  }
  // A module that cannot be recorded stays loaded, as the caller uses it now.
  if (modules_.Insert(key, loaded) == modules_.End()) {
    return platform::E_OUTOFMEMORY;
  }
  *module = loaded;
  return platform::S_OK;
}

// Handles from GetResourceModule, including those stored in a ModuleImage, must not be used after
// this call. Clearing the map makes the next lookup load the module afresh instead of finding a
// freed handle.
void CResourceManager::FreeResourceModules() {
  for (const auto& entry : modules_) {
    platform::FreeLibrary(entry.value);
  }
  modules_.Clear();
}

platform::HRESULT CResourceManager::LoadStringResource(platform::HMODULE module, platform::UINT id,
                                                       CInlineString* text) {
  if (!text) {
    return platform::E_INVALIDARG;
  }
  // The shell's strings take precedence: only when it knows the id is the module's own text asked of it.
  if (!platform::SHGetResourceString(platform::HMODULE(), id).empty()) {
    return AssignText(platform::SHGetResourceString(module, id), text);
  }
  // The extra element leaves room for the terminator after kMaxResourceTextChars characters.
  std::array<char16_t, kMaxResourceTextChars + 1> buffer{};
  // A length of 0 or below becomes empty text, so an id that the module lacks gives S_OK with an
  // empty string, not an error.
  const int length = platform::LoadString(module, id, buffer);
  return AssignText(std::u16string_view(buffer.data(), static_cast<std::size_t>(length > 0 ? length : 0)), text);
}

platform::HRESULT CResourceManager::LoadModuleString(std::u16string_view module_name, platform::UINT id,
                                                     CInlineString* text) {
  platform::HMODULE module;
  // The handle has no value until this succeeds, so the early return must stay ahead of its use.
  RETURN_IF_FAILED(GetResourceModule(module_name, &module));
  return LoadStringResource(module, id, text);
}

platform::HRESULT CResourceManager::LoadModuleStringById(std::u16string_view module_name, std::u16string_view id,
                                                         CInlineString* text) {
  std::int32_t number = 0;
  RETURN_IF_FAILED(ParseIntValue(id, &number));
  // The id is parsed as signed and then converted, so a negative one wraps: -1 asks for id
  // 4294967295.
  return LoadModuleString(module_name, static_cast<platform::UINT>(number), text);
}

platform::HRESULT CResourceManager::LoadStringReference(std::u16string_view reference, CInlineString* text) {
  const CStringVector fields = SplitReference(reference);
  if (fields.Size() != kStringReferenceFields) {
    return platform::E_INVALIDARG;
  }
  return LoadModuleStringById(fields[0].View(), fields[1].View(), text);
}

// Fills in the module handle, id, index and type without checking that the module holds such a
// resource. The module is loaded before the id and type are examined, so a call refused for either
// of them still leaves the module in the cache. `image` is written only on success.
platform::HRESULT CResourceManager::LoadModuleImage(std::u16string_view module_name, std::u16string_view id,
                                                    std::int32_t index, std::u16string_view type_name,
                                                    ModuleImage* image) {
  if (module_name.empty() || id.empty() || type_name.empty() || !image) {
    return platform::E_INVALIDARG;
  }
  platform::HMODULE module;
  RETURN_IF_FAILED(GetResourceModule(module_name, &module));
  std::int32_t number = 0;
  RETURN_IF_FAILED(ParseIntValue(id, &number));
  for (const NamedType& known : kImageTypes) {
    if (TextEquals(known.name, type_name, CaseRule::kIgnore)) {
      *image =
          ModuleImage{module, static_cast<platform::WORD>(static_cast<std::uint32_t>(number) & kResourceIdMask),
                      static_cast<platform::WORD>(static_cast<std::uint32_t>(index) & kResourceIdMask), known.type};
      return platform::S_OK;
    }
  }
  return platform::E_INVALIDARG;
}

platform::HRESULT CResourceManager::LoadImageReference(std::u16string_view reference, ModuleImage* image) {
  const CStringVector fields = SplitReference(reference);
  if (!image || fields.Size() < kImageReferenceMinFields) {
    return platform::E_INVALIDARG;
  }
  // Stays 0 unless there are exactly four fields: "a.dll,101,RT_ICON" gives index 0, and
  // "a.dll,101,RT_ICON,2" gives index 2.
  std::int32_t index = 0;
  if (fields.Size() == kImageReferenceWithIndex) {
    RETURN_IF_FAILED(ParseIntValue(fields[kImageReferenceWithIndex - 1].View(), &index));
  }
  return LoadModuleImage(fields[0].View(), fields[1].View(), index, fields[2].View(), image);
}

// Every registry failure comes back as E_INVALIDARG, so callers cannot tell an unknown root from a
// missing key or value. `text` is assigned only after the value has been read.
platform::HRESULT CResourceManager::ReadRegistryString(std::u16string_view root, std::u16string_view key,
                                                       std::u16string_view value_name, CInlineString* text) {
  if (!text) {
    return platform::E_INVALIDARG;
  }
  const NamedRoot* found = nullptr;
  // The names in the table differ from one another, so at most one matches and going on after a
  // match changes nothing.
  for (const NamedRoot& known : kRoots) {
    if (TextEquals(known.name, root, CaseRule::kIgnore)) {
      found = &known;
    }
  }
  ScopedRegistryKey opened;
  if (!found || platform::RegOpenKeyEx(found->root, key, platform::KEY_READ, opened.Put()) != platform::ERROR_SUCCESS) {
    return platform::E_INVALIDARG;
  }
  // One character short of the buffer, so that any value type reads as terminated text.
  std::array<char16_t, kMaxResourceTextChars + 1> buffer{};
  platform::DWORD bytes = kMaxResourceTextChars * sizeof(char16_t);
  // A value larger than `bytes` makes the query fail, so overlong registry text is refused,
  // whereas an overlong string resource is cut.
  if (platform::RegQueryValueEx(opened.Get(), value_name, nullptr, reinterpret_cast<platform::BYTE*>(buffer.data()),
                                &bytes) != platform::ERROR_SUCCESS) {
    return platform::E_INVALIDARG;
  }
  // The view ends at the first null character; whatever the value holds after it is dropped.
  return AssignText(std::u16string_view(buffer.data()), text);
}

platform::HRESULT CResourceManager::ReadRegistryReference(std::u16string_view reference, CInlineString* text) {
  const CStringVector fields = SplitReference(reference);
  // Commas have no escape here: a key path or value name containing one yields a fourth field and
  // the reference is refused.
  if (fields.Size() != kRegistryReferenceFields) {
    return platform::E_INVALIDARG;
  }
  return ReadRegistryString(fields[0].View(), fields[1].View(), fields[2].View(), text);
}

}  // namespace framework
