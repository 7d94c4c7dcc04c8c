/*
 * These tests cover the structure of the control tree: lookup by dotted name, reference counts on
 * attach and move, cloning, attached objects and the climb that disables messages. Most of them
 * build controls under the fixture's root_ and compare pointers or counts before and after one
 * operation. Two facts run through them: a parent holds one reference to each child, and a newly
 * attached child goes to index 0. The last test builds its own tree without a window.
 */
#include <gtest/gtest.h>

#include "framework/core/base/event_result.h"
#include "framework/core/element/control.h"
#include "framework/core/element/layer.h"
#include "tests/framework/core/element/canvas_fixture.h"

namespace framework::testing {
namespace {

platform::HRESULT CountCall(int* count, CControl* /*sender*/, CEventArgs* /*args*/) {
  ++*count;
  return platform::S_OK;
}

using ControlTreeTest = CanvasFixture;

TEST_F(ControlTreeTest, NamePathsMatchOneLevelEachAndBacktrack) {
  auto list = AddControl(u"List", {0, 0, 10, 10});
  // The second Item, below Other, is there to show that a path looks only under the parents it
  // names.
  auto item = AddControl(u"Item", {0, 0, 10, 10}, list.Get());
  auto other = AddControl(u"Other", {0, 0, 10, 10});
  auto stray = AddControl(u"Item", {0, 0, 10, 10}, other.Get());
  // Attaching puts a child in front, at index 0: the second Row is found first.
  auto row_with_title = AddControl(u"Row", {0, 0, 10, 10});
  auto title = AddControl(u"Title", {0, 0, 10, 10}, row_with_title.Get());
  auto bare_row = AddControl(u"Row", {0, 0, 10, 10});
  ASSERT_EQ(root_->GetChildAt(0), bare_row.Get());

  EXPECT_EQ(root_->FindDescendant(u"List.Item"), item.Get());
  // Each part of a path matches exactly one level, and the root has no direct child called Item.
  EXPECT_EQ(root_->FindDescendant(u"Item"), nullptr);
  // The Row at index 0 matches first but has no Title, so the search must go back and try the next
  // Row. Stopping at the first match would return null.
  EXPECT_EQ(root_->FindDescendant(u"Row.Title"), title.Get());
  EXPECT_EQ(root_->FindDescendant(u"Row"), bare_row.Get());
  // An empty path finds nothing rather than the root itself, and the line below shows that names
  // are case-sensitive.
  EXPECT_EQ(root_->FindDescendant(u""), nullptr);
  EXPECT_EQ(root_->FindDescendant(u"list.item"), nullptr);
  // The class name is checked on the control at the end of the path; a mismatch gives null even
  // though the path exists.
  EXPECT_EQ(root_->FindChild(u"List.Item", u"CControl"), item.Get());
  EXPECT_EQ(root_->FindChild(u"List.Item", u"CText"), nullptr);
  // Valid indexes end at the count minus one, so the count itself gives null.
  EXPECT_EQ(root_->GetChild(root_->GetChildCount()), nullptr);
}

TEST_F(ControlTreeTest, ParentHoldsOneReferenceAcrossMoves) {
  auto first = AddControl(u"First", {0, 0, 50, 50});
  auto second = AddControl(u"Second", {60, 0, 110, 50});
  auto child = AddControl(u"Child", {3, 4, 13, 24}, first.Get());
  // The count is taken while both the test and the first parent hold the child, and serves as the
  // baseline for the move and the removal.
  const std::uint32_t attached = child->GetRefCount();
  // Moving takes one reference for the new parent and gives up the old parent's, so the count is
  // unchanged. With kKeep the position and size stay as they were: x 3, and height 24 - 4 = 20.
  ASSERT_EQ(child->SetParent(second.Get(), ParentGeometry::kKeep), platform::S_OK);
  EXPECT_EQ(child->GetRefCount(), attached);
  EXPECT_EQ(child->GetParent(), second.Get());
  EXPECT_EQ(child->GetX(), 3);
  EXPECT_EQ(child->GetHeight(), 20);
  ASSERT_EQ(second->RemoveChild(child.Get()), platform::S_OK);
  EXPECT_EQ(child->GetRefCount(), attached - 1);
  EXPECT_EQ(child->GetParent(), nullptr);
  EXPECT_EQ(root_->AddChild(nullptr, ParentGeometry::kKeep), platform::E_INVALIDARG);
}

TEST_F(ControlTreeTest, CloneCopiesStateSubscriptionsAndChildOrder) {
  auto source = AddControl(u"Card", {5, 6, 45, 26});
  ASSERT_EQ(source->SetOpacity(0.5F), platform::S_OK);
  ASSERT_EQ(source->SetColor(0x00FF00), platform::S_OK);
  // The returned references are dropped at once; source keeps both children alive. Front is
  // attached last and therefore sits at index 0.
  AddControl(u"Back", {0, 0, 1, 1}, source.Get());
  AddControl(u"Front", {0, 0, 1, 1}, source.Get());
  int selects = 0;
  int inits = 0;
  source->OnSelect().Add(MakeDelegate(&selects, &CountCall));
  source->OnInitComplete().Add(MakeDelegate(&inits, &CountCall));

  platform::RefPtr<CControl> clone;
  ASSERT_TRUE(platform::Succeeded(source->Clone(root_.Get(), &clone)));
  // The subscription sits on the source, yet cloning raises it once.
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(clone->GetParent(), root_.Get());
  EXPECT_EQ(std::u16string_view(clone->GetName()), u"Card");
  EXPECT_EQ(clone->GetX(), 5);
  EXPECT_EQ(clone->GetHeight(), 20);
  EXPECT_EQ(clone->GetOpacity(), 0.5F);
  EXPECT_EQ(clone->GetColor(), 0x00FF00U);
  ASSERT_EQ(clone->GetChildCount(), 2U);
  // Attaching puts children in front, so copying them in plain index order would turn them round.
  // The clone must end up with Front at 0 and Back at 1, like the source.
  EXPECT_EQ(std::u16string_view(clone->GetChildAt(0)->GetName()), u"Front");
  EXPECT_EQ(std::u16string_view(clone->GetChildAt(1)->GetName()), u"Back");
  // The event is fired on the clone alone. The source's counter still goes up, because the copied
  // subscription points to the same target.
  clone->OnSelect().Fire(clone.Get(), GetEmptyEventArgs());
  EXPECT_EQ(selects, 1);
}

TEST_F(ControlTreeTest, CloneArgumentsAndUniqueNames) {
  auto source = AddControl(u"Tile", {0, 0, 10, 10});
  platform::RefPtr<CControl> clone;
  EXPECT_EQ(source->Clone(nullptr, &clone), platform::E_INVALIDARG);
  EXPECT_EQ(source->Clone(root_.Get(), nullptr), platform::E_INVALIDARG);
  EXPECT_EQ(source->CopyTo(nullptr), platform::E_INVALIDARG);

  ASSERT_TRUE(platform::Succeeded(source->CloneNamed(root_.Get(), &clone, NameRule::kUnique)));
  const std::u16string_view name = clone->GetName();
  // At least one character must follow the four of Tile. Without this check an empty suffix would
  // pass the digit loop unnoticed.
  ASSERT_GT(name.size(), 4U);
  EXPECT_EQ(name.substr(0, 4), u"Tile");
  for (const char16_t digit : name.substr(4)) {
    EXPECT_TRUE(digit >= u'0' && digit <= u'9');
  }
}

TEST_F(ControlTreeTest, CloneCreatesTheSourceClass) {
  auto layer = platform::MakeRef<CLayer>();
  ASSERT_EQ(layer->CreateElement(), platform::S_OK);
  ASSERT_EQ(root_->AddChild(layer.Get(), ParentGeometry::kAsIs), platform::S_OK);
  platform::RefPtr<CControl> clone;
  ASSERT_TRUE(platform::Succeeded(layer->Clone(root_.Get(), &clone)));
  // The clone is made through the general control interface but must have the source's own class,
  // not plain CControl.
  EXPECT_TRUE(clone->IsKindOf(CLayer::kTypeId));
}

TEST_F(ControlTreeTest, CopyKeepsBoundHandlersAliveForTheCopy) {
  auto source = AddControl(u"Button", {0, 0, 10, 10});
  ASSERT_EQ(source->BindEventHandler(u"Test:Run", &source->OnSelect()), platform::S_OK);
  ASSERT_EQ(source->BindEventHandler(u"Nobody:Run", &source->OnAction()), platform::S_OK);
  EXPECT_TRUE(source->OnAction().IsEmpty());
  platform::RefPtr<CControl> clone;
  ASSERT_TRUE(platform::Succeeded(source->Clone(root_.Get(), &clone)));
  // Taken after cloning, so the count covers the references of both the source and the clone.
  const std::uint32_t held = handler_->count();
  ASSERT_EQ(root_->RemoveChild(source.Get()), platform::S_OK);
  // The source is destroyed only when the root's reference and this one are both gone. It then
  // gives up one handler reference, and the clone's own reference keeps the handler usable for the
  // call below.
  source.Reset();
  EXPECT_EQ(handler_->count(), held - 1);
  clone->OnSelect().Fire(clone.Get(), GetEmptyEventArgs());
  EXPECT_EQ(handler_->invocations, 1);
  EXPECT_EQ(handler_->last_sender, clone.Get());
}

TEST_F(ControlTreeTest, AttachedObjectsHoldTheirObjects) {
  // Properties are passed by address. Static storage keeps those addresses valid for longer than
  // the host, which the root still holds when the test body ends.
  static constexpr AttachedProperty kBound{u"Data::BoundDataSet"};
  static constexpr AttachedProperty kIndex{u"Data::Index"};
  auto host = AddControl(u"Host", {0, 0, 1, 1});
  auto object = platform::MakeRef<CControl>();
  const std::uint32_t alone = object->GetRefCount();
  AttachedValue value;
  value.kind = AttachedValue::Kind::kObject;
  value.object = object;
  ASSERT_EQ(host->SetAttachedObject(&kBound, value), platform::S_OK);
  // Setting the same property again replaces the value, so the old reference is released and the
  // object gains one reference in total, not two.
  ASSERT_EQ(host->SetAttachedObject(&kBound, value), platform::S_OK);
  // The local value holds a reference of its own, which has to go before the count is compared.
  value.object.Reset();
  EXPECT_EQ(object->GetRefCount(), alone + 1);
  ASSERT_EQ(host->SetAttachedObject(&kIndex, AttachedValue{AttachedValue::Kind::kInteger, nullptr, 3}), platform::S_OK);
  ASSERT_EQ(host->RemoveAttachedObject(&kBound), platform::S_OK);
  EXPECT_EQ(object->GetRefCount(), alone);
  // The property is already gone, so a second removal is an error. The integer under kIndex does
  // not change that.
  EXPECT_EQ(host->RemoveAttachedObject(&kBound), platform::E_INVALIDARG);
}

TEST(ControlTreeStandaloneTest, MessageDisablingClimbsToTheRoot) {
  // A tree of plain controls outside any window: its root has no parent to climb to.
  auto top = platform::MakeRef<CControl>();
  auto middle = platform::MakeRef<CControl>();
  auto leaf = platform::MakeRef<CControl>();
  for (const platform::RefPtr<CControl>& control : {top, middle, leaf}) {
    ASSERT_EQ(control->CreateElement(), platform::S_OK);
  }
  ASSERT_EQ(top->AddChild(middle.Get(), ParentGeometry::kKeep), platform::S_OK);
  ASSERT_EQ(middle->AddChild(leaf.Get(), ParentGeometry::kKeep), platform::S_OK);
  // With true as second argument the change climbs through all parents. On running out of them at
  // the top it returns E_OUTOFMEMORY, but by then all three controls are disabled, so the result
  // does not mean that nothing changed.
  EXPECT_EQ(leaf->SetMessageEnabled(false, true), platform::E_OUTOFMEMORY);
  EXPECT_FALSE(leaf->IsMessageEnabled());
  EXPECT_FALSE(middle->IsMessageEnabled());
  EXPECT_FALSE(top->IsMessageEnabled());
  // Without the climb only the leaf is switched back on, and its parent stays disabled.
  EXPECT_EQ(leaf->SetMessageEnabled(true, false), platform::S_OK);
  EXPECT_TRUE(leaf->IsMessageEnabled());
  EXPECT_FALSE(middle->IsMessageEnabled());
}

}  // namespace
}  // namespace framework::testing
