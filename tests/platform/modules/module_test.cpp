/*
 * Runs the module loader against small fixture libraries copied into the test device's Windows
 * directory. The libraries' entry points call back into RecordModuleEvent, which this program
 * exports, and each call is added to one shared list. The tests compare that list, the returned
 * handles and the last error with what loads, frees and lookups should give. The list is static
 * and outlives each test, so SetUp must clear it.
 */
#include "platform/modules/module.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/files/device_path.h"
#include "tests/platform/files/device_fixture.h"

namespace {

std::vector<std::pair<std::uint32_t, std::uint32_t>>& Events() {
  static std::vector<std::pair<std::uint32_t, std::uint32_t>> events;
  return events;
}

}  // namespace

// The fixture libraries' entry points report here.
ATRIUM_EXPORT void RecordModuleEvent(std::uint32_t module, std::uint32_t reason) {
  Events().emplace_back(module, reason);
}

namespace platform {
namespace {

class ModuleTest : public DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    std::filesystem::create_directories(system_ / "Windows");
    std::filesystem::copy_file(MODULE_FIXTURE, system_ / "Windows" / "fixture.dll");
    std::filesystem::copy_file(REFUSING_FIXTURE, system_ / "Windows" / "refusing.dll");
    std::filesystem::copy_file(RESOURCE_FIXTURE, system_ / "Windows" / "fixtureres.dll");
    Events().clear();
  }

  using Event = std::pair<std::uint32_t, std::uint32_t>;
};

TEST_F(ModuleTest, LoadsAttachOnceAndDetachAtTheLastFree) {
  const HMODULE module = LoadLibrary(u"fixture");
  ASSERT_TRUE(module);
  // A bare name without extension and a full path in other letter case and slashes lead to the
  // same module. That makes two loads, so two frees are needed.
  EXPECT_EQ(LoadLibrary(u"/WINDOWS/Fixture.DLL"), module) << "a second load shares the module";
  EXPECT_EQ(GetModuleHandle(u"\\Windows\\fixture.dll"), module);
  // Two loads give a single attach event, because the entry point runs for the first load only.
  EXPECT_EQ(Events(), (std::vector<Event>{{module.Id(), DLL_PROCESS_ATTACH}}));

  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(Events().size(), 1u);
  // The second free matches the second load, so the detach arrives here. GetModuleHandle above
  // took no reference, or the module would still be loaded.
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(Events().back(), (Event{module.Id(), DLL_PROCESS_DETACH}));
  EXPECT_FALSE(FreeLibrary(module));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(GetModuleHandle(u"fixture.dll"));
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
  EXPECT_EQ(GetProcAddress(module, u"FixtureAdd"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(ModuleTest, ExportsByNameAndOrdinal) {
  const HMODULE module = LoadLibrary(u"fixture.dll");
  ASSERT_TRUE(module);
  const auto add = reinterpret_cast<int (*)(int, int)>(GetProcAddress(module, u"FixtureAdd"));
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add(2, 3), 5);
  // The fixture binds ordinal 7 to Twice, which has no exported name, so 21 gives 42.
  const auto twice = reinterpret_cast<int (*)(int)>(GetProcAddress(module, WORD{7}));
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(twice(21), 42);

  // What the library only uses (the C library, the program) is not what it exports.
  for (const auto* name : {u"NoSuchExport", u"malloc", u"RecordModuleEvent", u"Fixture\x00E9"}) {
    // Resetting the error in each round keeps a code left by the previous name from passing the
    // check below.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetProcAddress(module, name), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
  }
  EXPECT_EQ(GetProcAddress(module, WORD{8}), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
  EXPECT_TRUE(FreeLibrary(module));
}

TEST_F(ModuleTest, FileNameIsTheDevicePath) {
  const HMODULE module = LoadLibrary(u"FIXTURE");
  ASSERT_TRUE(module);
  std::array<WCHAR, MAX_PATH> path{};
  EXPECT_EQ(GetModuleFileName(module, path), 20u);
  EXPECT_EQ(std::u16string_view(path.data()), u"\\Windows\\FIXTURE.dll");
  std::array<WCHAR, 5> small{};
  // A short buffer is filled and still terminated: 5 places hold 4 characters and the null, and
  // the result is the buffer's size, not the length needed.
  EXPECT_EQ(GetModuleFileName(module, small), 5u);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::u16string_view(small.data()), u"\\Win");
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(GetModuleFileName(module, path), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(ModuleTest, RefusedAttachUnloads) {
  EXPECT_FALSE(LoadLibrary(u"refusing"));
  EXPECT_EQ(GetLastError(), ERROR_DLL_INIT_FAILED);
  // The refusing entry point records each call before it answers, so both the refused attach and
  // the detach that follows it are seen, with the same module id.
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[0].second, DLL_PROCESS_ATTACH);
  EXPECT_EQ(Events()[1], (Event{Events()[0].first, DLL_PROCESS_DETACH}));
  EXPECT_FALSE(GetModuleHandle(u"refusing"));
}

TEST_F(ModuleTest, FailedLoads) {
  struct Failed {
    std::u16string_view name;
    DWORD flags;
    DWORD error;
  };
  // A directory counts as not found, a resource module cannot be loaded as code nor a code library
  // as data, and a path that climbs above the root is refused.
  const Failed cases[] = {
      {u"missing", 0, ERROR_MOD_NOT_FOUND},           {u"\\Windows", 0, ERROR_MOD_NOT_FOUND},
      {u"fixtureres.dll", 0, ERROR_BAD_EXE_FORMAT},   {u"fixture.dll", LOAD_LIBRARY_AS_DATAFILE, ERROR_BAD_FORMAT},
      {u"fixture.dll", 0x8, ERROR_INVALID_PARAMETER}, {u"\\..\\fixture.dll", 0, ERROR_BAD_PATHNAME},
  };
  for (const auto& failed : cases) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(LoadLibraryEx(failed.name, failed.flags));
    EXPECT_EQ(GetLastError(), failed.error);
  }
  EXPECT_TRUE(Events().empty());
}

TEST_F(ModuleTest, ThreadCallsCanBeTurnedOffForLoadedCodeLibrariesOnly) {
  const HMODULE module = LoadLibrary(u"fixture");
  ASSERT_TRUE(module);
  EXPECT_TRUE(DisableThreadLibraryCalls(module));
  EXPECT_TRUE(FreeLibrary(module));
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(DisableThreadLibraryCalls(module));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace
}  // namespace platform
