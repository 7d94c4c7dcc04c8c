#pragma once

// The event manager's services: one-shot timers and registry-value watches whose callbacks run on the
// UI thread. Clients get them from the event manager by QueryInterface and hand it small sinks; the
// manager keeps one reference on each sink while its timer or watch is pending. The service calls may be
// made from any thread; a callback may call the same service again, killing or re-arming its own timer
// or watch.

#include <cstdint>
#include <string_view>

#include "platform/base/guid.h"
#include "platform/base/unknown.h"
#include "platform/registry/registry.h"

namespace home {

using TimerId = std::uint32_t;
// What a timer's client set and gets back when it fires.
using TimerArgument = std::uintptr_t;
using WatchCookie = std::uint32_t;

class ITimerSink : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x989BFCE7, 0x18E4, 0x44B2, {0x95, 0x31, 0xF6, 0x9E, 0xC1, 0xB3, 0x2F, 0x31}};
  virtual void OnTimer(TimerId id, TimerArgument argument) = 0;

 protected:
  ~ITimerSink() = default;
};

class IRegistrySink : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x8C117CB2, 0xE03D, 0x40D6, {0xA8, 0x0C, 0x51, 0x23, 0xCF, 0x7E, 0x69, 0x08}};
  // The watched value changed; the notification carries no value, the sink reads the registry.
  virtual void OnRegistryChange(WatchCookie cookie) = 0;

 protected:
  ~IRegistrySink() = default;
};

class ITimerService : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x2918457E, 0xCCAA, 0x4BE1, {0xBB, 0x41, 0xBF, 0xE0, 0xCC, 0x65, 0x3A, 0x2F}};

  // Calls the sink once, `delay_ms` from now, on the UI thread; 0 ms is the way to get a call there.
  // E_INVALIDARG without a sink, E_UNEXPECTED when every id is in use. `id` may be null.
  virtual platform::HRESULT SetTimer(ITimerSink* sink, std::uint32_t delay_ms, TimerArgument argument, TimerId* id) = 0;
  // E_INVALIDARG for an id that is not pending.
  virtual platform::HRESULT KillTimer(TimerId id) = 0;
  // Ends every watch and timer and releases their sinks.
  virtual void ReleaseAll() = 0;

 protected:
  ~ITimerService() = default;
};

class IRegistryNotifier : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x455B3553, 0x2622, 0x437E, {0xB5, 0xAA, 0x98, 0x64, 0xBD, 0x42, 0xBA, 0x88}};

  // Calls the sink whenever the value changes; `cookie` names the watch. Nothing stays registered after
  // a failure.
  virtual platform::HRESULT Register(IRegistrySink* sink, platform::HKEY root, std::u16string_view sub_key,
                                     std::u16string_view value_name, WatchCookie* cookie) = 0;
  // The same, with the changes batched: `idle_ms` of quiet, at most `maximum_ms` (both non-zero to batch).
  virtual platform::HRESULT RegisterBatched(IRegistrySink* sink, platform::HKEY root, std::u16string_view sub_key,
                                            std::u16string_view value_name, WatchCookie* cookie, std::uint32_t idle_ms,
                                            std::uint32_t maximum_ms) = 0;
  // E_INVALIDARG for a cookie that is not the sink's.
  virtual platform::HRESULT Unregister(IRegistrySink* sink, WatchCookie cookie) = 0;

 protected:
  ~IRegistryNotifier() = default;
};

}  // namespace home
