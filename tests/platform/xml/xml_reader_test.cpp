/*
 * Checks the reader on small documents, first as whole node sequences and then call by call. The
 * table tests send text or raw bytes through ReadAllNodes and compare the described nodes together
 * with the result that ended the walk: S_FALSE after a complete document, an error code otherwise.
 * The later tests hold an IXmlReader themselves, because they depend on its position between
 * calls, on faults that persist and on a second SetInput. Creation by interface identifier is
 * checked last.
 */
#include "platform/xml/xml_reader.h"

#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/base/memory_stream.h"
#include "platform/base/ref_ptr.h"
#include "xml_test_support.h"

namespace platform {
namespace {

using Nodes = std::vector<std::u16string>;

// For a failing document, nodes lists what the reader delivers before the fault, so a case fixes
// where the failure shows as well as its code.
struct DocumentCase {
  const char* what;
  std::u16string_view document;
  Nodes nodes;
  HRESULT result;
};

TEST(XmlReaderTest, ReadsDocumentsIntoNodeSequences) {
  // Names are local names, so x:Left is expected as Left. References are resolved within the text:
  // &#x21; is code 33, the exclamation mark. In the unclosed document "hi" gives no node, since
  // the input ends before the text does, and a tag with a repeated attribute fails as a whole and
  // gives none either.
  const DocumentCase document_cases[] = {
      {"elements, attributes, text and references",
       u"<?xml version=\"1.0\"?><Form Name=\"main\" x:Left=\"5\"><Text>Tom &amp; Jerry&#x21;</Text></Form>",
       {u"declaration", u"<Form Name=main Left=5>", u"<Text>", u"text:Tom & Jerry!", u"</Text>", u"</Form>"},
       S_FALSE},
      {"an empty tag gives no end node, a start and end tag do",
       u"<Form><Image Left=\"1\"/><Image></Image></Form>",
       {u"<Form>", u"<Image Left=1/>", u"<Image>", u"</Image>", u"</Form>"},
       S_FALSE},
      {"white space, comments, CDATA and instructions are nodes of their own",
       u"<a>\n  <!-- note -->\n  <![CDATA[<x>&amp;]]>tail<?style dark?></a>",
       {u"<a>", u"space", u"comment: note ", u"space", u"cdata:<x>&amp;", u"text:tail", u"pi:style=dark", u"</a>"},
       S_FALSE},
      {"text around white space is one text node, line ends normalised",
       u"<a> one\r\n two </a>",
       {u"<a>", u"text: one\n two ", u"</a>"},
       S_FALSE},
      {"a document type without declarations", u"<!DOCTYPE Form><Form/>", {u"doctype:Form", u"<Form/>"}, S_FALSE},
      {"attribute values are normalised and unescaped",
       u"<a v=\"1&lt;2\tx\" w='&quot;'/>",
       {u"<a v=1<2 x w=\"/>"},
       S_FALSE},
      {"unclosed elements fail after what came before", u"<Form><Text>hi", {u"<Form>", u"<Text>"}, XML_E_MALFORMED},
      {"bad nesting", u"<a><b></a></b>", {u"<a>", u"<b>"}, XML_E_MALFORMED},
      {"truncated inside a tag", u"<Form><Image Left=\"1", {u"<Form>"}, XML_E_MALFORMED},
      {"an invalid character", u"<a>\x01</a>", {u"<a>"}, XML_E_MALFORMED},
      {"an undefined entity", u"<a>&nope;</a>", {u"<a>"}, XML_E_MALFORMED},
      {"a repeated attribute", u"<a x=\"1\" x=\"2\"/>", {}, XML_E_MALFORMED},
      {"a second root", u"<a/><b/>", {u"<a/>"}, XML_E_MALFORMED},
      {"no root at all", u"", {}, XML_E_MALFORMED},
  };
  for (const DocumentCase& test : document_cases) {
    SCOPED_TRACE(test.what);
    const ReadOutcome outcome = ReadAllNodes(test.document);
    // Compared for failing documents too, so a fault must not take back nodes already delivered,
    // nor let a half-read one through.
    EXPECT_EQ(outcome.nodes, test.nodes);
    EXPECT_EQ(outcome.result, test.result);
  }
}

// Works on code units, so a surrogate pair stays two units in their order and only the bytes
// within each are swapped. U+00E9 becomes E9 00 in little-endian and 00 E9 in big-endian order. No
// byte order mark is added; the caller puts U+FEFF in the text if it wants one.
std::vector<BYTE> Utf16Bytes(std::u16string_view text, bool big_endian) {
  std::vector<BYTE> bytes;
  for (const char16_t unit : text) {
    const auto high = static_cast<BYTE>(unit >> 8);
    const auto low = static_cast<BYTE>(unit & 0xFF);
    bytes.push_back(big_endian ? high : low);
    bytes.push_back(big_endian ? low : high);
  }
  return bytes;
}

TEST(XmlReaderTest, ReadsEveryEncodingFromItsByteOrderMarkOrDeclaration) {
  // The characters take one, two, three and four bytes in UTF-8, and U+1D11E is a surrogate pair
  // in UTF-16, so each length of sequence is decoded at least once.
  constexpr std::u16string_view kDocument = u"<Name lang=\"fr\u00e9\">\u00fcber \U0001D11E \u6587</Name>";
  const Nodes expected = {u"<Name lang=fr\u00e9>", u"text:\u00fcber \U0001D11E \u6587", u"</Name>"};
  // The mark is encoded like any other character, which gives EF BB BF in UTF-8, FF FE in
  // little-endian and FE FF in big-endian UTF-16. The expected nodes are the same as without it,
  // so it must not appear as text.
  const std::u16string with_mark = u"\ufeff" + std::u16string(kDocument);
  const std::u16string declared = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + std::u16string(kDocument);
  struct EncodingCase {
    const char* what;
    std::vector<BYTE> bytes;
    Nodes nodes;
  };
  // Here the declaration is part of the document and adds a node in front; the other three stay
  // the same.
  const Nodes declared_nodes = {u"declaration", expected[0], expected[1], expected[2]};
  const EncodingCase cases[] = {
      {"UTF-8", Utf8Bytes(kDocument), expected},
      {"UTF-8 with a mark", Utf8Bytes(with_mark), expected},
      {"UTF-16 little-endian with a mark", Utf16Bytes(with_mark, false), expected},
      {"UTF-16 big-endian with a mark", Utf16Bytes(with_mark, true), expected},
      {"UTF-16 little-endian by declaration", Utf16Bytes(declared, false), declared_nodes},
  };
  for (const EncodingCase& test : cases) {
    SCOPED_TRACE(test.what);
    const ReadOutcome outcome = ReadAllNodes(test.bytes);
    EXPECT_EQ(outcome.nodes, test.nodes);
    EXPECT_EQ(outcome.result, S_FALSE);
  }
}

TEST(XmlReaderTest, MovesOverAttributesAndBackToTheNextNode) {
  RefPtr<IXmlReader> reader;
  ASSERT_EQ(CreateXmlReader(IidOf<IXmlReader>(), reader.PutVoid()), S_OK);
  // The temporary reference to the stream ends with this statement, while the reads come later.
  // SetInput must therefore keep a reference of its own or have taken the bytes.
  ASSERT_EQ(reader->SetInput(CreateMemoryStream(Utf8Bytes(u"<a p:x=\"1\" y=\"2\"><b/></a>")).Get()), S_OK);
  XmlNodeType type = XmlNodeType::kNone;
  ASSERT_EQ(reader->Read(&type), S_OK);
  EXPECT_EQ(type, XmlNodeType::kElement);
  EXPECT_FALSE(reader->IsEmptyElement());

  std::u16string_view text;
  EXPECT_EQ(reader->MoveToNextAttribute(), S_OK);  // from the element, the first attribute
  EXPECT_EQ(reader->GetLocalName(&text), S_OK);
  EXPECT_EQ(text, u"x");
  // Looks one past the end of the view: the reader promises a terminator there, so that callers
  // can pass the pointer on as a C string.
  EXPECT_EQ(text.data()[text.size()], u'\0');
  EXPECT_EQ(reader->MoveToNextAttribute(), S_OK);
  EXPECT_EQ(reader->GetValue(&text), S_OK);
  EXPECT_EQ(text, u"2");
  // Running out of attributes leaves the position where it was instead of going back to the
  // element.
  EXPECT_EQ(reader->MoveToNextAttribute(), S_FALSE);
  EXPECT_EQ(reader->GetValue(&text), S_OK);  // still on the last attribute
  EXPECT_EQ(text, u"2");

  // Called while the reader stands on an attribute. Read goes on to the next node, the child b,
  // without a move back to the element first.
  ASSERT_EQ(reader->Read(&type), S_OK);
  EXPECT_EQ(type, XmlNodeType::kElement);
  EXPECT_TRUE(reader->IsEmptyElement());
  // Starts at one so that the zero below proves that the call wrote it.
  UINT count = 1;
  EXPECT_EQ(reader->GetAttributeCount(&count), S_OK);
  EXPECT_EQ(count, 0u);
  // Without attributes the move fails softly and the reader stays on the element, whose name can
  // still be read.
  EXPECT_EQ(reader->MoveToFirstAttribute(), S_FALSE);
  EXPECT_EQ(reader->GetLocalName(&text), S_OK);
  EXPECT_EQ(text, u"b");

  // This is the end of a. The empty tag b gave no end node of its own.
  ASSERT_EQ(reader->Read(&type), S_OK);
  EXPECT_EQ(type, XmlNodeType::kEndElement);
  EXPECT_EQ(reader->Read(&type), S_FALSE);
  EXPECT_EQ(type, XmlNodeType::kNone);
  // The end is a lasting state: reading again gives the same answer and no error.
  EXPECT_EQ(reader->Read(&type), S_FALSE);
}

TEST(XmlReaderTest, AFaultStaysAndANewInputStartsOver) {
  RefPtr<IXmlReader> reader;
  ASSERT_EQ(CreateXmlReader(IidOf<IXmlReader>(), reader.PutVoid()), S_OK);
  // No input has been set yet, which is a different error from a bad argument. The null type
  // pointer is not the cause, as the same call succeeds once there is input.
  EXPECT_EQ(reader->Read(nullptr), E_UNEXPECTED);
  EXPECT_EQ(reader->SetInput(nullptr), E_INVALIDARG);

  ASSERT_EQ(reader->SetInput(CreateMemoryStream(Utf8Bytes(u"<a>")).Get()), S_OK);
  EXPECT_EQ(reader->Read(nullptr), S_OK);
  // Cleared so that the next check shows that the failing Read itself set the last error.
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(reader->Read(nullptr), XML_E_MALFORMED);
  EXPECT_NE(GetLastError(), ERROR_SUCCESS);
  // A second Read repeats the fault instead of resuming behind it or reporting a normal end.
  EXPECT_EQ(reader->Read(nullptr), XML_E_MALFORMED);

  // Setting an input drops both the fault and the element left open by the first document;
  // otherwise b would fail or count as a child of a.
  ASSERT_EQ(reader->SetInput(CreateMemoryStream(Utf8Bytes(u"<b/>")).Get()), S_OK);
  XmlNodeType type = XmlNodeType::kNone;
  EXPECT_EQ(reader->Read(&type), S_OK);
  EXPECT_EQ(type, XmlNodeType::kElement);
  EXPECT_EQ(reader->Read(&type), S_FALSE);
}

TEST(XmlReaderTest, CreationAnswersOnlyItsInterfaces) {
  RefPtr<IUnknown> unknown;
  EXPECT_EQ(CreateXmlReader(IidOf<IUnknown>(), unknown.PutVoid()), S_OK);
  EXPECT_TRUE(unknown);
  RefPtr<IStream> stream;
  // A stream is a known interface but not one that the reader has, so the request fails and the
  // pointer stays empty.
  EXPECT_EQ(CreateXmlReader(IidOf<IStream>(), stream.PutVoid()), E_NOINTERFACE);
  EXPECT_FALSE(stream);
  EXPECT_EQ(CreateXmlReader(IidOf<IXmlReader>(), nullptr), E_INVALIDARG);
}

}  // namespace
}  // namespace platform
