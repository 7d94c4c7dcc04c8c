#pragma once

// CPlayerSource: the home screen's end of the media player's protocol (include/media/media_records.h).
// The event manager of the home screen proper makes one, connects it with its event window, hands it out
// as IPlayerSource and passes it every media record its window accepts; it disconnects it at shutdown.
// Sinks (the music model) get each record in order of subscription, and elapsed-time records built from
// the player's "Elapsed" value while at least one sink wants them.
//
// UI thread only, except that the sink list and the watch count are guarded for the subscribing calls.
// Deliveries walk a copy of the list, so a sink may unsubscribe during one. A sink's failure does not stop
// the delivery to the sinks after it.

#include <cstdint>
#include <vector>

#include "framework/core/element/registry_utilities.h"
#include "include/home/event_services.h"
#include "include/home/player_source.h"
#include "platform/base/com_object.h"
#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"
#include "platform/threads/critical_section.h"

namespace home {

class CPlayerSource final : public platform::ComObject<IPlayerSource, IRegistrySink> {
 public:
  static platform::RefPtr<CPlayerSource> New();

  // Forwarded to the event manager, which hands out this source as IPlayerSource; before Connect only
  // E_NOINTERFACE.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;

  platform::HRESULT AddSink(IPlayerSink* sink) override;
  platform::HRESULT RemoveSink(IPlayerSink* sink) override;
  platform::HRESULT StartElapsedWatch(IPlayerSink* sink) override;
  platform::HRESULT StopElapsedWatch(IPlayerSink* sink) override;
  // MEDIA_CMD_REGISTER always goes as the home screen's.
  platform::HRESULT SendCommand(platform::UINT command, platform::WPARAM wparam, platform::LPARAM lparam) override;

  void OnRegistryChange(WatchCookie cookie) override;

  // `manager` (not referenced) outlives the source's connection. Registers `event_window` with the
  // plug-in (its absence is no failure) and opens the player's volatile state key, whose failure is the
  // result.
  platform::HRESULT Connect(platform::IUnknown* manager, platform::HWND event_window);
  // Ends the watch, withdraws the event window from the plug-in and lets every sink go. The source then
  // no longer reaches the manager: QueryInterface and the watch fail.
  void Disconnect();

  // One record from outside, `size` bytes. E_INVALIDARG when the sizes disagree or the kind is one only
  // this source builds; E_POINTER for null data. Otherwise the record reaches every sink and S_OK.
  platform::HRESULT OnPlayerRecord(std::uint32_t size, const void* record);

 private:
  CPlayerSource() = default;
  ~CPlayerSource() override = default;

  bool IsSubscribed(IPlayerSink* sink) const;
  platform::HWND FindCommandWindow();
  platform::HRESULT StartWatch();
  void EndWatch();
  void OnElapsedChanged();
  void Deliver(std::uint32_t size, const void* record);

  platform::IUnknown* manager_ = nullptr;
  std::vector<platform::RefPtr<IPlayerSink>> sinks_;
  platform::HWND event_window_;
  platform::HWND command_window_;
  platform::CriticalSection lock_;
  WatchCookie elapsed_cookie_ = 0;
  platform::DWORD last_elapsed_seconds_ = 0;
  framework::ScopedRegistryKey state_key_;
  std::uint32_t watch_count_ = 0;
};

}  // namespace home
