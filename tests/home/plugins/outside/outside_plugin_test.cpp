// The plug-in type served by another vendor's class: loaded when a class is registered under its class
// id and answers the plug-in contract, skipped otherwise.

#include "home/plugins/outside/outside_plugin.h"

#include <gtest/gtest.h>

#include "framework/core/base/reference_count.h"
#include "home/plugins/plugin_base.h"
#include "home/plugins/plugin_list.h"
#include "include/home/errors.h"
#include "platform/base/class_registry.h"
#include "platform/base/com.h"
#include "tests/home/plugins/plugin_registry_fixture.h"

namespace home {
namespace {

constexpr char16_t kSettings[] = u"Software\\Zerizozed\\Plaza";
constexpr char16_t kOutsideGuid[] = u"{3C3EA205-72F9-48a2-A9E5-8277114608CF}";
// The plug-in's own id, distinct from the class id the factory is registered under; the list is
// searched by this one once the plug-in is loaded.
constexpr platform::CLSID kVendorPluginId{0x5E1F0A11, 0x0002, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x02}};

// The vendor's plug-in: it needs no views, and it answers IPlugin as a class object must.
class VendorPlugin final : public CPlugin {
 public:
  VendorPlugin() : CPlugin(&kVendorPluginId, u"Vendor") {}

  // Answers IPlugin here with a reference for the caller and leaves everything else, including a
  // null object pointer, to the base class.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (object && iid == IPlugin::kIid) {
      *object = static_cast<IPlugin*>(this);
      AddRef();
      return platform::S_OK;
    }
    return CPlugin::QueryInterface(iid, object);
  }
  platform::HRESULT Initialize(IHomeFrame* /*frame*/, ITimerService* /*host*/, framework::CControl* /*container*/,
                               CRegistryKey* /*key*/) override {
    return platform::S_OK;
  }

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override {
    *model = platform::MakeRef<CPluginModel>(nullptr);
    return platform::S_OK;
  }

 private:
  // Private, so the plug-in cannot live on the stack or be deleted directly; it ends through its
  // reference count.
  ~VendorPlugin() override = default;
};

// Hands out a new VendorPlugin for each request and counts its own references, deleting itself
// when the last one is released.
class VendorFactory final : public platform::IClassFactory {
 public:
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (!object) {
      return platform::E_POINTER;
    }
    *object = nullptr;
    // The result has already been set to null at this point, so a refused caller is not left with
    // a stale pointer.
    if (iid != platform::IClassFactory::kIid && iid != platform::IUnknown::kIid) {
      return platform::E_NOINTERFACE;
    }
    *object = static_cast<platform::IClassFactory*>(this);
    AddRef();
    return platform::S_OK;
  }
  std::uint32_t AddRef() override { return count_.Increment(); }
  std::uint32_t Release() override {
    const std::uint32_t left = count_.Decrement();
    if (left == 0) {
      delete this;
    }
    return left;
  }
  platform::HRESULT CreateInstance(platform::IUnknown* /*outer*/, const platform::IID& iid, void** object) override {
    // The local reference ends on return. If the query succeeds, the caller's reference keeps the
    // plug-in alive; if it is refused, the plug-in is destroyed here.
    const platform::RefPtr<VendorPlugin> plugin = platform::MakeRef<VendorPlugin>();
    return plugin->QueryInterface(iid, object);
  }
  platform::HRESULT LockServer(bool /*lock*/) override { return platform::S_OK; }

 private:
  ~VendorFactory() = default;
  framework::ReferenceCount count_;
};

class OutsidePluginTest : public testing::PluginRegistryTest {
 protected:
  void SetUp() override {
    PluginRegistryTest::SetUp();
    ASSERT_TRUE(platform::Succeeded(platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED)));
    // Clock is given no GUID in this test, and the expected counts of 0 and 1 leave it out, so
    // only Vendor decides the outcome.
    SetString(kSettings, u"Plugins", u"Vendor;Clock");
    SetString(u"Software\\Zerizozed\\Plaza\\Vendor", u"GUID", kOutsideGuid);
  }
  void TearDown() override {
    // The result is ignored because a test can stop before it has registered the class. Without
    // the revoke, the factory would stay registered for later tests.
    static_cast<void>(platform::RevokeClassFactory(kOutsidePluginClassId));
    platform::CoUninitialize();
    PluginRegistryTest::TearDown();
  }

  CPluginList list_;
};

TEST_F(OutsidePluginTest, TheRegisteredClassLoadsAndWithoutItTheNameIsSkipped) {
  EXPECT_FALSE(CreateOutsidePlugin());
  // Loading still succeeds as a whole when the named class is absent; the entry is just left out
  // of the list.
  EXPECT_EQ(list_.LoadPlugins(OpenKey(kSettings).Get(), nullptr, nullptr, nullptr), platform::S_OK);
  EXPECT_EQ(list_.Count(), 0);
  // Empties the list so that the second load below starts afresh.
  list_.Destroy();

  // Adopt takes over the reference the new factory starts with instead of adding another.
  ASSERT_EQ(platform::RegisterClassFactory(kOutsidePluginClassId,
                                           platform::RefPtr<platform::IClassFactory>::Adopt(new VendorFactory())),
            platform::S_OK);
  ASSERT_EQ(list_.LoadPlugins(OpenKey(kSettings).Get(), nullptr, nullptr, nullptr), platform::S_OK);
  ASSERT_EQ(list_.Count(), 1);
  platform::RefPtr<IPlugin> found;
  int index = -1;
  EXPECT_EQ(list_.FindByClassId(kVendorPluginId, &found, &index), platform::S_OK);
  EXPECT_EQ(index, 0);
  // Drops the test's own reference first, so the list is not unloading a plug-in that is still
  // held here.
  found.Reset();
  EXPECT_EQ(list_.UnloadAll(), platform::S_OK);
}

}  // namespace
}  // namespace home
