// The pictures model's scan of its folders (worker thread).

#include <algorithm>
#include <array>
#include <cstring>

#include "home/host/util/system_state.h"
#include "home/plugins/photos/photos_model.h"
#include "include/home/errors.h"
#include "platform/base/bounded_string.h"
#include "platform/base/format.h"
#include "platform/base/last_error.h"
#include "platform/files/file_attributes.h"
#include "platform/locale/date_time_format.h"
#include "platform/locale/locale.h"
#include "platform/threads/wait.h"

namespace home {
namespace {

constexpr char16_t kAllEntries[] = u"*.*";
constexpr std::size_t kTimeTextChars = 24;

// "<time> <date>" of the creation time in local time, the system default locale's short forms.
platform::HRESULT FormatPictureTime(const platform::FILETIME& time, std::span<char16_t> text) {
  platform::FILETIME local;
  platform::SYSTEMTIME system;
  if (!platform::FileTimeToLocalFileTime(&time, &local) || !platform::FileTimeToSystemTime(&local, &system)) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  std::array<char16_t, kTimeTextChars> clock{};
  std::array<char16_t, kTimeTextChars> date{};
  if (platform::GetTimeFormat(platform::LOCALE_SYSTEM_DEFAULT, platform::TIME_NOSECONDS, &system, {}, clock) == 0 ||
      platform::GetDateFormat(platform::LOCALE_SYSTEM_DEFAULT, platform::DATE_SHORTDATE, &system, {}, date) == 0) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  return platform::StringCchPrintf(text, u"%s %s", clock.data(), date.data());
}

std::uint64_t TimeValue(const platform::FILETIME& time) {
  return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

bool IsPlainFolder(const platform::WIN32_FIND_DATA& entry) {
  return entry.dwFileAttributes == platform::FILE_ATTRIBUTE_DIRECTORY;
}

// Newest first, by creation time; equal times keep the search's order.
bool ComparePicturePages(const platform::RefPtr<CPicturePageData>& a, const platform::RefPtr<CPicturePageData>& b) {
  return TimeValue(a->CreationTime()) > TimeValue(b->CreationTime());
}

}  // namespace

bool CMyPhotos::StopRequested() {
  return platform::WaitForSingleObject(sources_->GetWaitSource(WaitSourceType::kStop).GetHandle(), 0) ==
         platform::WAIT_OBJECT_0;
}

platform::HRESULT CMyPhotos::ScanFolder(bool rescan_card, bool* changed) {
  if (IsActiveSyncSynchronizing()) {
    deferred_scan_.store(true);
    // A synchronisation that ended between the test and the flag is followed by a scan now.
    if (IsActiveSyncSynchronizing() || !deferred_scan_.exchange(false)) {
      return platform::S_OK;
    }
  }
  if (rescan_card) {
    RETURN_IF_FAILED(RescanStorageCard(&paths_));
  }
  PictureList list;
  RETURN_IF_FAILED(SearchFolder(paths_.my_pictures, &list));
  RETURN_IF_FAILED(SearchFolder(kFixedPicturesFolder, &list));
  if (paths_.card_present) {
    RETURN_IF_FAILED(SearchFolder(paths_.card_dcim, &list));
    RETURN_IF_FAILED(SearchFolder(paths_.card_pictures, &list));
  }
  std::stable_sort(list.begin(), list.end(), ComparePicturePages);
  if (!*changed && !PageListsDiffer(list)) {
    return platform::S_OK;
  }
  platform::RefPtr<PageList> pages = platform::MakeRef<PageList>();
  if (!pages) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(pages->Items().Create(0));
  for (const auto& page : list) {
    RETURN_IF_FAILED(pages->Items().InsertAt(pages->Items().Count(), page.Get()));
  }
  ReplacePages(pages.Get());
  *changed = true;
  static_cast<void>(PublishTitle());
  // Outside the model lock: the timer service's dispatch takes its own lock first.
  return PostRefreshViews(RefreshKind::kBoth);
}

bool CMyPhotos::PageListsDiffer(const PictureList& list) {
  Lock();
  bool differ = GetCount(CountKind::kPages) != static_cast<int>(list.size());
  for (std::size_t index = 0; !differ && index < list.size(); ++index) {
    platform::RefPtr<CPage> page;
    ImageRef shown;
    ImageRef found;
    differ = platform::Failed(GetPage(static_cast<int>(index), PositionMode::kAbsolute, &page)) ||
             platform::Failed(page->GetPicture(&shown)) || platform::Failed(list[index]->GetPicture(&found)) ||
             !shown.path || !found.path || std::u16string_view(shown.path) != found.path || shown.stamp != found.stamp;
  }
  Unlock();
  return differ;
}

platform::HRESULT CMyPhotos::SearchFolder(const std::u16string& folder, PictureList* list) {
  std::array<char16_t, kPicturePathChars> pattern{};
  if (platform::Failed(platform::StringCchPrintf(pattern, u"%s%s", folder.c_str(), kAllEntries))) {
    return platform::S_OK;
  }
  platform::WIN32_FIND_DATA entry;
  const platform::HANDLE search = platform::FindFirstFile(pattern.data(), &entry);
  if (search == platform::INVALID_HANDLE_VALUE) {
    return platform::S_OK;
  }
  platform::HRESULT result = platform::S_OK;
  do {
    if (StopRequested()) {
      result = E_STOP_REQUESTED;
    } else if (IsPlainFolder(entry)) {
      // A sub-folder whose path would not fit is left out, not the whole scan.
      const std::u16string sub_folder = folder + entry.cFileName.data() + u"\\";
      if (sub_folder.size() < kPicturePathChars) {
        result = SearchFolder(sub_folder, list);
      }
    } else if ((entry.dwFileAttributes & platform::FILE_ATTRIBUTE_DIRECTORY) == 0) {
      result = AddPicture(entry, folder, list);
    }
  } while (platform::Succeeded(result) && platform::FindNextFile(search, &entry));
  if (platform::Succeeded(result) && platform::GetLastError() != platform::ERROR_NO_MORE_FILES) {
    result = platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  platform::FindClose(search);
  return result;
}

platform::HRESULT CMyPhotos::AddPicture(const platform::WIN32_FIND_DATA& entry, const std::u16string& folder,
                                        PictureList* list) {
  const std::u16string_view name = entry.cFileName.data();
  if (!IsPictureFileName(name) || (entry.dwFileAttributes & platform::FILE_ATTRIBUTE_HIDDEN) != 0) {
    return platform::S_OK;
  }
  const std::u16string path = folder + std::u16string(name);
  if (path.size() >= kPicturePathChars) {
    return platform::S_OK;
  }
  std::array<char16_t, kTimeTextChars> time{};
  RETURN_IF_FAILED(FormatPictureTime(entry.ftCreationTime, time));
  platform::RefPtr<CPicturePageData> page = platform::MakeRef<CPicturePageData>();
  if (!page) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(page->Initialize());
  // A page whose texts cannot be set is still listed.
  static_cast<void>(
      SetPageString(page.Get(), strings_.Get(PhotosString::kPageTitle), PropertyId::kTitle, kPhotosTextChars));
  static_cast<void>(SetPageString(page.Get(), GetTitleFromFileName(name), PropertyId::kText1, kPhotosTextChars));
  static_cast<void>(SetPageString(page.Get(), time.data(), PropertyId::kText2, kPhotosTextChars));
  static_cast<void>(
      SetPageString(page.Get(), strings_.Get(PhotosString::kSoftKey2), PropertyId::kSoftKey2Text, kPhotosTextChars));
  RETURN_IF_FAILED(SetPageProperty(page.Get(), PropertyId::kPicture, path.c_str()));
  page->SetTimes(entry.ftCreationTime, entry.ftLastWriteTime);
  list->push_back(std::move(page));
  return platform::S_OK;
}

}  // namespace home
