/*
 * Tests the picture-digit clock view on a hosted canvas, with a few cases for the tile view around
 * it and for the text clock. The fixture lays out picture files, registry state, two layers and a
 * page. MakeView then initialises, attaches and measures the view, and ShowView gives it the page
 * and shows it. Results are read mainly through Save, which has the view write its state to a
 * registry key and reads that back, and through the visibility and opacity of single parts. Other
 * tests count registry watches, to show that repeated attaching, failure and shutdown neither
 * double nor leak them.
 */
#include <array>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/element/registry_utilities.h"
#include "home/host/events/event_manager.h"
#include "home/host/lumen/lumen_layout.h"
#include "home/plugins/clock/clock_page_data.h"
#include "home/plugins/clock/clock_views.h"
#include "home/plugins/clock/digit_clock_view.h"
#include "home/plugins/clock/text_clock_view.h"
#include "home/plugins/views/page_transition.h"
#include "platform/base/system_time.h"
#include "platform/clock/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "tests/framework/core/host/host_fixture.h"
#include "tests/home/plugins/test_frame.h"

namespace home {
namespace {

using platform::DWORD;
using platform::HKEY_LOCAL_MACHINE;
using platform::S_OK;

constexpr char16_t kDateTimeKey[] = u"System\\State\\DateTime";
constexpr char16_t kPhoneKey[] = u"System\\State\\Phone";
constexpr char16_t kHardwareKey[] = u"System\\State\\Hardware";
constexpr char16_t kCallingKey[] = u"Services\\UMA";
constexpr char16_t kAlarmKey[] = u"Software\\Zerizozed\\Clock\\0";
constexpr char16_t kQaKey[] = u"QA\\Clock";
constexpr char16_t kClockKey[] = u"Software\\Zerizozed\\Plaza\\CClock";
// Powered, connected and calling over Wi-Fi.
constexpr DWORD kWifiCallingOn = 0x13;

// Plain ASCII names, which SetUp relies on when it narrows them one character at a time.
constexpr const char16_t* kClockPictures[] = {
    u"Lumen_clock_0_large.png", u"Lumen_clock_1_large.png", u"Lumen_clock_2_large.png",
    u"Lumen_clock_3_large.png", u"Lumen_clock_4_large.png", u"Lumen_clock_5_large.png",
    u"Lumen_clock_6_large.png", u"Lumen_clock_7_large.png", u"Lumen_clock_8_large.png",
    u"Lumen_clock_9_large.png", u"Lumen_clock_0_faded.png", u"Lumen_clock_HHMMSeparator.png",
    u"Lumen_clock_alarm.png",
};

// The pictorial frame as the clock asks it: pictures made from page images, a soft key that records.
class ClockFrame final : public testing::TestFrame {
 public:
  // The content is cleared first, so an image that is not a file gives success with no picture.
  // Callers have to test the pointer as well as the result.
  platform::HRESULT CreateCoreObject(const ImageRef* image,
                                     platform::RefPtr<platform::ILatticeImageContent>* content) override {
    content->Reset();
    if (image->kind != ImageKind::kFile) {
      return S_OK;
    }
    RETURN_IF_FAILED(platform::LatticeCreateImageContent(content->Put()));
    return (*content)->LoadFromFile(image->path, 0);
  }
  // Without a layout the section is refused. Tests that own the digit view pass its metrics
  // directly, while the tile test sets layout so that the view can ask for them.
  platform::HRESULT GetLayoutSection(LayoutSection section, std::size_t size, void* buffer) override {
    return layout ? layout->GetSection(section, size, buffer) : platform::E_NOTIMPL;
  }
  // Any layer gets a fresh image content with no file loaded.
  platform::HRESULT GetFrameLayer(FrameLayer /*layer*/,
                                  platform::RefPtr<platform::ILatticeImageContent>* image) override {
    return platform::LatticeCreateImageContent(image->Put());
  }

  // Borrowed, not owned: it points at the fixture's layout_.
  const CLumenLayout* layout = nullptr;
};

// Changes only the wall clock. The view hears of it through a write of "Time" and a Pump, or by
// being shown again.
void SetClock(int hour, int minute) {
  platform::SYSTEMTIME time{};
  time.wYear = 2024;
  time.wMonth = 5;
  time.wDay = 14;
  time.wHour = static_cast<platform::WORD>(hour);
  time.wMinute = static_cast<platform::WORD>(minute);
  ASSERT_TRUE(platform::SetWallTime(time));
}

void WriteDword(std::u16string_view key, std::u16string_view name, DWORD value) {
  ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, key, name, value), S_OK);
}

void WriteString(std::u16string_view key, std::u16string_view name, std::u16string_view value) {
  ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE, key, name, value), S_OK);
}

// The flags are a single binary byte, not a DWORD, hence the direct registry calls. The key is
// created on first use.
void WriteAlarmFlags(platform::BYTE flags) {
  framework::ScopedRegistryKey key;
  ASSERT_EQ(platform::RegCreateKeyEx(HKEY_LOCAL_MACHINE, kAlarmKey, 0, platform::KEY_ALL_ACCESS, key.Put(), nullptr),
            platform::ERROR_SUCCESS);
  ASSERT_EQ(platform::RegSetValueEx(key.Get(), u"AlarmFlags", platform::REG_BINARY, std::span(&flags, 1)),
            platform::ERROR_SUCCESS);
}

class DigitClockTest : public framework::testing::HostTest {
 protected:
  // Pictures and netui.dll are laid before the layout and the page are initialised, and the
  // registry state before any view exists. No view is made here, so a test can still change the
  // starting state.
  void SetUp() override {
    HostTest::SetUp();
    for (const char16_t* picture : kClockPictures) {
      const std::u16string name(picture);
      // The iterator pair turns each char16_t into a char, which keeps the name intact only for
      // ASCII.
      LayBuiltSystemFiles("Windows/" + std::string(name.begin(), name.end()));
    }
    LayBuiltSystemFiles("Windows/netui.dll");
    SetTimeFormat(u"HH:mm:ss");
    platform::SetTimeZoneBias(0);
    // 23:48 in the 24-hour form gives four different digits, so a swapped pair would show up.
    SetClock(23, 48);
    WriteDword(kDateTimeKey, u"Time", 0);
    WriteString(kPhoneKey, u"Current Operator Name", u"Harbour Mobile");
    WriteDword(kPhoneKey, u"Active Call Count", 0);
    WriteDword(kHardwareKey, u"WiFi", 0);
    WriteAlarmFlags(0);
    ASSERT_EQ(platform::RegistrySetString(platform::HKEY_CURRENT_USER, u"ControlPanel\\Home", u"CurBgImageName", u""),
              S_OK);
    // The clock's page loads the plug-in's icon and soft key from its key.
    WriteString(kClockKey, u"ICONPATHS", u"11;12");
    WriteString(kClockKey, u"SK2TEXT", u"Alarms");
    WriteString(kClockKey, u"SK2URL", u"alarms.exe;-list");
    ASSERT_EQ(events_->Create(platform::HWND()), S_OK);
    ASSERT_EQ(layout_.Init(LumenScreen{240, 320, 26, 26}, u"\\Windows"), S_OK);
    platform::RefPtr<platform::ILatticeWindow> window;
    ASSERT_EQ(platform::LatticeGetWindowObject(canvas_->GetHostedWindow(), window.Put()), S_OK);
    platform::RefPtr<platform::ILatticeElement> root;
    ASSERT_EQ(window.As(&root), S_OK);
    // Both layers hang under the root of the hosted window, so that view parts attached to them
    // join a live element tree.
    ASSERT_EQ(background_layer_.Attach(root.Get()), S_OK);
    ASSERT_EQ(text_layer_.Attach(root.Get()), S_OK);
    page_ = platform::MakeRef<CClockPageData>();
    // Initialised here but not yet given to a view. ShowView does that, which lets a test examine
    // a view without a page.
    ASSERT_EQ(page_->Initialize(), S_OK);
  }

  // The view leaves the layers before they release their parts, and gives up its watches while the
  // event manager still runs. A test that made no view skips this part.
  void TearDown() override {
    if (view_) {
      static_cast<void>(view_->Deactivate());
      static_cast<void>(view_->Detach());
      view_.Reset();
    }
    page_.Reset();
    text_layer_.ReleaseParts();
    background_layer_.ReleaseParts();
    events_->Shutdown();
    events_.Reset();
    HostTest::TearDown();
  }

  static void SetTimeFormat(std::u16string_view format) { WriteString(u"nls\\overrides", u"STFmt", format); }
  static void Pump() { platform::AdvanceClock(0); }

  // Initialised, attached to both layers and laid out, as its plug-in view makes it.
  void MakeView() {
    view_ = CDigitClockView::Create();
    ASSERT_EQ(view_->Initialize(nullptr, events_.Get(), frame_.Get(), nullptr), S_OK);
    Attach();
    // Metrics follow the attaching, here and after each simulated rotation.
    ASSERT_EQ(view_->SetMetrics(&layout_.Sections().clock), S_OK);
  }
  // Separate from MakeView so that a test can attach again after Detach without initialising
  // again.
  void Attach() {
    ASSERT_EQ(view_->AttachToLayer(&background_layer_, PageLayer::kBackground), S_OK);
    ASSERT_EQ(view_->AttachToLayer(&text_layer_, PageLayer::kText), S_OK);
  }
  // The page must be set before showing. Calling this again on a visible view makes it take up the
  // present time and format, which the table-driven hour test uses.
  void ShowView() {
    ASSERT_EQ(view_->SetData(page_.Get(), 0, 1, ViewKind::kExpanded), S_OK);
    ASSERT_EQ(view_->Show(PageTransition::kInFromLeft), S_OK);
  }

  // What the view saves for test tools, in a fresh key.
  struct Saved {
    DWORD digits[4] = {};
    DWORD alarm_set = 0;
    std::u16string am_pm;
    std::u16string wifi;
    std::u16string network;
  };
  // Deleting the key first means that a value the view fails to write cannot be read back from an
  // earlier save. The delete's result is ignored because the key may not exist yet. The view must
  // be showing, since otherwise SaveToRegistry returns S_FALSE and the check fails.
  Saved Save() {
    static_cast<void>(platform::RegDeleteKey(HKEY_LOCAL_MACHINE, kQaKey));
    framework::ScopedRegistryKey key;
    EXPECT_EQ(platform::RegCreateKeyEx(HKEY_LOCAL_MACHINE, kQaKey, 0, platform::KEY_ALL_ACCESS, key.Put(), nullptr),
              platform::ERROR_SUCCESS);
    EXPECT_EQ(view_->SaveToRegistry(key.Get()), S_OK);
    Saved saved;
    const char16_t* digits[] = {u"Hour1", u"Hour2", u"Minute1", u"Minute2"};
    for (std::size_t index = 0; index < std::size(digits); ++index) {
      EXPECT_EQ(platform::RegistryGetDWORD(key.Get(), {}, digits[index], &saved.digits[index]), S_OK);
    }
    EXPECT_EQ(platform::RegistryGetDWORD(key.Get(), {}, u"AlarmSet", &saved.alarm_set), S_OK);
    saved.am_pm = Text(key.Get(), u"AMPM");
    saved.wifi = Text(key.Get(), u"Wi-Fi");
    saved.network = Text(key.Get(), u"NetworkName");
    return saved;
  }
  // The buffer starts zeroed, so a failed read returns an empty string besides failing the test.
  static std::u16string Text(platform::HKEY key, std::u16string_view name) {
    std::array<char16_t, 260> text{};
    EXPECT_EQ(platform::RegistryGetString(key, {}, name, text), S_OK);
    return text.data();
  }

  platform::RefPtr<ClockFrame> frame_ = platform::MakeRef<ClockFrame>();
  platform::RefPtr<CEventManager> events_ = CEventManager::New();
  CLumenLayout layout_;
  CElementHolder background_layer_;
  CElementHolder text_layer_;
  platform::RefPtr<CClockPageData> page_;
  platform::RefPtr<CDigitClockView> view_;
};

// All state is written before the view exists, so the first checks cover what it reads for itself.
// The later ones cover what its watches bring in.
TEST_F(DigitClockTest, ShowsTheTimeAlarmAndWifiCallingZone) {
  WriteAlarmFlags(1);
  WriteDword(kHardwareKey, u"WiFi", kWifiCallingOn);
  WriteString(u"System\\State\\Connections\\Network", u"Descriptions", u"Lighthouse");
  WriteDword(kCallingKey, u"UmaMode", 1);
  WriteString(kCallingKey, u"ZoneName", u"Z");
  MakeView();
  ShowView();
  Saved saved = Save();
  EXPECT_EQ(saved.digits[0], 2u);
  EXPECT_EQ(saved.digits[1], 3u);
  EXPECT_EQ(saved.digits[2], 4u);
  EXPECT_EQ(saved.digits[3], 8u);
  EXPECT_EQ(saved.alarm_set, 1u);
  EXPECT_TRUE(view_->Part(DigitClockPart::kAlarm).IsVisible());
  EXPECT_FALSE(view_->Part(DigitClockPart::kAmPm).IsVisible()) << "no designator in the 24-hour form";
  // The network's description and the zone name are joined without a separator: "Lighthouse" and
  // "Z".
  EXPECT_EQ(saved.wifi, u"LighthouseZ");
  EXPECT_EQ(saved.network, u"Harbour Mobile");

  // Wi-Fi going off empties its text instead of leaving the zone on screen.
  WriteDword(kHardwareKey, u"WiFi", 0);
  Pump();
  saved = Save();
  EXPECT_EQ(saved.wifi, u"");

  // The alarm going off hides its picture; set again, it comes back in full.
  WriteAlarmFlags(0);
  Pump();
  EXPECT_FALSE(view_->Part(DigitClockPart::kAlarm).IsVisible());
  // Hidden while the flag changes, so the alarm picture has to be right on the next Show.
  ASSERT_EQ(view_->Hide(), S_OK);
  WriteAlarmFlags(1);
  Pump();
  ASSERT_EQ(view_->Show(PageTransition::kInFromRight), S_OK);
  EXPECT_TRUE(view_->Part(DigitClockPart::kAlarm).IsVisible());
  EXPECT_EQ(Save().alarm_set, 1u);
}

// An alarm set after the clock came up without one shows its picture in full, whether the clock stayed
// on screen or was hidden meanwhile.
TEST_F(DigitClockTest, AnAlarmSetLaterComesUpInFull) {
  // Each pass builds a new view, with the alarm off at first. The only difference is whether the
  // view is hidden when the flag arrives.
  for (const bool while_hidden : {false, true}) {
    SCOPED_TRACE(while_hidden ? "set while hidden" : "set while shown");
    WriteAlarmFlags(0);
    MakeView();
    ShowView();
    // Refers to a part inside the view, so it is valid only until the next pass replaces view_.
    const CElementHolder& alarm = view_->Part(DigitClockPart::kAlarm);
    ASSERT_FALSE(alarm.IsVisible());
    if (while_hidden) {
      ASSERT_EQ(view_->Hide(), S_OK);
    }
    WriteAlarmFlags(1);
    Pump();
    if (while_hidden) {
      ASSERT_EQ(view_->Show(PageTransition::kInFromRight), S_OK);
    }
    platform::AdvanceClock(1000);  // past the picture's fade
    EXPECT_TRUE(alarm.IsVisible());
    platform::LatticeValue opacity = 0;
    ASSERT_EQ(alarm.GetElement()->GetProperty(platform::kLatticeOpacity, &opacity), S_OK);
    // In full means 99 percent here, not 100. The element's opacity and the alpha held for it must
    // agree, otherwise a later show could bring back a different value.
    EXPECT_EQ(opacity, PercentToFixed(99));
    EXPECT_EQ(alarm.GetHeldAlpha(), PercentToFixed(99));
    EXPECT_EQ(Save().alarm_set, 1u);
    // Frees the shared layers before the next pass attaches a new view to them.
    ASSERT_EQ(view_->Detach(), S_OK);
  }
}

// One view goes through all the formats, so each case also has to clear what the one before left,
// such as a visible designator.
TEST_F(DigitClockTest, HourDigitsFollowTheLocalesClockForm) {
  struct Case {
    const char16_t* format;
    int hour, minute;
    DWORD digits[4];
    const char16_t* am_pm;  // null: hidden
  };
  // A single H or h leaves the first place blank below ten, while HH fills it with 0: 9:05 gives
  // blank 9 0 5 or 0 9 0 5. In the 12-hour form 0:30 becomes 12:30 AM, 13:00 becomes blank 1 0 0
  // PM, and 12:15 stays 12:15 PM.
  constexpr Case kCases[] = {
      {u"H:mm:ss", 9, 5, {kBlankDigit, 9, 0, 5}, nullptr}, {u"HH:mm:ss", 9, 5, {0, 9, 0, 5}, nullptr},
      {u"h:mm:ss tt", 0, 30, {1, 2, 3, 0}, u"AM"},         {u"h:mm:ss tt", 13, 0, {kBlankDigit, 1, 0, 0}, u"PM"},
      {u"h:mm:ss tt", 12, 15, {1, 2, 1, 5}, u"PM"},
  };
  MakeView();
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.format, c.format + std::char_traits<char16_t>::length(c.format)));
    SetTimeFormat(c.format);
    SetClock(c.hour, c.minute);
    // Nothing is written to "Time" and nothing is pumped, so the new hour and format are taken up
    // by showing again.
    ShowView();
    const Saved saved = Save();
    for (std::size_t index = 0; index < 4; ++index) {
      EXPECT_EQ(saved.digits[index], c.digits[index]) << index;
    }
    EXPECT_EQ(view_->Part(DigitClockPart::kAmPm).IsVisible(), c.am_pm != nullptr);
    // The saved designator is compared only where it is visible.
    if (c.am_pm) {
      EXPECT_EQ(saved.am_pm, c.am_pm);
    }
  }
}

TEST_F(DigitClockTest, AnUnchangedDigitDoesNotFadeAgain) {
  MakeView();
  ShowView();
  // Lets the fades from the first showing finish, so the value sampled next is the resting one.
  platform::AdvanceClock(1000);
  const auto opacity = [this](DigitClockPart part) {
    platform::LatticeValue value = 0;
    EXPECT_EQ(view_->Part(part).GetElement()->GetProperty(platform::kLatticeOpacity, &value), S_OK);
    return value;
  };
  // Taken from the first minute digit but used for both, as they rest at the same opacity.
  const platform::LatticeValue settled = opacity(DigitClockPart::kMinute1);
  // 23:48 to 23:49: only the last minute digit changes and starts its fade.
  SetClock(23, 49);
  WriteDword(kDateTimeKey, u"Time", 1);
  // Time does not advance here, so the changed digit is caught at the start of its fade, below the
  // resting value.
  Pump();
  EXPECT_EQ(opacity(DigitClockPart::kMinute1), settled);
  EXPECT_LT(opacity(DigitClockPart::kMinute2), settled);
  EXPECT_EQ(Save().digits[3], 9u);
}

// Compares watch counts before, during and after, so a leak or a double registration shows as a
// difference.
TEST_F(DigitClockTest, ReattachingKeepsOneSetOfWatches) {
  // Counted instead of assumed to be zero, as other parts of the fixture may hold watches.
  const std::size_t before = platform::CountRegistryWatches();
  MakeView();
  const std::size_t attached = platform::CountRegistryWatches();
  EXPECT_EQ(attached, before + kDigitClockWatches);
  // Every layout load (a rotation) detaches and attaches again.
  for (int rotation = 0; rotation < 20; ++rotation) {
    ASSERT_EQ(view_->Detach(), S_OK);
    Attach();
    ASSERT_EQ(view_->SetMetrics(&layout_.Sections().clock), S_OK);
  }
  // Twenty rounds magnify a leak: one watch too many per attach would leave twenty extra.
  EXPECT_EQ(platform::CountRegistryWatches(), attached);
  ASSERT_EQ(view_->Deactivate(), S_OK);
  EXPECT_EQ(platform::CountRegistryWatches(), before);
}

// The same rule for the tile view that contains the digit clock, with rotation arriving as a
// layout event instead of direct Detach and Attach calls.
TEST_F(DigitClockTest, TheClockTileKeepsOneSetOfWatchesOverRotations) {
  // Has to be set before Initialize, as the frame refuses layout sections without it.
  frame_->layout = &layout_;
  const std::size_t before = platform::CountRegistryWatches();
  platform::RefPtr<IPluginView> view = CLumenClockView::Create();
  ASSERT_EQ(view->Initialize(nullptr, events_.Get(), frame_.Get(), nullptr, nullptr, u""), S_OK);
  EXPECT_EQ(platform::CountRegistryWatches(), before + kDigitClockWatches);
  for (int rotation = 0; rotation < 20; ++rotation) {
    ASSERT_EQ(view->OnPluginEvent(HostEvent::kLayoutChanged, 0), S_OK);
  }
  EXPECT_EQ(platform::CountRegistryWatches(), before + kDigitClockWatches);
  // Drops the last reference without calling Deactivate, so destruction alone has to end the
  // watches.
  view.Reset();
  EXPECT_EQ(platform::CountRegistryWatches(), before) << "the view's end ends the clock's watches";
}

// MakeView has already registered the watches, so a call can be reported before SetData has
// supplied a page. That notification must leave the frame's soft key alone.
TEST_F(DigitClockTest, ACallBeforeThePageArrivesTouchesNothing) {
  MakeView();
  // A marker text: any write by the view would replace it.
  frame_->soft_key2 = u"untouched";
  WriteDword(kPhoneKey, u"Active Call Count", 1);
  Pump();
  EXPECT_EQ(frame_->soft_key2, u"untouched");
  EXPECT_EQ(view_->GetPage(), nullptr);
  // Not shown: nothing to save.
  framework::ScopedRegistryKey key;
  ASSERT_EQ(platform::RegCreateKeyEx(HKEY_LOCAL_MACHINE, kQaKey, 0, platform::KEY_ALL_ACCESS, key.Put(), nullptr),
            platform::ERROR_SUCCESS);
  // S_FALSE is a success code, so a caller that tests only for failure does not take this as an
  // error.
  EXPECT_EQ(view_->SaveToRegistry(key.Get()), platform::S_FALSE);
}

// A notifier that refuses one registration and keeps count of the live ones.
class RefusingNotifier final : public RefCountedObject<ITimerService, IRegistryNotifier> {
 public:
  // Counts from 1: with 7, calls one to six succeed, the seventh fails and every later one
  // succeeds again.
  explicit RefusingNotifier(int refused) : refused_(refused) {}

  // Answers for the registry interface itself and leaves other ids to the base. The caller owns
  // the reference added here.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (iid != IRegistryNotifier::kIid) {
      return RefCountedObject::QueryInterface(iid, object);
    }
    *object = static_cast<IRegistryNotifier*>(this);
    AddRef();
    return S_OK;
  }
  platform::HRESULT SetTimer(ITimerSink* /*sink*/, std::uint32_t /*delay_ms*/, TimerArgument /*argument*/,
                             TimerId* /*id*/) override {
    return platform::E_NOTIMPL;
  }
  platform::HRESULT KillTimer(TimerId /*id*/) override { return platform::E_NOTIMPL; }
  void ReleaseAll() override {}
  // A refused call leaves the cookie as it was and adds nothing to live. Cookies start at 1 and
  // are not reused, so a stale one cannot match a newer watch.
  platform::HRESULT Register(IRegistrySink* /*sink*/, platform::HKEY /*root*/, std::u16string_view /*sub_key*/,
                             std::u16string_view /*value_name*/, WatchCookie* cookie) override {
    if (++calls_ == refused_) {
      return platform::E_FAIL;
    }
    *cookie = next_++;
    live.insert(*cookie);
    return S_OK;
  }
  // Goes through Register, so batched and plain registrations share one count towards the refused
  // call.
  platform::HRESULT RegisterBatched(IRegistrySink* sink, platform::HKEY root, std::u16string_view sub_key,
                                    std::u16string_view value_name, WatchCookie* cookie, std::uint32_t /*idle_ms*/,
                                    std::uint32_t /*maximum_ms*/) override {
    return Register(sink, root, sub_key, value_name, cookie);
  }
  // Ending a watch twice, or one that was never given out, is an error, because erase then removes
  // nothing.
  platform::HRESULT Unregister(IRegistrySink* /*sink*/, WatchCookie cookie) override {
    return live.erase(cookie) == 1 ? S_OK : platform::E_INVALIDARG;
  }

  // Public so that the test can check the number of live watches directly.
  std::set<WatchCookie> live;

 private:
  int refused_;
  int calls_ = 0;
  WatchCookie next_ = 1;
};

TEST_F(DigitClockTest, TheTextClockWakingAfterAFailedRegistrationAddsOnlyWhatIsMissing) {
  WriteString(std::u16string(kClockKey) + u"\\Images", u"pzClock_alarm", u"21");
  // The seventh watch (the Wi-Fi state) is refused; the six before it stay.
  const platform::RefPtr<RefusingNotifier> notifier = platform::MakeRef<RefusingNotifier>(7);
  platform::RefPtr<CTextClockView> text_clock = CTextClockView::Create();
  // The refusal comes back as the result of Initialize, yet the view stays usable and keeps its
  // first six watches.
  EXPECT_EQ(text_clock->Initialize(nullptr, notifier.Get(), frame_.Get(), nullptr), platform::E_FAIL);
  EXPECT_EQ(notifier->live.size(), 6u);
  text_clock->OnPowerState(kPowerStateOn | kPowerStateBacklightOn);
  // Waking registers only what is still missing. Registering everything again would leave six more
  // live watches than kTextClockWatches.
  EXPECT_EQ(notifier->live.size(), kTextClockWatches);
  // All watched: waking again changes nothing.
  text_clock->OnPowerState(kPowerStateOn);
  EXPECT_EQ(notifier->live.size(), kTextClockWatches);
  ASSERT_EQ(text_clock->Deactivate(), S_OK);
  // Every cookie has been handed back, including the six from the failed first attempt.
  EXPECT_TRUE(notifier->live.empty());
}

}  // namespace
}  // namespace home
