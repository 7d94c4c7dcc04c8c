// The message cache of CNotificationModel: the entry ids of the unread messages that had pages, written
// when a model goes and read back by the next one, in kNotificationSettingsKey. Every notification
// model shares it; its layout is fixed, since the next start (maybe of another build) reads it.

#include <array>
#include <cstring>

#include "framework/core/element/registry_utilities.h"
#include "home/plugins/notifications/account_page_data.h"
#include "home/plugins/notifications/message_store_watcher.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_pages.h"

namespace home {
namespace {

using CacheBuffer = std::array<platform::BYTE, kMessageCacheBytes>;
static_assert(sizeof(platform::FILETIME) == 8, "FileTime is stored as eight bytes");
// The "MsgItems" of an empty cache.
constexpr std::array<platform::BYTE, 4> kEmptyMessageItems{};

// The bytes of a value as the registry stores them.
template <typename T>
std::span<const platform::BYTE> BytesOf(const T& value) {
  return {reinterpret_cast<const platform::BYTE*>(&value), sizeof(T)};
}
template <typename T>
std::span<platform::BYTE> WritableBytesOf(T& value) {
  return {reinterpret_cast<platform::BYTE*>(&value), sizeof(T)};
}

platform::HRESULT SetValue(platform::HKEY key, std::u16string_view name, platform::DWORD type,
                           std::span<const platform::BYTE> data) {
  return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(platform::RegSetValueEx(key, name, type, data)));
}

// Writes the three values in order, stopping at the first failure.
platform::HRESULT WriteCache(platform::DWORD count, std::span<const platform::BYTE> items) {
  framework::ScopedRegistryKey key;
  RETURN_IF_FAILED(platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(
      platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, kNotificationSettingsKey,
                               platform::REG_OPTION_NON_VOLATILE, platform::KEY_ALL_ACCESS, key.Put(), nullptr))));
  RETURN_IF_FAILED(SetValue(key.Get(), kMsgItemCountValue, platform::REG_DWORD, BytesOf(count)));
  RETURN_IF_FAILED(SetValue(key.Get(), kMsgItemsValue, platform::REG_BINARY, items));
  platform::FILETIME now;
  platform::GetSystemTimeAsFileTime(&now);
  return SetValue(key.Get(), kFileTimeValue, platform::REG_BINARY, BytesOf(now));
}

platform::HRESULT QueryValue(platform::HKEY key, std::u16string_view name, std::span<platform::BYTE> buffer,
                             platform::DWORD* bytes) {
  *bytes = static_cast<platform::DWORD>(buffer.size());
  return platform::HRESULT_FROM_WIN32(
      static_cast<platform::DWORD>(platform::RegQueryValueEx(key, name, nullptr, buffer.data(), bytes)));
}

}  // namespace

void CNotificationModel::SaveMessageCache() {
  CacheBuffer buffer{};
  std::uint32_t written = 0;
  std::uint32_t id_size = 0;
  const int count = GetCount(CountKind::kPages);
  for (int i = 0; i < count && written < buffer.size(); ++i) {
    platform::RefPtr<CPage> page = PageAt(i);
    CAccountPageData* account = AsAccountPage(page.Get());
    if (!account || MessageCountOf(*page) == 0) {
      continue;
    }
    if (id_size == 0 && platform::Failed(account->GetFirstIdSize(&id_size))) {
      continue;
    }
    std::uint32_t copied = 0;
    const auto free_bytes = static_cast<std::uint32_t>(buffer.size()) - written;
    if (platform::Succeeded(account->CopyIds(free_bytes, id_size, buffer.data() + written, &copied))) {
      written += copied;
    }
    if (buffer.size() - written < id_size) {
      break;
    }
  }
  if (written != 0 && id_size != 0) {
    static_cast<void>(WriteMessageCache(std::span(buffer.data(), written), written / id_size));
  } else {
    static_cast<void>(WriteEmptyMessageCache());
  }
}

platform::HRESULT CNotificationModel::WriteMessageCache(std::span<const platform::BYTE> items, std::uint32_t count) {
  if (items.empty() || count == 0) {
    return platform::S_FALSE;
  }
  return WriteCache(count, items);
}

platform::HRESULT CNotificationModel::WriteEmptyMessageCache() {
  return WriteCache(0, kEmptyMessageItems);
}

platform::HRESULT CNotificationModel::LoadMessageCache() {
  cache_loaded_ = true;
  since_ = {};
  framework::ScopedRegistryKey key;
  if (platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, kNotificationSettingsKey, platform::KEY_READ, key.Put()) !=
      platform::ERROR_SUCCESS) {
    return platform::E_FAIL;
  }
  platform::DWORD count = 0;
  platform::DWORD bytes = 0;
  RETURN_IF_FAILED(QueryValue(key.Get(), kMsgItemCountValue, WritableBytesOf(count), &bytes));
  CacheBuffer items{};
  platform::DWORD item_bytes = 0;
  // A value longer than the buffer (never written so) restores nothing: its ids cannot be told apart.
  bool usable = false;
  if (count != 0) {
    const platform::HRESULT read = QueryValue(key.Get(), kMsgItemsValue, items, &item_bytes);
    if (read != platform::HRESULT_FROM_WIN32(platform::ERROR_MORE_DATA) && platform::Failed(read)) {
      return platform::E_FAIL;
    }
    usable = platform::Succeeded(read);
  }
  RETURN_IF_FAILED(QueryValue(key.Get(), kFileTimeValue, WritableBytesOf(since_), &bytes));
  const platform::DWORD id_size = count != 0 ? item_bytes / count : 0;
  if (usable && id_size != 0 && store_watcher_) {
    for (platform::DWORD i = 0; i < count; ++i) {
      static_cast<void>(store_watcher_->AddMessage(std::span(items).subspan(std::size_t{i} * id_size, id_size)));
    }
  }
  return StartFullScan();
}

}  // namespace home
