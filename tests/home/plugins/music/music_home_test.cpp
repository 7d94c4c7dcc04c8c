// The music plug-in on the real home screen (the Slate navigation frame, the device's layouts and
// strings), fed the records a player's plug-in sends through the event window, as WM_COPYDATA. A window
// of the player's class stands for the player, and a command window records what the home screen posts.

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "home/host/events/event_manager.h"
#include "home/host/navbar/nav_bar_frame.h"
#include "home/host/today_item.h"
#include "home/host/util/settings_keys.h"
#include "include/media/media_records.h"
#include "platform/clock/control.h"
#include "platform/modules/module.h"
#include "platform/modules/resource.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_tree.h"
#include "platform/xml/control.h"
#include "simulator/phone.h"
#include "tests/platform/files/device_fixture.h"

namespace home {
namespace {

using platform::HKEY_CURRENT_USER;
using platform::HKEY_LOCAL_MACHINE;

constexpr char16_t kMusicGuid[] = u"{06BC7E69-CE13-4028-9454-C27A32F56197}";
// The key that Snapshot's values are read back from. It ends in a backslash and the digit 0, not
// in a null character, and QaString appends sub keys that bring their own leading backslash.
constexpr char16_t kQaMusicKey[] = u"Software\\Zerizozed\\Plaza\\QA\\0";
constexpr char16_t kPlayerClass[] = u"WMP for Mobile Devices";

// One message as the command window received it. The defaulted comparison covers all three fields,
// so an expected command also fixes the parameters it does not use.
struct Posted {
  platform::UINT message;
  platform::WPARAM wparam;
  platform::LPARAM lparam;
  friend bool operator==(const Posted&, const Posted&) = default;
};

// What reached the stand-in command window, in order.
std::vector<Posted>& Commands() {
  // A function static, because the window procedure has no fixture to reach. It outlives each
  // test, which is why SetUp clears it.
  static std::vector<Posted> commands;
  return commands;
}

platform::LRESULT CommandWindowProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                    platform::LPARAM lparam) {
  // Only the media command range is recorded. The messages of creating and destroying the window
  // go to the default procedure, so they never shift the positions the tests check.
  if (message >= media::kFirstMediaCommand && message <= media::kLastMediaCommand) {
    Commands().push_back({message, wparam, lparam});
    return 0;
  }
  return platform::DefWindowProc(window, message, wparam, lparam);
}

// Builds the expected entry for a comparison with Commands(). Parameters left out are expected to
// be zero, so a play command with a track index is not equal to a plain play command.
Posted Command(media::MediaCommand command, platform::WPARAM wparam = 0, platform::LPARAM lparam = 0) {
  return {static_cast<platform::UINT>(command), wparam, lparam};
}

// The index is the track's place in the playlist and must be 0 to 2, as it also picks the title
// from an array without a range check. Tests tell the tracks apart by title: 0 is Harbour Lights,
// 1 is Slow River, 2 is Northern Line.
media::MediaItemInfo Track(int index) {
  static constexpr std::array<const char16_t*, 3> kTitles = {u"Harbour Lights", u"Slow River", u"Northern Line"};
  media::MediaItemInfo info;
  const std::u16string_view title = kTitles[static_cast<std::size_t>(index)];
  // The copy brings no terminator, so the text ends where the rest of the field is already zero.
  std::copy(title.begin(), title.end(), info.title);
  const std::u16string_view author = u"The Quiet Hours";
  std::copy(author.begin(), author.end(), info.author);
  info.index = index;
  info.kind_flag = media::MediaKindFlag::kStandard;
  return info;
}

// A 2 x 2 cover at 32 bits, rows top-down.
std::vector<std::byte> Cover(std::uint32_t image_size = 16) {
  media::AlbumArtBlockHead head;
  // The block's length and the image size in its header both follow from image_size, so they agree
  // for any value passed in. The default of 16 is 2 pixels of 4 bytes in each of 2 rows.
  head.length = image_size + media::kAlbumArtOverhead;
  head.description.dsBmih = {.biSize = sizeof(platform::BITMAPINFOHEADER),
                             .biWidth = 2,
                             .biHeight = -2,
                             .biPlanes = 1,
                             .biBitCount = 32,
                             .biSizeImage = image_size};
  head.description.dsBm = {.bmWidth = 2, .bmHeight = 2, .bmWidthBytes = 8, .bmPlanes = 1, .bmBitsPixel = 32};
  // The filler stands for the pixels; the head is then laid over the front of the block, so the
  // order of these two steps matters.
  std::vector<std::byte> block(head.length, std::byte{0x7F});
  std::memcpy(block.data(), &head, sizeof(head));
  return block;
}

// Lays a record out as it travels: the structure first and the art block directly behind it. The
// record is taken by value, so setting the header's size to the full length leaves the caller's
// copy alone. A test that needs a size that disagrees cannot build it here.
template <typename Record>
std::vector<std::byte> Bytes(Record record, const std::vector<std::byte>& art = {}) {
  record.header.size = static_cast<std::uint32_t>(sizeof(Record) + art.size());
  std::vector<std::byte> bytes(sizeof(Record));
  std::memcpy(bytes.data(), &record, sizeof(Record));
  bytes.insert(bytes.end(), art.begin(), art.end());
  return bytes;
}

// current picks the track description as well as the index, so it must be 0 to 2 even when count
// is 0 or -1.
std::vector<std::byte> State(media::MediaPlayState play_state, int current, int count, bool with_cover) {
  media::MediaStateRecord state;
  state.header.kind = media::MediaRecordKind::MEDIA_REC_STATE;
  state.play_state = play_state;
  state.current_index = current;
  state.info = Track(current);
  // Set with or without a cover. A state record that says it has art but carries none means that
  // the receiver keeps the art it already holds.
  state.info.has_art = 1;
  state.playlist_count = count;
  return Bytes(state, with_cover ? Cover() : std::vector<std::byte>());
}

// An item record with its cover. The kind decides how it is meant: as the answer to a request, or
// as a neighbour sent ahead of one.
std::vector<std::byte> Item(media::MediaRecordKind kind, int index) {
  media::MediaItemRecord item;
  item.header.kind = kind;
  item.info = Track(index);
  item.info.has_art = 1;
  return Bytes(item, Cover());
}

// A record that is nothing but its header, with a size that agrees. That is complete for attach
// and detach; with the state kind it makes a state record whose body is missing.
std::vector<std::byte> Header(media::MediaRecordKind kind) {
  const media::MediaRecordHeader header{sizeof(media::MediaRecordHeader), kind};
  std::vector<std::byte> bytes(sizeof(header));
  std::memcpy(bytes.data(), &header, sizeof(header));
  return bytes;
}

// The helpers are public for the table of cases below.
class MusicHomeTest : public platform::DeviceFixture {
 public:
  void SetUp() override {
    DeviceFixture::SetUp();
    // The store is closed around each test, here and in TearDown, so that no open store is carried
    // over from one test to the next.
    platform::CloseRegistryStore();
    platform::SelectManualClock();
    static_cast<void>(platform::RegisterXmlClasses());
    LayBuiltSystemFiles("Windows");
    // The defaults have to be in the registry before the phone boots and the home screen reads
    // them. The list names a single plug-in, which is why Music() can ask for index 0.
    SetDefault(u"", u"DefaultXML",
               std::u16string(u"<Plugins Order='CMusic' CPRFileName='slate'><StaticPlugin Name='CMusic' GUID='") +
                   kMusicGuid + u"' LocName='Music' IconPaths='2208;2209'/></Plugins>");
    // The soft key the frame takes over from the Today screen.
    SetDefault(u"", u"SK1TEXT", u"Start");
    SetDefault(u"", u"SK1URL", u":MSSTARTMENU");
    SetDefault(u"\\CMusic\\Images", u"pzMusic_playallsongs", u"2404");
    SetDefault(u"\\CMusic\\Images", u"pzMusic_noalbumart", u"2403");
    SetDefault(u"\\CMusic\\Images", u"pzMusic_playstate_paused", u"2410");
    SetDefault(u"\\CMusic\\Images", u"pzMusic_playstate_playing", u"2411");
    // The phone gets no player of its own; StartPlayer puts plain windows in its place.
    phone_ = std::make_unique<simulator::Phone>(
        simulator::PhoneSetup{.style = simulator::Style::kSlate,
                              .mode = {simulator::kSmallScreenShort, simulator::kSmallScreenLong, simulator::kBaseDpi},
                              .manual_clock = true,
                              .player = std::nullopt});
    ASSERT_EQ(phone_->Boot(), platform::S_OK);
    // The classes are registered once for the whole test, because a test may create and destroy
    // the player's windows several times.
    platform::WNDCLASS command_class;
    command_class.lpfnWndProc = CommandWindowProc;
    command_class.lpszClassName = media::kCommandWindowClass;
    ASSERT_TRUE(platform::RegisterClass(command_class));
    platform::WNDCLASS player_class;
    player_class.lpfnWndProc = platform::DefWindowProc;
    player_class.lpszClassName = kPlayerClass;
    ASSERT_TRUE(platform::RegisterClass(player_class));
    Commands().clear();
  }

  void TearDown() override {
    // Still set unless the test called StopHome, for instance after an assertion ended it early.
    // Settling lets the work that the destroyed window leaves behind run while the phone exists.
    if (item_) {
      platform::DestroyWindow(item_);
      phone_->Settle();
    }
    // The windows must go before their classes, since a class with a live window cannot be
    // unregistered. The phone goes after both.
    StopPlayer();
    platform::UnregisterClass(media::kCommandWindowClass, platform::HINSTANCE());
    platform::UnregisterClass(kPlayerClass, platform::HINSTANCE());
    phone_.reset();
    platform::CloseRegistryStore();
    DeviceFixture::TearDown();
  }

  // Writes below the default settings key; an empty sub_key means that key itself, and any other
  // starts with a backslash. An assertion that fails here leaves only this helper, and the caller
  // goes on.
  static void SetDefault(std::u16string_view sub_key, std::u16string_view name, std::u16string_view text) {
    ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE,
                                          std::u16string(kDefaultSettingsKey) + std::u16string(sub_key), name, text),
              platform::S_OK);
  }

  void StartHome() {
    platform::TODAYLISTITEM item;
    // The home screen is created as an item of the shell's desktop. What it posts to itself while
    // starting runs in Settle, so the event window can be used once this method returns.
    item_ = InitializeTodayCustomItem(&item, phone_->TheShell().Desktop());
    ASSERT_TRUE(item_);
    phone_->Settle();
  }

  // Called before StartHome, it gives the home screen a player to find at once; called after, it
  // acts as a player that was launched later. The player's window only has to exist, while the
  // command window records.
  void StartPlayer() {
    player_ = platform::CreateWindowEx(0, kPlayerClass, u"Music player", 0, 0, 0, 0, 0, platform::HWND(),
                                       platform::HINSTANCE(), nullptr);
    command_ = platform::CreateWindowEx(0, media::kCommandWindowClass, media::kCommandWindowTitle, 0, 0, 0, 0, 0,
                                        platform::HWND(), platform::HINSTANCE(), nullptr);
    ASSERT_TRUE(player_);
    ASSERT_TRUE(command_);
  }

  void StopPlayer() {
    // The loop goes over the addresses of the members so that it can clear them. With the handles
    // null, a second call, such as the one in TearDown after a test has stopped the player, does
    // nothing.
    for (platform::HWND* window : {&player_, &command_}) {
      if (*window) {
        platform::DestroyWindow(*window);
      }
      *window = platform::HWND();
    }
  }

  // Finds the event window by class: first the host among the top-level windows, then the child
  // inside it. It is looked up anew each time, because a home screen that is stopped and started
  // again has another window. Without a running home screen the result is null.
  static platform::HWND EventWindow() {
    std::array<char16_t, 64> name{};
    for (platform::HWND host = platform::GetWindow(platform::GetDesktopWindow(), platform::GW_CHILD); host;
         host = platform::GetWindow(host, platform::GW_HWNDNEXT)) {
      // The returned length is tested before the text, as a failed call may leave the previous
      // window's name in the buffer.
      if (platform::GetClassName(host, name) == 0 || std::u16string_view(name.data()) != media::kHomeHostWindowClass) {
        continue;
      }
      for (platform::HWND child = platform::GetWindow(host, platform::GW_CHILD); child;
           child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
        if (platform::GetClassName(child, name) > 0 && std::u16string_view(name.data()) == kEventWindowClass) {
          return child;
        }
      }
    }
    return {};
  }

  // Sends a record as the player's plug-in does, then lets the posted requests run.
  void Send(const std::vector<std::byte>& record) const {
    // SendMessage returns only when the receiver is done, so this structure and the record's bytes
    // need to live no longer than the call.
    platform::COPYDATASTRUCT copy;
    copy.dwData = media::MEDIA_PLAYER_COPYDATA_ID;
    copy.cbData = static_cast<platform::DWORD>(record.size());
    copy.lpData = record.data();
    const platform::HWND events = EventWindow();
    ASSERT_TRUE(events);
    platform::SendMessage(events, platform::WM_COPYDATA, static_cast<platform::WPARAM>(command_.Id()),
                          reinterpret_cast<platform::LPARAM>(&copy));
    phone_->Settle();
  }

  // Presses and releases a key by name, then moves the clock on by 100. Whatever the home screen
  // posts because of the key is in Commands() afterwards, but timers with a longer delay have not
  // run yet.
  void Key(const char* name) const {
    const std::optional<simulator::PhoneKey> key = simulator::PhoneKeyFromName(name);
    ASSERT_TRUE(key);
    phone_->KeyDown(*key);
    phone_->KeyUp(*key);
    phone_->Wait(100);
  }

  // The registry values are a picture of the moment this is called. Leave it out after a change
  // and QaDword and QaString return the earlier state.
  void Snapshot() { platform::SendMessage(EventWindow(), MSG_PUBLISH_QA_STATE, 0, 0); }

  static platform::DWORD QaDword(std::u16string_view name) {
    // The start value differs from every number the tests expect, so a read that fails cannot pass
    // for a match.
    platform::DWORD value = 0xFFFFFFFF;
    EXPECT_EQ(platform::RegistryGetDWORD(HKEY_LOCAL_MACHINE, kQaMusicKey, name, &value), platform::S_OK) << "no value";
    return value;
  }

  static std::u16string QaString(std::u16string_view sub_key, std::u16string_view name) {
    std::array<char16_t, 260> text{};
    const std::u16string key = std::u16string(kQaMusicKey) + std::u16string(sub_key);
    EXPECT_EQ(platform::RegistryGetString(HKEY_LOCAL_MACHINE, key, name, text), platform::S_OK);
    return text.data();
  }

  // A text of the device's general resource module.
  std::u16string Text(platform::UINT id) {
    // Loaded at the first use and kept for later calls. Expected titles come from the device's own
    // strings, so the tests do not depend on their wording.
    if (!resources_) {
      resources_ = platform::LoadLibraryEx(u"atriumres.dll", platform::LOAD_LIBRARY_AS_DATAFILE);
    }
    std::array<char16_t, 260> text{};
    EXPECT_GT(platform::LoadString(resources_, id, text), 0) << id;
    return text.data();
  }

  // Clears the handle so that TearDown does not destroy the window again and StartHome can be
  // called once more.
  void StopHome() {
    platform::DestroyWindow(item_);
    item_ = platform::HWND();
    phone_->Settle();
  }

  // Gives direct access to the plug-in for commands and host events that are not sent as a key or
  // a record. The result is null if the frame has no plug-in at index 0.
  static platform::RefPtr<IPlugin> Music() {
    platform::RefPtr<IPlugin> plugin;
    EXPECT_EQ(GetNavBarFrame()->GetPlugin(0, &plugin), platform::S_OK);
    return plugin;
  }

  // Playing track 1 of 3 with its cover, the neighbours prefetched.
  void PlayTrackOne() const {
    // The attach comes before the state that names the track, and the neighbours follow. Track 0
    // is sent last, a position that one of the cases below builds on.
    Send(Header(media::MediaRecordKind::MEDIA_REC_ATTACH));
    Send(State(media::MediaPlayState::MEDIA_STATE_PLAYING, 1, 3, true));
    Send(Item(media::MediaRecordKind::MEDIA_REC_PREFETCH_ITEM, 2));
    Send(Item(media::MediaRecordKind::MEDIA_REC_PREFETCH_ITEM, 0));
    phone_->Wait(10);
  }

  // Looks for the command anywhere in the list, for steps where its place among the others does
  // not matter.
  static bool WasPosted(const Posted& command) {
    return std::find(Commands().begin(), Commands().end(), command) != Commands().end();
  }

  std::unique_ptr<simulator::Phone> phone_;
  // The home screen's window, null while it is stopped.
  platform::HWND item_;
  platform::HWND player_;
  platform::HWND command_;
  platform::HMODULE resources_;
};

TEST_F(MusicHomeTest, ColdStartShowsTheLibraryAndSelectStartsThePlayerThenPlays) {
  StartHome();
  Snapshot();
  EXPECT_EQ(QaString(u"", u"Title"), Text(1804));
  EXPECT_EQ(QaDword(u"PlayState"), 1u);
  EXPECT_EQ(QaDword(u"PageCount"), 1u);

  // There is no player yet, so select can only launch one. The wish to play is kept and carried
  // out further down, once the player has attached.
  Key("enter");
  const std::vector<simulator::Launch>& launches = phone_->TheLaunches().All();
  ASSERT_FALSE(launches.empty());
  EXPECT_EQ(launches.back().target, u"wmplayer.exe");
  EXPECT_EQ(launches.back().arguments, u"-task main");

  // The player's plug-in loads and attaches: the home screen registers again and plays.
  StartPlayer();
  Commands().clear();
  Send(Header(media::MediaRecordKind::MEDIA_REC_ATTACH));
  Send(State(media::MediaPlayState::MEDIA_STATE_STOPPED, 0, 0, false));
  phone_->Wait(10);
  const platform::LPARAM events = static_cast<platform::LPARAM>(EventWindow().Id());
  // More commands may follow, but the first two must be these in this order: the home screen gives
  // the player its event window before it asks for anything.
  ASSERT_GE(Commands().size(), 2u);
  EXPECT_EQ(Commands()[0], Command(media::MediaCommand::MEDIA_CMD_REGISTER, 1, events));
  EXPECT_EQ(Commands()[1], Command(media::MediaCommand::MEDIA_CMD_PLAY));
}

TEST_F(MusicHomeTest, PlayingShowsTheTrackItsTimeAndStepsBetweenTracks) {
  StartPlayer();
  StartHome();
  Send(Header(media::MediaRecordKind::MEDIA_REC_ATTACH));
  Send(State(media::MediaPlayState::MEDIA_STATE_PLAYING, 1, 3, true));
  Send(Item(media::MediaRecordKind::MEDIA_REC_PREFETCH_ITEM, 2));
  Send(Item(media::MediaRecordKind::MEDIA_REC_PREFETCH_ITEM, 0));
  phone_->Wait(10);
  Snapshot();
  // The playlist's count becomes the number of pages, and the current page is the zero-based track
  // index, so track 1 of 3 is the middle page.
  EXPECT_EQ(QaDword(u"PageCount"), 3u);
  EXPECT_EQ(QaDword(u"PageCurrent"), 1u);
  // PlayState as these tests read it: 1 on the library page, 2 on the page of a track other than
  // the playing one, 3 when paused and 4 when playing.
  EXPECT_EQ(QaDword(u"PlayState"), 4u);
  EXPECT_EQ(QaString(u"", u"Line1"), u"Slow River");
  EXPECT_EQ(QaString(u"", u"PictureSourceType"), u"BITMAP");
  // The width of the cover from the state record, which shows that the picture is that art.
  EXPECT_EQ(QaDword(u"PictureImageSizeX"), 2u);
  EXPECT_EQ(QaString(u"\\Condensed", u"Title"), u"Playing · Slow River");

  // The player's elapsed time follows the title.
  ASSERT_EQ(platform::RegistrySetDWORD(HKEY_CURRENT_USER, u"System\\State\\MediaPlayer", u"Elapsed", 62000),
            platform::S_OK);
  phone_->Wait(10);
  Snapshot();
  // A search backwards from position 0 finds the text only at the very start, so this checks the
  // beginning of the title and leaves the rest open.
  EXPECT_EQ(QaString(u"", u"Title").rfind(Text(1801) + u" (1:02)", 0), 0u);

  // Right asks for the next track; its page offers to play it.
  Commands().clear();
  Key("right");
  ASSERT_FALSE(Commands().empty());
  // Track 2 has been prefetched, yet the home screen still asks for it. The index travels in the
  // first parameter here, but in the second for the play command below.
  EXPECT_EQ(Commands()[0], Command(media::MediaCommand::MEDIA_CMD_GET_ITEM, 2));
  Send(Item(media::MediaRecordKind::MEDIA_REC_ITEM, 2));
  phone_->Wait(10);
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCurrent"), 2u);
  EXPECT_EQ(QaDword(u"PlayState"), 2u);
  EXPECT_EQ(phone_->TheShell().SoftKey2Label(), Text(1808));

  Commands().clear();
  Key("enter");
  ASSERT_FALSE(Commands().empty());
  EXPECT_EQ(Commands()[0], Command(media::MediaCommand::MEDIA_CMD_PLAY, 0, 2));

  // Playing it, select within the delayed refresh refreshes first and pauses.
  Send(State(media::MediaPlayState::MEDIA_STATE_PLAYING, 2, 3, true));
  // No wait stands between the record and the key. Enough waiting here would let the delayed
  // refresh run by itself, and the refresh would not come first in the list.
  Commands().clear();
  Key("enter");
  ASSERT_GE(Commands().size(), 2u);
  EXPECT_EQ(Commands()[0], Command(media::MediaCommand::MEDIA_CMD_REFRESH));
  EXPECT_EQ(Commands()[1], Command(media::MediaCommand::MEDIA_CMD_PAUSE));
  // This record carries no cover but says that it has one, so the art already held stays.
  Send(State(media::MediaPlayState::MEDIA_STATE_PAUSED, 2, 3, false));
  phone_->Wait(10);
  Snapshot();
  EXPECT_EQ(QaDword(u"PlayState"), 3u);
}

// Records another process could send: an elapsed record with a pointer of its own, a state record of
// eight bytes, and art whose image size claims more than its one pixel. The first two change nothing;
// the third still shows its track.
TEST_F(MusicHomeTest, HostileRecordsChangeNothingTheyShouldNot) {
  StartPlayer();
  StartHome();
  Send(Header(media::MediaRecordKind::MEDIA_REC_ATTACH));
  Send(State(media::MediaPlayState::MEDIA_STATE_PLAYING, 1, 3, true));
  phone_->Wait(10);

  media::MediaElapsedRecord elapsed;
  elapsed.header.kind = media::MediaRecordKind::MEDIA_REC_ELAPSED;
  // A pointer means something only in the process that made it. If the receiver followed this one,
  // the read at address 0x10 would bring the test down. The sizes in the record all agree, so the
  // pointer alone is out of place.
  elapsed.text = reinterpret_cast<const char16_t*>(std::uintptr_t{0x10});
  Send(Bytes(elapsed));
  // The header gives its true size, so the record passes as a record and is refused only because a
  // state needs more than these eight bytes.
  std::vector<std::byte> short_state = Header(media::MediaRecordKind::MEDIA_REC_STATE);
  Send(short_state);
  phone_->Wait(10);
  Snapshot();
  EXPECT_EQ(QaDword(u"PlayState"), 4u);
  EXPECT_EQ(QaDword(u"PageCurrent"), 1u);
  EXPECT_EQ(QaString(u"", u"Title").rfind(Text(1801), 0), 0u);

  media::MediaStateRecord state;
  state.header.kind = media::MediaRecordKind::MEDIA_REC_STATE;
  state.play_state = media::MediaPlayState::MEDIA_STATE_PLAYING;
  state.current_index = 1;
  state.info = Track(1);
  state.info.has_art = 1;
  state.playlist_count = 3;
  // The block really carries 4096 bytes of pixels and says so; then its picture is changed to one
  // pixel, which needs 4 bytes at 32 bits. Only what the bitmap holds may be copied.
  std::vector<std::byte> art = Cover(4096);
  media::AlbumArtBlockHead head;
  // The head is copied out, changed and copied back, as a byte vector does not promise the
  // alignment the structure needs.
  std::memcpy(&head, art.data(), sizeof(head));
  head.description.dsBmih.biWidth = 1;
  head.description.dsBmih.biHeight = 1;
  std::memcpy(art.data(), &head, sizeof(head));
  Send(Bytes(state, art));
  phone_->Wait(10);
  Snapshot();
  EXPECT_EQ(QaString(u"", u"Line1"), u"Slow River");
  EXPECT_EQ(QaString(u"", u"Line2"), u"The Quiet Hours");
  // The earlier cover was 2 wide, so a width of 1 shows that the new art took its place.
  EXPECT_EQ(QaDword(u"PictureImageSizeX"), 1u);
}

// A detach shows the library page, and the next playlist brings the track back; a player that is gone
// without a word is found out at the next command.
TEST_F(MusicHomeTest, WithoutAPlayerTheLibraryPageReturns) {
  StartPlayer();
  StartHome();
  Send(Header(media::MediaRecordKind::MEDIA_REC_ATTACH));
  Send(State(media::MediaPlayState::MEDIA_STATE_PLAYING, 1, 3, true));
  Send(Header(media::MediaRecordKind::MEDIA_REC_DETACH));
  phone_->Wait(10);
  Snapshot();
  EXPECT_EQ(QaDword(u"PlayState"), 1u);
  EXPECT_EQ(QaDword(u"PageCount"), 1u);
  EXPECT_EQ(QaString(u"", u"Title"), Text(1804));

  Send(Header(media::MediaRecordKind::MEDIA_REC_ATTACH));
  // A new attach is enough to bring the three pages back, even with a state that brings no cover.
  Send(State(media::MediaPlayState::MEDIA_STATE_PLAYING, 1, 3, false));
  phone_->Wait(10);
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 3u);
  EXPECT_EQ(QaDword(u"PlayState"), 4u);

  // The player's windows go with its process.
  StopPlayer();
  // Nothing told the home screen that the player went. This key is meant for the playing track,
  // finds no command window, and leaves the library page behind.
  Key("enter");
  Snapshot();
  EXPECT_EQ(QaDword(u"PlayState"), 1u);
  // Counted after the first key, so the check holds for the second key alone: from the library
  // page it launches the player once.
  const std::size_t launched = phone_->TheLaunches().All().size();
  Key("enter");
  ASSERT_EQ(phone_->TheLaunches().All().size(), launched + 1);
  EXPECT_EQ(phone_->TheLaunches().All().back().arguments, u"-task main");
}

// Faults of the model and the plug-in that the home screen mends, each from a fresh start: what a
// record or an event leaves on screen.
TEST_F(MusicHomeTest, RecordsAndEventsLeaveTheRightPageOnScreen) {
  // The action is a plain function pointer, so the lambdas capture nothing and reach the fixture
  // through their parameter. An assertion that fails inside one leaves that case only, and the
  // clean-up in the loop still runs.
  struct Case {
    const char* what;
    void (*act)(MusicHomeTest& test);
  };
  const Case cases[] = {
      {"an answer for an item nobody asked for changes nothing",
       [](MusicHomeTest& test) {
         // The kind is that of an answer, but no key asked for track 2, so page 1 has to stay.
         test.Send(Item(media::MediaRecordKind::MEDIA_REC_ITEM, 2));
         test.Snapshot();
         EXPECT_EQ(QaDword(u"PageCurrent"), 1u);
         EXPECT_EQ(QaString(u"", u"Line1"), u"Slow River");
       }},
      {"back to the playing track after a state record arrived while browsing",
       [](MusicHomeTest& test) {
         test.Key("right");
         test.Send(Item(media::MediaRecordKind::MEDIA_REC_ITEM, 2));
         test.Send(State(media::MediaPlayState::MEDIA_STATE_PLAYING, 1, 3, true));
         // Long enough for work delayed by the record to run while the page of track 2 is showing.
         test.phone_->Wait(1000);
         // Soft key 2 of a track that is not playing goes to the one that is.
         EXPECT_EQ(Music()->HandleCommand(PluginCommand::kSoftKey2), platform::S_OK);
         test.phone_->Wait(10);
         test.Snapshot();
         EXPECT_EQ(QaDword(u"PageCurrent"), 1u);
         EXPECT_EQ(QaDword(u"PlayState"), 4u);
         EXPECT_EQ(QaString(u"", u"Line1"), u"Slow River");
         test.phone_->Wait(1000);
         Commands().clear();
         test.Key("right");
         // A request for track 2 proves that the plug-in's own position is back at 1, not just the
         // picture on screen.
         EXPECT_TRUE(WasPosted(Command(media::MediaCommand::MEDIA_CMD_GET_ITEM, 2)));
       }},
      {"art held for another track is not shown for this one",
       [](MusicHomeTest& test) {
         Commands().clear();
         // The record names track 2 and tells the receiver to keep its art, but the art it holds
         // belongs to track 1. It has to ask for the item, and as no answer is sent here, track 1
         // stays on screen.
         test.Send(State(media::MediaPlayState::MEDIA_STATE_PAUSED, 2, 3, false));
         EXPECT_TRUE(WasPosted(Command(media::MediaCommand::MEDIA_CMD_GET_ITEM, 2)));
         test.Snapshot();
         EXPECT_EQ(QaString(u"", u"Line1"), u"Slow River");
       }},
      {"a detach while a prefetched neighbour holds track 0 shows the library page, not that track",
       [](MusicHomeTest& test) {
         test.Send(Header(media::MediaRecordKind::MEDIA_REC_DETACH));
         test.phone_->Wait(10);
         test.Snapshot();
         EXPECT_EQ(QaDword(u"PlayState"), 1u);
         EXPECT_EQ(QaDword(u"PageCount"), 1u);
         EXPECT_EQ(QaString(u"", u"Title"), test.Text(1804));
       }},
      {"a count the player does not know is no playlist",
       [](MusicHomeTest& test) {
         test.Send(Header(media::MediaRecordKind::MEDIA_REC_DETACH));
         // An unknown count of -1 is read as 0. The next record, with 3, then counts as a new
         // playlist.
         test.Send(State(media::MediaPlayState::MEDIA_STATE_STOPPED, 0, -1, false));
         test.Send(State(media::MediaPlayState::MEDIA_STATE_STOPPED, 0, 3, false));
         test.Send(Item(media::MediaRecordKind::MEDIA_REC_ITEM, 0));
         test.phone_->Wait(10);
         test.Snapshot();
         EXPECT_EQ(QaDword(u"PageCount"), 3u);
         EXPECT_EQ(QaString(u"", u"Line1"), u"Harbour Lights");
       }},
      {"a home screen started again under a playing player gets its track and cover back",
       [](MusicHomeTest& test) {
         // Only the home screen goes; the player's windows stay. The new home screen must register
         // with the id of its new event window, so that id is looked up after the start.
         test.StopHome();
         Commands().clear();
         test.StartHome();
         EXPECT_TRUE(WasPosted(
             Command(media::MediaCommand::MEDIA_CMD_REGISTER, 1, static_cast<platform::LPARAM>(EventWindow().Id()))));
         test.Send(Header(media::MediaRecordKind::MEDIA_REC_ATTACH));
         test.Send(State(media::MediaPlayState::MEDIA_STATE_PLAYING, 1, 3, true));
         test.phone_->Wait(10);
         test.Snapshot();
         EXPECT_EQ(QaString(u"", u"Line1"), u"Slow River");
         EXPECT_EQ(QaString(u"", u"PictureSourceType"), u"BITMAP");
       }},
      {"a held refresh is an activation without a record, and one leave ends the elapsed time",
       [](MusicHomeTest& test) {
         const platform::RefPtr<IPlugin> music = Music();
         // Two refreshes are followed by a single leave. If each refresh counted as an activation
         // of its own, one leave would not be enough, and the elapsed time written next would
         // still reach the title: 125000 milliseconds are 2:05.
         EXPECT_EQ(music->OnHostEvent(HostEvent::kHeldRefresh, 2), platform::S_OK);
         EXPECT_EQ(music->OnHostEvent(HostEvent::kHeldRefresh, 2), platform::S_OK);
         EXPECT_EQ(music->OnHostEvent(HostEvent::kDeactivated, 0), platform::S_OK);
         ASSERT_EQ(platform::RegistrySetDWORD(HKEY_CURRENT_USER, u"System\\State\\MediaPlayer", u"Elapsed", 125000),
                   platform::S_OK);
         test.phone_->Wait(10);
         test.Snapshot();
         EXPECT_EQ(QaString(u"", u"Title").find(u"2:05"), std::u16string::npos);
       }},
  };
  // Each case gets new windows and the same starting point, track 1 playing with both neighbours
  // sent. Commands() is not emptied between cases, so a case that looks at it clears it first.
  for (const Case& item : cases) {
    SCOPED_TRACE(item.what);
    StartPlayer();
    StartHome();
    PlayTrackOne();
    item.act(*this);
    StopHome();
    StopPlayer();
  }
}

}  // namespace
}  // namespace home
