#include "home/host/lumen/selection_panel.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "include/home/plugin.h"
#include "platform/base/format.h"
#include "platform/files/special_folder.h"
#include "platform/registry/registry_helpers.h"

namespace home {

// A running switch. Each of its animations holds a part; the record goes when the last part reported
// and the panel no longer owns it (finished or cancelled).
struct SwitchRecord {
  CSelectionPanel* panel = nullptr;
  int icon = 0;
  bool continued = false;
  std::uint32_t flags = 0;
  int outstanding = 0;
  bool settling = false;
  int rest_width = 0;
  int rest_height = 0;
  RectAnimationGroup highlight_group;
};

struct PulseRecord {
  CSelectionPanel* panel = nullptr;
  int icon = 0;
  int strokes = 0;
  int low = 0;
  int high = 0;
};

namespace {

constexpr std::uint32_t kGrownWidth = 0x1;
constexpr std::uint32_t kGrownHeight = 0x2;
constexpr std::uint32_t kSettledWidth = 0x4;
constexpr std::uint32_t kSettledHeight = 0x8;
constexpr std::uint32_t kHighlightArrived = 0x10;
constexpr std::uint32_t kGrown = kGrownWidth | kGrownHeight | kHighlightArrived;
constexpr std::uint32_t kSettled = kSettledWidth | kSettledHeight;
constexpr std::uint32_t kNoFlag = 0;

constexpr int kPulseStrokes = 5;
constexpr platform::DWORD kWrapHighlightDuration = 1;
constexpr char16_t kHighlightFile[] = u"Lumen_framework_NavIconSelectionPanel.png";
constexpr char16_t kPanelKey[] = u"SelectionPanel";

struct SwitchPart {
  SwitchRecord* record = nullptr;
  std::uint32_t flag = kNoFlag;
};

// A record that no panel owns goes with its last animation.
void DropPart(SwitchRecord* record) {
  if (--record->outstanding == 0 && record->panel == nullptr) {
    delete record;
  }
}

void OnSwitchPartEnded(SwitchRecord* record, std::uint32_t flag, platform::LatticeAnimationEnd end) {
  // A dead element's animation only lets go; a stopped one counts as ended.
  if (record->panel != nullptr && end != platform::LatticeAnimationEnd::kElementDied) {
    record->flags |= flag;
    if (!record->settling && (record->flags & kGrown) == kGrown) {
      record->settling = true;
      record->panel->OnSwitchGrown(record);
    } else if ((record->flags & kSettled) == kSettled) {
      record->panel->OnSwitchSettled(record);
    }
  }
  DropPart(record);
}

void OnSwitchPart(platform::ILatticeAnimation* /*animation*/, platform::LatticeAnimationEnd end, void* context) {
  const std::unique_ptr<SwitchPart> part(static_cast<SwitchPart*>(context));
  OnSwitchPartEnded(part->record, part->flag, end);
}

void OnHighlightArrived(platform::ILatticeAnimation* /*animation*/, platform::LatticeAnimationEnd end, void* context) {
  OnSwitchPartEnded(static_cast<SwitchRecord*>(context), kHighlightArrived, end);
}

platform::HRESULT AnimateSwitchProperty(SwitchRecord* record, const CElementHolder* holder,
                                        platform::LatticePropertyCode property, platform::LatticeValue from,
                                        platform::LatticeValue to, platform::DWORD duration, std::uint32_t flag) {
  auto part = std::make_unique<SwitchPart>(SwitchPart{record, flag});
  RETURN_IF_FAILED(CElementHolder::AnimateProperty(holder, property, from, to, duration, kHolderAnimationMode,
                                                   &OnSwitchPart, part.get()));
  [[maybe_unused]] SwitchPart* handed_over = part.release();  // the completion owns it now
  ++record->outstanding;
  return platform::S_OK;
}

void OnPulseDone(platform::ILatticeAnimation* /*animation*/, platform::LatticeAnimationEnd end, void* context) {
  auto* record = static_cast<PulseRecord*>(context);
  if (record->panel != nullptr) {
    if (end == platform::LatticeAnimationEnd::kElementDied) {
      record->strokes = 0;
    }
    record->panel->OnPulseStroke(record);
  }
  // A pulse that ended or was cancelled has no stroke left that would free it.
  if (record->panel == nullptr) {
    delete record;
  }
}

platform::RECT ToRect(const HolderRect& rect) {
  return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

}  // namespace

platform::HRESULT CSelectionHighlight::Initialize(IHomeFrame* frame, const CElementHolder* panel) {
  RETURN_IF_FAILED(frame->GetLayoutSection(LayoutSection::kSelectionHighlight, sizeof section, &section));
  RETURN_IF_FAILED(holder.Attach(panel));
  const std::optional<std::u16string> folder = platform::SHGetSpecialFolderPath(platform::CSIDL_WINDOWS, false);
  if (!folder) {
    return platform::E_FAIL;
  }
  return platform::StringCchPrintf(path, u"%s\\%s", *folder, kHighlightFile);
}

platform::HRESULT CSelectionHighlight::Place() {
  RETURN_IF_FAILED(holder.SetRect({section.rect.x, section.rect.y, section.rect.width, section.rect.height}));
  RETURN_IF_FAILED(holder.SetOpacity(section.opacity));
  return holder.SetImageFile(path.data());
}

CSelectionPanel::CSelectionPanel() = default;

CSelectionPanel::~CSelectionPanel() {
  Release();
}

platform::HRESULT CSelectionPanel::Initialize(const CElementHolder* background, int count, IHomeFrame* frame) {
  count_ = count;
  frame_ = frame;
  RETURN_IF_FAILED(panel_.Attach(background));
  RETURN_IF_FAILED(highlight_.Initialize(frame_, &panel_));
  icons_.clear();
  for (int index = 0; index < count; ++index) {
    auto icon = std::make_unique<CSelectionPanelIcon>();
    RETURN_IF_FAILED(icon->holder.Attach(&panel_));
    for (auto& image : icon->images) {
      RETURN_IF_FAILED(platform::LatticeCreateImageContent(image.Put()));
    }
    icons_.push_back(std::move(icon));
  }
  return platform::S_OK;
}

const CElementHolder* CSelectionPanel::Icon(int index) const {
  if (index < 0 || index >= count_ || static_cast<std::size_t>(index) >= icons_.size()) {
    return nullptr;
  }
  return &icons_[static_cast<std::size_t>(index)]->holder;
}

ColumnPosition CSelectionPanel::Entry(int selected, int icon) const {
  return table_[(static_cast<std::size_t>(selected) * static_cast<std::size_t>(count_)) +
                static_cast<std::size_t>(icon)];
}

platform::DWORD CSelectionPanel::SwitchDuration(bool continued) const {
  return static_cast<platform::DWORD>(continued ? metrics_.continued_switch_duration : metrics_.switch_duration);
}

platform::HRESULT CSelectionPanel::Arrange(int current) {
  RETURN_IF_FAILED(frame_->GetLayoutSection(LayoutSection::kSelectionPanel, sizeof metrics_, &metrics_));
  LumenTileSection tile;
  RETURN_IF_FAILED(frame_->GetLayoutSection(LayoutSection::kIconTile, sizeof tile, &tile));
  const LumenRect& panel = metrics_.panel_rect;
  RETURN_IF_FAILED(panel_.SetRect({panel.x, panel.y, panel.width, panel.height}));
  RETURN_IF_FAILED(panel_.SetImageFile(metrics_.glass_image.data()));
  table_ = BuildColumnTable(count_, metrics_);
  RETURN_IF_FAILED(highlight_.Place());
  for (int index = 0; index < count_; ++index) {
    RETURN_IF_FAILED(ArrangeIcon(index, current));
  }
  return MoveHighlightTo(current);
}

platform::HRESULT CSelectionPanel::ArrangeIcon(int index, int current) {
  CSelectionPanelIcon& icon = *icons_[static_cast<std::size_t>(index)];
  platform::RefPtr<IPlugin> plugin;
  RETURN_IF_FAILED(frame_->GetPlugin(index, &plugin));
  const ColumnPosition at = Entry(current, index);
  RETURN_IF_FAILED(icon.holder.SetRect({at.x, at.y, metrics_.icon_height, metrics_.icon_height}));
  for (int image = 0; image < kIconImageCount; ++image) {
    LumenPath path{};
    if (platform::Failed(plugin->GetIconPath(image, path))) {
      // Only the new-items look is optional.
      if (image == static_cast<int>(IconImage::kNewItems)) {
        icon.images[static_cast<std::size_t>(image)].Reset();
        continue;
      }
      return platform::E_FAIL;
    }
    RETURN_IF_FAILED(icon.images[static_cast<std::size_t>(image)]->LoadFromFile(path.data(), 0));
  }
  RETURN_IF_FAILED(icon.holder.SetOpacity(highlight_.section.opacity));
  return index == current ? ShowImage(index, IconImage::kSelected) : ShowStateImage(index);
}

platform::HRESULT CSelectionPanel::ShowImage(int index, IconImage image) {
  if (Icon(index) == nullptr) {
    return platform::E_INVALIDARG;
  }
  CSelectionPanelIcon& icon = *icons_[static_cast<std::size_t>(index)];
  platform::ILatticeImageContent* content = icon.images[static_cast<std::size_t>(image)].Get();
  if (content == nullptr) {
    content = icon.images[static_cast<std::size_t>(IconImage::kNormal)].Get();
  }
  return icon.holder.SetImage(content);
}

platform::HRESULT CSelectionPanel::ShowStateImage(int index) {
  platform::RefPtr<IPlugin> plugin;
  RETURN_IF_FAILED(frame_->GetPlugin(index, &plugin));
  return ShowImage(index, plugin->IsUpdated() ? IconImage::kNewItems : IconImage::kNormal);
}

platform::HRESULT CSelectionPanel::ShowRestingImage(int index) {
  return index == frame_->GetCurrentPluginIndex() ? ShowImage(index, IconImage::kSelected) : ShowStateImage(index);
}

platform::HRESULT CSelectionPanel::ShowUpdatedIcon(int index) {
  return ShowImage(index, IconImage::kNewItems);
}

platform::HRESULT CSelectionPanel::UpdateIcon(int index) {
  return index == frame_->GetCurrentPluginIndex() ? platform::S_OK : ShowStateImage(index);
}

platform::HRESULT CSelectionPanel::MoveHighlightTo(int index) {
  const CElementHolder* icon = Icon(index);
  if (icon == nullptr) {
    return platform::E_POINTER;
  }
  RETURN_IF_FAILED(highlight_.holder.Hide());
  const LumenRect& h = highlight_.section.rect;
  RETURN_IF_FAILED(highlight_.holder.SetRect({icon->GetX(), icon->GetY(), h.width, h.height}));
  return highlight_.holder.Show();
}

platform::HRESULT CSelectionPanel::AnimateSwitch(bool continued) {
  const int previous = frame_->GetPreviousPluginIndex();
  const int current = frame_->GetCurrentPluginIndex();
  if (Icon(previous) == nullptr || Icon(current) == nullptr || switch_ != nullptr) {
    return platform::E_UNEXPECTED;
  }
  auto* record = new SwitchRecord;
  record->panel = this;
  record->icon = current;
  record->continued = continued;
  switch_ = record;
  const platform::HRESULT result = StartSwitch(previous, current, continued);
  if (platform::Failed(result)) {
    // The animations already started keep the record until they report, and report nothing.
    switch_ = nullptr;
    record->panel = nullptr;
    if (record->outstanding == 0) {
      delete record;
    }
  }
  return result;
}

platform::HRESULT CSelectionPanel::StartSwitch(int previous, int current, bool continued) {
  const platform::DWORD duration = SwitchDuration(continued);
  const bool wrapped = (current == count_ - 1 && previous != current - 1) || (current == 0 && previous != 1);
  for (int index = 0; index < count_; ++index) {
    const ColumnPosition from = Entry(previous, index);
    const ColumnPosition to = Entry(current, index);
    // With previous = current both steps run, or the switch would never end.
    if (index == previous) {
      platform::RefPtr<IPlugin> plugin;
      RETURN_IF_FAILED(frame_->GetPlugin(index, &plugin));
      if (!continued) {
        plugin->ClearUpdated();
      }
      RETURN_IF_FAILED(ShowStateImage(index));
    }
    if (index == current) {
      RETURN_IF_FAILED(GrowIcon(switch_, from, to, wrapped));
    } else {
      RETURN_IF_FAILED(AnimateIcon(index, from, to, duration));
    }
  }
  return platform::S_OK;
}

platform::HRESULT CSelectionPanel::AnimateIcon(int index, ColumnPosition from, ColumnPosition to,
                                               platform::DWORD duration) {
  const CElementHolder* icon = Icon(index);
  platform::ILatticeElement* element = panel_.GetElement();
  RETURN_IF_FAILED(CElementHolder::AnimateProperty(icon, platform::kLatticeY, element->YToValue(from.y),
                                                   element->YToValue(to.y), duration));
  return CElementHolder::AnimateProperty(icon, platform::kLatticeX, element->XToValue(from.x), element->XToValue(to.x),
                                         duration);
}

platform::HRESULT CSelectionPanel::GrowIcon(SwitchRecord* record, ColumnPosition from, ColumnPosition to,
                                            bool wrapped) {
  const platform::DWORD duration = SwitchDuration(record->continued);
  const CElementHolder* icon = Icon(record->icon);
  platform::ILatticeElement* element = panel_.GetElement();
  const int half = metrics_.icon_height / 2;
  const int grown_offset = static_cast<int>(half * metrics_.grown_offset_factor);
  const int start_offset = static_cast<int>(half * metrics_.start_offset_factor);
  const int grown_size = static_cast<int>(metrics_.icon_height * metrics_.icon_grow_factor);
  const int start_size = static_cast<int>(metrics_.icon_height * metrics_.icon_start_factor);
  RETURN_IF_FAILED(ShowImage(record->icon, IconImage::kSelected));
  RETURN_IF_FAILED(CElementHolder::AnimateProperty(icon, platform::kLatticeX, element->XToValue(from.x + start_offset),
                                                   element->XToValue(to.x - grown_offset), duration));
  RETURN_IF_FAILED(CElementHolder::AnimateProperty(icon, platform::kLatticeY, element->YToValue(from.y + start_offset),
                                                   element->YToValue(to.y - grown_offset), duration));
  record->rest_width = icon->GetHeldWidth();
  record->rest_height = icon->GetHeldHeight();
  RETURN_IF_FAILED(AnimateSwitchProperty(record, icon, platform::kLatticeWidth, element->WidthToValue(start_size),
                                         element->WidthToValue(grown_size), duration, kGrownWidth));
  RETURN_IF_FAILED(AnimateSwitchProperty(record, icon, platform::kLatticeHeight, element->HeightToValue(start_size),
                                         element->HeightToValue(grown_size), duration, kGrownHeight));
  // The highlight ends on the icon's place, where Arrange puts it too.
  platform::RECT from_rect{};
  RETURN_IF_FAILED(highlight_.holder.GetRect(&from_rect));
  const LumenRect& h = highlight_.section.rect;
  const platform::RECT to_rect = ToRect({to.x, to.y, h.width, h.height});
  RETURN_IF_FAILED(CElementHolder::AnimateRect(&record->highlight_group, &highlight_.holder, from_rect, to_rect,
                                               wrapped ? kWrapHighlightDuration : duration, &OnHighlightArrived,
                                               record));
  ++record->outstanding;
  return platform::S_OK;
}

void CSelectionPanel::OnSwitchGrown(SwitchRecord* record) {
  const platform::DWORD duration = SwitchDuration(record->continued);
  const CElementHolder* icon = Icon(record->icon);
  const ColumnPosition to = Entry(record->icon, record->icon);
  platform::ILatticeElement* element = panel_.GetElement();
  const auto settle = [&]() -> platform::HRESULT {
    RETURN_IF_FAILED(CElementHolder::AnimateProperty(icon, platform::kLatticeX, element->XToValue(icon->GetX()),
                                                     element->XToValue(to.x), duration));
    RETURN_IF_FAILED(CElementHolder::AnimateProperty(icon, platform::kLatticeY, element->YToValue(icon->GetY()),
                                                     element->YToValue(to.y), duration));
    RETURN_IF_FAILED(AnimateSwitchProperty(record, icon, platform::kLatticeWidth,
                                           element->WidthToValue(icon->GetWidth()),
                                           element->WidthToValue(record->rest_width), duration, kSettledWidth));
    return AnimateSwitchProperty(record, icon, platform::kLatticeHeight, element->HeightToValue(icon->GetHeight()),
                                 element->HeightToValue(record->rest_height), duration, kSettledHeight);
  };
  if (platform::Failed(settle())) {
    // Settling could not start: report the switch now rather than leave the frame waiting.
    record->flags |= kSettled;
    OnSwitchSettled(record);
  }
}

void CSelectionPanel::OnSwitchSettled(SwitchRecord* record) {
  const bool continued = record->continued;
  record->panel = nullptr;
  switch_ = nullptr;
  frame_->OnPluginSwitchComplete(continued);
}

platform::HRESULT CSelectionPanel::PulseIcon(int index) {
  if (Icon(index) == nullptr) {
    return platform::E_INVALIDARG;
  }
  const auto running =
      std::ranges::find_if(pulses_, [index](const PulseRecord* pulse) { return pulse->icon == index; });
  if (running != pulses_.end()) {
    (*running)->strokes = kPulseStrokes;
    return platform::S_OK;
  }
  RETURN_IF_FAILED(ShowImage(index, IconImage::kPulse));
  auto record = std::make_unique<PulseRecord>(
      PulseRecord{this, index, kPulseStrokes, metrics_.pulse_low_opacity, metrics_.pulse_high_opacity});
  RETURN_IF_FAILED(StartPulseStroke(record.get()));
  pulses_.push_back(record.release());  // the stroke's completion owns it now
  return platform::S_OK;
}

platform::HRESULT CSelectionPanel::StartPulseStroke(PulseRecord* record) const {
  return CElementHolder::AnimateProperty(
      Icon(record->icon), platform::kLatticeOpacity, PercentToFixed(record->low), PercentToFixed(record->high),
      static_cast<platform::DWORD>(metrics_.pulse_stroke_duration), kHolderAnimationMode, &OnPulseDone, record);
}

void CSelectionPanel::OnPulseStroke(PulseRecord* record) {
  const bool last = record->strokes <= 1;
  if (!last) {
    --record->strokes;
    std::swap(record->low, record->high);
    const bool pulse_look = record->strokes % 2 == 1;
    // A look that cannot be shown leaves the previous one; the pulse goes on.
    static_cast<void>(pulse_look ? ShowImage(record->icon, IconImage::kPulse) : ShowRestingImage(record->icon));
    if (platform::Succeeded(StartPulseStroke(record))) {
      return;
    }
  }
  static_cast<void>(ShowRestingImage(record->icon));
  std::erase(pulses_, record);
  record->panel = nullptr;
}

platform::HRESULT CSelectionPanel::PublishQaState(platform::HKEY key) const {
  platform::RECT highlight{};
  RETURN_IF_FAILED(highlight_.holder.GetRect(&highlight));
  RETURN_IF_FAILED(platform::RegistrySetDWORD(key, kPanelKey, u"XPos", static_cast<platform::DWORD>(highlight.left)));
  RETURN_IF_FAILED(platform::RegistrySetDWORD(key, kPanelKey, u"YPos", static_cast<platform::DWORD>(highlight.top)));
  RETURN_IF_FAILED(platform::RegistrySetDWORD(key, {}, u"IconCount", static_cast<platform::DWORD>(count_)));
  for (int index = 0; index < count_; ++index) {
    const CSelectionPanelIcon& icon = *icons_[static_cast<std::size_t>(index)];
    std::array<char16_t, platform::MAX_PATH> name{};
    RETURN_IF_FAILED(platform::StringCchPrintf(name, u"Icon%d", index));
    platform::RefPtr<platform::ILatticeContent> shown;
    icon.holder.GetImage(&shown);
    const auto& new_items = icon.images[static_cast<std::size_t>(IconImage::kNewItems)];
    const bool glowing = new_items && shown.Get() == static_cast<platform::ILatticeContent*>(new_items.Get());
    RETURN_IF_FAILED(platform::RegistrySetDWORD(key, name.data(), u"Glowing", glowing ? 1 : 0));
    RETURN_IF_FAILED(
        platform::RegistrySetDWORD(key, name.data(), u"XPos", static_cast<platform::DWORD>(icon.holder.GetX())));
    RETURN_IF_FAILED(
        platform::RegistrySetDWORD(key, name.data(), u"YPos", static_cast<platform::DWORD>(icon.holder.GetY())));
  }
  return platform::S_OK;
}

void CSelectionPanel::CancelAnimations() {
  if (switch_ != nullptr) {
    switch_->panel = nullptr;
    switch_ = nullptr;
  }
  for (PulseRecord* pulse : pulses_) {
    pulse->panel = nullptr;
  }
  pulses_.clear();
}

void CSelectionPanel::Release() {
  CancelAnimations();
  table_.clear();
  icons_.clear();
  frame_ = nullptr;
  highlight_.holder.ReleaseParts();
  panel_.ReleaseParts();
}

}  // namespace home
