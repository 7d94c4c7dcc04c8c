// Building runtime controls from a description tree.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/base/delegate.h"
#include "framework/core/element/control.h"
#include "framework/core/element/layer.h"
#include "framework/core/layout/resource_type_registry.h"
#include "tests/framework/core/layout/layout_fixture.h"

namespace framework {
namespace {

using platform::HRESULT;
using platform::RefPtr;

// A parent that notes which children were announced to it, and when its own init completed.
class RecordingParent final : public CControl {
 public:
  void OnChildAdded(CControl* child) override { log_.emplace_back(child->GetName()); }
  std::vector<std::u16string>& Log() { return log_; }

 private:
  std::vector<std::u16string> log_;
};

// Notes the completion with the grandchildren that exist by then.
HRESULT NoteCompletion(RecordingParent* parent, CControl* sender, CEventArgs* /*args*/) {
  const CControl* child = sender->GetChild(0);
  parent->Log().emplace_back(child && child->GetChild(0) ? u"complete with grandchild" : u"complete early");
  return platform::S_OK;
}

// A description of the layer kind that is no CResourceLayer, so that the layer refuses it.
class CResourceOdd final : public CResourceControl {
 public:
  CResourceOdd() : CResourceControl(ControlKind::kLayer) {}
};

RefPtr<CResourceControl> NewOdd() {
  return RefPtr<CResourceControl>::Adopt(new CResourceOdd());
}

TEST_F(LayoutTest, ControlsAreBuiltDepthFirstAndARefusedChildGetsNoSubtree) {
  CResourceTypeRegistry local;
  RefPtr<CResourceTypeFactory> factory;
  ASSERT_EQ(CResourceTypeFactory::Create(u"Odd", NewOdd, &factory), platform::S_OK);
  ASSERT_EQ(local.AddFactory(factory), platform::S_OK);
  WriteLayout("build.cpr",
              "<Form><Odd ID=\"refused\"><Layer ID=\"lost\"/></Odd>"
              "<Layer ID=\"kept\" Left=\"5\" Top=\"6\" Width=\"30\" Height=\"40\"><Layer ID=\"inner\"/></Layer>"
              "<Pivot ID=\"unbuilt\"/></Form>");
  reader_ = platform::MakeRef<CResourceReader>();
  ASSERT_EQ(reader_->SetTypeRegistry(&local), platform::S_OK);
  ASSERT_EQ(reader_->Load(u"build.cpr", ReaderFlags::kPrependBaseFolder), platform::S_OK);

  auto parent = platform::MakeRef<RecordingParent>();
  ASSERT_EQ(parent->CreateElement(), platform::S_OK);
  parent->SetName(u"parent");
  parent->OnInitComplete().Add(MakeDelegate(parent.Get(), NoteCompletion));
  EXPECT_TRUE(platform::Succeeded(reader_->GetForm()->CreateChildControls(parent.Get(), nullptr)));

  ASSERT_EQ(parent->GetChildCount(), 1U);
  CControl* kept = parent->GetChild(0);
  EXPECT_TRUE(kept->IsKindOf(CLayer::kTypeId));
  EXPECT_EQ(kept->GetName(), std::u16string_view(u"kept"));
  EXPECT_EQ(kept->GetX(), 5);
  EXPECT_EQ(kept->GetHeight(), 40);
  ASSERT_EQ(kept->GetChildCount(), 1U);
  EXPECT_EQ(kept->GetChild(0)->GetName(), std::u16string_view(u"inner"));
  EXPECT_EQ(parent->Log(), (std::vector<std::u16string>{u"kept", u"complete with grandchild"}));
}

}  // namespace
}  // namespace framework
