/*
 * Fills caller-owned module and address slots with library exports and calls one such export. Both
 * LoadProcAddress overloads go through Bind, whose template parameter carries either a name or an
 * ordinal to GetProcAddress. CallShellOrdinal1 keeps its own static slots and tests the address
 * before it calls.
 */
#include "framework/core/element/late_bound_export.h"

#include "platform/modules/module.h"

namespace framework {
namespace {

constexpr std::u16string_view kShellLibrary = u"aygshell";

template <typename ExportId>
void Bind(platform::HMODULE* module, std::u16string_view library, platform::FARPROC* address, ExportId id) {
  // A filled address is accepted only when the module was already loaded. Right after a load the
  // export is looked up whatever the slot held.
  if (!*module) {
    *module = platform::LoadLibrary(library);
    if (!*module) {
      return;
    }
  } else if (*address) {
    return;
  }
  *address = platform::GetProcAddress(*module, id);
}

}  // namespace

void LoadProcAddress(platform::HMODULE* module, std::u16string_view library, platform::FARPROC* address,
                     std::u16string_view export_name) {
  Bind(module, library, address, export_name);
}

void LoadProcAddress(platform::HMODULE* module, std::u16string_view library, platform::FARPROC* address,
                     platform::WORD ordinal) {
  Bind(module, library, address, ordinal);
}

platform::HBITMAP CallShellOrdinal1(platform::IImage* image, platform::DWORD first, platform::DWORD second) {
  static platform::HMODULE shell_module;
  static platform::FARPROC shell_routine = nullptr;
  LoadProcAddress(&shell_module, kShellLibrary, &shell_routine, platform::kImageToBitmapOrdinal);
  if (!shell_routine) {
    return {};
  }
  return reinterpret_cast<ShellImageToBitmap>(shell_routine)(image, first, second);
}

}  // namespace framework
