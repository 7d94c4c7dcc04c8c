/*
 * Exercises class creation from the CoCreateInstance call to the released object. A creation needs
 * an initialised thread, then a factory from the registry or, for an unregistered class, from the
 * installed lookup, and the factory builds the widget. Widgets and factories count themselves in
 * two shared counters, which ComTest expects back at zero after each test. The registry and the
 * lookup outlive a single test, so the fixture clears both. A last test covers the text form of a
 * GUID.
 */
#include "platform/base/com.h"

#include <array>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform/base/class_registry.h"
#include "platform/base/com_object.h"
#include "platform/base/last_error.h"
#include "platform/base/ref_ptr.h"

namespace platform {
namespace {

// These two ids differ only in their last eight bytes, so telling them apart takes a comparison
// that reaches data4.
constexpr CLSID kWidgetClass{0x7E57C1A5, 0x1, 0x2, {1, 2, 3, 4, 5, 6, 7, 8}};
constexpr CLSID kLoadedClass{0x7E57C1A5, 0x1, 0x2, {8, 7, 6, 5, 4, 3, 2, 1}};
// The outside plug-in's class, which nothing here serves.
constexpr CLSID kOutsidePluginClass{0x3BA1B2A6, 0xCFE8, 0x4220, {0x91, 0xC1, 0x52, 0x6C, 0xB9, 0xF0, 0x03, 0x37}};

// The protected, non-virtual destructor stops callers from deleting through the interface; a
// widget ends by Release alone.
class IWidget : public IUnknown {
 public:
  static constexpr IID kIid{0x7E57C1A5, 0x1, 0x2, {0, 0, 0, 0, 0, 0, 0, 1}};
  virtual int Sides() = 0;

 protected:
  ~IWidget() = default;
};

// How many widgets and factories are alive, so that a test sees every reference given back.
std::atomic<int> live_widgets{0};
// Atomic because ThreadsCreateConcurrently makes and drops both kinds of object on several threads
// at once.
std::atomic<int> live_factories{0};

class Widget final : public ComObject<IWidget> {
 public:
  Widget() { ++live_widgets; }
  ~Widget() override { --live_widgets; }
  int Sides() override { return 6; }
};

class WidgetFactory final : public ComObject<IClassFactory> {
 public:
  WidgetFactory() { ++live_factories; }
  ~WidgetFactory() override { --live_factories; }

  // Clears the out parameter before anything can fail, refuses an outer object, and leaves it to
  // the widget's QueryInterface to say whether the requested interface exists.
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    *object = nullptr;
    if (outer) {
      return CLASS_E_NOAGGREGATION;
    }
    // This local reference goes away on return. After a successful query the caller's own
    // reference keeps the widget alive; after E_NOINTERFACE the widget is deleted here and
    // live_widgets drops again.
    RefPtr<Widget> widget = MakeRef<Widget>();
    return widget->QueryInterface(iid, object);
  }
  HRESULT LockServer(bool) override { return S_OK; }
};

// A factory that fails but leaves something in the out parameter all the same.
class CarelessFactory final : public ComObject<IClassFactory> {
 public:
  HRESULT CreateInstance(IUnknown* /*outer*/, const IID& /*iid*/, void** object) override {
    // Static, so the pointer stays valid after the call. It is no COM object, though, so nobody
    // may use or release it as one.
    static int garbage = 0;
    *object = &garbage;
    return E_OUTOFMEMORY;
  }
  HRESULT LockServer(bool) override { return S_OK; }
};

// Initialises COM for one test and undoes it, so that tests do not leak state into each other.
class ComTest : public testing::Test {
 protected:
  // Requires S_OK and not S_FALSE, so a test that left this thread initialised shows up in the
  // next one.
  void SetUp() override { ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK); }
  // The counters are read last because the registry, and a lookup's captures, may hold factories
  // until they are cleared. The result of the revoke is ignored, since some tests never register
  // kWidgetClass or have already revoked it.
  void TearDown() override {
    CoUninitialize();
    RevokeClassFactory(kWidgetClass);
    // The lookups installed by the tests capture locals by reference. Those locals are gone once
    // the test body returns, so the lookup must not stay installed.
    SetClassFactoryLookup(nullptr);
    EXPECT_EQ(live_widgets, 0) << "every object created was released";
    EXPECT_EQ(live_factories, 0) << "the registry let go of every factory it held";
  }
};

// Stands outside the ComTest fixture because it needs a thread whose count starts at zero.
TEST(ComInitialisationTest, CountsPerThreadAndRefusesAnotherModel) {
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);  // does not count
  int reserved = 0;
  EXPECT_EQ(CoInitializeEx(&reserved, COINIT_APARTMENTTHREADED), E_INVALIDARG);  // does not count
  HRESULT other_thread = S_FALSE;
  // The main thread is apartment threaded with a count of two here, yet the new thread may choose
  // the other model. The join comes before other_thread is read, so the two threads do not race on
  // it.
  std::thread([&other_thread] {
    other_thread = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    CoUninitialize();
  }).join();
  EXPECT_EQ(other_thread, S_OK) << "each thread has its own count and model";
  // Two calls succeeded, one with S_OK and one with S_FALSE, so two calls balance them; the two
  // refused calls need none.
  CoUninitialize();
  CoUninitialize();
  // Uninitialised now: the model may change, and creation is refused.
  int sentinel = 0;
  // Starts out non-null, so the check for null below proves that the failing call cleared it.
  void* object = &sentinel;
  EXPECT_EQ(CoCreateInstance(kWidgetClass, nullptr, CLSCTX_ALL, IWidget::kIid, &object), CO_E_NOTINITIALIZED);
  EXPECT_EQ(object, nullptr);
  CoUninitialize();  // an extra one does nothing
  // S_OK shows a fresh start: the extra call above did not push the count below zero, and the
  // refused model is now accepted.
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  CoUninitialize();
}

TEST_F(ComTest, CreatesThroughTheRegisteredFactory) {
  EXPECT_EQ(RegisterClassFactory(kWidgetClass, RefPtr<IClassFactory>()), E_INVALIDARG);
  ASSERT_EQ(RegisterClassFactory(kWidgetClass, MakeRef<WidgetFactory>()), S_OK);
  EXPECT_EQ(RegisterClassFactory(kWidgetClass, MakeRef<WidgetFactory>()), E_FAIL);
  EXPECT_EQ(live_factories, 1) << "a refused factory is not kept";
  RefPtr<IWidget> widget;
  ASSERT_EQ(CoCreateInstance(kWidgetClass, nullptr, CLSCTX_INPROC_SERVER, IWidget::kIid, widget.PutVoid()), S_OK);
  EXPECT_EQ(widget->Sides(), 6);

  // Only has to give a non-null address: the factory refuses any outer object without calling
  // through it.
  int fake_outer = 0;
  int sentinel = 0;
  void* object = &sentinel;
  EXPECT_EQ(
      CoCreateInstance(kWidgetClass, reinterpret_cast<IUnknown*>(&fake_outer), CLSCTX_ALL, IWidget::kIid, &object),
      CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);
  // Here the class is found and a widget is made, but it does not implement IClassFactory, so the
  // error comes from its QueryInterface and the widget is dropped again.
  EXPECT_EQ(CoCreateInstance(kWidgetClass, nullptr, CLSCTX_ALL, IClassFactory::kIid, &object), E_NOINTERFACE);
  // The registered factory serves in-process requests only, so asking for nothing but a local
  // server is answered as if the class were unknown.
  EXPECT_EQ(CoCreateInstance(kWidgetClass, nullptr, CLSCTX_LOCAL_SERVER, IWidget::kIid, &object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(CoCreateInstance(kWidgetClass, nullptr, CLSCTX_ALL, IWidget::kIid, nullptr), E_POINTER);
  widget.Reset();
  EXPECT_EQ(live_widgets, 0);
  EXPECT_EQ(RevokeClassFactory(kWidgetClass), S_OK);
  EXPECT_EQ(live_factories, 0) << "revoking released the registry's reference";
}

TEST_F(ComTest, AFailingFactoryHandsOutNothing) {
  ASSERT_EQ(RegisterClassFactory(kWidgetClass, MakeRef<CarelessFactory>()), S_OK);
  void* object = nullptr;
  // The pointer starts as null and CarelessFactory overwrites it, so it is null afterwards only if
  // the failed call's output is discarded.
  EXPECT_EQ(CoCreateInstance(kWidgetClass, nullptr, CLSCTX_ALL, IWidget::kIid, &object), E_OUTOFMEMORY);
  EXPECT_EQ(object, nullptr);
}

TEST_F(ComTest, UnknownClassesAreNotRegisteredUnlessTheLookupKnowsThem) {
  int sentinel = 0;
  void* object = &sentinel;
  EXPECT_EQ(CoCreateInstance(kOutsidePluginClass, nullptr, CLSCTX_ALL, IUnknown::kIid, &object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, nullptr);

  int lookups = 0;
  // Knows kLoadedClass alone and counts every question, which lets the test tell a lookup from a
  // registry hit.
  SetClassFactoryLookup([&lookups](const CLSID& clsid, RefPtr<IClassFactory>* factory) {
    ++lookups;
    if (clsid != kLoadedClass) {
      return REGDB_E_CLASSNOTREG;
    }
    *factory = MakeRef<WidgetFactory>();
    return S_OK;
  });
  RefPtr<IWidget> widget;
  // This creation and the next each ask the lookup once, one served and one turned down, which
  // gives the count of 2.
  EXPECT_EQ(CoCreateInstance(kLoadedClass, nullptr, CLSCTX_ALL, IWidget::kIid, widget.PutVoid()), S_OK);
  EXPECT_EQ(CoCreateInstance(kOutsidePluginClass, nullptr, CLSCTX_ALL, IUnknown::kIid, &object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(lookups, 2);

  ASSERT_EQ(RegisterClassFactory(kWidgetClass, MakeRef<WidgetFactory>()), S_OK);
  // The pointer still holds the widget made through the lookup. That one has to be released before
  // the new one is stored, or live_widgets would not return to zero in TearDown.
  EXPECT_EQ(CoCreateInstance(kWidgetClass, nullptr, CLSCTX_ALL, IWidget::kIid, widget.PutVoid()), S_OK);
  EXPECT_EQ(lookups, 2) << "a registered class does not ask the lookup";
  EXPECT_EQ(RevokeClassFactory(kWidgetClass), S_OK);
  // A second revoke finds nothing registered and says so instead of quietly succeeding.
  EXPECT_EQ(RevokeClassFactory(kWidgetClass), E_INVALIDARG);
}

TEST_F(ComTest, WhatTheLookupAnswersIsPassedOn) {
  HRESULT answer = E_OUTOFMEMORY;
  // Captures the answer by reference, so changing the variable changes what the installed lookup
  // returns.
  SetClassFactoryLookup([&answer](const CLSID&, RefPtr<IClassFactory>*) { return answer; });
  void* object = nullptr;
  EXPECT_EQ(CoCreateInstance(kLoadedClass, nullptr, CLSCTX_ALL, IWidget::kIid, &object), E_OUTOFMEMORY);
  // Success without a factory must be turned into "not registered" and not lead to a call through
  // a null pointer.
  answer = S_OK;  // but no factory
  EXPECT_EQ(CoCreateInstance(kLoadedClass, nullptr, CLSCTX_ALL, IWidget::kIid, &object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, nullptr);
}

TEST_F(ComTest, ALookupMayRegisterWhatItFinds) {
  int lookups = 0;
  // Registers the factory and also hands it back, so the creation under way has one at once and
  // later creations find it in the registry.
  SetClassFactoryLookup([&lookups](const CLSID& clsid, RefPtr<IClassFactory>* factory) {
    ++lookups;
    *factory = MakeRef<WidgetFactory>();
    return RegisterClassFactory(clsid, *factory);  // runs outside the registry's lock
  });
  for (int i = 0; i < 3; ++i) {
    RefPtr<IWidget> widget;
    EXPECT_EQ(CoCreateInstance(kWidgetClass, nullptr, CLSCTX_ALL, IWidget::kIid, widget.PutVoid()), S_OK);
  }
  EXPECT_EQ(lookups, 1) << "once registered, the class is served without the lookup";
}

// Four threads create from a class that stays registered and must succeed every time, while a
// fifth registers and revokes kLoadedClass and a sixth tries to create from it.
TEST_F(ComTest, ThreadsCreateConcurrently) {
  ASSERT_EQ(RegisterClassFactory(kWidgetClass, MakeRef<WidgetFactory>()), S_OK);
  constexpr int kThreads = 4;
  constexpr int kObjectsEach = 200;
  // Each thread writes its own element only, and the elements are read after the joins, so plain
  // ints are enough.
  std::array<int, kThreads> created{};
  std::array<std::thread, kThreads> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads[static_cast<std::size_t>(t)] = std::thread([&created, t] {
      // Initialisation counts per thread, so without this call each creation here would fail with
      // CO_E_NOTINITIALIZED.
      CoInitializeEx(nullptr, COINIT_MULTITHREADED);
      for (int i = 0; i < kObjectsEach; ++i) {
        RefPtr<IWidget> widget;
        if (Succeeded(CoCreateInstance(kWidgetClass, nullptr, CLSCTX_ALL, IWidget::kIid, widget.PutVoid()))) {
          ++created[static_cast<std::size_t>(t)];
        }
      }
      CoUninitialize();
    });
  }
  // Meanwhile another class comes and goes: its factory must never be used after the registry let go of it.
  std::thread churn([] {
    // Each round ends with a revoke, so no factory for kLoadedClass is left over for TearDown,
    // which revokes kWidgetClass alone.
    for (int i = 0; i < kObjectsEach; ++i) {
      RegisterClassFactory(kLoadedClass, MakeRef<WidgetFactory>());
      RevokeClassFactory(kLoadedClass);
    }
  });
  std::thread racer([] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    for (int i = 0; i < kObjectsEach; ++i) {
      RefPtr<IWidget> widget;
      const HRESULT hr = CoCreateInstance(kLoadedClass, nullptr, CLSCTX_ALL, IWidget::kIid, widget.PutVoid());
      // Either result is right, depending on whether the class is registered at that moment. What
      // must hold is that a pointer comes back exactly when the call succeeds.
      EXPECT_TRUE(hr == S_OK || hr == REGDB_E_CLASSNOTREG) << hr;
      EXPECT_EQ(static_cast<bool>(widget), hr == S_OK);
    }
    CoUninitialize();
  });
  for (auto& thread : threads) {
    thread.join();
  }
  churn.join();
  racer.join();
  for (const int count : created) {
    EXPECT_EQ(count, kObjectsEach);
  }
}

TEST(StringFromGuidTest, NeedsRoomForTheTerminator) {
  constexpr GUID kPluginClass{0x437C0B25, 0xC91F, 0x4A04, {0x81, 0x15, 0xEE, 0xC0, 0xE2, 0x05, 0x12, 0x5F}};
  std::array<char16_t, 40> buffer{};
  // The text has 32 digits, four hyphens and two braces, 38 characters in all; the returned 39
  // includes the terminator.
  EXPECT_EQ(StringFromGUID2(kPluginClass, buffer), 39);
  EXPECT_EQ(std::u16string_view(buffer.data()), u"{437C0B25-C91F-4A04-8115-EEC0E205125F}");
  std::array<char16_t, 38> small{};
  small.fill(u'#');
  SetLastError(ERROR_SUCCESS);
  // With room for 38 the terminator is missing its place, so the call returns 0 and leaves the
  // buffer alone instead of cutting the text.
  EXPECT_EQ(StringFromGUID2(kPluginClass, small), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(small[0], u'#');
}

}  // namespace
}  // namespace platform
