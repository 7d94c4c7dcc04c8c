/*
 * Checks what the list views share: how an item gets its control from a template, how released
 * controls are reused, which messages ForwardInput takes and which template parts a focus list
 * needs. The lists come from small forms loaded by the fixture. Handlers added to a list's events
 * steer or observe the realisation, and each has to be in place before the call that realises the
 * item.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/controls/lists/focus_list_view.h"
#include "framework/core/host/text.h"
#include "platform/windowing/messages.h"
#include "tests/framework/controls/lists/list_fixture.h"

namespace framework::testing {
namespace {

// A missing label fails the test but gives an empty string, so the caller goes on without using a
// null pointer. The text is copied out before the local buffer goes.
std::u16string LabelOf(CControl* item) {
  CInlineString text;
  auto* label = static_cast<CText*>(item->FindChild(u"Label", u"CText"));
  EXPECT_NE(label, nullptr);
  if (label) {
    label->GetText(&text);
  }
  return std::u16string(text.View());
}

// The label depends on the last digit of the id, so id 100 becomes "row 0". The unused int gives
// the delegate an object to bind to, since this is a plain function.
platform::HRESULT WriteRowLabel(int* /*unused*/, bool realised, CControl* item, std::int32_t id) {
  if (realised) {
    const std::u16string digit(1, static_cast<char16_t>(u'0' + (id % 10)));
    static_cast<CText*>(item->FindChild(u"Label", u"CText"))->SetText(u"row " + digit);
  }
  return EVENT_RESULT_DEFAULT;
}

using BaseListViewTest = ListTest;

TEST_F(BaseListViewTest, RecycledControlsComeBackWithTheTemplatesContent) {
  ASSERT_GE(LoadList(ListLayout{}, 3), 0);
  int unused = 0;
  list_->ItemRealized().Add(MakeDelegate(&unused, &WriteRowLabel));
  // The handler was added after the load, so the items are realised again to run it.
  list_->Rebuild(0);
  CControl* first = list_->GetItem(0)->GetControl();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LabelOf(first), u"row 0");
  // A view hung under a live item must not reach new items: the template is never a live clone.
  platform::RefPtr<CControl> extra = platform::MakeRef<CControl>();
  ASSERT_GE(extra->CreateElement(), 0);
  ASSERT_GE(first->AddChild(extra.Get(), ParentGeometry::kAsIs), 0);
  platform::RefPtr<CControl> fresh;
  ASSERT_GE(list_->CreateDefaultItemControl(&fresh), 0);
  // An equal child count shows that the control added under item 0 did not reach the new one, and
  // the label shows that "row 0" did not either.
  EXPECT_EQ(fresh->GetChildCount(), list_->GetItemTemplate()->GetChildCount());
  EXPECT_EQ(LabelOf(fresh.Get()), u"template");

  // The handler goes first; otherwise it would write a new label for id 200 and hide whether the
  // pooled control was reset. Remove is given a newly built delegate that matches by object and
  // function.
  list_->ItemRealized().Remove(MakeDelegate(&unused, &WriteRowLabel));
  ASSERT_GE(list_->RemoveItem(2), 0);
  // The released control went to the pool reset and hidden, and the next item reuses it.
  ASSERT_GE(list_->AddItem(200), 0);
  ASSERT_GE(list_->RealizeItem(list_->GetItem(2)), 0);
  EXPECT_EQ(LabelOf(list_->GetItem(2)->GetControl()), u"template");
  EXPECT_EQ(list_->GetItem(-1), nullptr);
  // Index 3 is one past the last of the three items.
  EXPECT_EQ(list_->GetItem(3), nullptr);
  EXPECT_EQ(list_->RefreshItem(-1), platform::E_INVALIDARG);
}

TEST_F(BaseListViewTest, AQueryMayNameAnotherTemplateOrVetoTheRealisation) {
  ASSERT_GE(LoadList(ListLayout{}, 0), 0);
  ASSERT_GE(list_->AddItem(1), 0);
  // The unary plus turns the lambda, which captures nothing, into an ordinary function pointer.
  const auto veto = +[](int*, std::int32_t, CInlineString*) -> platform::HRESULT { return platform::E_ABORT; };
  int unused = 0;
  list_->QueryItemTemplate().Add(MakeDelegate(&unused, veto));
  EXPECT_EQ(list_->RealizeItem(list_->GetItem(0)), platform::E_ABORT);
  // The handler's error comes back from RealizeItem unchanged and the item stays without a
  // control, so the same item can be realised later with another handler.
  EXPECT_EQ(list_->GetItem(0)->GetControl(), nullptr);
  list_->QueryItemTemplate().Remove(MakeDelegate(&unused, veto));
  const auto other = +[](int*, std::int32_t, CInlineString* name) -> platform::HRESULT {
    name->Assign(u"No Items");
    return EVENT_RESULT_DEFAULT;
  };
  list_->QueryItemTemplate().Add(MakeDelegate(&unused, other));
  ASSERT_GE(list_->RealizeItem(list_->GetItem(0)), 0);
  EXPECT_EQ(std::u16string_view(list_->GetItem(0)->GetControl()->GetName()), u"No Items");
}

TEST_F(BaseListViewTest, ForwardInputPassesOnlyKeysAndCommands) {
  ASSERT_GE(LoadList(ListLayout{}, 3), 0);
  EXPECT_EQ(list_->ForwardInput(platform::WM_MOUSEMOVE, 0, 0), 0);
  // A return of 1 means the message was taken, not that anything moved: this command leaves no
  // navigation event, while the soft key below raises one.
  EXPECT_EQ(list_->ForwardInput(platform::WM_COMMAND, kFirstMenuItemCommand + 15, 0), 1);
  EXPECT_TRUE(navigation_.empty());
  EXPECT_EQ(list_->ForwardInput(platform::WM_COMMAND, kSoftKey2Command, 0), 1);
  EXPECT_EQ(navigation_, (std::vector<NavigateRecord>{{NavigateCode::NAV_SOFTKEY2, NavigatePhase::PHASE_BEGIN}}));
}

TEST_F(BaseListViewTest, AFocusListNeedsBothHalvesOfEachStatePair) {
  struct Case {
    const char* children;
    bool loads;
  };
  // "Focus.Fade" is a path: the child "Fade" of the child "Focus".
  for (const Case& test : {Case{"<Layer ID=\"Focus\"><Layer ID=\"Fade\"/></Layer>", false},
                           Case{"<Layer ID=\"Focus\"><Layer ID=\"Fade\"/></Layer>"
                                "<Layer ID=\"Normal\"><Layer ID=\"Fade\"/></Layer>",
                                true}}) {
    const std::string xml =
        std::string("<Form><FocusListView ID=\"HomeNav\" Width=\"240\" Height=\"300\" Rows=\"9\" ") +
        "Columns=\"1\" ItemWidth=\"240\" ItemHeight=\"40\"><Layer ID=\"ListItem\">" + test.children +
        "</Layer></FocusListView></Form>";
    ASSERT_GE(LoadForm("focus.cpr", xml), 0);
    // The form loads in both cases. A refused list shows only in its absence from the form, so the
    // result of LoadForm is not enough to tell.
    EXPECT_EQ(form_->FindDescendant(u"HomeNav") != nullptr, test.loads) << test.children;
  }
}

}  // namespace
}  // namespace framework::testing
