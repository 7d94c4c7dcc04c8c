#include "tests/platform/imaging/picture_fixtures.h"

#include <cstring>
#include <initializer_list>

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace platform {

std::vector<BYTE> EncodePicture(const char* format, int width, int height, bool alpha) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha ? TRUE : FALSE, 8, width, height);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  guint8* pixels = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      guint8* pixel = pixels +
                      static_cast<std::size_t>(y) * static_cast<std::size_t>(gdk_pixbuf_get_rowstride(pixbuf)) +
                      static_cast<std::size_t>(x) * static_cast<std::size_t>(channels);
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

namespace {

void PutBig32(std::vector<BYTE>& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<BYTE>(value >> shift));
  }
}
void PutBig16(std::vector<BYTE>& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<BYTE>(value >> 8));
  bytes.push_back(static_cast<BYTE>(value));
}
void PutLittle16(std::vector<BYTE>& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<BYTE>(value));
  bytes.push_back(static_cast<BYTE>(value >> 8));
}
void PutLittle32(std::vector<BYTE>& bytes, std::uint32_t value) {
  PutLittle16(bytes, value);
  PutLittle16(bytes, value >> 16);
}
void Put(std::vector<BYTE>& bytes, std::initializer_list<BYTE> more) {
  bytes.insert(bytes.end(), more);
}

// A bitmap information header of 32 bits a pixel, uncompressed.
void PutBitmapInfo(std::vector<BYTE>& bytes, std::uint32_t width, std::uint32_t height) {
  constexpr std::uint32_t kInfoSize = 40;
  PutLittle32(bytes, kInfoSize);
  PutLittle32(bytes, width);
  PutLittle32(bytes, height);
  PutLittle16(bytes, 1);   // planes
  PutLittle16(bytes, 32);  // bits a pixel
  for (int word = 0; word < 6; ++word) {
    PutLittle32(bytes, 0);  // no compression, sizes and colours left to the reader
  }
}

std::vector<BYTE> PngDeclaring(std::uint32_t width, std::uint32_t height) {
  std::vector<BYTE> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  PutBig32(bytes, width);
  PutBig32(bytes, height);
  Put(bytes, {8, 6, 0, 0, 0});  // 8 bits, colour with alpha, no interlace
  PutBig32(bytes, 0);           // a checksum that nothing reads before the size is refused
  Put(bytes, {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});
  return bytes;
}

std::vector<BYTE> JpegDeclaring(std::uint32_t width, std::uint32_t height) {
  std::vector<BYTE> bytes{0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8};  // start, a baseline frame of 8 bits
  PutBig16(bytes, height);
  PutBig16(bytes, width);
  Put(bytes, {3, 1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0});                   // three components
  Put(bytes, {0xFF, 0xDA, 0, 12, 3, 1, 0, 2, 0x11, 3, 0x11, 0, 63, 0});  // the scan
  Put(bytes, {0x00, 0xFF, 0xD9});
  return bytes;
}

std::vector<BYTE> BmpDeclaring(std::uint32_t width, std::uint32_t height) {
  constexpr std::uint32_t kPixelsAt = 54;
  std::vector<BYTE> bytes{'B', 'M'};
  PutLittle32(bytes, kPixelsAt);
  PutLittle32(bytes, 0);
  PutLittle32(bytes, kPixelsAt);
  PutBitmapInfo(bytes, width, height);
  return bytes;
}

// The directory claims a 16 x 16 icon; the bitmap inside declares the size (its height counts the
// colour rows and the mask rows, twice the picture's).
std::vector<BYTE> IcoDeclaring(std::uint32_t width, std::uint32_t height) {
  constexpr std::uint32_t kImageAt = 22;
  constexpr std::uint32_t kImageBytes = 40 + 64;
  std::vector<BYTE> bytes{0, 0, 1, 0, 1, 0, 16, 16, 0, 0};
  PutLittle16(bytes, 1);
  PutLittle16(bytes, 32);
  PutLittle32(bytes, kImageBytes);
  PutLittle32(bytes, kImageAt);
  PutBitmapInfo(bytes, width, height * 2);
  bytes.resize(kImageAt + kImageBytes, 0x7F);
  return bytes;
}

}  // namespace

std::vector<BYTE> PictureDeclaring(std::string_view format, std::uint32_t width, std::uint32_t height) {
  if (format == "png") {
    return PngDeclaring(width, height);
  }
  if (format == "jpeg") {
    return JpegDeclaring(width, height);
  }
  if (format == "gif") {
    return GifWithFrame(width, height, width, height);
  }
  if (format == "bmp") {
    return BmpDeclaring(width, height);
  }
  return IcoDeclaring(width, height);
}

std::vector<BYTE> GifWithFrame(std::uint32_t screen_width, std::uint32_t screen_height, std::uint32_t frame_width,
                               std::uint32_t frame_height) {
  std::vector<BYTE> bytes{'G', 'I', 'F', '8', '9', 'a'};
  PutLittle16(bytes, screen_width);
  PutLittle16(bytes, screen_height);
  Put(bytes, {0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0});  // a global table of white and black
  Put(bytes, {0x2C, 0, 0, 0, 0});
  PutLittle16(bytes, frame_width);
  PutLittle16(bytes, frame_height);
  Put(bytes, {0, 2, 2, 0x44, 0x01, 0, 0x3B});  // codes: clear, 0, then the blocks' end and the trailer
  return bytes;
}

}  // namespace platform
