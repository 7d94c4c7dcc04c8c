// Loads each input as a layout file and builds its controls under a plain control. Any input must end in
// a result, a failure for a hostile one, without a fault the sanitizer sees.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "framework/core/element/control.h"
#include "framework/core/layout/resource_reader.h"
#include "platform/files/control.h"

namespace {

constexpr char16_t kLayoutName[] = u"fuzz.cpr";

std::filesystem::path& Root() {
  static std::filesystem::path root;
  return root;
}

std::filesystem::path& LayoutFile() {
  static std::filesystem::path file;
  return file;
}

void RemoveRoot() {
  std::error_code error;
  std::filesystem::remove_all(Root(), error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Root() = std::filesystem::temp_directory_path() / ("atrium-layout-fuzz-" + std::to_string(getpid()));
  const std::filesystem::path system = Root() / "system";
  const std::filesystem::path data = Root() / "data";
  std::filesystem::create_directories(system / "windows");
  std::filesystem::create_directories(data);
  if (!platform::SetDeviceFolders(system, data)) {
    std::abort();
  }
  LayoutFile() = std::filesystem::canonical(system) / "windows" / "fuzz.cpr";
  std::atexit(RemoveRoot);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(LayoutFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const auto reader = platform::MakeRef<framework::CResourceReader>();
  if (platform::Failed(reader->Load(kLayoutName, framework::ReaderFlags::kPrependBaseFolder))) {
    return 0;
  }
  if (framework::CResourceForm* form = reader->GetForm()) {
    const auto parent = platform::MakeRef<framework::CControl>();
    if (platform::Succeeded(parent->CreateElement())) {
      form->CreateChildControls(parent.Get(), nullptr);
    }
  }
  return 0;
}
