#pragma once

// CDataBoundPlugin: a plug-in whose views are two ready-made elements of the frame's form (the base
// name followed by "Condensed" and "Expanded") instead of views of a model. A list element of the
// expanded layout, "PluginDisplay", is filled from a data set by a binder; the plug-in shows its expanded
// form while that list has rows and its condensed one otherwise.
//
// A subclass names the layouts, the class id and the display name, and makes the binding in BindData.
// The binder only borrows the list: Uninitialize (and the destructor, as a last resort) unbinds it before
// the layouts are let go. UI thread only.

#include <cstdint>
#include <span>
#include <vector>

#include "framework/controls/data/binder.h"
#include "framework/controls/data/data_set.h"
#include "framework/controls/lists/base_list_view.h"
#include "framework/core/base/reference_count.h"
#include "framework/core/element/control.h"
#include "include/home/event_services.h"
#include "include/home/home_frame.h"
#include "include/home/plugin.h"
#include "platform/base/ref_ptr.h"

namespace home {

constexpr char16_t kPluginDisplayName[] = u"PluginDisplay";

class CDataBoundPlugin : public IPlugin, public ITimerSink {
 public:
  CDataBoundPlugin(const CDataBoundPlugin&) = delete;
  CDataBoundPlugin& operator=(const CDataBoundPlugin&) = delete;

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return count_.Increment(); }
  std::uint32_t Release() override;

  // Keeps the frame, loads the layouts, binds and points the binder at the list.
  platform::HRESULT Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                               CRegistryKey* key) override;
  // Unbinds the list, then lets go of the binder, the listeners, the list and the layouts.
  platform::HRESULT Uninitialize() override;
  platform::HRESULT GetExpandedContent(platform::RefPtr<framework::CControl>* content) override;
  // kLayoutChanged reloads the layouts and retargets the binder.
  platform::HRESULT OnHostEvent(HostEvent event, HostEventArg argument) override;
  // Previous and next reach the list as key-downs of left and right, their releases as key-ups.
  platform::HRESULT HandleCommand(PluginCommand command) override;
  platform::HRESULT GetIconPath(int index, std::span<char16_t> path) override;
  platform::HRESULT GetDisplayName(std::span<char16_t> name) override;
  const platform::CLSID& GetClassId() const override { return *class_id_; }
  bool HasNewItems() override { return true; }
  // "Name", the expanded layout's state and, below "Condensed", the condensed layout's.
  platform::HRESULT SaveState(platform::HKEY key) override;
  bool IsUpdated() const override { return updated_; }
  platform::HRESULT MarkUpdated() override;
  void ClearUpdated() override { updated_ = false; }
  bool UsesSecurityKey() const override { return false; }
  // The layouts, with a reference; E_OUTOFMEMORY before they were loaded.
  platform::HRESULT GetView(ViewKind kind, platform::RefPtr<framework::CControl>* root) override;
  bool HasContent() override { return true; }

  void OnTimer(TimerId /*id*/, TimerArgument /*argument*/) override {}

  // E_UNEXPECTED for null; a set listed already is held once.
  platform::HRESULT AddListener(framework::CDataSet* set);
  void RemoveListener(framework::CDataSet* set);
  // Raises DataChanged on the listeners, then grows or shrinks with the list and re-arranges the frame.
  void ToggleExpanded();

 protected:
  // The texts are not copied and must outlive the plug-in.
  CDataBoundPlugin(const char16_t* layout_base, const char16_t* display_name, const platform::CLSID* class_id);
  virtual ~CDataBoundPlugin();

  // Makes the binder (SetBinder) and gives it its data set.
  virtual platform::HRESULT BindData() = 0;

  platform::HRESULT LoadLayouts();
  void SetBinder(framework::CBinder* binder) { binder_ = platform::RefPtr<framework::CBinder>(binder); }
  framework::CBaseListView* List() const;
  IHomeFrame* Frame() const { return frame_; }

 private:
  platform::HRESULT ForwardKey(platform::UINT message, platform::WPARAM key, bool marked);
  void ReleaseBinding();

  framework::ReferenceCount count_;
  platform::RefPtr<framework::CControl> list_;
  platform::RefPtr<framework::CControl> expanded_layout_;
  platform::RefPtr<framework::CControl> condensed_layout_;
  platform::RefPtr<framework::CBinder> binder_;
  std::vector<platform::RefPtr<framework::CDataSet>> listeners_;
  const char16_t* layout_base_;
  const char16_t* display_name_;
  const platform::CLSID* class_id_;
  IHomeFrame* frame_ = nullptr;
  bool expanded_ = false;
  bool updated_ = false;
};

}  // namespace home
