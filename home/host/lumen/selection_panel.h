#pragma once

// CSelectionPanel: the pictorial frame's column of plug-in icons on a glass panel, with a highlight
// behind the current plug-in's icon. A switch animates every icon from its place for the previous
// selection to its place for the new one while the new icon swells and settles back and the highlight
// slides under it; when that ends the panel calls IHomeFrame::OnPluginSwitchComplete. Icons also show
// that their plug-in has news (a second look) or that news just arrived (a pulse).
//
// Owned by the frame, which it borrows; made once the plug-ins are loaded and thrown away with the
// form. Release (and the destructor) cancels a running switch or pulse: their animations then report
// nothing. UI thread; the element library delivers completions on it.

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "home/host/lumen/lumen_sections.h"
#include "home/host/lumen/selection_column.h"
#include "home/host/navbar/element_holder.h"
#include "include/home/home_frame.h"
#include "platform/base/ref_ptr.h"
#include "platform/registry/registry.h"

namespace home {

struct SwitchRecord;
struct PulseRecord;

// The icon files of a plug-in, in the order of its icon paths.
enum class IconImage : int {
  kSelected = 0,
  kPulse = 1,
  kNormal = 2,
  kNewItems = 3,
};
inline constexpr int kIconImageCount = 4;

// One plug-in's icon: its holder under the panel and its looks, in the order of IconImage.
struct CSelectionPanelIcon {
  CElementHolder holder;
  std::array<platform::RefPtr<platform::ILatticeImageContent>, kIconImageCount> images;
};

// The highlight behind the current icon: its holder under the panel, the highlight section's rectangle
// and opacity, and the path of its picture in the Windows folder.
struct CSelectionHighlight {
  // Reads the section, attaches the holder under `panel` and builds the path; E_FAIL without the folder.
  platform::HRESULT Initialize(IHomeFrame* frame, const CElementHolder* panel);
  // The section's rectangle, opacity and picture.
  platform::HRESULT Place();

  CElementHolder holder;
  LumenTileSection section;
  LumenPath path{};
};

class CSelectionPanel {
 public:
  CSelectionPanel();
  ~CSelectionPanel();
  CSelectionPanel(const CSelectionPanel&) = delete;
  CSelectionPanel& operator=(const CSelectionPanel&) = delete;

  // The panel goes under `background`; one icon for each of `count` plug-ins.
  platform::HRESULT Initialize(const CElementHolder* background, int count, IHomeFrame* frame);
  // Places the glass, the icons for selection `current` and the highlight on the current icon.
  platform::HRESULT Arrange(int current);
  // Animates from the frame's previous to its current plug-in; `continued` runs the short form.
  platform::HRESULT AnimateSwitch(bool continued);
  platform::HRESULT ShowUpdatedIcon(int index);
  // The icon's state image, unless it is the current one.
  platform::HRESULT UpdateIcon(int index);
  platform::HRESULT PulseIcon(int index);
  // Writes "SelectionPanel" under `key`.
  platform::HRESULT PublishQaState(platform::HKEY key) const;
  // Cancels what runs and lets go of every element.
  void Release();

  const CElementHolder& Holder() const { return panel_; }
  const CElementHolder* Icon(int index) const;

  // Completion steps, called by the records.
  void OnSwitchGrown(SwitchRecord* record);
  void OnSwitchSettled(SwitchRecord* record);
  void OnPulseStroke(PulseRecord* record);

 private:
  platform::HRESULT ArrangeIcon(int index, int current);
  platform::HRESULT ShowImage(int index, IconImage image);
  // The new-items image when the plug-in is updated and has one, else the normal image.
  platform::HRESULT ShowStateImage(int index);
  platform::HRESULT ShowRestingImage(int index);
  platform::HRESULT MoveHighlightTo(int index);
  platform::HRESULT StartSwitch(int previous, int current, bool continued);
  platform::HRESULT AnimateIcon(int index, ColumnPosition from, ColumnPosition to, platform::DWORD duration);
  platform::HRESULT GrowIcon(SwitchRecord* record, ColumnPosition from, ColumnPosition to, bool wrapped);
  platform::HRESULT StartPulseStroke(PulseRecord* record) const;
  ColumnPosition Entry(int selected, int icon) const;
  platform::DWORD SwitchDuration(bool continued) const;
  void CancelAnimations();

  CElementHolder panel_;
  CSelectionHighlight highlight_;
  LumenPanelSection metrics_;
  std::vector<std::unique_ptr<CSelectionPanelIcon>> icons_;
  // Pixels, [selected * count + icon].
  std::vector<ColumnPosition> table_;
  IHomeFrame* frame_ = nullptr;
  int count_ = 0;
  // The records of the running switch and pulses; the animations point at them, and each goes when its
  // last animation reported.
  SwitchRecord* switch_ = nullptr;
  std::vector<PulseRecord*> pulses_;
};

}  // namespace home
