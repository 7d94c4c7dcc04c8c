/*
 * Drives an element holder in a live element tree whose clock the tests advance by hand. The
 * holder wraps one element and keeps its own copy of width, height and opacity; setting the
 * opacity changes both copy and element, while a fade moves only the element's value. Fades and
 * rectangle animations report their end through a callback, and they need an element that belongs
 * to a window. The fixture releases the holder's parts before the tree is torn down.
 */
#include "home/host/navbar/element_holder.h"

#include <array>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "tests/platform/lattice/lattice_fixture.h"

namespace home {
namespace {

using platform::HRESULT;
using platform::LatticeValue;

constexpr platform::DWORD kFadeMs = 100;

struct Completions {
  int count = 0;
  platform::LatticeAnimationEnd last_end = platform::LatticeAnimationEnd::kStopped;
};

// The context is the caller's Completions, which therefore has to outlive the animation it was
// passed to.
void CountCompletion(platform::ILatticeAnimation* /*animation*/, platform::LatticeAnimationEnd end, void* context) {
  auto* completions = static_cast<Completions*>(context);
  ++completions->count;
  completions->last_end = end;
}

class ElementHolderTest : public platform::testing::LatticeTest {
 protected:
  void SetUp() override {
    LatticeTest::SetUp();
    ASSERT_EQ(holder_.Attach(root_.Get()), platform::S_OK);
    ASSERT_EQ(holder_.SetRect(HolderRect{4, 6, 40, 20}), platform::S_OK);
  }
  void TearDown() override {
    holder_.ReleaseParts();
    LatticeTest::TearDown();
  }

  // Reads the element's current value, which moves during a fade, whereas GetHeldAlpha returns the
  // holder's own copy.
  LatticeValue Opacity() const {
    LatticeValue value = 0;
    EXPECT_EQ(holder_.GetElement()->GetProperty(platform::kLatticeOpacity, &value), platform::S_OK);
    return value;
  }

  CElementHolder holder_;
};

TEST(PercentToFixedTest, ReadsThePercentageAsASigned16BitNumber) {
  constexpr struct {
    int percent;
    // 100 percent is 0x10000. Only the low 16 bits of the input count, so 0x10000 + 100 reads as
    // 100, and 1 gives 65536 / 100 = 655 with the fraction cut off.
    LatticeValue fixed;
  } kCases[] = {{100, 0x10000}, {50, 0x8000}, {0, 0}, {-50, -0x8000}, {0x10000 + 100, 0x10000}, {1, 655}};
  for (const auto& test : kCases) {
    EXPECT_EQ(PercentToFixed(test.percent), test.fixed) << test.percent;
  }
}

TEST_F(ElementHolderTest, GeometryIsHeldAndReadBack) {
  EXPECT_EQ(holder_.GetHeldWidth(), 40);
  EXPECT_EQ(holder_.GetHeldHeight(), 20);
  platform::RECT rect;
  ASSERT_EQ(holder_.GetRect(&rect), platform::S_OK);
  // The holder is set by x, y, width and height, while GetRect answers with edges: 4 + 40 = 44 and
  // 6 + 20 = 26.
  EXPECT_EQ(rect, (platform::RECT{4, 6, 44, 26}));
  EXPECT_EQ(holder_.GetRect(nullptr), platform::E_INVALIDARG);
  EXPECT_EQ(holder_.GetHeldAlpha(), kHolderInitialAlpha);

  CElementHolder child;
  // Attach also accepts a holder as the parent and places the new element under that holder's
  // element.
  ASSERT_EQ(child.Attach(&holder_), platform::S_OK);
  platform::RefPtr<platform::ILatticeElement> parent;
  ASSERT_EQ(child.GetElement()->GetParent(parent.Put()), platform::S_OK);
  EXPECT_EQ(parent.Get(), holder_.GetElement());
  ASSERT_EQ(child.Hide(), platform::S_OK);
  EXPECT_FALSE(child.IsVisible());
  ASSERT_EQ(child.Show(), platform::S_OK);
  EXPECT_TRUE(child.IsVisible());
  child.ReleaseParts();
  EXPECT_EQ(holder_.GetElement()->GetChildCount(), 0u) << "letting go detaches the element";
}

TEST_F(ElementHolderTest, WithoutAnElementEveryOperationFailsCleanly) {
  CElementHolder empty;
  EXPECT_EQ(empty.GetElement(), nullptr);
  EXPECT_FALSE(empty.IsVisible());
  EXPECT_EQ(empty.GetX(), 0);
  std::array<char16_t, 8> text{};
  // The calls on the empty holder run in the order listed, so one that quietly created an element
  // could make a later one succeed.
  const HRESULT results[] = {
      empty.Show(),
      empty.SetOpacity(50),
      empty.SetColor(0xFF0000),
      empty.SetRect(HolderRect{0, 0, 1, 1}),
      empty.SetBitmap(platform::HBITMAP{}),
      empty.SetImageFile(u"\\windows\\none.png"),
      empty.SetText(u"text", false),
      empty.GetText(text),
      empty.FadeIn(kFadeMs),
      CElementHolder::AnimateProperty(&empty, platform::kLatticeX, 0, 1, kFadeMs),
      CElementHolder::AnimateProperty(static_cast<const CElementHolder*>(nullptr), platform::kLatticeX, 0, 1, kFadeMs),
      StartHolderAnimation(&empty),
  };
  for (const HRESULT result : results) {
    EXPECT_EQ(result, platform::E_OUTOFMEMORY);
  }
}

TEST_F(ElementHolderTest, AnElementOutsideAWindowTreeHasNoClockToAnimateWith) {
  CElementHolder loose;
  // The cast picks the overload that takes an element. A null parent is accepted: the holder gets
  // an element, but one that belongs to no window.
  ASSERT_EQ(loose.Attach(static_cast<platform::ILatticeElement*>(nullptr)), platform::S_OK);
  EXPECT_EQ(loose.FadeIn(kFadeMs), platform::E_OUTOFMEMORY);
  EXPECT_EQ(StartHolderAnimation(&loose), platform::E_OUTOFMEMORY);
  EXPECT_EQ(StartHolderAnimation(&holder_), platform::S_OK);
}

TEST_F(ElementHolderTest, FadesRunBetweenTheHeldOpacityAndAPercentage) {
  // The held 80 percent is where the fade in ends and the fade out starts; the percentage passed
  // to either call is the other end.
  ASSERT_EQ(holder_.SetOpacity(80), platform::S_OK);
  ASSERT_EQ(holder_.Hide(), platform::S_OK);
  Completions completions;
  ASSERT_EQ(holder_.FadeIn(kFadeMs, 0, &CountCompletion, &completions), platform::S_OK);
  EXPECT_TRUE(holder_.IsVisible()) << "a fade shows the element";
  Advance(kFadeMs / 2);
  EXPECT_GT(Opacity(), 0);
  EXPECT_LT(Opacity(), PercentToFixed(80));
  // With the first half this makes 150 ms of a 100 ms fade, so the end value must be exact and the
  // callback must have run.
  Advance(kFadeMs);
  EXPECT_EQ(Opacity(), PercentToFixed(80));
  EXPECT_EQ(completions.count, 1);

  ASSERT_EQ(holder_.FadeOut(kFadeMs, 10, &CountCompletion, &completions), platform::S_OK);
  Advance(kFadeMs * 2);
  EXPECT_EQ(Opacity(), PercentToFixed(10));
  EXPECT_EQ(completions.count, 2);
  EXPECT_EQ(holder_.GetHeldAlpha(), PercentToFixed(80)) << "a fade leaves the held opacity";
}

TEST_F(ElementHolderTest, SettingTheOpacityStopsAFadeInProgress) {
  Completions completions;
  ASSERT_EQ(holder_.FadeOut(kFadeMs, 0, &CountCompletion, &completions), platform::S_OK);
  Advance(kFadeMs / 4);
  // SetOpacity ends the running fade as well as setting the value. The callback therefore comes
  // with kStopped, and the later Advance cannot overwrite 0x8000.
  ASSERT_EQ(holder_.SetOpacity(50), platform::S_OK);
  EXPECT_EQ(Opacity(), 0x8000);
  Advance(kFadeMs * 2);
  EXPECT_EQ(Opacity(), 0x8000);
  EXPECT_EQ(holder_.GetHeldAlpha(), 0x8000);
  EXPECT_EQ(completions.count, 1);
  EXPECT_EQ(completions.last_end, platform::LatticeAnimationEnd::kStopped);
}

TEST_F(ElementHolderTest, ARectangleAnimationReportsOnceWhenAllFourPropertiesEnd) {
  // The group is updated while the animation runs, so it must stay alive until pending is back at
  // 0.
  RectAnimationGroup group;
  Completions completions;
  const platform::RECT from{0, 0, 10, 10};
  const platform::RECT to{20, 10, 50, 30};
  ASSERT_EQ(CElementHolder::AnimateRect(&group, &holder_, from, to, kFadeMs, &CountCompletion, &completions),
            platform::S_OK);
  // 15 is four set bits, matching the four animated properties; the count reaches the callback
  // only after the last of them has ended.
  EXPECT_EQ(group.pending, 15u);

  // A group with pending parts refuses a second animation, so the ends of two runs cannot mix in
  // one group.
  EXPECT_EQ(CElementHolder::AnimateRect(&group, &holder_, to, from, kFadeMs, &CountCompletion, &completions),
            platform::HRESULT_FROM_WIN32(platform::ERROR_BUSY));
  Advance(kFadeMs / 2);
  EXPECT_EQ(completions.count, 0);
  Advance(kFadeMs);
  EXPECT_EQ(completions.count, 1);
  EXPECT_EQ(completions.last_end, platform::LatticeAnimationEnd::kFinished);
  EXPECT_EQ(group.pending, 0u);
  platform::RECT rect;
  ASSERT_EQ(holder_.GetRect(&rect), platform::S_OK);
  EXPECT_EQ(rect, to) << "the refused second animation started nothing";

  // Stopped early, the parts still complete, and the group reports once the last one has.
  ASSERT_EQ(CElementHolder::AnimateRect(&group, &holder_, to, from, kFadeMs, &CountCompletion, &completions),
            platform::S_OK);
  // Only x is ended here. The other three properties run on, so the count stays at 1 until they
  // finish.
  ASSERT_EQ(holder_.GetElement()->StopAnimation(platform::kLatticeX, platform::LatticeStopScope::kProperty,
                                                platform::LatticeStopMode::kComplete),
            platform::S_OK);
  Advance(0);
  EXPECT_EQ(completions.count, 1);
  Advance(kFadeMs * 2);
  EXPECT_EQ(completions.count, 2);
}

TEST_F(ElementHolderTest, FittedTextKeepsOnlyWhatFitsTheWidth) {
  constexpr std::u16string_view kText = u"A rather long line of text";
  // The holder is 40 pixels wide. Passing true cuts the text to that width when it is set, so
  // GetText returns only the leading part; passing false keeps it whole.
  ASSERT_EQ(holder_.SetText(kText, true), platform::S_OK);
  std::array<char16_t, 64> shown{};
  ASSERT_EQ(holder_.GetText(shown), platform::S_OK);
  const std::u16string_view fitted(shown.data());
  EXPECT_FALSE(fitted.empty());
  EXPECT_LT(fitted.size(), kText.size());
  EXPECT_EQ(kText.substr(0, fitted.size()), fitted) << "cut, without an ellipsis";

  ASSERT_EQ(holder_.SetText(kText, false), platform::S_OK);
  ASSERT_EQ(holder_.GetText(shown), platform::S_OK);
  EXPECT_EQ(std::u16string_view(shown.data()), kText);
}

TEST_F(ElementHolderTest, TextFlagsAreAddedOrReplaced) {
  ASSERT_EQ(holder_.SetText(u"x", false), platform::S_OK);
  platform::RefPtr<platform::ILatticeContent> content;
  ASSERT_EQ(holder_.GetImage(&content), platform::S_OK);
  platform::RefPtr<platform::ILatticeTextContent> text;
  ASSERT_EQ(content.As(&text), platform::S_OK);
  EXPECT_EQ(text->GetFormat(), platform::kLatticeTextSingleLine);
  // False adds the flag to those present, while true replaces them. The format is read through the
  // content fetched earlier, so the flags must change in place and not on a new content object.
  ASSERT_EQ(holder_.SetTextFlags(platform::kLatticeTextCenter, false), platform::S_OK);
  EXPECT_EQ(text->GetFormat(), platform::kLatticeTextSingleLine | platform::kLatticeTextCenter);
  ASSERT_EQ(holder_.SetTextFlags(platform::kLatticeTextRight, true), platform::S_OK);
  EXPECT_EQ(text->GetFormat(), platform::kLatticeTextRight);
}

TEST_F(ElementHolderTest, ARefusedPictureLeavesTheElementWithoutContent) {
  const platform::HBITMAP bitmap = platform::CreateBitmap(4, 4, 1, 32, nullptr);
  ASSERT_TRUE(bitmap);
  ASSERT_EQ(holder_.SetBitmap(bitmap), platform::S_OK);
  platform::RefPtr<platform::ILatticeContent> content;
  ASSERT_EQ(holder_.GetImage(&content), platform::S_OK);
  EXPECT_TRUE(content);
  // Deleting the bitmap leaves a handle that no longer names a picture, which sets up the refusal
  // below.
  platform::DeleteObject(bitmap);

  // The call answers S_OK although the picture is refused, so only GetImage tells the difference.
  // SetImageFile reports a missing file as S_FALSE.
  EXPECT_EQ(holder_.SetBitmap(bitmap), platform::S_OK) << "a dead bitmap is refused";
  // The pointer still holds the earlier picture here, so GetImage has to clear it as well as
  // return S_FALSE.
  EXPECT_EQ(holder_.GetImage(&content), platform::S_FALSE);
  EXPECT_FALSE(content);

  EXPECT_EQ(holder_.SetImageFile(u"\\windows\\missing.png"), platform::S_FALSE);
  EXPECT_EQ(holder_.GetImage(&content), platform::S_FALSE);
}

}  // namespace
}  // namespace home
