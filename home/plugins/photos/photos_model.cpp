/*
 * Runs the photo model: it starts a worker thread for the pictures, watches the ActiveSync
 * synchronizing value and keeps the condensed page's title in step with the picture count.
 * Initialize opens the stop and refresh sources, starts the worker and then registers for registry
 * changes. A change that finds a deferred scan publishes the title and signals the refresh source.
 * Shutdown goes the other way: the registration ends before the worker and its sources.
 */
#include "home/plugins/photos/photos_model.h"

#include <array>

#include "home/host/util/system_state.h"
#include "platform/base/bounded_string.h"
#include "platform/base/last_error.h"
#include "platform/base/message_format.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"

namespace home {
namespace {

constexpr char16_t kActiveSyncKey[] = u"System\\State\\ActiveSync";
constexpr char16_t kSynchronizingValue[] = u"Synchronizing";

}  // namespace

platform::RefPtr<CMyPhotos> CMyPhotos::Create() {
  return platform::RefPtr<CMyPhotos>::Adopt(new CMyPhotos());
}

CMyPhotos::CMyPhotos() : CPluginModel(kPhotosModelName) {}

// Stops the worker when Uninitialize did not run, for example after an Initialize that failed once
// the thread had started; after Uninitialize this does nothing.
CMyPhotos::~CMyPhotos() {
  StopWorker();
}

// Success adds a reference that the caller must release. For any other interface `*object` is left
// untouched.
platform::HRESULT CMyPhotos::QueryInterface(const platform::IID& iid, void** object) {
  if (object && iid == IRegistrySink::kIid) {
    *object = static_cast<IRegistrySink*>(this);
    AddRef();
    return platform::S_OK;
  }
  return platform::E_NOTIMPL;
}

platform::HRESULT CMyPhotos::Initialize(ITimerService* host, ITimerSink* owner) {
  RETURN_IF_FAILED(CPluginModel::Initialize(host, owner));
  strings_.Load();
  platform::RefPtr<CPhotosDefaultPageData> default_page = platform::MakeRef<CPhotosDefaultPageData>();
  if (!default_page) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(default_page->Initialize());
  SetDefaultPage(default_page.Get());
  RETURN_IF_FAILED(InitPicturePaths(&paths_));
  // The set takes the address of worker_, which is still empty here and is filled by CreateThread
  // below. Both sources are opened before the thread starts, so it finds them ready.
  sources_ = std::make_unique<WaitSourceSet>(paths_, &worker_);
  static_cast<void>(sources_->GetWaitSource(WaitSourceType::kStop).Open());
  static_cast<void>(sources_->GetWaitSource(WaitSourceType::kRefresh).Open());
  worker_ = platform::CreateThread(&CMyPhotos::PicturesWorker, this);
  if (!worker_) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  platform::RefPtr<IRegistryNotifier> notifier;
  RETURN_IF_FAILED(Host()->QueryInterface(IRegistryNotifier::kIid, notifier.PutVoid()));
  RETURN_IF_FAILED(
      notifier->Register(this, platform::HKEY_LOCAL_MACHINE, kActiveSyncKey, kSynchronizingValue, &sync_cookie_));
  // Set only after Register succeeds, so Uninitialize never unregisters a cookie that was not
  // handed out.
  sync_registered_ = true;
  return PublishTitle();
}

void CMyPhotos::StopWorker() {
  if (!sources_) {
    return;
  }
  // The stop source waits for the worker; only then do the sources and paths it uses go.
  sources_->GetWaitSource(WaitSourceType::kStop).Close();
  sources_->GetWaitSource(WaitSourceType::kRefresh).Close();
  sources_.reset();
}

platform::HRESULT CMyPhotos::Uninitialize() {
  // Unregistering comes before StopWorker because OnRegistryChange signals through sources_, which
  // StopWorker destroys.
  if (sync_registered_ && Host()) {
    platform::RefPtr<IRegistryNotifier> notifier;
    if (platform::Succeeded(Host()->QueryInterface(IRegistryNotifier::kIid, notifier.PutVoid()))) {
      static_cast<void>(notifier->Unregister(this, sync_cookie_));
    }
  }
  sync_registered_ = false;
  StopWorker();
  return CPluginModel::Uninitialize();
}

platform::HRESULT CMyPhotos::SaveState(platform::HKEY key) {
  Lock();
  const platform::HRESULT result = CPluginModel::SaveState(key);
  Unlock();
  return result;
}

void CMyPhotos::OnRegistryChange(WatchCookie cookie) {
  // The exchange stands last so that a foreign cookie or a missing source does not use up the
  // deferred scan. It also clears the flag in one step, so two changes in a row start one scan,
  // not two.
  if (!sync_registered_ || cookie != sync_cookie_ || !sources_ || !deferred_scan_.exchange(false)) {
    return;
  }
  static_cast<void>(PublishTitle());
  platform::SetEvent(sources_->GetWaitSource(WaitSourceType::kRefresh).GetHandle());
}

platform::HRESULT CMyPhotos::PublishTitle() {
  std::array<char16_t, kPhotosTextChars> title{};
  // The lock spans both the count and the write to the page, so the title matches the count it was
  // built from. No return may be placed before Unlock.
  Lock();
  const int count = GetCount(CountKind::kPages);
  platform::HRESULT result = platform::S_OK;
  // Zero and one have texts of their own; a count of 5 goes into the kPictureCount text as its
  // insert.
  if (count == 0 || count == 1) {
    const std::u16string& text = strings_.Get(count == 0 ? PhotosString::kNoPictures : PhotosString::kOnePicture);
    result = platform::StringCchCopy(title, text);
  } else {
    result = platform::FormatMessageInserts(title, strings_.Get(PhotosString::kPictureCount), nullptr, count);
  }
  // If the text could not be built, the page keeps its old title and the error is returned. A
  // missing condensed page is not an error.
  if (platform::Succeeded(result) && CondensedPage()) {
    const PropertyRecord record{PropertyId::kTitle, 0, title.data()};
    result = CondensedPage()->SetProperties(std::span(&record, 1));
  }
  Unlock();
  return result;
}

}  // namespace home
