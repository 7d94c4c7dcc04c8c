#include "framework/core/base/component.h"

#include <gtest/gtest.h>

#include "framework/core/base/event_args.h"
#include "framework/core/base/hash_string.h"
#include "framework/core/base/ref_counted.h"
#include "platform/base/ref_ptr.h"
#include "platform/base/unknown.h"

namespace framework {
namespace {

class CProbe : public CComponent {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CProbe");

  explicit CProbe(int* destroyed = nullptr) : destroyed_(destroyed) {}
  ~CProbe() override {
    if (destroyed_) {
      ++*destroyed_;
    }
  }
  bool IsKindOf(TypeId type) const override { return type == kTypeId || CComponent::IsKindOf(type); }

 private:
  int* destroyed_;
};

class CDerivedProbe : public CProbe {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CDerivedProbe");
  bool IsKindOf(TypeId type) const override { return type == kTypeId || CProbe::IsKindOf(type); }
};

TEST(ComponentTest, StartsOwnedByItsCreatorWithoutAName) {
  const auto probe = platform::RefPtr<CProbe>::Adopt(new CProbe);
  EXPECT_EQ(probe->GetRefCount(), 1u);
  EXPECT_EQ(std::u16string_view(probe->GetName()), u"");
  EXPECT_EQ(probe->GetNameHash(), 0u);

  ASSERT_EQ(probe->SetName(u"Title"), platform::S_OK);
  EXPECT_EQ(probe->GetNameHash(), HashString(u"Title"));

  EXPECT_EQ(probe->CopyName(nullptr), platform::E_INVALIDARG);
  EXPECT_EQ(std::u16string_view(probe->GetName()), u"Title");
  const auto other = platform::RefPtr<CProbe>::Adopt(new CProbe);
  ASSERT_EQ(other->CopyName(probe.Get()), platform::S_OK);
  EXPECT_EQ(other->GetNameHash(), HashString(u"Title"));
}

TEST(ComponentTest, TheLastReleaseDestroysOnce) {
  int destroyed = 0;
  auto* probe = new CProbe(&destroyed);
  EXPECT_EQ(probe->AddRef(), 2u);
  EXPECT_EQ(probe->Release(), 1u);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(probe->Release(), 0u);
  EXPECT_EQ(destroyed, 1);
}

TEST(ComponentTest, IsKindOfItsClassAndItsBases) {
  const auto derived = platform::RefPtr<CDerivedProbe>::Adopt(new CDerivedProbe);
  const auto base = platform::RefPtr<CProbe>::Adopt(new CProbe);
  EXPECT_TRUE(derived->IsKindOf(HashString(u"CDerivedProbe")));
  EXPECT_TRUE(derived->IsKindOf(HashString(u"CProbe")));
  EXPECT_TRUE(derived->IsKindOf(HashString(u"CComponent")));
  EXPECT_FALSE(base->IsKindOf(CDerivedProbe::kTypeId));
  EXPECT_FALSE(base->IsKindOf(HashString(u"CControl")));

  const CGestureEventArgs gesture(nullptr);
  EXPECT_TRUE(gesture.IsKindOf(HashString(u"CGestureEventArgs")));
  EXPECT_TRUE(gesture.IsKindOf(HashString(u"CEventArgs")));
  EXPECT_FALSE(GetEmptyEventArgs()->IsKindOf(CGestureEventArgs::kTypeId));
  EXPECT_TRUE(GetEmptyEventArgs()->IsKindOf(HashString(u"CEventArgs")));
  EXPECT_EQ(GetEmptyEventArgs(), GetEmptyEventArgs());
}

class Counted : public CRefCounted {};

TEST(RefCountedTest, OffersNoInterface) {
  const auto counted = platform::MakeRef<Counted>();
  int placeholder = 0;
  void* object = &placeholder;
  EXPECT_EQ(counted->QueryInterface(platform::IUnknown::kIid, &object), platform::E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(counted->AddRef(), 2u);
  EXPECT_EQ(counted->Release(), 1u);
}

}  // namespace
}  // namespace framework
