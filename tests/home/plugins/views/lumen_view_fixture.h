#pragma once

// The pictorial views on a real canvas at 240 x 320, with a frame that hands out the style's computed
// geometry, makes image contents as the pictorial frame does and records its pending refreshes, a real
// event manager for the hold timers, and the counter strings in the general resource module.

#include <cstdint>
#include <string>
#include <string_view>

#include "home/host/events/event_manager.h"
#include "home/host/lumen/lumen_layout.h"
#include "home/plugins/plugin_model.h"
#include "include/home/plugin_view.h"
#include "include/home/ref_counted_object.h"
#include "tests/framework/core/host/host_fixture.h"
#include "tests/home/plugins/test_frame.h"

namespace home::testing {

class LumenTestFrame final : public TestFrame {
 public:
  LumenTestFrame();

  platform::HRESULT GetLayoutSection(LayoutSection section, std::size_t size, void* buffer) override;
  platform::HRESULT GetFrameLayer(FrameLayer layer, platform::RefPtr<platform::ILatticeImageContent>* image) override;
  platform::HRESULT CreateCoreObject(const ImageRef* image,
                                     platform::RefPtr<platform::ILatticeImageContent>* content) override;
  void SetRefreshPending() override { refresh_pending = true; }
  platform::HRESULT DeliverPendingRefresh() override;

  CLumenLayout layout;
  // Null: a screen the style has no indicator geometry for.
  const LumenScreenEntry* screen = nullptr;
  bool refresh_pending = false;
  int deliveries = 0;
  int pictures_made = 0;
};

// Passes the hold timers to the view, as the plug-in does.
class ViewTimerSink final : public RefCountedObject<ITimerSink> {
 public:
  void OnTimer(TimerId id, TimerArgument argument) override {
    if (view) {
      view->OnTimer(id, argument);
    }
  }
  IPluginView* view = nullptr;
};

// A model whose page list the test fills, as a derived model does.
class PageListModel final : public CPluginModel {
 public:
  PageListModel() : CPluginModel(nullptr) {}
  using CPluginModel::InsertPage;
};

class LumenViewTest : public framework::testing::HostTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Initialises `view` in the form, the model's pages titled as given, each with a picture.
  void Start(IPluginView* view, std::initializer_list<std::u16string_view> titles);
  // Lets the clock run; every refresh the frame delivers comes back to the view as the plug-in's event.
  void Advance(platform::DWORD milliseconds);
  platform::HRESULT ShowPage(int index, ViewTransition transition);
  // The view's snapshot values.
  platform::DWORD Saved(std::u16string_view name);
  std::u16string SavedText(std::u16string_view name);
  // A picture file of the device, `width` x `height`, at "\Windows\<name>".
  std::u16string PutPicture(std::string_view name, int width, int height);

  platform::RefPtr<LumenTestFrame> frame_ = platform::MakeRef<LumenTestFrame>();
  platform::RefPtr<CEventManager> events_;
  platform::RefPtr<ViewTimerSink> sink_ = platform::MakeRef<ViewTimerSink>();
  platform::RefPtr<PageListModel> model_ = platform::MakeRef<PageListModel>();
  PluginViewSettings settings_ = ExpandedViewDefaults(0);
  IPluginView* view_ = nullptr;
  int handled_deliveries_ = 0;
};

}  // namespace home::testing
