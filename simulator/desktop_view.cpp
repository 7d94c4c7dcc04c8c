#include "simulator/desktop_view.h"

#include <dlfcn.h>

#include "simulator/data_folder.h"

namespace simulator {
namespace {

constexpr char kWindowLibrary[] = "atrium-sim-window.so";
constexpr char kWindowEntry[] = "AtriumOpenDesktopWindow";

}  // namespace

std::unique_ptr<DesktopView> DesktopView::Open(Phone& phone, int zoom, std::string* failure) {
  // Loaded once and kept: the window's code must outlive every window.
  static void* const library = dlopen((ProgramFolder() / kWindowLibrary).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    *failure = dlerror();  // NOLINT(concurrency-mt-unsafe): only the phone's thread opens windows
    return nullptr;
  }
  const auto open = reinterpret_cast<decltype(&AtriumOpenDesktopWindow)>(dlsym(library, kWindowEntry));
  if (!open) {
    *failure = std::string(kWindowLibrary) + " has no " + kWindowEntry;
    return nullptr;
  }
  return std::unique_ptr<DesktopView>(open(phone, zoom, failure));
}

}  // namespace simulator
