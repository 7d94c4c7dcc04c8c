/*
 * Checks the XML document object by loading text, selecting nodes by name and reading their
 * attributes and text through COM style interfaces. Small functions do the loading, selecting and
 * converting and check each result code on the way, so the tests can chain them and compare
 * values. Their checks do not stop a test, so a test asserts the root itself before using it. The
 * last test takes the process-wide class registration away and puts it back.
 */
#include "platform/xml/xml_dom.h"

#include <gtest/gtest.h>

#include "platform/base/class_registry.h"
#include "platform/base/com.h"
#include "platform/base/last_error.h"
#include "platform/base/ref_ptr.h"
#include "platform/xml/control.h"
#include "platform/xml/xml_dom_helpers.h"

namespace platform {
namespace {

constexpr std::u16string_view kConfiguration =
    uR"(<?xml version="1.0" encoding="utf-8"?>
<!-- shipped defaults -->
<Plugins DisplayStyle="Quartz" Order="Clock;Operator;Missing" CPRFileName="quartz" SMSMMSOverride="1">
  <StaticPlugin Name="Clock" LocName="Clock" GUID="{00000000-0000-0000-0000-000000000001}">
    <Image ID="pzClock_alarm">\Windows\alarm.png</Image>
    <Parameter Name="ShowSeconds">0</Parameter>
    <Parameter Name="Format"><![CDATA[hh:mm]]></Parameter>
  </StaticPlugin>
  <StaticPlugin Name="Clock" LocName="Second clock"/>
  <CustomPlugin Name="Operator" LocName="Operator">
    <CondensedTitle><LocText>My operator</LocText></CondensedTitle>
    <Pages Order="Page1;Page2">
      <Page Name="Page1" ActionURL="iexplore.exe">
        <TitleText><LocText>Welcome &amp; hello</LocText></TitleText>
      </Page>
    </Pages>
  </CustomPlugin>
</Plugins>)";

// The flag and the result code have to agree: loaded is true exactly when S_OK is expected. The
// document is returned in either case.
RefPtr<IXMLDOMDocument> Load(std::u16string_view text, HRESULT expected = S_OK) {
  RefPtr<IXMLDOMDocument> document;
  EXPECT_EQ(CreateXmlDomDocument(IidOf<IXMLDOMDocument>(), document.PutVoid()), S_OK);
  bool loaded = false;
  EXPECT_EQ(document->loadXML(text, &loaded), expected);
  EXPECT_EQ(loaded, expected == S_OK);
  return document;
}

RefPtr<IXMLDOMElement> AsElement(const RefPtr<IXMLDOMNode>& node) {
  RefPtr<IXMLDOMElement> element;
  EXPECT_EQ(node.As(&element), S_OK);
  return element;
}

RefPtr<IXMLDOMElement> Root(IXMLDOMDocument& document) {
  RefPtr<IXMLDOMNode> node;
  EXPECT_EQ(document.selectSingleNode(u"Plugins", node.Put()), S_OK);
  // A document without a Plugins root gives null here after a recorded failure, so callers assert
  // the result before they dereference it.
  return node ? AsElement(node) : nullptr;
}

std::vector<RefPtr<IXMLDOMElement>> Children(IXMLDOMNode& parent, std::u16string_view name) {
  RefPtr<IXMLDOMNodeList> list;
  EXPECT_EQ(parent.selectNodes(name, list.Put()), S_OK);
  LONG length = -1;
  EXPECT_EQ(list->get_length(&length), S_OK);
  std::vector<RefPtr<IXMLDOMElement>> elements;
  for (LONG i = 0; i < length; ++i) {
    RefPtr<IXMLDOMNode> node;
    EXPECT_EQ(list->get_item(i, node.Put()), S_OK);
    elements.push_back(AsElement(node));
  }
  RefPtr<IXMLDOMNode> beyond;
  // The index just past the end is no error: it gives S_FALSE and a null node. Every call checks
  // this, also for an empty list, where index 0 is already past the end.
  EXPECT_EQ(list->get_item(length, beyond.Put()), S_FALSE);
  EXPECT_FALSE(beyond);
  return elements;
}

std::u16string Attribute(IXMLDOMElement& element, std::u16string_view name) {
  std::u16string value;
  EXPECT_EQ(ReadXmlAttribute(element, name, 2083, &value), S_OK);
  return value;
}

std::u16string Text(IXMLDOMNode& node) {
  std::u16string text;
  EXPECT_EQ(node.get_text(&text), S_OK);
  return text;
}

TEST(XmlDomTest, WalksAConfigurationDocument) {
  const RefPtr<IXMLDOMDocument> document = Load(kConfiguration);
  const RefPtr<IXMLDOMElement> root = Root(*document);
  ASSERT_TRUE(root);
  EXPECT_EQ(Attribute(*root, u"Order"), u"Clock;Operator;Missing");
  LONG number = 0;
  EXPECT_EQ(ReadXmlNumberAttribute(*root, u"SMSMMSOverride", &number), S_OK);
  EXPECT_EQ(number, 1);

  const auto statics = Children(*root, u"StaticPlugin");
  ASSERT_EQ(statics.size(), 2u);
  EXPECT_EQ(Attribute(*statics[1], u"LocName"), u"Second clock");
  const auto images = Children(*statics[0], u"Image");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(Attribute(*images[0], u"ID"), u"pzClock_alarm");
  // The document is a raw string with single backslashes; they are doubled here only because this
  // is an ordinary literal.
  EXPECT_EQ(Text(*images[0]), u"\\Windows\\alarm.png");
  const auto parameters = Children(*statics[0], u"Parameter");
  ASSERT_EQ(parameters.size(), 2u);
  EXPECT_EQ(Text(*parameters[0]), u"0");
  // The second parameter is a CDATA section, whose content is returned without its markers.
  EXPECT_EQ(Text(*parameters[1]), u"hh:mm");

  const auto customs = Children(*root, u"CustomPlugin");
  ASSERT_EQ(customs.size(), 1u);
  std::u16string title;
  // The temporary list and its element live until the end of the full expression, so the reference
  // passed to the call stays valid while it runs.
  EXPECT_EQ(ReadXmlChildText(*Children(*customs[0], u"CondensedTitle")[0], u"LocText", 2083, &title), S_OK);
  EXPECT_EQ(title, u"My operator");
  const auto pages = Children(*Children(*customs[0], u"Pages")[0], u"Page");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(ReadXmlChildText(*Children(*pages[0], u"TitleText")[0], u"LocText", 2083, &title), S_OK);
  EXPECT_EQ(title, u"Welcome & hello");
  EXPECT_TRUE(Children(*root, u"Image").empty());  // children only, not descendants
}

TEST(XmlDomTest, HelpersFailOnAbsentAndOverlongValuesAndLeaveTheOutValue) {
  const RefPtr<IXMLDOMElement> root = Root(*Load(kConfiguration));
  ASSERT_TRUE(root);
  std::u16string value = u"kept";
  EXPECT_EQ(ReadXmlAttribute(*root, u"Layout", 59, &value), HRESULT_FROM_WIN32(ERROR_NOT_FOUND));
  EXPECT_EQ(ReadXmlAttribute(*root, u"order", 59, &value), HRESULT_FROM_WIN32(ERROR_NOT_FOUND));  // case counts
  // "Clock;Operator;Missing" has 22 characters. A limit of 21 is refused and leaves value
  // untouched, while 22 is enough below, so the limit does not count a terminator.
  EXPECT_EQ(ReadXmlAttribute(*root, u"Order", 21, &value), HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(value, u"kept");
  EXPECT_EQ(ReadXmlAttribute(*root, u"Order", 22, &value), S_OK);
  // TitleText exists deeper in the document but not directly under the root, so it counts as
  // absent.
  EXPECT_EQ(ReadXmlChildText(*root, u"TitleText", 2083, &value), HRESULT_FROM_WIN32(ERROR_NOT_FOUND));
  LONG number = 7;
  EXPECT_EQ(ReadXmlNumberAttribute(*root, u"EmailOverride", &number), HRESULT_FROM_WIN32(ERROR_NOT_FOUND));
  EXPECT_EQ(number, 7);
  EXPECT_EQ(ReadXmlAttribute(*root, u"Order", 59, nullptr), E_INVALIDARG);
}

TEST(XmlDomTest, ReadsNumberAttributesAsDecimalOnly) {
  struct NumberCase {
    std::u16string_view text;
    HRESULT result;
    LONG number;
  };
  constexpr HRESULT kInvalid = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
  // The accepted numbers reach exactly to both ends of a LONG, and 2147483648 is the first one
  // beyond. One sign is allowed, but no space, second sign, prefix or trailing text, and the last
  // entry is a full-width digit, which does not count as one.
  const NumberCase cases[] = {
      {u"0", S_OK, 0},
      {u"12", S_OK, 12},
      {u"-7", S_OK, -7},
      {u"+3", S_OK, 3},
      {u"2147483647", S_OK, 2147483647},
      {u"-2147483648", S_OK, -2147483647 - 1},
      {u"2147483648", kInvalid, 0},
      {u"12abc", kInvalid, 0},
      {u"", kInvalid, 0},
      {u" 1", kInvalid, 0},
      {u"+-1", kInvalid, 0},
      {u"0x10", kInvalid, 0},
      {u"\uff11", kInvalid, 0},
  };
  for (const NumberCase& test : cases) {
    SCOPED_TRACE(std::string(test.text.begin(), test.text.end()));
    const RefPtr<IXMLDOMDocument> document = Load(u"<a n=\"" + std::u16string(test.text) + u"\"/>");
    RefPtr<IXMLDOMNode> node;
    ASSERT_EQ(document->selectSingleNode(u"a", node.Put()), S_OK);
    // Starts at 0, which is also what the refused cases expect, so a failed read must not leave a
    // partial number such as the 12 of "12abc".
    LONG number = 0;
    EXPECT_EQ(ReadXmlNumberAttribute(*AsElement(node), u"n", &number), test.result);
    EXPECT_EQ(number, test.number);
  }
}

TEST(XmlDomTest, RefusesBadDocumentsAndLeavesTheDocumentEmpty) {
  // The document first holds a good tree, so the first refused text also shows that a failed load
  // drops the old content.
  const RefPtr<IXMLDOMDocument> document = Load(u"<Plugins Order=\"\"/>");
  // Ten thousand open elements test the depth of the nesting as well: the parser has to answer
  // with a refusal and not exhaust its stack.
  const std::u16string deep = [] {
    std::u16string text;
    for (int i = 0; i < 10000; ++i) {
      text += u"<a>";
    }
    return text;
  }();
  const std::u16string_view bad_documents[] = {
      u"<Plugins>", u"", u"<Plugins/><Plugins/>", u"<!DOCTYPE Plugins [<!ENTITY x \"y\">]><Plugins Order=\"&x;\"/>",
      deep,
  };
  for (const std::u16string_view text : bad_documents) {
    // Starts as true so that the check below proves the call wrote false.
    bool loaded = true;
    // Text that cannot be parsed gives S_FALSE, which is a success code in COM, so a caller has to
    // look at the flag or compare with S_OK. Only the null flag at the end is a real error.
    EXPECT_EQ(document->loadXML(text, &loaded), S_FALSE);
    EXPECT_FALSE(loaded);
    RefPtr<IXMLDOMNode> node;
    EXPECT_EQ(document->selectSingleNode(u"Plugins", node.Put()), S_FALSE);
    EXPECT_FALSE(node);
  }
  EXPECT_EQ(document->loadXML(u"<a/>", nullptr), E_INVALIDARG);
}

TEST(XmlDomTest, TakesTheTextUpToItsTerminatorAndIgnoresTheDeclaredEncoding) {
  constexpr std::u16string_view kText =
      u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Plugins Order=\"\u00e9\u6587\"/>\0garbage";
  const RefPtr<IXMLDOMElement> root = Root(*Load(std::u16string_view(kText.data(), kText.size())));
  ASSERT_TRUE(root);
  // The second character does not exist in ISO-8859-1, so it survives only if the text is taken as
  // the UTF-16 it is, whatever its declaration says.
  EXPECT_EQ(Attribute(*root, u"Order"), u"\u00e9\u6587");
}

TEST(XmlDomTest, JoinsDescendantTextAndRefusesQueriesThatAreNotNames) {
  const RefPtr<IXMLDOMDocument> document = Load(u"<a>one<!-- no --><b>two<c>three</c></b><?pi x?>four</a>");
  // The text of a node is that of its descendants in document order, with comments and processing
  // instructions left out.
  EXPECT_EQ(Text(*document), u"onetwothreefour");
  RefPtr<IXMLDOMNode> node;
  // None of these is a plain element name: paths, attributes, wildcards, predicates and the empty
  // query are refused as arguments, not answered with an empty result.
  for (const std::u16string_view query : {u"/a", u"a/b", u"@x", u"*", u"", u"a[1]"}) {
    EXPECT_EQ(document->selectSingleNode(query, node.Put()), E_INVALIDARG);
  }
  RefPtr<IXMLDOMNodeList> list;
  EXPECT_EQ(document->selectNodes(u"//b", list.Put()), E_INVALIDARG);
  EXPECT_FALSE(list);
}

TEST(XmlDomTest, AnElementOutlivesItsDocument) {
  // The document's only reference here is a temporary that ends with this statement, and the root
  // goes two steps later. The child must keep alive whatever it still needs.
  RefPtr<IXMLDOMElement> root = Root(*Load(kConfiguration));
  ASSERT_TRUE(root);
  const auto statics = Children(*root, u"StaticPlugin");
  root.Reset();
  EXPECT_EQ(Attribute(*statics[0], u"Name"), u"Clock");
  RefPtr<IXMLDOMNode> as_node;
  EXPECT_EQ(statics[0].As(&as_node), S_OK);
  RefPtr<IXMLDOMDocument> as_document;
  // An element can be asked for its node interface but does not pass for a document.
  EXPECT_EQ(statics[0].As(&as_document), E_NOINTERFACE);
}

TEST(XmlDomTest, IsCreatedByItsClassIdWithoutAnyoneRegisteringIt) {
  constexpr DWORD kAnyContext = 0x17;
  EXPECT_EQ(RegisterXmlClasses(), E_FAIL) << "served since the platform was loaded";
  ASSERT_TRUE(Succeeded(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
  RefPtr<IXMLDOMDocument> document;
  EXPECT_EQ(CoCreateInstance(kXmlDomDocumentClsid, nullptr, kAnyContext, IidOf<IXMLDOMDocument>(), document.PutVoid()),
            S_OK);
  ASSERT_TRUE(document);
  bool loaded = false;
  EXPECT_EQ(document->loadXML(u"<Plugins/>", &loaded), S_OK);
  EXPECT_TRUE(loaded);
  RefPtr<IXMLDOMElement> element;
  // The class is found but its object does not offer the element interface, which gives a
  // different error from an unknown class.
  EXPECT_EQ(CoCreateInstance(kXmlDomDocumentClsid, nullptr, kAnyContext, IidOf<IXMLDOMElement>(), element.PutVoid()),
            E_NOINTERFACE);
  // Released by hand, because the pointer's destructor would run only after CoUninitialize.
  document.Reset();
  CoUninitialize();
  // Revoking succeeds because the class was registered all along. Registering it again then works
  // and leaves the process as the test found it.
  EXPECT_EQ(RevokeClassFactory(kXmlDomDocumentClsid), S_OK);
  EXPECT_EQ(RegisterXmlClasses(), S_OK);
}

}  // namespace
}  // namespace platform
