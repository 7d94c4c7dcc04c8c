#pragma once

// Windows that play the plug-in's receivers in its tests: a desktop with the home screen's host window
// and event window below it, and a lock-screen window. Each keeps a copy of every record sent to it.
// Test thread only.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "include/media/media_records.h"
#include "platform/base/handle.h"
#include "platform/windowing/window_types.h"

namespace mediaplugin::testing {

struct ReceivedRecord {
  platform::ULONG_PTR id = 0;
  std::vector<std::byte> bytes;

  media::MediaRecordKind Kind() const;
  // The record as `Record`, for a record at least that large.
  template <typename Record>
  Record As() const;
};

class Receiver {
 public:
  // A top-level window (`parent` none) or a child.
  Receiver(std::u16string_view class_name, platform::HWND parent, platform::DWORD style = 0);
  ~Receiver();
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;

  platform::HWND Window() const { return window_; }
  platform::LPARAM Word() const { return static_cast<platform::LPARAM>(window_.Id()); }
  std::vector<media::MediaRecordKind> Kinds() const;
  // Forgets what was received so far.
  void Clear() { records.clear(); }

  std::vector<ReceivedRecord> records;

 private:
  static platform::LRESULT Procedure(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                     platform::LPARAM lparam);
  platform::HWND window_;
};

template <typename Record>
Record ReceivedRecord::As() const {
  Record record;
  std::memcpy(&record, bytes.data(), std::min(sizeof(record), bytes.size()));
  return record;
}

}  // namespace mediaplugin::testing
