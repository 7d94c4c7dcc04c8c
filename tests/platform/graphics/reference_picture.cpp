/*
 * Compares a picture word by word with a stored PNG, using cairo to read and write the files.
 * CompareWithReference returns the first problem it meets as text and, whenever there is one, has
 * Save write the actual picture beside the reference. Both paths come from PathOf, so a test needs
 * only one name.
 */
#include "tests/platform/graphics/reference_picture.h"

#include <cstring>
#include <filesystem>

#include <cairo.h>

namespace platform {
namespace {

std::string PathOf(const std::string& name, const char* suffix) {
  return std::string(ATRIUM_TEST_DATA) + "/" + name + suffix;
}

void Save(const Picture& picture, const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
  cairo_surface_flush(surface);
  auto* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (LONG y = 0; y < picture.height; ++y) {
    // Cairo's stride may be wider than the row, so rows are copied one at a time.
    std::memcpy(data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride),
                &picture.pixels[PixelIndex(0, y, picture.width)],
                static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t));
  }
  // Cairo must be told that its pixels were changed directly before it writes them out.
  cairo_surface_mark_dirty(surface);
  cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
}

}  // namespace

std::string CompareWithReference(const Picture& actual, const std::string& name) {
  const std::string reference_path = PathOf(name, ".png");
  const std::string actual_path = PathOf(name, ".actual.png");
  if (!std::filesystem::exists(reference_path)) {
    Save(actual, actual_path);
    return "no reference " + reference_path + "; the actual picture is " + actual_path;
  }
  cairo_surface_t* reference = cairo_image_surface_create_from_png(reference_path.c_str());
  std::string problem;
  // An opaque picture is stored without alpha and read back as 24-bit colour in 32-bit words.
  const cairo_format_t format = cairo_image_surface_get_format(reference);
  // On failure cairo returns an error surface, not null, so asking for its status and format, and
  // destroying it, is allowed.
  if (cairo_surface_status(reference) != CAIRO_STATUS_SUCCESS ||
      (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)) {
    problem = "unreadable reference " + reference_path;
  } else if (cairo_image_surface_get_width(reference) != actual.width ||
             cairo_image_surface_get_height(reference) != actual.height) {
    problem = "reference size differs";
  } else {
    const auto* data = cairo_image_surface_get_data(reference);
    const int stride = cairo_image_surface_get_stride(reference);
    // RGB24 leaves the top byte undefined, so it is forced to opaque: 0x00336699 is compared as
    // 0xFF336699.
    const std::uint32_t opaque = format == CAIRO_FORMAT_RGB24 ? 0xFF000000u : 0u;
    for (LONG y = 0; y < actual.height && problem.empty(); ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride));
      for (LONG x = 0; x < actual.width && problem.empty(); ++x) {
        if ((row[x] | opaque) != actual.pixels[PixelIndex(x, y, actual.width)]) {
          problem = "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
        }
      }
    }
  }
  cairo_surface_destroy(reference);
  if (!problem.empty()) {
    Save(actual, actual_path);
    problem += "; the actual picture is " + actual_path;
  } else {
    // A picture left by an earlier failed run would mislead once the test passes; removing a
    // missing file is no error.
    std::filesystem::remove(actual_path);
  }
  return problem;
}

}  // namespace platform
