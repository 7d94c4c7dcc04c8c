/*
 * Keeps three logged sessions and a static table of items for each, and turns marker enums into
 * calls on the performance library. Opening a session registers its table, which puts the
 * library's handles into the rows; Begin and End then use a marker's number as the row index and
 * pass that row's handle on. The home-screen and framework sessions carry an open flag, while the
 * touch session is counted by nesting and also unregisters its items before it closes. All of this
 * state lives in function-local statics, without locking.
 */
#include "framework/core/host/perf_sessions.h"

#include <array>
#include <utility>

#include "platform/base/types.h"

namespace framework {
namespace {

using platform::DWORD;

// Recording flags, as the library defines them.
constexpr DWORD kDetailedDurationRecording = 0x150042;
constexpr DWORD kDurationRecording = 0x150002;
constexpr DWORD kStatisticRecording = 0x4;
constexpr DWORD kCountRecording = 0x2;
constexpr DWORD kNoRegisterFlags = 0;

constexpr char16_t kHomeScreenSessionName[] = u"QRTG\\Zazadezevev";
constexpr char16_t kDefaultFrameworkSessionName[] = u"QRTG\\PrismPlus";
constexpr char16_t kTouchSessionName[] = u"QRTG\\Touch";

// Builds a row that has no handle yet. The row keeps the name pointer, not a copy, so the text
// must outlive the table; the tables here pass string literals.
PerfItem Duration(const char16_t* name, DWORD flags = kDurationRecording) {
  return {kNoPerfHandle, PerfItemKind::kDuration, name, flags};
}

PerfItem Statistic(const char16_t* name, DWORD flags) {
  return {kNoPerfHandle, PerfItemKind::kStatistic, name, flags};
}

std::array<PerfItem, kHomeScreenMarkerCount>& HomeScreenPerfMarkers() {
  // Rows stand in the order of HomeScreenMarker, because the marker's value is the index. Eleven
  // named rows (0 to 10) come first, then sixteen creation rows, 27 in all.
  // PluginCreationMarker(3) is 11 + 3 = 14, the row "Plaza Plugin Creation#3"; plug-in 16 would
  // give 27, which is past the table and ignored. A row missing here would still compile and leave
  // a nameless one at the end.
  static std::array<PerfItem, kHomeScreenMarkerCount> markers{
      Duration(u"Plaza Plugin Init", kDetailedDurationRecording),
      Duration(u"Plaza XML to Registry Conv.", kDetailedDurationRecording),
      Duration(u"Plaza Programmatic Reload", kDetailedDurationRecording),
      Duration(u"Plaza Home Screen Changed", kDetailedDurationRecording),
      Duration(u"Plaza Page Switching"),
      Duration(u"Plaza Page AnimateOut"),
      Duration(u"Plaza Page AnimateIn"),
      Duration(u"Plaza Plugin Switching"),
      Duration(u"Plaza Resource Loading"),
      Duration(u"Plaza Rotate"),
      Duration(u"Plaza Activate"),
      Duration(u"Plaza Plugin Creation#0"),
      Duration(u"Plaza Plugin Creation#1"),
      Duration(u"Plaza Plugin Creation#2"),
      Duration(u"Plaza Plugin Creation#3"),
      Duration(u"Plaza Plugin Creation#4"),
      Duration(u"Plaza Plugin Creation#5"),
      Duration(u"Plaza Plugin Creation#6"),
      Duration(u"Plaza Plugin Creation#7"),
      Duration(u"Plaza Plugin Creation#8"),
      Duration(u"Plaza Plugin Creation#9"),
      Duration(u"Plaza Plugin Creation#10"),
      Duration(u"Plaza Plugin Creation#11"),
      Duration(u"Plaza Plugin Creation#12"),
      Duration(u"Plaza Plugin Creation#13"),
      Duration(u"Plaza Plugin Creation#14"),
      Duration(u"Plaza Plugin Creation#15")};
  // Returned as a mutable reference, since registration writes the handles into these same rows
  // and the markers read them from there.
  return markers;
}

std::array<PerfItem, kFrameworkMarkerCount>& FrameworkPerfMarkers() {
  // Same rule as above: the order follows FrameworkMarker, from kListViewMove at 0 to kRotate at
  // 9.
  static std::array<PerfItem, kFrameworkMarkerCount> markers{
      Duration(u"PrismPlus ListView Move"),        Duration(u"PrismPlus ListView Pan"),
      Duration(u"PrismPlus ListView Flick"),       Duration(u"PrismPlus GridView Move"),
      Duration(u"PrismPlus GridView Refresh"),     Duration(u"PrismPlus GridView HoldRsp"),
      Duration(u"PrismPlus GridView DDObjs"),      Duration(u"PrismPlus GridView DDPanRsp"),
      Duration(u"SceneManager 1st Rotate Offset"), Duration(u"SceneManager Rotate ")};
  return markers;
}

// The platform's touch and drawing items, under the names that other system components register.
std::array<PerfItem, kTouchPerfItemCount>& TouchPerfItems() {
  // The views reach this table by the fixed numbers in TouchPerfItem, so a row inserted or removed
  // above them would silently shift what they time. Counted from 0, rows 40 and 41 are the two
  // "Start Menu" items, which the grid view uses, and rows 42 and 43 the two "Prism+ LV" items,
  // which the list view uses. The remaining rows are registered too but have no enumerator.
  static std::array<PerfItem, kTouchPerfItemCount> items{Duration(u"MDDTransferToProxy", kDetailedDurationRecording),
                                                         Duration(u"MDDTransferFromPDD"),
                                                         Statistic(u"MQUserInputQueueLength", kStatisticRecording),
                                                         Statistic(u"MQPanCollapse", kStatisticRecording),
                                                         Statistic(u"MsgQue: WM_GESTUREMESSAGE Count", kCountRecording),
                                                         Duration(u"SendTouchInput Time"),
                                                         Duration(u"RecognizeDuration"),
                                                         Statistic(u"TapStylusDown", kStatisticRecording),
                                                         Statistic(u"DefGestureProc: Scroll Msg Cnt", kCountRecording),
                                                         Duration(u"Gesture Engine: Processing"),
                                                         Duration(u"VLV: Scroll End", kDetailedDurationRecording),
                                                         Duration(u"LB: Frame Delay Duration"),
                                                         Duration(u"LB: Frame Latency Duration"),
                                                         Duration(u"LB: Frame Paint Duration"),
                                                         Duration(u"Webview: Frame Paint Duration"),
                                                         Duration(u"Webview: Frame Delay Duration"),
                                                         Duration(u"Webview: Frame Latency Duration"),
                                                         Duration(u"LV: Frame Paint Duration"),
                                                         Duration(u"LV: Frame Delay Duration"),
                                                         Duration(u"LV: Scroll Duration"),
                                                         Duration(u"LV: Scroll Erase Bkgnd Duration"),
                                                         Duration(u"LV: Scroll Redraw Item Duration"),
                                                         Duration(u"LV: Scroll DrawItem Duration"),
                                                         Duration(u"LV: Frame Latency Duration"),
                                                         Duration(u"LV: OwnerDraw Item Duration"),
                                                         Duration(u"LV: UpdateBars Duration"),
                                                         Statistic(u"LV: Cache create", kStatisticRecording),
                                                         Statistic(u"LV: Cache hit", kStatisticRecording),
                                                         Duration(u"TV: Frame Paint Duration"),
                                                         Duration(u"TV: Frame Delay Duration"),
                                                         Duration(u"TV: Frame Latency Duration"),
                                                         Duration(u"Menu: Frame Delay Duration"),
                                                         Duration(u"Menu: Frame Paint Duration"),
                                                         Duration(u"Menu: Frame Latency Duration"),
                                                         Duration(u"Calendar: Frame Paint Duration"),
                                                         Duration(u"Calendar: Frame Delay Duration"),
                                                         Duration(u"Calendar: Latency Duration"),
                                                         Duration(u"IE6: Frame Latency Duration"),
                                                         Duration(u"IE6: Time spent on Paint"),
                                                         Duration(u"IE6: Time between Frames"),
                                                         Duration(u"Start Menu Latency Duration"),
                                                         Duration(u"Start Menu Frame Paint Duration"),
                                                         Duration(u"Prism+ LV Latency Duration"),
                                                         Duration(u"Prism+ LV Paint Duration"),
                                                         Duration(u"PS Init Dialog Duration"),
                                                         Duration(u"PS Paint Duration"),
                                                         Duration(u"PS Gesture Duration"),
                                                         Duration(u"Dlgmgr: Frame Paint Duration"),
                                                         Duration(u"Dlgmgr: Frame Delay Duration"),
                                                         Duration(u"Dlgmgr: Frame Latency Duration"),
                                                         Duration(u"Dlgmgr: Dialog Total Load Time"),
                                                         Duration(u"Dlgmgr: Dialog AutoLayout Time")};
  return items;
}

// A session opened and closed once at a time: only an open one is closed.
struct Session {
  // Still 0 after a first open that failed; that 0 is then what Register is given.
  PerfHandle handle = 0;
  bool open = false;
};

struct PerfSessions {
  Session home_screen;
  Session framework;
  bool framework_opened = false;  // the framework session never opens twice
  // Doubles as the open flag of the touch session: kNoPerfHandle means that none is open.
  PerfHandle touch = kNoPerfHandle;
  // Counts the Begins not yet matched by an End, including those made while the open had failed.
  int touch_nesting = 0;
};

PerfSessions& Sessions() {
  static PerfSessions sessions;
  return sessions;
}

// Touches the session only on success, so after a failure `open` keeps its earlier value and a
// later Close has nothing new to close.
void OpenLogged(Session* session, const char16_t* name) {
  PerfHandle opened = 0;
  // Only S_OK opens a session; any other answer left none to close.
  if (PerfOpenLoggedSession(&opened, name) == platform::S_OK) {
    session->handle = opened;
    session->open = true;
  }
}

void Close(Session* session) {
  if (session->open) {
    // Cleared before the call, which makes a second Close do nothing. That matters because each
    // PerfCloseSession lowers the library's session count, and one too many would unload it under
    // another open session.
    session->open = false;
    PerfCloseSession(session->handle);
  }
}

template <typename Marker, std::size_t kCount>
const PerfItem* RowOf(std::array<PerfItem, kCount>& table, Marker marker) {
  // A negative marker turns into a huge unsigned index, so the one comparison below rejects values
  // on both sides of the table.
  const auto index = static_cast<std::size_t>(marker);
  return index < kCount ? &table[index] : nullptr;
}

template <typename Marker, std::size_t kCount>
void Begin(std::array<PerfItem, kCount>& table, Marker marker) {
  if (const PerfItem* row = RowOf(table, marker)) {
    // Passes on whatever handle the row holds, which is kNoPerfHandle if registration never filled
    // it in. The answer is dropped, since timing must not affect the program.
    PerfBeginDuration(row->item);
  }
}

template <typename Marker, std::size_t kCount>
void End(std::array<PerfItem, kCount>& table, Marker marker) {
  if (const PerfItem* row = RowOf(table, marker)) {
    PerfEndDuration(row->item, nullptr);
  }
}

// The row count comes from the array's type, so the number given to the library cannot differ from
// the table's size.
template <std::size_t kCount>
void Register(PerfHandle session, std::array<PerfItem, kCount>& table) {
  PerfRegisterItems(session, table.data(), static_cast<DWORD>(kCount), kNoRegisterFlags);
}

}  // namespace

// Has no once-only guard, so the session can be opened again after a close. Close it before
// opening anew: OpenLogged overwrites the handle, and the earlier session could then no longer be
// closed.
void OpenHomeScreenPerfSession() {
  Session& session = Sessions().home_screen;
  OpenLogged(&session, kHomeScreenSessionName);
  // Registered even when the open failed: the library then refuses the session's handle.
  Register(session.handle, HomeScreenPerfMarkers());
}

void CloseHomeScreenPerfSession() {
  Close(&Sessions().home_screen);
}

void BeginHomeScreenMarker(HomeScreenMarker marker) {
  Begin(HomeScreenPerfMarkers(), marker);
}

void EndHomeScreenMarker(HomeScreenMarker marker) {
  End(HomeScreenPerfMarkers(), marker);
}

void OpenFrameworkPerfSession(const char16_t* name) {
  PerfSessions& sessions = Sessions();
  // Stays set after CloseFrameworkPerfSession, so a canvas created later neither reopens the
  // session nor registers the rows again.
  if (sessions.framework_opened) {
    return;
  }
  // The null test has to come first, as the second test reads the first character.
  OpenLogged(&sessions.framework, name && *name ? name : kDefaultFrameworkSessionName);
  // Taken from the result, so a failed open leaves the flag false and the next call tries again.
  sessions.framework_opened = sessions.framework.open;
  Register(sessions.framework.handle, FrameworkPerfMarkers());
}

void CloseFrameworkPerfSession() {
  Close(&Sessions().framework);
}

void BeginFrameworkMarker(FrameworkMarker marker) {
  Begin(FrameworkPerfMarkers(), marker);
}

void EndFrameworkMarker(FrameworkMarker marker) {
  End(FrameworkPerfMarkers(), marker);
}

void BeginTouchPerfSession() {
  PerfSessions& sessions = Sessions();
  // Only the outermost Begin tries to open. If two views overlap, the count runs 0, 1, 2 on the
  // Begins and 2, 1, 0 on the Ends: the first Begin opens and the last End closes. After a failed
  // open, nested Begins do not retry; the next attempt comes once the count is back at 0.
  if (sessions.touch_nesting == 0 && sessions.touch == kNoPerfHandle) {
    PerfHandle opened = kNoPerfHandle;
    if (PerfOpenLoggedSession(&opened, kTouchSessionName) == platform::S_OK) {
      sessions.touch = opened;
      // Unlike the other two sessions, this one registers its items only when the open succeeded.
      Register(opened, TouchPerfItems());
    }
  }
  // Raised even when the open failed, because the caller will still make its matching End.
  ++sessions.touch_nesting;
}

void EndTouchPerfSession() {
  PerfSessions& sessions = Sessions();
  // Needs an earlier Begin to match: the count has no floor, and from -1 the next Begin would
  // merely bring it back to 0 without opening anything.
  --sessions.touch_nesting;
  if (sessions.touch_nesting == 0 && sessions.touch != kNoPerfHandle) {
    auto& items = TouchPerfItems();
    // Must come before the close, which may unload the library if this was the last session;
    // unregistering afterwards would load it again just for this.
    PerfUnregisterItems(items.data(), static_cast<DWORD>(items.size()));
    for (PerfItem& item : items) {
      // The handles belonged to the closing session, so the rows go back to their unregistered
      // state, ready for the next Begin to register them.
      item.item = kNoPerfHandle;
    }
    // The stored handle is cleared before the close is made, so GetTouchPerfItem already answers
    // kNoPerfHandle from then on.
    PerfCloseSession(std::exchange(sessions.touch, kNoPerfHandle));
  }
}

PerfHandle GetTouchPerfItem(TouchPerfItem item) {
  // An item outside the table yields a null row, which is tested before the row is read.
  const PerfItem* row = RowOf(TouchPerfItems(), item);
  return row && Sessions().touch != kNoPerfHandle ? row->item : kNoPerfHandle;
}

}  // namespace framework
