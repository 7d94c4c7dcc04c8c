/*
 * Drives a reader over a whole document and turns each node into one line of text. The text and
 * byte overloads of ReadAllNodes lead to the stream overload, which creates the reader, reads
 * until the result is no longer S_OK and has Describe write each node while the reader still
 * stands on it. Expectations inside these helpers count as failures of the test that called them.
 */
#include "xml_test_support.h"

#include <gtest/gtest.h>

#include "platform/base/memory_stream.h"
#include "platform/base/ref_ptr.h"
#include "platform/xml/xml_reader.h"

namespace platform {
namespace {

// Name and value are asked for before the switch, so both calls must succeed on each type of node,
// even where the line uses neither.
std::u16string Describe(IXmlReader& reader, XmlNodeType type) {
  std::u16string_view name;
  std::u16string_view value;
  EXPECT_EQ(reader.GetLocalName(&name), S_OK);
  EXPECT_EQ(reader.GetValue(&value), S_OK);
  switch (type) {
    case XmlNodeType::kElement: {
      // The name is copied at once, because the loop below reuses the views for the attributes.
      std::u16string line = u"<" + std::u16string(name);
      UINT count = 0;
      EXPECT_EQ(reader.GetAttributeCount(&count), S_OK);
      UINT seen = 0;
      // An element without attributes gives S_FALSE here and the loop is skipped. An error ends
      // the loop as well, and then shows as a difference between seen and count.
      for (HRESULT hr = reader.MoveToFirstAttribute(); hr == S_OK; hr = reader.MoveToNextAttribute()) {
        EXPECT_EQ(reader.GetLocalName(&name), S_OK);
        EXPECT_EQ(reader.GetValue(&value), S_OK);
        line += u" " + std::u16string(name) + u"=" + std::u16string(value);
        ++seen;
      }
      EXPECT_EQ(seen, count);
      // The reader now stands on the last attribute, if there was one, and must still answer for
      // the element.
      return line + (reader.IsEmptyElement() ? u"/>" : u">");
    }
    case XmlNodeType::kEndElement:
      return u"</" + std::u16string(name) + u">";
    case XmlNodeType::kText:
      return u"text:" + std::u16string(value);
    case XmlNodeType::kCDATA:
      return u"cdata:" + std::u16string(value);
    case XmlNodeType::kWhitespace:
      return u"space";
    case XmlNodeType::kComment:
      return u"comment:" + std::u16string(value);
    case XmlNodeType::kProcessingInstruction:
      return u"pi:" + std::u16string(name) + u"=" + std::u16string(value);
    case XmlNodeType::kDocumentType:
      return u"doctype:" + std::u16string(name);
    case XmlNodeType::kXmlDeclaration:
      return u"declaration";
    default:
      // Matches no expected line, so a new node type fails the comparison instead of passing
      // unnoticed.
      return u"unexpected node type";
  }
}

}  // namespace

ReadOutcome ReadAllNodes(IStream& stream) {
  RefPtr<IXmlReader> reader;
  EXPECT_EQ(CreateXmlReader(IidOf<IXmlReader>(), reader.PutVoid()), S_OK);
  EXPECT_EQ(reader->SetInput(&stream), S_OK);
  ReadOutcome outcome;
  XmlNodeType type = XmlNodeType::kNone;
  // S_FALSE at the end and any failure both stop the loop, and the assignment keeps whichever it
  // was for the caller.
  while ((outcome.result = reader->Read(&type)) == S_OK) {
    outcome.nodes.push_back(Describe(*reader, type));
  }
  return outcome;
}

ReadOutcome ReadAllNodes(std::vector<BYTE> bytes) {
  const RefPtr<IStream> stream = CreateMemoryStream(std::move(bytes));
  return ReadAllNodes(*stream);
}

ReadOutcome ReadAllNodes(std::u16string_view utf16_text) {
  return ReadAllNodes(Utf8Bytes(utf16_text));
}

// Needs well-formed UTF-16: the unit after a high surrogate is taken as its partner without a
// check.
std::vector<BYTE> Utf8Bytes(std::u16string_view text) {
  std::vector<BYTE> bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t scalar = text[i];
    if (scalar >= 0xD800 && scalar <= 0xDBFF && i + 1 < text.size()) {
      // Joins the pair and steps over its second half. For D834 DD1E: 10000 + (34 << 10) + 11E =
      // 1D11E in hexadecimal, written below as F0 9D 84 9E.
      scalar = 0x10000 + ((scalar - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    // The first byte tells the length and each later byte carries six bits. U+00E9 gives C3 A9.
    if (scalar < 0x80) {
      bytes.push_back(static_cast<BYTE>(scalar));
    } else if (scalar < 0x800) {
      bytes.push_back(static_cast<BYTE>(0xC0 | (scalar >> 6)));
      bytes.push_back(static_cast<BYTE>(0x80 | (scalar & 0x3F)));
    } else if (scalar < 0x10000) {
      bytes.push_back(static_cast<BYTE>(0xE0 | (scalar >> 12)));
      bytes.push_back(static_cast<BYTE>(0x80 | ((scalar >> 6) & 0x3F)));
      bytes.push_back(static_cast<BYTE>(0x80 | (scalar & 0x3F)));
    } else {
      bytes.push_back(static_cast<BYTE>(0xF0 | (scalar >> 18)));
      bytes.push_back(static_cast<BYTE>(0x80 | ((scalar >> 12) & 0x3F)));
      bytes.push_back(static_cast<BYTE>(0x80 | ((scalar >> 6) & 0x3F)));
      bytes.push_back(static_cast<BYTE>(0x80 | (scalar & 0x3F)));
    }
  }
  return bytes;
}

}  // namespace platform
