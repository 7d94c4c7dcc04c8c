/*
 * Carries notifications from the stores' thread to the event window. OnNotify hands each one to
 * Post, which wraps it in an envelope, gives that to the shared MapiEnvelopes and posts its
 * address. The list keeps ownership until Take removes the envelope or Close frees it, so the
 * message itself owns nothing.
 */
#include "home/host/events/mapi_advise_sink.h"

#include <algorithm>
#include <utility>

#include "home/host/events/event_manager.h"
#include "platform/base/last_error.h"
#include "platform/windowing/messages.h"

namespace home {

MapiEnvelope* MapiEnvelopes::Add(std::unique_ptr<MapiEnvelope> envelope) {
  const std::scoped_lock lock(mutex_);
  if (closed_) {
    // Freed on leaving, after the lock: the envelope may hold the last reference on its sink.
    return nullptr;
  }
  pending_.push_back(std::move(envelope));
  return pending_.back().get();
}

// Compares addresses and never reads through `envelope`, so a pointer whose envelope Close has
// already freed just yields null.
std::unique_ptr<MapiEnvelope> MapiEnvelopes::Take(const MapiEnvelope* envelope) {
  const std::scoped_lock lock(mutex_);
  const auto found =
      std::find_if(pending_.begin(), pending_.end(),
                   [envelope](const std::unique_ptr<MapiEnvelope>& held) { return held.get() == envelope; });
  if (found == pending_.end()) {
    return nullptr;
  }
  std::unique_ptr<MapiEnvelope> taken = std::move(*found);
  pending_.erase(found);
  return taken;
}

void MapiEnvelopes::Close() {
  // Outlives the inner block, so envelopes, and any sinks they hold last, are freed without the
  // lock.
  std::vector<std::unique_ptr<MapiEnvelope>> freed;
  {
    const std::scoped_lock lock(mutex_);
    closed_ = true;
    freed.swap(pending_);
  }
}

platform::RefPtr<CMapiAdviseSink> CMapiAdviseSink::New(IMapiSink* consumer, platform::HWND event_window,
                                                       std::shared_ptr<MapiEnvelopes> envelopes) {
  return platform::RefPtr<CMapiAdviseSink>::Adopt(new CMapiAdviseSink(consumer, event_window, std::move(envelopes)));
}

CMapiAdviseSink::CMapiAdviseSink(IMapiSink* consumer, platform::HWND event_window,
                                 std::shared_ptr<MapiEnvelopes> envelopes)
    : consumer_(consumer), event_window_(event_window), envelopes_(std::move(envelopes)) {}

platform::DWORD CMapiAdviseSink::OnNotify(std::span<const platform::MapiNotification> notifications) {
  for (const platform::MapiNotification& notification : notifications) {
    const platform::HRESULT result = Post(notification);
    if (platform::Failed(result)) {
      return static_cast<platform::DWORD>(result);
    }
  }
  return static_cast<platform::DWORD>(platform::S_OK);
}

platform::HRESULT CMapiAdviseSink::Post(const platform::MapiNotification& notification) {
  // The reference on this sink keeps it alive while the message is queued, even if the source lets
  // go of it.
  auto copy = std::make_unique<MapiEnvelope>(MapiEnvelope{platform::RefPtr<CMapiAdviseSink>(this), notification});
  MapiEnvelope* envelope = envelopes_->Add(std::move(copy));
  if (!envelope) {
    return platform::E_UNEXPECTED;
  }
  // After a successful post the UI thread may take and free the envelope at once, so it is not
  // touched again here.
  if (!platform::PostMessage(event_window_, MSG_MAPI_NOTIFY, reinterpret_cast<platform::WPARAM>(envelope), 0)) {
    const platform::HRESULT failure = platform::HRESULT_FROM_WIN32(platform::GetLastError());
    // If Close ran in between, Take gives null and the reset does nothing.
    envelopes_->Take(envelope).reset();
    return failure;
  }
  return platform::S_OK;
}

}  // namespace home
