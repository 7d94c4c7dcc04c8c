/*
 * Checks that the performance wrappers and the sessions built on them keep working when the device
 * has no CePerf.dll. The failed search is remembered for the whole process, so the test needs one
 * in which nothing has loaded the library yet.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "framework/core/host/perf_library.h"
#include "framework/core/host/perf_sessions.h"
#include "tests/platform/files/device_fixture.h"

namespace framework {
namespace {

class PerfAbsentTest : public platform::DeviceFixture {};

TEST_F(PerfAbsentTest, EveryCallAnswersNotFoundAndTheLibraryIsNotSoughtAgain) {
  PerfHandle session = 0;
  PerfItem item;
  // This first call makes the search, so it has to come before the library is copied in.
  EXPECT_EQ(PerfOpenLoggedSession(&session, u"QRTG\\Test"), kPerfLibraryUnavailable);
  EXPECT_EQ(session, 0u);

  // Once missing, the library stays missing: one that appears later is not loaded.
  std::filesystem::create_directories(system_ / "Windows");
  // The library now lies where it could be found, so the null below shows that no second search is
  // made.
  std::filesystem::copy_file(PERF_LIBRARY_FIXTURE, system_ / "Windows" / "CePerf.dll");
  EXPECT_EQ(LoadPerfLibrary(), nullptr);
  EXPECT_EQ(PerfOpenSession(&session, u"QRTG\\Test", 0, nullptr), kPerfLibraryUnavailable);
  EXPECT_EQ(PerfCloseSession(session), kPerfLibraryUnavailable);
  EXPECT_EQ(PerfRegisterItems(session, &item, 1, 0), kPerfLibraryUnavailable);
  EXPECT_EQ(PerfUnregisterItems(&item, 1), kPerfLibraryUnavailable);
  EXPECT_EQ(PerfBeginDuration(item.item), kPerfLibraryUnavailable);
  EXPECT_EQ(PerfEndDuration(item.item, nullptr), kPerfLibraryUnavailable);

  // The sessions run on without it.
  OpenHomeScreenPerfSession();
  BeginHomeScreenMarker(HomeScreenMarker::kPluginInit);
  EndHomeScreenMarker(HomeScreenMarker::kPluginInit);
  CloseHomeScreenPerfSession();
  OpenFrameworkPerfSession(nullptr);
  CloseFrameworkPerfSession();
  BeginTouchPerfSession();
  // Holding the touch session does not help: without a library its items have no handles.
  EXPECT_EQ(GetTouchPerfItem(TouchPerfItem::kListViewLatency), kNoPerfHandle);
  EndTouchPerfSession();
}

}  // namespace
}  // namespace framework
