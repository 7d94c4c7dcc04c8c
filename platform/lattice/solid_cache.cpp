/*
 * Hands out solid pixman images from a fixed table searched by alpha and colour. A miss fills the
 * slots in turn, so being used again does not lengthen an entry's stay.
 */
#include "platform/lattice/solid_cache.h"

#include <array>

#include "platform/graphics/pixman_images.h"

namespace platform::lattice {
namespace {

constexpr std::size_t kCachedSolids = 64;

struct CachedSolid {
  std::uint32_t key = 0;
  bool used = false;
  PixmanImage image;
};

BYTE Premultiply(DWORD channel, BYTE alpha) {
  // Adding 127 rounds to the nearest value: channel 255 at alpha 128 gives (32640 + 127) / 255 =
  // 128.
  return static_cast<BYTE>((channel * alpha + 127) / 255);
}

}  // namespace

pixman_image_t* SolidColor(DWORD color, BYTE alpha) {
  static std::array<CachedSolid, kCachedSolids> cache;
  static std::size_t next = 0;
  // The colour's top byte is masked off, as it would otherwise mix with the alpha stored there.
  const std::uint32_t key = (static_cast<std::uint32_t>(alpha) << 24) | (color & 0xFFFFFF);
  for (CachedSolid& entry : cache) {
    // The flag tells an empty slot from the real key 0, which is black at alpha 0.
    if (entry.used && entry.key == key) {
      return entry.image.Get();
    }
  }
  CachedSolid& slot = cache[next];
  next = (next + 1) % kCachedSolids;
  slot.key = key;
  slot.used = true;
  slot.image = CreateSolidImage(Premultiply((color >> 16) & 0xFF, alpha), Premultiply((color >> 8) & 0xFF, alpha),
                                Premultiply(color & 0xFF, alpha), alpha);
  return slot.image.Get();
}

}  // namespace platform::lattice
