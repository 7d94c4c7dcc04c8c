#include "simulator/error_text.h"

#include <array>
#include <utility>

#include "platform/base/hresult.h"

namespace simulator {

std::string ErrorText(platform::DWORD error) {
  static constexpr std::array<std::pair<platform::DWORD, const char*>, 12> kTexts = {{
      {platform::ERROR_FILE_NOT_FOUND, "the file is missing"},
      {platform::ERROR_PATH_NOT_FOUND, "the folder is missing"},
      {platform::ERROR_ACCESS_DENIED, "access is denied"},
      {platform::ERROR_BAD_FORMAT, "the file is not in the expected format"},
      {platform::ERROR_MOD_NOT_FOUND, "the library file is missing"},
      {platform::ERROR_PROC_NOT_FOUND, "the library does not export the routine"},
      {platform::ERROR_BAD_EXE_FORMAT, "the file is no code library"},
      {platform::ERROR_DLL_INIT_FAILED, "the library's entry point refused to load"},
      {platform::ERROR_BAD_PATHNAME, "the path is malformed"},
      {platform::ERROR_INVALID_NAME, "the name is malformed"},
      {platform::ERROR_DISK_FULL, "the disk is full"},
      {platform::ERROR_BADDB, "the registry database is damaged"},
  }};
  for (const auto& [code, text] : kTexts) {
    if (code == error) {
      return text;
    }
  }
  return "error " + std::to_string(error);
}

}  // namespace simulator
