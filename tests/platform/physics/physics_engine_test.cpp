/*
 * Tests the physics engine library through its exported routines, as a program would use it. SetUp
 * lays the built library on the device, loads it and binds four routines by name, and the tests
 * call only through those pointers. An engine is created from a parameter block, given a time,
 * queried for its state at that time and destroyed before TearDown frees the library.
 */
#include "platform/physics/physics_engine.h"

#include <gtest/gtest.h>

#include "platform/modules/module.h"
#include "tests/platform/files/device_fixture.h"

namespace platform {
namespace {

// The engine library as programs reach it: laid in \Windows by the build, loaded and bound by name.
class PhysicsEngineLibraryTest : public DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    LayBuiltSystemFiles("Windows/PhysicsEngine.dll");
    library_ = LoadLibrary(kPhysicsEngineLibrary);
    ASSERT_TRUE(library_);
    create_ = reinterpret_cast<CreatePhysicsEngineRoutine>(GetProcAddress(library_, kCreatePhysicsEngineName));
    destroy_ = reinterpret_cast<DestroyPhysicsEngineRoutine>(GetProcAddress(library_, kDestroyPhysicsEngineName));
    set_time_ =
        reinterpret_cast<SetPhysicsEngineUserTimeRoutine>(GetProcAddress(library_, kSetPhysicsEngineUserTimeName));
    query_ = reinterpret_cast<QueryPhysicsEngineRoutine>(GetProcAddress(library_, kQueryPhysicsEngineName));
    // A fatal failure in SetUp skips the test body, so no test calls through a null pointer.
    ASSERT_TRUE(create_ && destroy_ && set_time_ && query_);
  }
  void TearDown() override {
    // The four routines point into the library and must not be called after this.
    EXPECT_TRUE(FreeLibrary(library_));
    DeviceFixture::TearDown();
  }

  static PhysicsEngineParameters UpwardFlick() {
    PhysicsEngineParameters parameters;
    // The block carries its own size, and create refuses any other value.
    parameters.size = kPhysicsEngineParametersSize;
    parameters.velocity = -600;
    parameters.angle = 16384;
    parameters.bounds_bottom = 600;
    parameters.view_height = 300;
    parameters.start_x = 7;
    parameters.step_y = 1;
    return parameters;
  }

  HMODULE library_;
  CreatePhysicsEngineRoutine create_ = nullptr;
  DestroyPhysicsEngineRoutine destroy_ = nullptr;
  SetPhysicsEngineUserTimeRoutine set_time_ = nullptr;
  QueryPhysicsEngineRoutine query_ = nullptr;
};

TEST_F(PhysicsEngineLibraryTest, ReportsThePositionAtTheTimeLastGivenUntilFinished) {
  const PhysicsEngineParameters parameters = UpwardFlick();
  PhysicsEngine* engine = nullptr;
  ASSERT_EQ(create_(&parameters, &engine), S_OK);
  ASSERT_NE(engine, nullptr);

  PhysicsEngineState state;
  // The caller must fill in the size before a query, which is refused otherwise.
  state.size = kPhysicsEngineStateSize;
  ASSERT_EQ(query_(engine, &state), S_OK);
  EXPECT_EQ(state.position_y, 0) << "time 0 before any is given";
  EXPECT_EQ(state.finished, 0u);

  ASSERT_EQ(set_time_(engine, 200), S_OK);
  ASSERT_EQ(query_(engine, &state), S_OK);
  EXPECT_EQ(state.time, 200u);
  EXPECT_EQ(state.position_x, 7);
  // The figures fit a start at 600 a second slowing by 1500 a second squared, with times in
  // milliseconds: after 0.2 s the way is 120 - 30 = 90 and the speed 600 - 300 = 300. After 0.4 s
  // the speed is 0 and the way 240 - 120 = 120, hence finished below.
  EXPECT_EQ(state.position_y, 90);
  EXPECT_EQ(state.velocity_y, 300);
  EXPECT_EQ(state.finished, 0u);

  ASSERT_EQ(set_time_(engine, 400), S_OK);
  ASSERT_EQ(query_(engine, &state), S_OK);
  EXPECT_EQ(state.position_y, 120);
  EXPECT_NE(state.finished, 0u);
  EXPECT_EQ(destroy_(engine), S_OK);
}

TEST_F(PhysicsEngineLibraryTest, RefusesMissingArgumentsAndBlocksOfAnotherSize) {
  PhysicsEngineParameters parameters = UpwardFlick();
  PhysicsEngine* engine = nullptr;
  EXPECT_EQ(create_(nullptr, &engine), E_POINTER);
  EXPECT_EQ(create_(&parameters, nullptr), E_POINTER);
  parameters.size = kPhysicsEngineParametersSize - 4;
  EXPECT_EQ(create_(&parameters, &engine), E_INVALIDARG);
  // None of the three refused calls may have stored an engine.
  EXPECT_EQ(engine, nullptr);

  PhysicsEngineState state;
  state.size = kPhysicsEngineStateSize;
  // A null engine is reported as a bad handle, while a missing block or result pointer gives
  // E_POINTER.
  EXPECT_EQ(set_time_(nullptr, 1), E_HANDLE);
  EXPECT_EQ(query_(nullptr, &state), E_HANDLE);
  EXPECT_EQ(destroy_(nullptr), E_HANDLE);

  // The size was spoiled for the refusal above and must be right again for this create to succeed.
  parameters.size = kPhysicsEngineParametersSize;
  ASSERT_EQ(create_(&parameters, &engine), S_OK);
  EXPECT_EQ(query_(engine, nullptr), E_POINTER);
  state.size = 0;
  EXPECT_EQ(query_(engine, &state), E_INVALIDARG);
  EXPECT_EQ(destroy_(engine), S_OK);
}

}  // namespace
}  // namespace platform
