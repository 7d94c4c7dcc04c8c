/*
 * Decodes a picture with a gdk-pixbuf loader and repacks its pixels in the byte order and row
 * padding bitmaps use. DecodePicture first rejects bad arguments, excessive sizes and incomplete
 * data, in that order, and only then creates a loader. While bytes are written to it, the loader
 * calls OnSizePrepared, which shares a SizeRequest with DecodePicture: the target size goes in, a
 * refusal comes out. CopyRows then fills the caller's buffer from the finished pixbuf.
 */
#include "platform/imaging/picture_decoder.h"

#include <array>
#include <climits>
#include <memory>
#include <mutex>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/graphics/bitmap_info.h"
#include "platform/imaging/imaging.h"

namespace platform {
namespace {

constexpr BYTE kOpaque = 0xFF;

struct GObjectRelease {
  void operator()(gpointer object) const { g_object_unref(object); }
};
using LoaderPtr = std::unique_ptr<GdkPixbufLoader, GObjectRelease>;

// unique_ptr skips its deleter for null, so a call that reported no error can be wrapped the same
// way.
struct ErrorRelease {
  void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorRelease>;

// gdk-pixbuf finds and loads its format modules on first use; doing that once, before any two threads
// decode, keeps the module table out of their way.
void LoadDecodersOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const PictureFormat format :
         {PictureFormat::kPng, PictureFormat::kJpeg, PictureFormat::kGif, PictureFormat::kBmp, PictureFormat::kIco}) {
      GError* error = nullptr;
      LoaderPtr loader(gdk_pixbuf_loader_new_with_type(DecoderName(format), &error));
      ErrorPtr owned(error);
      if (loader) {
        // gdk-pixbuf expects a loader to be closed before its last reference goes. No data was
        // written, so the close error is of no interest and is not requested.
        gdk_pixbuf_loader_close(loader.get(), nullptr);
      }
    }
  });
}

struct SizeRequest {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool refused = false;
};

// The decoder tells the size before it allocates anything: refuse it there if it is too large, and
// ask for the target size, which the decoder scales to.
void OnSizePrepared(GdkPixbufLoader* loader, gint width, gint height, gpointer data) {
  auto* request = static_cast<SizeRequest*>(data);
  // This checks the size the decoder itself found, which need not match what the header parser
  // read.
  if (width <= 0 || height <= 0 ||
      !FitsDecodeLimits(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height))) {
    request->refused = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);
    return;
  }
  // With no target given, the picture's own size becomes the target: a 300 x 200 picture is
  // requested at 300 x 200.
  if (request->width == 0) {
    request->width = static_cast<std::uint32_t>(width);
    request->height = static_cast<std::uint32_t>(height);
  }
  gdk_pixbuf_loader_set_size(loader, static_cast<int>(request->width), static_cast<int>(request->height));
}

void CopyRows(const GdkPixbuf* pixbuf, DecodedRows& decoded) {
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const bool source_alpha = gdk_pixbuf_get_has_alpha(pixbuf) != FALSE;
  const int source_stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guint8* source = gdk_pixbuf_read_pixels(pixbuf);
  for (std::uint32_t y = 0; y < decoded.height; ++y) {
    // The two strides are independent: gdk-pixbuf chooses its own row padding, so each row start
    // is computed separately on both sides.
    const guint8* in = source + static_cast<std::ptrdiff_t>(y) * source_stride;
    BYTE* out = decoded.rows.data() + static_cast<std::ptrdiff_t>(y) * decoded.stride;
    for (std::uint32_t x = 0; x < decoded.width; ++x, in += channels, out += decoded.bytes_per_pixel) {
      // gdk-pixbuf stores red, green, blue; the output wants blue first.
      out[0] = in[2];
      out[1] = in[1];
      out[2] = in[0];
      if (decoded.bytes_per_pixel == kBytesWithAlpha) {
        // Without source alpha a pixel has three channels, and in[3] would be the next pixel's red
        // or lie past the last row.
        out[3] = source_alpha ? in[3] : kOpaque;
      }
    }
  }
}

}  // namespace

// The sides are bounded before they are multiplied, so the product cannot wrap. 8192 x 2048 just
// fits; 8192 x 2049 does not.
bool FitsDecodeLimits(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width <= kMaxDecodedSide && height <= kMaxDecodedSide &&
         width * height <= kMaxDecodedPixels;
}

HRESULT DecodePicture(std::span<const BYTE> bytes, const PictureHeader& header, std::uint32_t width,
                      std::uint32_t height, std::uint32_t bytes_per_pixel, DecodedRows* decoded) {
  if (!decoded || (bytes_per_pixel != kBytesOpaque && bytes_per_pixel != kBytesWithAlpha) ||
      (width == 0) != (height == 0)) {
    return E_INVALIDARG;
  }
  // The frame size is tested besides the declared size because a GIF frame can be larger than its
  // screen.
  if (!FitsDecodeLimits(header.width, header.height) || !FitsDecodeLimits(header.frame_width, header.frame_height) ||
      (width != 0 && !FitsDecodeLimits(width, height))) {
    return E_OUTOFMEMORY;
  }
  if (!header.complete) {
    return HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
  }
  LoadDecodersOnce();
  GError* error = nullptr;
  LoaderPtr loader(gdk_pixbuf_loader_new_with_type(DecoderName(header.format), &error));
  ErrorPtr load_error(error);
  if (!loader) {
    return HRESULT_FROM_WIN32(ERROR_NOT_SUPPORTED);
  }
  SizeRequest request{width, height, false};
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(OnSizePrepared), &request);
  const bool written = gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), &error) != FALSE;
  ErrorPtr write_error(error);
  // GLib requires the error location to be null before a call; the earlier error now belongs to
  // write_error.
  error = nullptr;
  // Closing ends the decode either way; only a complete picture counts.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), &error) != FALSE;
  ErrorPtr close_error(error);
  // A refusal is tested first, so that a picture that is too large is not reported as corrupt.
  if (request.refused) {
    return E_OUTOFMEMORY;
  }
  // The loader keeps ownership of the pixbuf, so it is not released here and must not be used
  // after the loader is gone.
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
  // Both results count: a failed write closes the loader by itself, so the later close alone does
  // not prove success.
  if (!written || !closed || !pixbuf) {
    return HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
  }
  decoded->width = static_cast<std::uint32_t>(gdk_pixbuf_get_width(pixbuf));
  decoded->height = static_cast<std::uint32_t>(gdk_pixbuf_get_height(pixbuf));
  if ((width != 0 && (decoded->width != width || decoded->height != height)) ||
      !FitsDecodeLimits(decoded->width, decoded->height)) {
    return HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
  }
  decoded->bytes_per_pixel = bytes_per_pixel;
  decoded->stride = BitmapRowBytes(static_cast<LONG>(decoded->width), static_cast<WORD>(bytes_per_pixel * CHAR_BIT));
  // Zero filling also settles the padding: three opaque pixels take 9 bytes in a 10-byte row, and
  // the tenth stays 0.
  decoded->rows.assign(static_cast<std::size_t>(decoded->stride) * decoded->height, 0);
  CopyRows(pixbuf, *decoded);
  return S_OK;
}

}  // namespace platform
