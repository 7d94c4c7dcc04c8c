// The element library's frame against its floor: the floor's scene (floor_frame.h) built from elements,
// scrolled and retitled.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/floor_frame.h"
#include "platform/base/ref_ptr.h"
#include "platform/clock/control.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/control.h"
#include "platform/lattice/lattice.h"
#include "platform/windowing/control.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/window.h"

namespace platform {
namespace {

constexpr LONG kScrollStep = 4;
constexpr DWORD kTextColor = 0xF0F0F0;
constexpr DWORD kHighlightColor = 0x3080FF;
constexpr LatticeValue kHalf = kLatticeOne / 2;
// The most each frame may cost, as a multiple of the floor; scripts/bench prints it beside the ratio.
constexpr double kScrollLimit = 1.3;
// Half of the floor's full repaint, while the scroll limit allows a little more than a whole one.
constexpr double kTitleLimit = 0.5;
constexpr int kTitleVariants = 1000;

// WM_PAINT ends here with 0 and never reaches the library's default procedure; the scene draws
// through its own LatticeUpdateWindow calls.
LRESULT SceneProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return message == WM_PAINT ? 0 : LatticeDefWindowProc(window, message, wparam, lparam);
}

// Keeps the title's content at hand, so that SetTitle can change a text without searching the
// element tree.
struct Row {
  RefPtr<ILatticeElement> row;
  RefPtr<ILatticeTextContent> title;
};

// The scene in a window of the library.
class Scene {
 public:
  Scene() {
    SelectManualClock();
    SetScreenSize(kWidth, kHeight);
    LatticeInitialize(HINSTANCE());
    window_ = LatticeCreateCanvasWindow(u"LatticeBench", 0, 0, WS_VISIBLE, HWND(), RECT{0, 0, kWidth, kHeight}, 0,
                                        SceneProc, nullptr, 0);
    RefPtr<ILatticeWindow> object;
    LatticeGetWindowObject(window_, object.Put());
    // The window's root element, the ancestor of everything the scene adds.
    object.As(&root_);
    title_font_ = Font(kTitlePixels);
    subtitle_font_ = Font(kSubtitlePixels);

    // The same size and seed as the floor's wallpaper, so both benchmarks compose the same
    // picture.
    const std::vector<std::uint32_t> wallpaper = Pixels(kWidth, kHeight, 7, false);
    AddImage(root_.Get(), RECT{0, 0, kWidth, kHeight}, wallpaper, kWidth, kHeight);
    const RefPtr<ILatticeElement> highlight =
        Add(root_.Get(), RECT{0, kHighlightTop, kWidth, kHighlightTop + kHighlightHeight});
    highlight->SetColor(kHighlightColor);
    highlight->SetProperty(kLatticeOpacity, kHalf);
    // The list has no colour or content of its own. It holds the rows, so that Scroll moves all
    // ten with one SetRect; its height is 10 * 80 = 800, the whole window.
    list_ = Add(root_.Get(), RECT{0, 0, kWidth, kRows * kRowHeight});
    list_->SetProperty(kLatticeOpacity, 0);
    highlight->PassThroughD(0, 0);  // the highlight lies over the list
    // The floor's icon pixels before Floor halves their colours for alpha 0x80.
    const std::vector<std::uint32_t> icon = Pixels(kIconSide, kIconSide, 3, true);
    for (LONG i = 0; i < kRows; ++i) {
      Row row;
      // Rectangles are relative to the parent: row 3 spans 240 to 320 in the list, while its icon
      // starts at 8, 8 in the row.
      row.row = Add(list_.Get(), RECT{0, i * kRowHeight, kWidth, (i + 1) * kRowHeight});
      row.row->SetProperty(kLatticeOpacity, 0);
      AddImage(row.row.Get(), RECT{kMargin, kMargin, kMargin + kIconSide, kMargin + kIconSide}, icon, kIconSide,
               kIconSide);
      // One character holds the row number, which works for at most ten rows: '0' + 9 is '9', but
      // an eleventh row would show ':'.
      row.title = AddText(row.row.Get(), RECT{kTextLeft, kMargin, kWidth - kMargin, kMargin + kTitleHeight},
                          title_font_, u"Messages " + std::u16string(1, static_cast<char16_t>(u'0' + i)));
      AddText(row.row.Get(),
              RECT{kTextLeft, kMargin + kTitleHeight, kWidth - kMargin, kMargin + kTitleHeight + kSubtitleHeight},
              subtitle_font_, u"Three new, the last from Ada at 09:41");
      rows_.push_back(row);
    }
    // Draws the complete scene before any timing starts, so that the first timed frame pays for
    // its own change and not for building the tree.
    LatticeUpdateWindow(window_);
  }
  ~Scene() {
    // The order matters: the references to elements and contents go first, then the window, then
    // the library that made them. The fonts go last, since the text contents were given them.
    rows_.clear();
    list_.Reset();
    root_.Reset();
    DestroyWindow(window_);
    LatticeUninitialize();
    DeleteObject(title_font_);
    DeleteObject(subtitle_font_);
  }

  // Moves the list from wherever it now stands, so offsets add up over calls while its size stays
  // the same. The update belongs to the step, which puts the drawing inside the timed loop.
  void Scroll(LONG dy) {
    RECT rect;
    list_->GetRect(&rect);
    list_->SetRect(RECT{rect.left, rect.top + dy, rect.right, rect.bottom + dy});
    LatticeUpdateWindow(window_);
  }
  void SetTitle(const std::u16string& text) {
    // Row 3 lies under the highlight, which covers 160 to 320, so the new title has to be blended
    // with the wallpaper below and the highlight above.
    rows_[3].title->SetText(text);
    LatticeUpdateWindow(window_);
  }

 private:
  // The caller may drop the returned reference, as AddImage does; the parent's tree then keeps the
  // element.
  static RefPtr<ILatticeElement> Add(ILatticeElement* parent, const RECT& rect) {
    RefPtr<ILatticeElement> element;
    LatticeCreateElement(element.Put());
    element->SetRect(rect);
    element->SetParent(parent);
    return element;
  }
  static void AddImage(ILatticeElement* parent, const RECT& rect, const std::vector<std::uint32_t>& pixels, LONG width,
                       LONG height) {
    std::vector<std::uint32_t> straight = pixels;
    const HBITMAP bitmap = CreateBitmap(width, height, 1, 32, straight.data());
    RefPtr<ILatticeImageContent> content;
    LatticeCreateImageContent(content.Put());
    content->SetBitmap(bitmap);
    // Given back as soon as the content has it, so the destructor has no bitmaps to free, only the
    // two fonts.
    DeleteObject(bitmap);
    Add(parent, rect)->SetContent(content.Get());
  }
  // Returns the content rather than the element, because the text is changed through the content.
  // The font stays the caller's to delete.
  static RefPtr<ILatticeTextContent> AddText(ILatticeElement* parent, const RECT& rect, HFONT font,
                                             const std::u16string& text) {
    RefPtr<ILatticeTextContent> content;
    LatticeCreateTextContent(content.Put());
    content->SetFont(font);
    // A text wider than its rectangle, 472 - 80 = 392 pixels here, ends in an ellipsis instead of
    // wrapping.
    content->SetFormat(kLatticeTextSingleLine | kLatticeTextEllipsis);
    content->SetText(text);
    const RefPtr<ILatticeElement> element = Add(parent, rect);
    element->SetColor(kTextColor);
    element->SetContent(content.Get());
    return content;
  }

  HWND window_;
  HFONT title_font_;
  HFONT subtitle_font_;
  RefPtr<ILatticeElement> root_;
  RefPtr<ILatticeElement> list_;
  std::vector<Row> rows_;
};

BENCHMARK(MeasureFloor)->Name(kFloorName);

void BM_ScrollByFourPixels(benchmark::State& state) {
  Scene scene;
  LONG direction = kScrollStep;
  while (state.KeepRunning()) {
    scene.Scroll(direction);
    // The list swings between 0 and 4, so it never drifts out of the window however many
    // iterations run.
    direction = -direction;
  }
  state.counters["limit"] = kScrollLimit;
}
BENCHMARK(BM_ScrollByFourPixels);

void BM_ChangeOneTitle(benchmark::State& state) {
  Scene scene;
  std::uint32_t counter = 0;
  // The strings are built before the loop to keep that work out of the timing. Neighbouring titles
  // differ, and row 3 starts as "Messages 3" but first gets "Messages 0", so each step really
  // changes the text; after "Messages 999" they start over.
  std::vector<std::u16string> titles;
  for (int i = 0; i < kTitleVariants; ++i) {
    std::u16string title = u"Messages ";
    for (const char digit : std::to_string(i)) {
      title.push_back(static_cast<char16_t>(digit));
    }
    titles.push_back(title);
  }
  while (state.KeepRunning()) {
    scene.SetTitle(titles[counter++ % titles.size()]);
  }
  state.counters["limit"] = kTitleLimit;
}
BENCHMARK(BM_ChangeOneTitle);

}  // namespace
}  // namespace platform

BENCHMARK_MAIN();
