// Hands each input to the home screen's event window as a record from the media player's plug-in, the
// way another process can send one, and checks what the player source lets through to its sinks: a
// whole record whose size word matches, and never an elapsed-time record, whose pointer only the source
// itself may make. (What the music model reads from a record is fuzzed by music_record_fuzzer.) The
// first input byte steers: bit 0 makes the size word match, so that the fuzzer reaches past the size
// check at once; bit 1 sends the record as a lock screen's.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "home/host/events/event_manager.h"
#include "include/home/ref_counted_object.h"
#include "include/media/media_records.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_types.h"

namespace {

class CheckingSink final : public home::RefCountedObject<home::IPlayerSink> {
 public:
  platform::HRESULT OnPlayerEvent(std::uint32_t size, const void* record) override {
    media::MediaRecordHeader header;
    if (!record || size < sizeof(header)) {
      std::abort();
    }
    std::memcpy(&header, record, sizeof(header));
    if (header.size != size || header.kind == media::MediaRecordKind::MEDIA_REC_ELAPSED) {
      std::abort();
    }
    // Touch every byte: the sanitizer sees a record shorter than it claims.
    std::uint8_t sum = 0;
    for (const std::byte byte : std::span(static_cast<const std::byte*>(record), size)) {
      sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(byte));
    }
    last_sum = sum;
    return platform::S_OK;
  }
  std::uint8_t last_sum = 0;
};

struct Receiver {
  platform::RefPtr<home::CEventManager> manager = home::CEventManager::New();
  platform::RefPtr<CheckingSink> sink = platform::MakeRef<CheckingSink>();
};

// Never destroyed: it would outlive the platform's own state at exit.
Receiver& TheReceiver() {
  static auto* const receiver = new Receiver();
  return *receiver;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Receiver& receiver = TheReceiver();
  platform::RefPtr<home::IPlayerSource> source;
  if (platform::Failed(receiver.manager->Create(platform::HWND(), home::MediaPlayerUse::kWith)) ||
      platform::Failed(receiver.manager->QueryInterface(platform::IidOf<home::IPlayerSource>(), source.PutVoid())) ||
      platform::Failed(source->AddSink(receiver.sink.Get()))) {
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const bool fix_size = (data[0] & 1) != 0;
  const bool as_lock_screen = (data[0] & 2) != 0;
  // The receiver gets a copy of its own, as across processes.
  std::vector<std::byte> record(size - 1);
  std::memcpy(record.data(), data + 1, record.size());
  if (fix_size && record.size() >= sizeof(std::uint32_t)) {
    const auto length = static_cast<std::uint32_t>(record.size());
    std::memcpy(record.data(), &length, sizeof(length));
  }
  platform::COPYDATASTRUCT copy;
  copy.dwData = as_lock_screen ? media::MEDIA_PLAYER_LOCKSCREEN_COPYDATA_ID : media::MEDIA_PLAYER_COPYDATA_ID;
  copy.cbData = static_cast<platform::DWORD>(record.size());
  copy.lpData = record.empty() ? nullptr : record.data();
  platform::SendMessage(TheReceiver().manager->Window(), platform::WM_COPYDATA, 0,
                        reinterpret_cast<platform::LPARAM>(&copy));
  return 0;
}
