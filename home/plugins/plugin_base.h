#pragma once

// CPlugin: the common implementation of IPlugin for the plug-in types that work with a model and two
// views. It reads the plug-in's settings from its key, creates the model (through the derived type) and
// the views (through the view factory for the display style), turns host events and commands into page
// changes and view refreshes, pages with key debouncing and wrap-around, and relays the model's requests,
// which reach it as timers of its ITimerSink, to the frame or the views.
//
// A derived type names itself and its class id in its constructor and creates its model. UI thread only;
// the model locks itself.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "framework/core/base/reference_count.h"
#include "home/host/util/registry_key.h"
#include "home/plugins/plugin_model.h"
#include "include/home/event_services.h"
#include "include/home/plugin.h"
#include "include/home/plugin_view.h"
#include "include/home/view_settings.h"
#include "platform/base/ref_ptr.h"

namespace home {

// The icons a plug-in's list may name.
constexpr std::size_t kPluginIconSlots = 4;

// A DWORD of a plug-in's key into `value`; false, and `value` untouched, when it cannot be read as one.
bool ReadKeyDword(CRegistryKey* key, std::u16string_view name, platform::DWORD* value);

class CPlugin : public IPlugin, public ITimerSink {
 public:
  CPlugin(const CPlugin&) = delete;
  CPlugin& operator=(const CPlugin&) = delete;

  // The sink part, and the event sources' sinks of the model; nothing else, IPlugin included.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  platform::HRESULT Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                               CRegistryKey* key) override;
  platform::HRESULT Uninitialize() override;
  platform::HRESULT GetExpandedContent(platform::RefPtr<framework::CControl>* content) override;
  platform::HRESULT OnHostEvent(HostEvent event, HostEventArg argument) override;
  platform::HRESULT HandleCommand(PluginCommand command) override;
  platform::HRESULT Scroll(int offset) override;
  platform::HRESULT ResetScroll() override;
  platform::HRESULT EndScroll(ScrollEnd gesture) override;
  platform::HRESULT GetIconPath(int index, std::span<char16_t> path) override;
  platform::HRESULT GetDisplayName(std::span<char16_t> name) override;
  const platform::CLSID& GetClassId() const override;
  bool HasNewItems() override { return true; }
  platform::HRESULT SaveState(platform::HKEY key) override;
  bool IsUpdated() const override { return updated_; }
  platform::HRESULT MarkUpdated() override;
  void ClearUpdated() override { updated_ = false; }
  bool UsesSecurityKey() const override { return false; }
  bool WantsFrameCommands() const override { return false; }
  platform::HRESULT GetView(ViewKind kind, platform::RefPtr<framework::CControl>* root) override;
  bool HasContent() override { return true; }

  // A request of the model, or a timer of a view. Does nothing once the model is gone.
  void OnTimer(TimerId id, TimerArgument argument) override;

 protected:
  // `class_id` (may be null until the derived Initialize sets it) and `name` must outlive the plug-in;
  // the name also names the view layouts ("<name>Expanded", "<name>Condensed").
  CPlugin(const platform::CLSID* class_id, const char16_t* name);
  virtual ~CPlugin();

  virtual platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) = 0;
  virtual platform::HRESULT CreateExpandedView(platform::RefPtr<IPluginView>* view);
  // Steps to the previous page (`backward`) or the next one.
  virtual platform::HRESULT MovePage(bool backward);
  virtual platform::HRESULT RefreshViews(RefreshKind kind);
  // The folder the icon texts are relative to: the Windows folder.
  virtual std::u16string_view GetImageFolder();
  platform::HRESULT CreateCondensedView(platform::RefPtr<IPluginView>* view) const;

  void SetClassId(const platform::CLSID* class_id) { class_id_ = class_id; }
  // For a type whose name is configured; set before Initialize, and it must outlive the plug-in.
  void SetName(const char16_t* name) { name_ = name; }
  // The icons, ';' between them, when the configuration names none ("ICONPATHS"); set before Initialize.
  void SetDefaultIcons(std::u16string_view list);
  CPluginModel* Model() const { return model_.Get(); }
  IPluginView* ExpandedView() const { return expanded_view_.Get(); }
  IPluginView* CondensedView() const { return condensed_view_.Get(); }
  IHomeFrame* Frame() const { return frame_; }
  PluginViewSettings& ExpandedSettings() { return expanded_settings_; }
  PluginViewSettings& CondensedSettings() { return condensed_settings_; }
  const char16_t* Name() const { return name_; }
  bool IsExpandedActive() const { return expanded_active_; }
  void SetExpandedActive(bool active) { expanded_active_ = active; }
  bool IsFrameActive() const { return frame_active_ != 0; }
  bool IsKeyRepeating() const { return key_repeating_; }
  // Key repeats closer together than this are dropped.
  static constexpr platform::DWORD kKeyRepeatDebounceMs = 50;
  int pending_index_ = -1;

 private:
  platform::HRESULT InitializeParts(ITimerService* host, framework::CControl* container, CRegistryKey* key);
  platform::HRESULT CreateViews(ITimerService* host, framework::CControl* container);
  platform::HRESULT LoadIcons(CRegistryKey* key);
  platform::HRESULT OnActivated(HostEventArg argument);
  platform::HRESULT DoPageAction(PluginCommand command);
  platform::HRESULT MovePageWithMarker(bool backward);
  int PageCount() const;

  framework::ReferenceCount count_;
  platform::RefPtr<CPluginModel> model_;
  platform::RefPtr<IPluginView> expanded_view_;
  platform::RefPtr<IPluginView> condensed_view_;
  PluginViewSettings expanded_settings_{};
  PluginViewSettings condensed_settings_{};
  // Point into icon_list_.
  std::array<char16_t*, kPluginIconSlots> icons_{};
  const platform::CLSID* class_id_;
  std::unique_ptr<char16_t[]> display_name_;
  const char16_t* name_;
  IHomeFrame* frame_ = nullptr;
  bool expanded_active_ = false;
  std::uint32_t frame_active_ = 1;
  bool key_repeating_ = false;
  platform::DWORD last_move_tick_ = 0;
  bool updated_ = false;
  std::unique_ptr<char16_t[]> icon_list_;
};

}  // namespace home
