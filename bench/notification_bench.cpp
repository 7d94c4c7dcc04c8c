// The notification model's cost of one new text against the size of the text inbox: from delivering
// the text until the model has its page, with 50 and with 5,000 read messages in "SMS". The model
// (watching texts and mail) runs on the real event manager and message stores, in a fresh device with
// the built strings, on the manual clock. After each timed arrival the text is moved out of the inbox,
// so the inbox keeps its size.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include <benchmark/benchmark.h>

#include "home/host/events/event_manager.h"
#include "home/host/util/display_style.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/notifications/notification_model.h"
#include "include/home/mapi_source.h"
#include "include/home/ref_counted_object.h"
#include "platform/clock/control.h"
#include "platform/files/control.h"
#include "platform/messaging/control.h"
#include "platform/messaging/mapi.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/shell_state.h"

namespace home {
namespace {

using platform::HKEY_LOCAL_MACHINE;

constexpr char16_t kSettingsKey[] = u"Software\\Zerizozed\\Plaza";
constexpr char16_t kTextStoreName[] = u"SMS";
constexpr char16_t kPlazaKey[] = u"Software\\Zerizozed\\Plaza\\Plaza";
constexpr char16_t kPlazaImagesKey[] = u"Software\\Zerizozed\\Plaza\\Plaza\\Images";
constexpr char16_t kPicture[] = u"2100";
// The pictures the model and its pages read, as the device's default settings name them.
constexpr const char16_t* kImageKeys[] = {
    u"pzNotifications_cv_missedcall",
    u"pzNotifications_cv_voicemail",
    u"pzNotifications_cv_textmessage",
    u"pzNotifications_cv_mediamessage",
    u"pzNotifications_cv_email",
    u"pzNotifications_missedcall",
    u"pzNotifications_multi_missedcalls",
    u"pzNotifications_voicemail",
    u"pzNotifications_multi_voicemails",
    u"pzNotifications_msim",
    u"pzNotifications_genericim",
    u"pzNotifications_nonotifications",
    u"pzNotifications_sm_cell",
    u"pzNotifications_sm_work",
    u"pzNotifications_sm_home",
    u"pzNotifications_textmessage",
    u"pzNotifications_mediamessage",
    u"pzNotifications_activesyncmessage",
    u"pzNotifications_email",
    u"pzNotifications_multi_textmessages",
    u"pzNotifications_multi_mediamessages",
    u"pzNotifications_multi_activesyncmessages",
    u"pzNotifications_multi_emails",
};
constexpr int kSmallInbox = 50;
constexpr int kLargeInbox = 5000;
// The most the large inbox's arrival may cost, as a multiple of the small one's; scripts/bench prints it.
constexpr double kLargeInboxLimit = 2.0;

void Check(platform::HRESULT result, const char* what) {
  if (platform::Failed(result)) {
    std::fprintf(stderr, "notification_bench: %s failed: 0x%08x\n", what, static_cast<unsigned>(result));
    std::abort();
  }
}

// The stores notify on their own thread, which posts to the event window: two turns.
void Pump() {
  platform::AdvanceClock(0);
  platform::AdvanceClock(0);
}

// The model's owner as a plug-in is: it hands the model's sink requests back to the model. The bench
// never moves the clock, so no timer of the model falls due.
class ModelOwner final : public RefCountedObject<ITimerSink> {
 public:
  explicit ModelOwner(CNotificationModel* model) : model_(model) {}

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (iid == IRegistrySink::kIid || iid == platform::IidOf<IMapiSink>()) {
      return model_->QueryInterface(iid, object);
    }
    return RefCountedObject::QueryInterface(iid, object);
  }
  void OnTimer(TimerId /*id*/, TimerArgument /*argument*/) override {}

 private:
  CNotificationModel* model_;
};

// The root of the text store's message tree in `session`: where an arrival is moved to leave the inbox.
platform::EntryId TextSubtree(platform::IMAPISession& session) {
  platform::RefPtr<platform::IMAPITable> table;
  Check(session.GetMsgStoresTable(table.Put()), "GetMsgStoresTable");
  constexpr platform::PropTag kColumns[] = {platform::PR_DISPLAY_NAME, platform::PR_IPM_SUBTREE_ENTRYID};
  Check(table->SetColumns(kColumns), "SetColumns");
  for (std::vector<platform::PropRow> rows; platform::Succeeded(table->QueryRows(1, &rows)) && !rows.empty();) {
    const platform::PropValue* name = platform::FindProp(rows.front(), platform::PR_DISPLAY_NAME);
    const platform::PropValue* subtree = platform::FindProp(rows.front(), platform::PR_IPM_SUBTREE_ENTRYID);
    const auto* text = name ? std::get_if<std::u16string>(&name->value) : nullptr;
    if (text && *text == kTextStoreName && subtree) {
      return std::get<platform::EntryId>(subtree->value);
    }
  }
  std::abort();
}

platform::EntryId TextSubtree() {
  Check(platform::MAPIInitialize(), "MAPIInitialize");
  platform::EntryId subtree;
  {
    platform::RefPtr<platform::IMAPISession> session;
    Check(platform::MAPILogonEx(session.Put()), "MAPILogonEx");
    subtree = TextSubtree(*session);
  }
  platform::MAPIUninitialize();
  return subtree;
}

platform::EntryId Deliver(std::u16string_view subject) {
  platform::EntryId message;
  Check(platform::DeliverMessage({platform::DeliveryKind::kText, {}, u"Desk", u"Desk <555123>", subject}, &message),
        "DeliverMessage");
  return message;
}

// A fresh device whose text inbox holds `read_messages` read texts, and a started model of texts.
class Device {
 public:
  explicit Device(int read_messages)
      : root_(std::filesystem::temp_directory_path() /
              ("atrium-notification-bench-" + std::to_string(std::random_device{}()))) {
    const std::filesystem::path system = root_ / "system";
    std::filesystem::create_directories(system / "Windows");
    std::filesystem::create_directories(root_ / "data");
    for (const char* module : {"Windows/atriumres.dll", "Windows/tapres.dll"}) {
      std::filesystem::copy(std::filesystem::path(ATRIUM_SYSTEM_FOLDER) / module, system / module,
                            std::filesystem::copy_options::recursive);
    }
    if (!platform::SetDeviceFolders(system, root_ / "data")) {
      std::abort();
    }
    platform::SelectManualClock();
    platform::CloseRegistryStore();
    platform::CloseMessageStores();
    Check(platform::RegistrySetString(HKEY_LOCAL_MACHINE, kSettingsKey, u"DisplayStyle", u"Slate"), "style");
    ClearDisplayStyleCache();
    Check(platform::RegistrySetString(HKEY_LOCAL_MACHINE, kPlazaKey, u"ICONPATHS", u"2001;2002"), "icons");
    for (const char16_t* key : kImageKeys) {
      Check(platform::RegistrySetString(HKEY_LOCAL_MACHINE, kPlazaImagesKey, key, kPicture), "picture");
    }
    Check(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, platform::kShellStateKey,
                                     platform::ShellStateValueName(platform::kShellStateMessaging),
                                     platform::kMessagingCanSendTexts),
          "shell state");
    for (int i = 0; i < read_messages; ++i) {
      Check(platform::MarkMessageRead(Deliver(u"Old")), "MarkMessageRead");
    }
    subtree_ = TextSubtree();
    events_ = CEventManager::New();
    Check(events_->Create(platform::HWND()), "event manager");
    Pump();
    model_ = CNotificationModel::Create(0, 0, NOTIFY_TYPE_MESSAGES, u"Plaza");
    owner_ = platform::MakeRef<ModelOwner>(model_.Get());
    Check(model_->Initialize(events_.Get(), owner_.Get()), "Initialize");
    Check(model_->CreateCondensedPage(), "CreateCondensedPage");
    Pump();
  }

  ~Device() {
    static_cast<void>(model_->Uninitialize());
    model_.Reset();
    owner_.Reset();
    events_->Shutdown();
    events_.Reset();
    FreeResourceModule();
    ClearDisplayStyleCache();
    platform::CloseMessageStores();
    platform::CloseRegistryStore();
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  bool Holds(const platform::EntryId& message) { return model_->HoldsMessage(message); }
  const platform::EntryId& Subtree() const { return subtree_; }

 private:
  std::filesystem::path root_;
  platform::EntryId subtree_;
  platform::RefPtr<CEventManager> events_;
  platform::RefPtr<CNotificationModel> model_;
  platform::RefPtr<ITimerSink> owner_;
};

void NewText(benchmark::State& state, int read_messages) {
  Device device(read_messages);
  while (state.KeepRunning()) {
    const platform::EntryId message = Deliver(u"Hi");
    Pump();
    if (!device.Holds(message)) {
      state.SkipWithError("the new text reached no page");
      break;
    }
    state.PauseTiming();
    Check(platform::MoveMessage(message, device.Subtree()), "MoveMessage");
    Pump();
    if (device.Holds(message)) {
      state.SkipWithError("the moved text kept its page");
      break;
    }
    state.ResumeTiming();
  }
}

void BM_NewTextAmong50(benchmark::State& state) {
  NewText(state, kSmallInbox);
}
BENCHMARK(BM_NewTextAmong50);

void BM_NewTextAmong5000(benchmark::State& state) {
  NewText(state, kLargeInbox);
  state.counters["limit"] = kLargeInboxLimit;
}
BENCHMARK(BM_NewTextAmong5000);

}  // namespace
}  // namespace home

BENCHMARK_MAIN();
