#include "tests/platform/imaging/picture_fixtures.h"

#include <cstring>

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace platform {

std::vector<BYTE> EncodePicture(const char* format, int width, int height, bool alpha) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha ? TRUE : FALSE, 8, width, height);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  guint8* pixels = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      guint8* pixel = pixels + y * gdk_pixbuf_get_rowstride(pixbuf) + x * channels;
      pixel[0] = static_cast<guint8>(x * 40);
      pixel[1] = static_cast<guint8>(y * 40);
      pixel[2] = 200;
      if (alpha) {
        pixel[3] = static_cast<guint8>(255 - x * 40);
      }
    }
  }
  gchar* buffer = nullptr;
  gsize size = 0;
  const gboolean saved = gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, format, nullptr, nullptr);
  g_object_unref(pixbuf);
  std::vector<BYTE> bytes;
  if (saved) {
    bytes.assign(reinterpret_cast<BYTE*>(buffer), reinterpret_cast<BYTE*>(buffer) + size);
  }
  g_free(buffer);
  return bytes;
}

std::vector<BYTE> TwoPixelGif() {
  return {
      'G',  'I',  'F',  '8',  '9', 'a', 2, 0, 1, 0, 0x80, 0, 0,  // 2 x 1, a global table of two colours
      0xFF, 0xFF, 0xFF, 0,    0,   0,                            // white, black
      0x21, 0xF9, 4,    1,    0,   0,   0, 0,                    // colour 0 is transparent
      0x2C, 0,    0,    0,    0,   2,   0, 1, 0, 0,              // the image: 2 x 1 at 0, 0
      2,    2,    0x44, 0x0A, 0,                                 // codes: clear, 0, 1, end
      0x3B,
  };
}

std::vector<BYTE> PngDeclaring(std::uint32_t width, std::uint32_t height) {
  std::vector<BYTE> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (const std::uint32_t side : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) {
      bytes.push_back(static_cast<BYTE>(side >> shift));
    }
  }
  for (const BYTE tail : std::initializer_list<BYTE>{8, 6, 0, 0, 0}) {  // 8 bits, colour with alpha, no interlace
    bytes.push_back(tail);
  }
  const std::uint32_t crc = 0;  // not checked before the size is refused
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<BYTE>(crc >> shift));
  }
  return bytes;
}

}  // namespace platform
