#include "platform/phone/control.h"

#include <mutex>
#include <utility>

#include "platform/clock/wall_time.h"
#include "platform/phone/file_time_ticks.h"
#include "platform/phone/phone_calls.h"
#include "platform/phone/phone_requests.h"
#include "platform/pim/pim_database.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"

namespace platform {
namespace {

struct RequestState {
  std::mutex lock;
  std::function<void(const PhoneRequest&)> observer;
  LONG make_call_result = kCallPlaced;
  HRESULT voicemail_result = S_OK;
};

RequestState& State() {
  static RequestState state;
  return state;
}

}  // namespace

namespace phone {

void ReportRequest(std::u16string_view target, std::u16string_view arguments) {
  std::function<void(const PhoneRequest&)> observer;
  {
    RequestState& state = State();
    const std::lock_guard hold(state.lock);
    observer = state.observer;
  }
  // Outside the lock: the shell may ask for more in turn.
  if (observer) {
    observer(PhoneRequest{std::u16string(target), std::u16string(arguments)});
  }
}

LONG NextMakeCallResult() {
  RequestState& state = State();
  const std::lock_guard hold(state.lock);
  return state.make_call_result;
}

HRESULT NextVoicemailCallResult() {
  RequestState& state = State();
  const std::lock_guard hold(state.lock);
  return state.voicemail_result;
}

}  // namespace phone

void SetPhoneRequestObserver(std::function<void(const PhoneRequest&)> observer) {
  RequestState& state = State();
  const std::lock_guard hold(state.lock);
  state.observer = std::move(observer);
}

void SetMakeCallResult(LONG result) {
  RequestState& state = State();
  const std::lock_guard hold(state.lock);
  state.make_call_result = result;
}

void SetVoicemailCallResult(HRESULT result) {
  RequestState& state = State();
  const std::lock_guard hold(state.lock);
  state.voicemail_result = result;
}

HRESULT LogCall(const pim::CallRecord& call) {
  const auto database = pim::PimDatabase::Current();
  return database ? database->AddCall(call) : E_OUTOFMEMORY;
}

HRESULT LogMissedCall(std::u16string_view name, std::u16string_view number, std::u16string_view name_type) {
  if (name.empty() && number.empty()) {
    return E_INVALIDARG;
  }
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const std::int64_t end = TicksOfFileTime(now);
  RETURN_IF_FAILED(LogCall({end - kMissedCallRing,
                            end,
                            pim::CallKind::kMissed,
                            std::u16string(number),
                            std::u16string(name),
                            std::u16string(name_type),
                            {}}));
  DWORD count = 0;
  // A count that was never written is 0.
  static_cast<void>(RegistryGetDWORD(HKEY_CURRENT_USER, kPhoneStateKey, kMissedCallCountValue, &count));
  return RegistrySetDWORD(HKEY_CURRENT_USER, kPhoneStateKey, kMissedCallCountValue, count + 1);
}

}  // namespace platform
