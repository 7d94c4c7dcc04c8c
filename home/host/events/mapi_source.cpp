#include "home/host/events/mapi_source.h"

#include <algorithm>
#include <utility>

#include "home/host/events/event_manager.h"
#include "platform/base/com.h"
#include "platform/windowing/messages.h"

namespace home {

platform::RefPtr<CMapiSource> CMapiSource::New() {
  return platform::RefPtr<CMapiSource>::Adopt(new CMapiSource());
}

CMapiSource::CMapiSource() : envelopes_(std::make_shared<MapiEnvelopes>()) {}

// Envelopes hold their sinks and the sinks the envelope list: closing it breaks that circle.
CMapiSource::~CMapiSource() {
  envelopes_->Close();
}

platform::HRESULT CMapiSource::QueryInterface(const platform::IID& iid, void** object) {
  if (!object) {
    return platform::E_POINTER;
  }
  *object = nullptr;
  if (!manager_) {
    return platform::E_NOINTERFACE;
  }
  return manager_->QueryInterface(iid, object);
}

std::uint32_t CMapiSource::AddRef() {
  return references_.Increment();
}

std::uint32_t CMapiSource::Release() {
  const std::uint32_t remaining = references_.Decrement();
  if (remaining == 0) {
    delete this;
  }
  return remaining;
}

platform::HRESULT CMapiSource::Logon(platform::IUnknown* manager, platform::HWND event_window) {
  RETURN_IF_FAILED(platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED));
  com_initialized_ = true;
  manager_ = manager;
  event_window_ = event_window;
  RETURN_IF_FAILED(platform::MAPIInitialize());
  mapi_initialized_ = true;
  const platform::CriticalSectionLock lock(lock_);
  return platform::MAPILogonEx(session_.Put());
}

platform::HRESULT CMapiSource::GetSession(platform::IMAPISession** session) {
  if (!session) {
    return platform::E_POINTER;
  }
  const platform::CriticalSectionLock lock(lock_);
  *session = nullptr;
  if (!session_) {
    return platform::E_UNEXPECTED;
  }
  session_.CopyTo(session);
  return platform::S_OK;
}

platform::HRESULT CMapiSource::Advise(IMapiSink* sink, platform::DWORD event_mask, MapiConnection* connection) {
  if (!sink || !connection) {
    return platform::E_INVALIDARG;
  }
  const platform::CriticalSectionLock lock(lock_);
  if (!session_ || shut_down_) {
    return platform::E_UNEXPECTED;
  }
  platform::RefPtr<CMapiAdviseSink> advise_sink = CMapiAdviseSink::New(sink, event_window_, envelopes_);
  MapiConnection number = 0;
  RETURN_IF_FAILED(session_->Advise(event_mask, advise_sink.Get(), &number));
  // A notification may be posted already; its delivery waits for the lock, and so sees the number.
  advise_sink->SetConnection(number);
  advised_.push_back(std::move(advise_sink));
  *connection = number;
  return platform::S_OK;
}

platform::HRESULT CMapiSource::Unadvise(MapiConnection connection) {
  platform::RefPtr<CMapiAdviseSink> withdrawn;
  const platform::CriticalSectionLock lock(lock_);
  const auto found = std::find_if(
      advised_.begin(), advised_.end(),
      [connection](const platform::RefPtr<CMapiAdviseSink>& sink) { return sink->Connection() == connection; });
  if (found == advised_.end()) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(session_->Unadvise(connection));
  withdrawn = std::move(*found);
  advised_.erase(found);
  withdrawn->Deactivate();
  release_queue_.push_back(withdrawn);
  if (!platform::PostMessage(event_window_, MSG_MAPI_RELEASE, 0, 0)) {
    // No release message will come: the queue lets go of it, and `withdrawn` releases it once, after the
    // lock. Its envelopes keep it alive until they are gone.
    release_queue_.pop_back();
  }
  return platform::S_OK;
}

platform::HRESULT CMapiSource::Deliver(platform::WPARAM envelope_pointer) {
  // Declared before the lock, so that the envelope (and with it perhaps the sink's last reference) goes
  // after the lock is left.
  const std::unique_ptr<MapiEnvelope> envelope =
      envelopes_->Take(reinterpret_cast<const MapiEnvelope*>(envelope_pointer));
  if (!envelope) {
    return platform::S_OK;
  }
  const platform::CriticalSectionLock lock(lock_);
  const CMapiAdviseSink& sink = *envelope->sink;
  if (!sink.IsActive()) {
    return platform::S_OK;
  }
  const platform::RefPtr<IMapiSink> consumer(sink.Consumer());
  return consumer->OnMapiNotify(sink.Connection(), envelope->notification);
}

void CMapiSource::ReleaseQueued() {
  std::vector<platform::RefPtr<CMapiAdviseSink>> released;
  {
    const platform::CriticalSectionLock lock(lock_);
    released.swap(release_queue_);
  }
  // A consumer's destructor may call back into the source: release after leaving the lock.
}

void CMapiSource::Shutdown() {
  std::vector<platform::RefPtr<CMapiAdviseSink>> released;
  {
    const platform::CriticalSectionLock lock(lock_);
    if (shut_down_) {
      return;
    }
    shut_down_ = true;
    released.swap(release_queue_);
    for (const platform::RefPtr<CMapiAdviseSink>& sink : advised_) {
      sink->Deactivate();
      static_cast<void>(session_->Unadvise(sink->Connection()));
    }
    released.insert(released.end(), advised_.begin(), advised_.end());
    advised_.clear();
    if (session_) {
      static_cast<void>(session_->Logoff());
    }
  }
  envelopes_->Close();
  released.clear();
  if (mapi_initialized_) {
    platform::MAPIUninitialize();
    mapi_initialized_ = false;
  }
  if (com_initialized_) {
    platform::CoUninitialize();
    com_initialized_ = false;
  }
}

}  // namespace home
