#pragma once

// COperatorBar: the thin bar across the top of the pictorial screen, with the mobile operator's name at
// the left and the time of day at the right. It follows the clock, the time zone, the operator name and
// the phone status through registry watches, and hides both texts while the Clock plug-in is shown (its
// page shows time and operator itself).
//
// Reference counted; the frame holds one reference and the event manager one more for each live watch,
// so the frame calls Shutdown before letting go of it. The frame makes it after every layout build,
// arranges it from the status-bar section and tells it of every plug-in switch. UI thread only; watch
// changes arrive through the event manager's window.

#include <array>
#include <vector>

#include "home/host/lumen/lumen_sections.h"
#include "home/host/navbar/element_holder.h"
#include "include/home/event_services.h"
#include "include/home/home_frame.h"
#include "include/home/ref_counted_object.h"
#include "platform/base/guid.h"
#include "platform/base/ref_ptr.h"
#include "platform/registry/registry.h"

namespace home {

// The bar's texts, in characters with the terminator.
inline constexpr std::size_t kBarTimeChars = 80;
inline constexpr std::size_t kBarOperatorChars = 32;
inline constexpr std::size_t kBarWatchCount = 4;

class COperatorBar final : public RefCountedObject<IRegistrySink> {
 public:
  static platform::RefPtr<COperatorBar> Create();

  // Keeps `event_manager` (the source of the registry notifier) and `frame`, neither owned; puts the bar
  // under `background` and both texts under the bar; starts the four watches and reads both texts. A
  // failed watch ends it with its error; the frame then calls Shutdown.
  platform::HRESULT Initialize(ITimerService* event_manager, const CElementHolder* background, IHomeFrame* frame);
  // Places bar and texts from the frame's status-bar section, applies the switch rule and shows the texts.
  platform::HRESULT Arrange();
  // Hides both texts while the current plug-in is one they are hidden for, else shows them again, re-read.
  platform::HRESULT OnPluginSwitched();
  // Re-reads the texts that are not hidden and puts them on screen.
  platform::HRESULT Refresh();
  // Ends the watches and forgets the event manager.
  void Shutdown();
  // Writes "Visible", "LeftTextVisible", "LeftText", "RightTextVisible" and "RightText" under `key`.
  platform::HRESULT PublishQaState(platform::HKEY key) const;

  // Answered by the event manager.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  void OnRegistryChange(WatchCookie cookie) override;

  const CElementHolder& Bar() const { return bar_; }
  const CElementHolder& LeftText() const { return left_; }
  const CElementHolder& RightText() const { return right_; }

 private:
  COperatorBar() = default;
  ~COperatorBar() override;

  platform::HRESULT RegisterWatches();
  void UnregisterWatches();
  platform::HRESULT ReadTime();
  platform::HRESULT ReadOperator();
  platform::HRESULT ArrangeText(CElementHolder* holder, const LumenText& text);
  bool IsHiddenFor(const platform::CLSID& class_id) const;

  bool right_hidden_ = false;
  bool left_hidden_ = false;
  CElementHolder bar_;
  CElementHolder left_;
  CElementHolder right_;
  std::array<char16_t, kBarTimeChars> time_text_{};
  std::array<char16_t, kBarOperatorChars> operator_text_{};
  IHomeFrame* frame_ = nullptr;
  LumenStatusBarSection metrics_;
  std::array<WatchCookie, kBarWatchCount> cookies_{};
  ITimerService* event_manager_ = nullptr;
  platform::RefPtr<IRegistryNotifier> notifier_;
  std::vector<platform::CLSID> hidden_for_;
};

}  // namespace home
