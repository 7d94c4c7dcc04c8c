#pragma once

// CLumenLayout: every rectangle, colour, font, opacity, timing and skin file of the pictorial style,
// computed once from the screen size and orientation and handed out section by section. Owned by the
// frame, which throws it away and makes a new one on rotation. UI thread.

#include <cstddef>
#include <string_view>

#include "home/host/lumen/lumen_sections.h"
#include "include/home/home_frame.h"
#include "platform/base/hresult.h"

namespace home {

// What the layout is computed from: the screen size and the heights of the shell's two bars.
struct LumenScreen {
  int width = 0;
  int height = 0;
  int bottom_bar = 0;
  int top_bar = 0;
};

// The status bar across the top of the pictorial screen.
inline constexpr int kLumenStatusBarHeight = 19;

struct LumenSections {
  bool portrait = true;
  LumenFrameSection frame;
  LumenBackgroundSection background;
  LumenPanelSection panel;
  LumenTileSection icon_tile;
  LumenPageMetrics page_tile;
  LumenPageMetrics clock_tile;
  LumenClockMetrics clock;
  LumenStatusBarSection status_bar;
  LumenTileSection highlight;
};

// Fills every section for `screen`, skin files under `windows_folder`. A path longer than the path limit
// is the bounded string routine's error.
platform::HRESULT FillLumenSections(const LumenScreen& screen, std::u16string_view windows_folder,
                                    LumenSections* sections);

// The page-indicator entry of a screen size, or null: only 240 x 320 and 320 x 240 have one.
const LumenScreenEntry* FindLumenScreenEntry(int width, int height);

class CLumenLayout {
 public:
  // Reads the Windows folder and the shell's bar heights; a second call does nothing. On failure the
  // layout stays uninitialised.
  platform::HRESULT Init(int screen_width, int screen_height);
  platform::HRESULT Init(const LumenScreen& screen, std::u16string_view windows_folder);
  bool IsInitialized() const { return initialized_; }

  // Copies the whole section into `buffer`: E_INVALIDARG for a null buffer or an unknown section,
  // STRSAFE_E_INSUFFICIENT_BUFFER (buffer untouched) when `size` is smaller than the section. For
  // kScreenSize the buffer receives a `const LumenScreenEntry*` for the current screen (E_FAIL when the
  // screen has no entry), whatever `size` says.
  platform::HRESULT GetSection(LayoutSection section, std::size_t size, void* buffer) const;
  const LumenSections& Sections() const { return sections_; }

 private:
  bool initialized_ = false;
  LumenSections sections_;
};

}  // namespace home
