/*
 * Checks that a resource reference returns the parts it was created from and follows the COM rules
 * for interfaces and counting. Make adopts the one reference the factory hands out, so a test
 * either leaves the release to the RefPtr or detaches it and counts by hand.
 */
#include "framework/controls/data/resource_reference.h"

#include <gtest/gtest.h>

#include "platform/base/ref_ptr.h"

namespace framework::testing {
namespace {

platform::RefPtr<IResourceReference> Make(const char16_t* type) {
  IResourceReference* created = nullptr;
  EXPECT_EQ(CreateResourceReference(u"slateres.dll", u"1201", 3, type, &created), platform::S_OK);
  return platform::RefPtr<IResourceReference>::Adopt(created);
}

TEST(ResourceReferenceTest, KeepsCopiesOfItsParts) {
  platform::RefPtr<IResourceReference> reference = Make(u"RT_RCDATA");
  EXPECT_EQ(std::u16string_view(reference->GetModule()), u"slateres.dll");
  EXPECT_EQ(std::u16string_view(reference->GetResourceId()), u"1201");
  EXPECT_EQ(reference->GetIndex(), 3);
  EXPECT_EQ(std::u16string_view(reference->GetResourceType()), u"RT_RCDATA");
  // A null type reads back as an empty string. The temporary reference lives until the comparison
  // is done, so the pointer it returned is still valid.
  EXPECT_EQ(std::u16string_view(Make(nullptr)->GetResourceType()), u"");
}

TEST(ResourceReferenceTest, AnswersItsTwoInterfacesAndCountsReferences) {
  IResourceReference* reference = Make(u"RT_RCDATA").Detach();
  void* unknown = nullptr;
  EXPECT_EQ(reference->QueryInterface(platform::IUnknown::kIid, &unknown), platform::S_OK);
  EXPECT_EQ(unknown, static_cast<platform::IUnknown*>(reference));
  void* other = nullptr;
  EXPECT_EQ(reference->QueryInterface(platform::IID{0x1, 0x2, 0x3, {}}, &other), platform::E_NOINTERFACE);
  EXPECT_EQ(reference->QueryInterface(IResourceReference::kIid, nullptr), platform::E_POINTER);
  // The count is 1 from the factory, 2 after the successful query and 3 here; the failed queries
  // add nothing. Three releases therefore end the object.
  EXPECT_EQ(reference->AddRef(), 3U);
  EXPECT_EQ(reference->Release(), 2U);
  EXPECT_EQ(reference->Release(), 1U);
  EXPECT_EQ(reference->Release(), 0U);
}

}  // namespace
}  // namespace framework::testing
