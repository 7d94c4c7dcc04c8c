// Reading layout files: what reaches the sink, what fails a load, how forms are named and found.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "framework/core/layout/resource_layer.h"
#include "framework/core/layout/resource_list_view.h"
#include "framework/core/layout/resource_path.h"
#include "framework/core/layout/resource_text.h"
#include "framework/core/layout/resource_type_registry.h"
#include "framework/core/layout/xml_resource_parser.h"
#include "tests/framework/core/layout/layout_fixture.h"

namespace framework {
namespace {

using platform::HRESULT;
using platform::RefPtr;

std::string Narrow(std::u16string_view text) {
  return {text.begin(), text.end()};
}

// Writes each call as text: "<Name Left=..>" for elements, "'text'" for texts, "/" for ends.
class RecordingSink final : public IResourceNodeSink {
 public:
  HRESULT OnNode(const IResourceNode& node) override {
    if (node.GetNodeType() == ResourceNodeType::kText) {
      CInlineString text;
      EXPECT_EQ(node.GetText(&text), platform::S_OK);
      log_ += "'" + Narrow(text.View()) + "'";
      return platform::S_OK;
    }
    std::u16string_view name;
    EXPECT_EQ(node.GetName(&name), platform::S_OK);
    log_ += "<" + Narrow(name);
    std::int32_t left = 0;
    if (platform::Succeeded(node.GetIntAttribute(AttributeName(u"Left"), &left))) {
      log_ += " Left=" + std::to_string(left);
    }
    log_ += ">";
    return platform::S_OK;
  }
  HRESULT OnEndElement() override {
    log_ += "/";
    return platform::S_OK;
  }
  const std::string& Log() const { return log_; }

 private:
  std::string log_;
};

TEST_F(LayoutTest, TheSinkSeesElementsTextsAndEndsOnly) {
  WriteLayout("nodes.cpr",
              "<?xml version=\"1.0\"?>\n<!-- a comment -->\n<Form xmlns:p=\"urn:p\">\n"
              "  <Image p:Left=\"4\"/>\n  <Image Left=\"5\"></Image>\n"
              "  <Text>a &amp; b<![CDATA[hidden]]></Text>\n</Form>\n");
  RecordingSink sink;
  EXPECT_EQ(ParseLayoutFile(u"\\windows\\nodes.cpr", &sink), platform::S_OK);
  EXPECT_EQ(sink.Log(), "<Form><Image Left=4>/<Image Left=5>/<Text>'a & b'//");
}

TEST_F(LayoutTest, AMalformedDocumentFailsAfterTheNodesBeforeTheFault) {
  WriteLayout("broken.cpr", "<Form><Layer Left=\"1\"><Text");
  RecordingSink sink;
  EXPECT_EQ(ParseLayoutFile(u"\\windows\\broken.cpr", &sink), platform::XML_E_MALFORMED);
  EXPECT_EQ(sink.Log(), "<Form><Layer Left=1>");
}

TEST_F(LayoutTest, LoadFailuresStopTheLoad) {
  const struct {
    const char* xml;
    HRESULT result;
  } cases[] = {
      {"<Form><Layer><Layer><Blob/></Layer></Layer></Form>", platform::E_FAIL},
      {"<Form idSK1=\"-1\"/>", platform::E_FAIL},
      {"<Canvas SKButtons=\"-3\"/>", platform::E_FAIL},
      {"<Form><ListView Columns=\"1\" ItemWidth=\"1\" ItemHeight=\"1\"/></Form>", platform::E_FAIL},
      {"<Form><HorizontalListView Columns=\"1\" ItemWidth=\"1\" ItemHeight=\"1\" GearedScrolling=\"True\"/></Form>",
       platform::E_FAIL},
      {"<Form><Keypad Width=\"10\"/></Form>", platform::E_FAIL},
      {"<Form><ProgressBar Style=\"stretch\"/></Form>", platform::E_INVALIDARG},
      {"<Form><Text><textstage/></Text></Form>", platform::E_FAIL},
      {"<Layer><Text/></Layer>", platform::E_FAIL},
      {"<Form></Form><Form/>", platform::XML_E_MALFORMED},
  };
  for (const auto& c : cases) {
    WriteLayout("fail.cpr", c.xml);
    EXPECT_EQ(Load(u"fail.cpr"), c.result) << c.xml;
  }
}

TEST_F(LayoutTest, AMissingFileFailsWithTheOpenError) {
  WriteLayout("present.cpr", "<Form/>");
  EXPECT_EQ(Load(u"absent.cpr"), platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND));
  EXPECT_TRUE(reader_->GetChildren().IsEmpty());
}

TEST_F(LayoutTest, ARootThatIsNoFormYieldsNoFormDescription) {
  WriteLayout("layer.cpr", "<Layer/>");
  EXPECT_EQ(Load(u"layer.cpr"), platform::S_OK);
  EXPECT_EQ(reader_->GetForm(), nullptr);
}

TEST_F(LayoutTest, ElementNamesMatchInAnyCaseAttributeNamesExactly) {
  CResourceForm* form = LoadForm(
      "<form><LAYER left=\"9\" Top=\"3\"/>"
      "<listview Columns=\"2\" Rows=\"3\" ItemWidth=\"40\" ItemHeight=\"20\"/><Canvas/></form>");
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->GetChildren().Size(), 3U);
  const CResourceControl& layer = *form->GetChildren().Front();
  EXPECT_TRUE(layer.IsKindOf(CResourceLayer::kTypeId));
  EXPECT_EQ(layer.GetPosition().x, 0);
  EXPECT_EQ(layer.GetPosition().y, 3);
  const auto* list = static_cast<const CResourceListView*>(std::next(form->GetChildren().begin())->Get());
  ASSERT_TRUE(list->IsKindOf(CResourceListView::kTypeId));
  EXPECT_EQ(list->GetColumns(), 2);
  EXPECT_EQ(list->GetRows(), 3);
  EXPECT_EQ(list->GetItemSize().cy, 20);
  EXPECT_TRUE(form->GetChildren().Back()->IsKindOf(CResourceForm::kTypeId));
}

TEST_F(LayoutTest, AFormWithoutIdIsNamedAfterItsFile) {
  WriteLayout("home.v2_240x320.cpr", "<Form/>");
  ASSERT_EQ(Load(u"home.v2_240x320.cpr"), platform::S_OK);
  EXPECT_EQ(reader_->GetForm()->GetName(), u"home");

  WriteLayout("home_240x320.cpr", "<Canvas/>");
  ASSERT_EQ(Load(u"home_240x320.cpr"), platform::S_OK);
  EXPECT_EQ(reader_->GetForm()->GetName(), u"home_240x320");

  WriteLayout("named.cpr", "<Form ID=\"Main\"/>");
  ASSERT_EQ(Load(u"named.cpr"), platform::S_OK);
  EXPECT_EQ(reader_->GetForm()->GetName(), u"Main");
  EXPECT_EQ(reader_->GetForm()->GetNameHash(), HashString(u"Main"));
}

TEST_F(LayoutTest, WithoutTheFolderFlagTheNameIsUsedAsGiven) {
  Put(system_, "layouts/plain.cpr", "<Form ID=\"Plain\"/>");
  reader_ = platform::MakeRef<CResourceReader>();
  ASSERT_EQ(reader_->Load(u"\\layouts\\plain.cpr", ReaderFlags::kNone), platform::S_OK);
  EXPECT_EQ(reader_->GetForm()->GetName(), u"Plain");
  EXPECT_TRUE(platform::Failed(Load(u"\\layouts\\plain.cpr")));
}

TEST_F(LayoutTest, PathsFindTheFirstMatchBelowWhichTheRestExists) {
  CResourceForm* form = LoadForm(
      "<Form><Layer ID=\"a\"><Layer ID=\"c\"/></Layer>"
      "<Layer ID=\"a\"><Text ID=\"b\" Text=\"found\"/></Layer></Form>");
  ASSERT_NE(form, nullptr);
  const CResourceControl* found = FindResourceByPath(form, u"a.b");
  ASSERT_NE(found, nullptr);
  ASSERT_TRUE(found->IsKindOf(CResourceText::kTypeId));
  EXPECT_EQ(static_cast<const CResourceText*>(found)->GetText(), u"found");
  EXPECT_EQ(FindResourceByPath(form, u"..a...b."), found);
  EXPECT_EQ(FindResourceByPath(form, u"a.c"), form->GetChildren().Front()->GetChildren().Front().Get());
  EXPECT_EQ(FindResourceByPath(form, u""), nullptr);
  EXPECT_EQ(FindResourceByPath(form, u"a.B"), nullptr);
}

TEST_F(LayoutTest, DescriptionsOutliveTheirReader) {
  RefPtr<CResourceForm> form(LoadForm("<Form ID=\"Kept\"><Text ID=\"T\">Hi</Text></Form>"));
  ASSERT_TRUE(form);
  reader_.Reset();
  EXPECT_EQ(form->GetName(), u"Kept");
  const auto& text = static_cast<const CResourceText&>(*form->GetChildren().Front());
  EXPECT_EQ(text.GetText(), u"Hi");
}

RefPtr<CResourceControl> NewCustomResource() {
  return RefPtr<CResourceControl>::Adopt(new CResourceLayer());
}

TEST_F(LayoutTest, ACanvasRegistryIsAskedFirstAndTheGlobalOneIsRebuilt) {
  CResourceTypeRegistry local;
  RefPtr<CResourceTypeFactory> factory;
  ASSERT_EQ(CResourceTypeFactory::Create(u"Custom", NewCustomResource, &factory), platform::S_OK);
  ASSERT_EQ(local.AddFactory(factory), platform::S_OK);

  WriteLayout("custom.cpr", "<Form><custom ID=\"c\"/><Image/></Form>");
  reader_ = platform::MakeRef<CResourceReader>();
  ASSERT_EQ(reader_->SetTypeRegistry(&local), platform::S_OK);
  ASSERT_EQ(reader_->Load(u"custom.cpr", ReaderFlags::kPrependBaseFolder), platform::S_OK);
  EXPECT_TRUE(reader_->GetForm()->GetChildren().Front()->IsKindOf(CResourceLayer::kTypeId));

  // Without the canvas registry the name is unknown; the built-in kinds come back after a release.
  ReleaseResourceTypeRegistry();
  EXPECT_EQ(Load(u"custom.cpr"), platform::E_FAIL);
  ReleaseResourceTypeRegistry();
  WriteLayout("all.cpr",
              "<Form><Canvas/><Layer/><Text/><Image/><ControlSequence/><ProgressBar/><Pivot/><GridView/>"
              "<ActiveIcon/><SoftKeyBar/><Volume/><DrmImage/></Form>");
  ASSERT_EQ(Load(u"all.cpr"), platform::S_OK);
  EXPECT_EQ(reader_->GetForm()->GetChildren().Size(), 12U);
}

}  // namespace
}  // namespace framework
