#pragma once

// The album art of a page, rebuilt from the block a record carried. The block comes from another process,
// so every size in it is checked before use; a block that does not describe a sane bitmap gives no art.
// Any thread.

#include <span>

#include "framework/core/resources/gdi_handles.h"

namespace home {

// The longest side of album art taken, in pixels.
constexpr int kMaxAlbumArtSide = 1024;

// A section with the block's pixels, rows top-down; none when the block is empty, its Length does not
// match its image size, its width, height or depth is not one a bitmap can have here (a palette depth
// included: the block carries no colours), its image size does not cover every row, or no section can be
// made.
framework::ScopedBitmap CreateAlbumArtBitmap(std::span<const std::byte> block);

}  // namespace home
