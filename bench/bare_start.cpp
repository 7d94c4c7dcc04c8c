// The yardstick for the home screen's start: a program that does the least a first frame needs. It opens
// the libraries the simulator and the home screen open, lays out one line of text and decodes the
// wallpaper, then ends. scripts/bench times it against the simulator starting the home screen.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include <dlfcn.h>

#include "bench/floor_frame.h"
#include "platform/graphics/font_object.h"
#include "platform/imaging/picture_decoder.h"
#include "simulator/data_folder.h"

namespace {

constexpr char kProductLibrary[] = "Windows/atrium_wpc.dll";
constexpr char kWallpaper[] = "Windows/atrium_wallpaper_480x748.png";
constexpr platform::LONG kTextPixels = 28;

int Fail(const char* what) {
  std::fprintf(stderr, "bare_start: %s\n", what);
  return 1;
}

}  // namespace

int main() {
  const std::filesystem::path system = simulator::SystemFolder();
  if (!dlopen((system / kProductLibrary).c_str(), RTLD_NOW | RTLD_LOCAL)) {
    return Fail(dlerror());  // NOLINT(concurrency-mt-unsafe): one thread
  }
  const platform::HFONT font = platform::Font(kTextPixels);
  const platform::LayoutRequest request;
  if (!platform::TextEngine::Get()->Layout(*platform::FindFont(font)->face, u"10:05 Monday", request)) {
    return Fail("no text");
  }
  std::ifstream file(system / kWallpaper, std::ios::binary);
  const std::vector<platform::BYTE> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::optional<platform::PictureHeader> header = platform::ReadPictureHeader(bytes);
  platform::DecodedRows rows;
  if (!header || platform::Failed(platform::DecodePicture(bytes, *header, 0, 0, platform::kBytesOpaque, &rows))) {
    return Fail("no wallpaper");
  }
  platform::DeleteObject(font);
  return 0;
}
