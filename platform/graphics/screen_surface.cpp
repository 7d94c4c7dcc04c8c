/*
 * Keeps the current screen pixels behind a mutex and hands them out as shared pointers, so a
 * holder of the old pixels can go on using them after another size is set. Views write straight
 * into the shared storage, while drawn areas gather in a region under its own lock until they are
 * taken. The density is a separate atomic and needs neither lock.
 */
#include "platform/graphics/screen_surface.h"

#include <algorithm>
#include <atomic>

#include "platform/graphics/control.h"

namespace platform {
namespace {

constexpr LONG kDefaultScreenWidth = 480;
constexpr LONG kDefaultScreenHeight = 800;
constexpr int kDefaultDpi = 96;
constexpr int kMinDpi = 48;
constexpr int kMaxDpi = 480;
constexpr std::uint32_t kBlack = 0xFF000000u;

struct Screen {
  std::mutex mutex;
  // Made at the first look unless a size was set first, so that a phone that sets its size at boot never
  // fills a default screen only to drop it.
  std::shared_ptr<ScreenPixels> pixels;
  std::atomic<int> dpi{kDefaultDpi};
};

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

}  // namespace

ScreenPixels::ScreenPixels(LONG width, LONG height)
    : width_(width),
      height_(height),
      storage_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kBlack) {
  // The image borrows the vector's memory, so the vector must be filled first and never resized.
  // The stride is in bytes: 480 pixels give 1920.
  image_ = pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, storage_.data(),
                                    static_cast<int>(width * static_cast<LONG>(sizeof(std::uint32_t))));
  pixman_region32_init(&damage_);
}

ScreenPixels::~ScreenPixels() {
  pixman_region32_fini(&damage_);
  if (image_) {
    pixman_image_unref(image_);
  }
}

pixman_image_t* ScreenPixels::CreateView(const RECT& area) {
  const LONG stride = width_ * static_cast<LONG>(sizeof(std::uint32_t));
  // The first pixel is top * width + left: on a 480 wide screen, an area at left 10, top 2 starts
  // at pixel 970. Keeping the full screen's stride makes each row of the view step down one screen
  // row.
  std::uint32_t* first = storage_.data() + static_cast<std::size_t>(area.top) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(area.left);
  return pixman_image_create_bits(PIXMAN_x8r8g8b8, RectWidth(area), RectHeight(area), first, stride);
}

void ScreenPixels::AddDamage(const RECT& area) {
  std::lock_guard lock(damage_mutex_);
  pixman_region32_union_rect(&damage_, &damage_, area.left, area.top, static_cast<unsigned>(RectWidth(area)),
                             static_cast<unsigned>(RectHeight(area)));
}

std::vector<RECT> ScreenPixels::TakeDamage() {
  std::lock_guard lock(damage_mutex_);
  int count = 0;
  // The boxes belong to the region, so they are copied out before it is cleared, all under one
  // lock so that no damage added meanwhile is lost.
  const pixman_box32_t* boxes = pixman_region32_rectangles(&damage_, &count);
  std::vector<RECT> result;
  result.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    result.push_back(RECT{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  }
  pixman_region32_clear(&damage_);
  return result;
}

std::shared_ptr<ScreenPixels> CurrentScreenPixels() {
  auto& screen = TheScreen();
  std::lock_guard lock(screen.mutex);
  if (!screen.pixels) {
    screen.pixels = std::make_shared<ScreenPixels>(kDefaultScreenWidth, kDefaultScreenHeight);
  }
  return screen.pixels;
}

int ScreenDpi() {
  return TheScreen().dpi.load(std::memory_order_relaxed);
}

bool SetScreenSize(LONG width, LONG height) {
  if (width <= 0 || height <= 0 || width > kMaxScreenDimension || height > kMaxScreenDimension) {
    return false;
  }
  // Allocated and filled before the lock is taken, so other threads wait only for the pointer
  // swap.
  auto pixels = std::make_shared<ScreenPixels>(width, height);
  auto& screen = TheScreen();
  std::lock_guard lock(screen.mutex);
  screen.pixels = std::move(pixels);
  return true;
}

bool SetScreenDpi(int dpi) {
  if (dpi < kMinDpi || dpi > kMaxDpi) {
    return false;
  }
  TheScreen().dpi.store(dpi, std::memory_order_relaxed);
  return true;
}

ScreenSnapshot ReadScreen() {
  const auto pixels = CurrentScreenPixels();
  ScreenSnapshot snapshot;
  snapshot.width = pixels->Width();
  snapshot.height = pixels->Height();
  const auto* first = reinterpret_cast<const std::uint32_t*>(pixman_image_get_data(pixels->Image()));
  snapshot.pixels.assign(first,
                         first + static_cast<std::size_t>(snapshot.width) * static_cast<std::size_t>(snapshot.height));
  // The top byte of an x8r8g8b8 pixel carries no meaning, so it is set here to make the copy
  // opaque: 0x00123456 becomes 0xFF123456.
  for (auto& pixel : snapshot.pixels) {
    pixel |= kBlack;
  }
  return snapshot;
}

std::vector<RECT> TakeScreenDamage() {
  return CurrentScreenPixels()->TakeDamage();
}

}  // namespace platform
