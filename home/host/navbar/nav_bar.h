#pragma once

// CNavBar: binds one form of the navigation-bar frame to the plug-ins. The form's "HomeNav" list gets one
// row per plug-in with content (item id = plug-in index), each row showing the plug-in's condensed view;
// the expanded views live under the list's focus highlight "Focus" and are shown as the focus moves. The
// first plug-ins may be docked into "DockedPlugins", and with "DockOperatorBar" the first row's view
// moves into an operator bar while the focus is elsewhere. List events become plug-in commands, a drag on
// the highlight drags the current plug-in's pages, and the page indicators "NPI" and "MPI" follow the
// expanded view.
//
// One controller serves one form (one per orientation); CNavBarHolder owns them. The controller holds
// references on its form, list and indicators; the frame is borrowed and outlives it. UI thread only.

#include <cstdint>

#include "framework/controls/lists/list_events.h"
#include "framework/controls/lists/list_view.h"
#include "framework/core/element/control.h"
#include "framework/core/host/form.h"
#include "include/home/home_frame.h"
#include "include/home/plugin.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"

namespace home {

// Names in the frame's layouts.
constexpr char16_t kHomeNavName[] = u"HomeNav";
constexpr char16_t kFocusName[] = u"Focus";
constexpr char16_t kDockedPluginsName[] = u"DockedPlugins";
constexpr char16_t kListViewClass[] = u"CListView";

// Durations, in seconds.
constexpr float kNavigationFadeSeconds = 0.5F;
constexpr float kHomeScrollSeconds = 0.2F;
constexpr float kExpandedShowSeconds = 0.2F;
constexpr float kIntroDelaySeconds = 0.2F;

class CNavBar {
 public:
  CNavBar() = default;
  virtual ~CNavBar();
  CNavBar(const CNavBar&) = delete;
  CNavBar& operator=(const CNavBar&) = delete;

  // Binds to the form's "HomeNav" (none: E_UNEXPECTED; another class: E_FAIL) and its "Focus"
  // (E_UNEXPECTED), and loads the navigation images.
  platform::HRESULT Initialize(IHomeFrame* frame, framework::CForm* form);
  // Fills the list, or, for a form seen before whose rows are still right, hangs the views back into
  // them; the focus stays where it was.
  platform::HRESULT Populate();
  platform::HRESULT BindPageIndicators();
  // Before the frame resizes: the indicators go back under the form and lose their handlers.
  void OnScreenSizeChanging();

  // The current plug-in's command; without one, soft key 2 goes to a docked plug-in 0.
  platform::HRESULT ForwardCommand(PluginCommand command);
  // The item id of the focused row. E_INVALIDARG for null, E_OUTOFMEMORY without a focused row.
  platform::HRESULT GetActiveIndex(int* index) const;
  platform::HRESULT GetCurrentPlugin(platform::RefPtr<IPlugin>* plugin) const;
  // HostEvent::kFrameActivation with `record` to the current plug-in, or to a docked plug-in 0.
  platform::HRESULT ForwardToCurrentPlugin(const FrameActivationRecord& record);
  // HostEvent::kPulseIndicator when `index` is the active one; else S_FALSE.
  platform::HRESULT NotifyCurrentPluginUpdate(int index);
  platform::HRESULT OnLockChanged(bool locked);
  // The home key (VK_LWIN) or the end key (VK_F4).
  platform::HRESULT OnHomeOrEndKey(platform::WPARAM key);
  platform::HRESULT PlayIntro();
  platform::HRESULT ShowNavigation(bool show);
  platform::HRESULT SaveSelectionPanel(platform::HKEY key, std::u16string_view key_path);
  platform::HRESULT SaveIcons(platform::HKEY key, std::u16string_view prefix);

  int GetDockedCount() const { return docked_count_; }
  framework::CForm* GetForm() const { return form_.Get(); }
  // Takes the other's focus (the item id of its focused row) and becomes active; null: inactive.
  void CopyStateFrom(const CNavBar* other);

 private:
  platform::HRESULT LoadNavigationImages();
  platform::HRESULT DockPlugins();
  platform::HRESULT AttachExpandedViews();
  platform::HRESULT FillList();
  platform::HRESULT RefillRows();
  bool RowsMatchPlugins() const;
  bool WantsRow(int index) const;
  platform::HRESULT NotifyDocked();
  platform::HRESULT OnItemRealized(bool realized, framework::CControl* control, std::int32_t id);
  platform::HRESULT OnNavigate(framework::CBaseListView* sender, framework::NavigateCode code,
                               framework::NavigatePhase phase);
  platform::HRESULT ChangeSelection(framework::CListView* list, framework::NavigatePhase phase);
  platform::HRESULT MoveOperatorBar(int old_id, int new_id, framework::NavigatePhase phase);
  platform::HRESULT ShowExpandedView(framework::CControl* view, float duration, float height, bool stop, bool downward);
  platform::HRESULT AnimateExpandedView(framework::CControl* view, float duration, float height, bool downward);
  platform::HRESULT OnShowAnimationDone();
  static platform::HRESULT HideView(framework::CControl* view, bool stop);
  void HideIndicators();
  void PlaceIndicators(float duration, float height, bool downward);
  void UnbindIndicators();
  platform::HRESULT OnPreviousPageTap(framework::CControl* sender, framework::CEventArgs* args);
  platform::HRESULT OnNextPageTap(framework::CControl* sender, framework::CEventArgs* args);
  platform::HRESULT OnFocusPan(framework::CControl* sender, framework::CEventArgs* args);
  platform::HRESULT OnFocusGestureEnd(framework::CControl* sender, framework::CEventArgs* args);
  // Scrolls to the row whose item id is `plugin` (row 0 when none has it; nothing on an empty list).
  platform::HRESULT ScrollToPlugin(int plugin, float duration);
  int RowOfPlugin(int plugin) const;
  int ItemIdAt(int row) const;
  platform::HRESULT SendEvent(int plugin, HostEvent event, HostEventArg argument) const;
  HostEventArg ActivationArgument() const { return reinterpret_cast<HostEventArg>(&activation_); }
  void ReadHomePlugin();
  void ReadOperatorBar();

  IHomeFrame* frame_ = nullptr;
  platform::RefPtr<framework::CForm> form_;
  platform::RefPtr<framework::CListView> list_;
  // A plug-in index: the focus to restore, carried between controllers.
  int saved_focus_ = 0;
  bool focus_carried_ = false;
  int home_index_ = 0;
  int docked_count_ = 0;
  // Event 0's argument: keep_page is set while this controller's form is not the one shown.
  ActivationRecord activation_;
  bool moving_ = false;
  bool first_populate_ = true;
  bool vertical_gesture_ = false;
  bool page_drag_ = false;
  framework::CControl* operator_bar_ = nullptr;
  framework::CControl* focus_ = nullptr;
  framework::CControl* docked_ = nullptr;
  framework::PointF rest_;
  enum IndicatorSide { kLeft = 0, kRight = 1, kSides = 2 };
  // Per side: the next-page and more-pages indicator.
  platform::RefPtr<framework::CControl> indicators_[kSides][2];
  framework::PointF indicator_positions_[kSides];
};

}  // namespace home
