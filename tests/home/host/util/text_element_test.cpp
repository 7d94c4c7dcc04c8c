/*
 * Checks how one setup call gives a text element its position, colour, font and format flags. The
 * fixture attaches a holder to the lattice root and gives it a known rectangle, colour and flag,
 * so a test can tell what the call changed from what it left. The font travels from the fixture
 * through the frame, which the call asks for it, to the text content. The tests then read the
 * results back from the holder and its element.
 */
#include "home/host/util/text_element.h"

#include <gtest/gtest.h>

#include "platform/graphics/font.h"
#include "tests/home/plugins/test_frame.h"
#include "tests/platform/lattice/lattice_fixture.h"

namespace home {
namespace {

constexpr platform::DWORD kGrey = 0x00808080;
constexpr platform::DWORD kAccent = 0x00FF8800;

// A frame that keeps one font, for the title.
class FontFrame final : public testing::TestFrame {
 public:
  explicit FontFrame(platform::HFONT title) : title_(title) {}
  // Any other font kind gets a null handle, so a call that asked for the wrong one would fail the
  // font comparison.
  platform::HFONT GetFont(FrameFont font) override { return font == FrameFont::kTitle ? title_ : platform::HFONT(); }

 private:
  platform::HFONT title_;
};

class TextElementTest : public platform::testing::LatticeTest {
 protected:
  void SetUp() override {
    LatticeTest::SetUp();
    platform::LOGFONT description;
    description.lfHeight = -12;
    title_font_ = platform::CreateFontIndirect(description);
    ASSERT_TRUE(title_font_);
    frame_ = platform::MakeRef<FontFrame>(title_font_);
    ASSERT_EQ(holder_.Attach(root_.Get()), platform::S_OK);
    // Position and size, not edges: 1, 2, 30, 10 reads back as the rectangle 1, 2, 31, 12.
    ASSERT_EQ(holder_.SetRect(HolderRect{1, 2, 30, 10}), platform::S_OK);
    ASSERT_EQ(holder_.SetColor(kGrey), platform::S_OK);
    ASSERT_EQ(holder_.SetTextFlags(platform::kLatticeTextSingleLine, true), platform::S_OK);
  }
  void TearDown() override {
    // The text content and the frame both refer to the font, so they are let go before it is
    // deleted.
    holder_.ReleaseParts();
    frame_ = nullptr;
    platform::DeleteObject(title_font_);
    LatticeTest::TearDown();
  }

  // Returns null when the element has no content or the content is not text, so callers assert the
  // result before they use it.
  platform::RefPtr<platform::ILatticeTextContent> Text() {
    platform::RefPtr<platform::ILatticeContent> content;
    EXPECT_EQ(holder_.GetElement()->GetContent(content.Put()), platform::S_OK);
    platform::RefPtr<platform::ILatticeTextContent> text;
    if (content) {
      content->QueryInterface(platform::ILatticeTextContent::kIid, reinterpret_cast<void**>(text.Put()));
    }
    return text;
  }
  platform::DWORD Color() {
    platform::DWORD color = 0;
    EXPECT_EQ(holder_.GetElement()->GetColor(&color), platform::S_OK);
    return color;
  }

  platform::HFONT title_font_;
  platform::RefPtr<FontFrame> frame_;
  CElementHolder holder_;
};

TEST_F(TextElementTest, PlacesColoursAndFormatsTheText) {
  // The right edge becomes 5 + 40 = 45 and the bottom 6 + 12 = 18. The 50 must not show up in the
  // holder's alpha, which is checked last.
  const TextLayout layout{5, 6, 40, 12, 50, platform::kLatticeTextEllipsis};
  EXPECT_EQ(SetupTextElement(&holder_, frame_.Get(), kAccent, FrameFont::kTitle, layout), platform::S_OK);
  platform::RECT rect;
  EXPECT_EQ(holder_.GetRect(&rect), platform::S_OK);
  EXPECT_EQ(rect, (platform::RECT{5, 6, 45, 18}));
  EXPECT_EQ(Color(), kAccent);
  const auto text = Text();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->GetFont(), title_font_);
  // The flags join the present format.
  EXPECT_EQ(text->GetFormat(), platform::kLatticeTextSingleLine | platform::kLatticeTextEllipsis);
  // The opacity is the caller's.
  EXPECT_EQ(holder_.GetHeldAlpha(), kHolderInitialAlpha);
}

TEST_F(TextElementTest, WithoutHolderOrFrameNothingIsTouched) {
  const TextLayout layout{5, 6, 40, 12, 100, platform::kLatticeTextEllipsis};
  // Both pointers have to be checked before the first change; otherwise the null frame would leave
  // the holder moved or recoloured. The checks below expect the fixture's values.
  EXPECT_EQ(SetupTextElement(&holder_, nullptr, kAccent, FrameFont::kTitle, layout), platform::E_INVALIDARG);
  EXPECT_EQ(SetupTextElement(nullptr, frame_.Get(), kAccent, FrameFont::kTitle, layout), platform::E_INVALIDARG);
  platform::RECT rect;
  EXPECT_EQ(holder_.GetRect(&rect), platform::S_OK);
  EXPECT_EQ(rect, (platform::RECT{1, 2, 31, 12}));
  EXPECT_EQ(Color(), kGrey);
  const auto text = Text();
  ASSERT_TRUE(text);
  // The fixture sets no font, so the element still has the system font.
  EXPECT_EQ(text->GetFont(), platform::GetStockObject(platform::SYSTEM_FONT));
  EXPECT_EQ(text->GetFormat(), platform::kLatticeTextSingleLine);
}

}  // namespace
}  // namespace home
