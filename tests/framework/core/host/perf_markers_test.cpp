/*
 * Checks which library calls the home screen, framework and touch sessions make, and in which
 * order. A recording library is copied into the device folder; it reports each call to the
 * functions exported here, and the tests compare the resulting list. The list and the answer for
 * opening a session are shared by the whole program, so SetUp resets both.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/host/perf_library.h"
#include "framework/core/host/perf_sessions.h"
#include "platform/modules/exports.h"
#include "tests/platform/files/device_fixture.h"

namespace {

// The meaning of value depends on the call: flags for open and settings, a session for register
// and close, a row count for unregister, an item handle for begin and end.
struct PerfCall {
  std::string call;
  std::uintptr_t value = 0;
  std::u16string text;
};

std::vector<PerfCall>& Calls() {
  static std::vector<PerfCall> calls;
  return calls;
}

// Returned by reference, so a test can assign the answer that the next open gets.
platform::HRESULT& OpenResult() {
  static platform::HRESULT result = platform::S_OK;
  return result;
}

}  // namespace

// The recording library reports here.
ATRIUM_EXPORT void RecordPerfCall(const char* call, std::uintptr_t value, const char16_t* text) {
  // A string cannot be built from a null pointer, so a call without text is stored with an empty
  // one.
  Calls().push_back({call, value, text ? text : u""});
}

// Asked at each open, so a test can let one open fail and the next succeed.
ATRIUM_EXPORT platform::HRESULT PerfFixtureOpenResult() {
  return OpenResult();
}

namespace framework {
namespace {

// Must equal the constant of the same name in the recording library, or the expected item handles
// are wrong.
constexpr PerfHandle kRowsPerSession = 1000;

class PerfMarkersTest : public platform::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    std::filesystem::create_directories(system_ / "Windows");
    // Copied before any session call, as a search that fails once is not repeated.
    std::filesystem::copy_file(PERF_LIBRARY_FIXTURE, system_ / "Windows" / "CePerf.dll");
    Calls().clear();
    OpenResult() = platform::S_OK;
  }

  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const PerfCall& call : Calls()) {
      names.push_back(call.call);
    }
    return names;
  }

  // The session handle of the last registration.
  static PerfHandle LastRegistered() {
    // Searches from the end, so after several registrations the newest session is answered.
    for (auto call = Calls().rbegin(); call != Calls().rend(); ++call) {
      if (call->call == "register") {
        return call->value;
      }
    }
    return kNoPerfHandle;
  }

  using Names_ = std::vector<std::string>;
};

TEST_F(PerfMarkersTest, HomeScreenSessionMarksItsRowsAndUnloadsWhenClosed) {
  OpenHomeScreenPerfSession();
  // An assertion that stops the test, because the entries are indexed right below.
  ASSERT_EQ(Names(), (Names_{"init", "open", "settings", "register"}));
  EXPECT_EQ(Calls()[1].value, 6u) << "a logged session's open flags";
  EXPECT_EQ(Calls()[1].text, u"QRTG\\Zazadezevev");
  EXPECT_EQ(Calls()[2].value, 0x22002u);
  EXPECT_EQ(Calls()[2].text, u"\\qrtceperf.log");
  EXPECT_EQ(Calls()[3].text, u"Plaza Plugin Init");
  const PerfHandle session = LastRegistered();

  Calls().clear();
  BeginHomeScreenMarker(HomeScreenMarker::kPageSwitching);
  // Creation marker 15 sits in row 26, the highest row this test reaches. The two calls after it
  // fall outside the table and must record nothing.
  EndHomeScreenMarker(PluginCreationMarker(15));
  BeginHomeScreenMarker(PluginCreationMarker(16));  // past the table
  BeginHomeScreenMarker(static_cast<HomeScreenMarker>(-1));
  ASSERT_EQ(Names(), (Names_{"begin", "end"}));
  // For session 1 these are the handles 1004 and 1026.
  EXPECT_EQ(Calls()[0].value, session * kRowsPerSession + 4);
  EXPECT_EQ(Calls()[1].value, session * kRowsPerSession + 26);

  Calls().clear();
  CloseHomeScreenPerfSession();
  CloseHomeScreenPerfSession();
  EXPECT_EQ(Names(), (Names_{"close", "deinit"})) << "a closed session is not closed again";
  EXPECT_EQ(Calls()[0].value, session);

  Calls().clear();
  OpenHomeScreenPerfSession();
  EXPECT_EQ(Names().front(), "init") << "the next open loads the library again";
  CloseHomeScreenPerfSession();
}

TEST_F(PerfMarkersTest, ASessionThatDidNotOpenIsNotClosed) {
  OpenResult() = platform::E_FAIL;
  OpenHomeScreenPerfSession();
  EXPECT_EQ(Names(), (Names_{"init", "open refused", "settings", "deinit", "init", "register"}))
      << "the failed open unloads the library; the registration loads it and is refused by the handle";

  // A close here would count off a session that another owner holds open.
  OpenResult() = platform::S_OK;
  // Keeps the library loaded with a session of another owner, so a wrong close would be recorded.
  BeginTouchPerfSession();
  Calls().clear();
  CloseHomeScreenPerfSession();
  EXPECT_TRUE(Calls().empty());
  EndTouchPerfSession();
  EXPECT_EQ(Names(), (Names_{"unregister", "close", "deinit"}));
}

TEST_F(PerfMarkersTest, FrameworkSessionOpensOnceAProcess) {
  // The framework session can be opened successfully only once in a process, so another test in
  // this program that opened it would break this one.
  OpenResult() = platform::E_FAIL;
  OpenFrameworkPerfSession(u"QRTG\\Refused");
  OpenResult() = platform::S_OK;
  Calls().clear();

  // An empty name falls back to the default one checked below.
  OpenFrameworkPerfSession(u"");
  // The refused open's registration left the library loaded.
  ASSERT_EQ(Names(), (Names_{"open", "settings", "register"})) << "a session that failed to open is tried again";
  EXPECT_EQ(Calls()[0].text, u"QRTG\\PrismPlus");
  const PerfHandle session = LastRegistered();
  // Has no effect on an open session: the markers below still carry the first session's number.
  OpenFrameworkPerfSession(nullptr);

  Calls().clear();
  BeginFrameworkMarker(FrameworkMarker::kGridViewRefresh);
  EndFrameworkMarker(FrameworkMarker::kRotate);
  // Row 9 is accepted and 10 is not, so only two calls are recorded.
  BeginFrameworkMarker(static_cast<FrameworkMarker>(10));
  ASSERT_EQ(Names(), (Names_{"begin", "end"}));
  EXPECT_EQ(Calls()[0].value, session * kRowsPerSession + 4);
  EXPECT_EQ(Calls()[1].value, session * kRowsPerSession + 9);

  Calls().clear();
  CloseFrameworkPerfSession();
  CloseFrameworkPerfSession();
  // Unlike the home screen session, this one does not open again after it was closed, so no call
  // follows "deinit".
  OpenFrameworkPerfSession(nullptr);
  EXPECT_EQ(Names(), (Names_{"close", "deinit"}));
}

TEST_F(PerfMarkersTest, TouchSessionIsOpenWhileAnyViewHoldsIt) {
  EXPECT_EQ(GetTouchPerfItem(TouchPerfItem::kListViewLatency), kNoPerfHandle);
  BeginTouchPerfSession();
  BeginTouchPerfSession();
  // The second Begin only adds a holder; the library sees a single open.
  EXPECT_EQ(Names(), (Names_{"init", "open", "settings", "register"}));
  EXPECT_EQ(Calls()[1].text, u"QRTG\\Touch");
  EXPECT_EQ(Calls()[3].text, u"MDDTransferToProxy");
  const PerfHandle session = LastRegistered();
  EXPECT_EQ(GetTouchPerfItem(TouchPerfItem::kListViewLatency), session * kRowsPerSession + 42);
  EXPECT_EQ(GetTouchPerfItem(TouchPerfItem::kGridViewPaint), session * kRowsPerSession + 41);
  // The table has 52 rows, as the unregister count below confirms, so 52 is the first index past
  // it.
  EXPECT_EQ(GetTouchPerfItem(static_cast<TouchPerfItem>(52)), kNoPerfHandle);

  Calls().clear();
  EndTouchPerfSession();
  EXPECT_TRUE(Calls().empty()) << "the second view still holds the session";
  EndTouchPerfSession();
  EXPECT_EQ(Names(), (Names_{"unregister", "close", "deinit"}));
  EXPECT_EQ(Calls()[0].value, 52u);
  EXPECT_EQ(GetTouchPerfItem(TouchPerfItem::kListViewLatency), kNoPerfHandle);
}

TEST_F(PerfMarkersTest, TheLibraryStaysWhileAnySessionIsOpen) {
  OpenHomeScreenPerfSession();
  BeginTouchPerfSession();
  Calls().clear();
  CloseHomeScreenPerfSession();
  // The touch session still needs the library, so closing this one does not unload it.
  EXPECT_EQ(Names(), (Names_{"close"}));
  EndTouchPerfSession();
  // The list was not cleared, so the first "close" is still the home screen's. "deinit" comes only
  // with the last session.
  EXPECT_EQ(Names(), (Names_{"close", "unregister", "close", "deinit"}));
}

}  // namespace
}  // namespace framework
