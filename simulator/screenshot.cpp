#include "simulator/screenshot.h"

#include <cstdint>
#include <vector>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/graphics/control.h"

namespace simulator {
namespace {

constexpr int kChannels = 3;
constexpr int kBitsPerSample = 8;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;
constexpr std::uint32_t kByteMask = 0xFFu;

}  // namespace

bool WriteScreenshot(const std::filesystem::path& file, std::string* failure) {
  const platform::ScreenSnapshot screen = platform::ReadScreen();
  const auto width = static_cast<std::size_t>(screen.width);
  const auto height = static_cast<std::size_t>(screen.height);
  std::vector<guchar> rgb(width * height * kChannels);
  for (std::size_t i = 0; i < width * height; ++i) {
    const std::uint32_t pixel = screen.pixels[i];
    rgb[i * kChannels] = static_cast<guchar>((pixel >> kRedShift) & kByteMask);
    rgb[i * kChannels + 1] = static_cast<guchar>((pixel >> kGreenShift) & kByteMask);
    rgb[i * kChannels + 2] = static_cast<guchar>(pixel & kByteMask);
  }
  GdkPixbuf* picture =
      gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, FALSE, kBitsPerSample, static_cast<int>(width),
                               static_cast<int>(height), static_cast<int>(width) * kChannels, nullptr, nullptr);
  GError* error = nullptr;
  const gboolean saved = gdk_pixbuf_save(picture, file.c_str(), "png", &error, nullptr);
  g_object_unref(picture);
  if (!saved) {
    *failure = error ? error->message : "the picture could not be written";
    if (error) {
      g_error_free(error);
    }
    return false;
  }
  return true;
}

}  // namespace simulator
