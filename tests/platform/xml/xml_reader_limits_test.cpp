// Hostile documents: each must fail quickly with an error, without reading outside its input and without
// growing beyond the reader's limits.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/com_object.h"
#include "platform/base/last_error.h"
#include "platform/base/ref_ptr.h"
#include "platform/xml/xml_limits.h"
#include "platform/xml/xml_reader.h"
#include "xml_test_support.h"

namespace platform {
namespace {

// Reserving the full length first lets the text grow without reallocation, which matters for
// counts as large as kMaxXmlNodes. A count of zero gives an empty string.
std::u16string Repeat(std::u16string_view piece, std::size_t count) {
  std::u16string text;
  text.reserve(piece.size() * count);
  for (std::size_t i = 0; i < count; ++i) {
    text += piece;
  }
  return text;
}

// Each char of the folder is widened by itself rather than decoded, so the path must be plain
// ASCII. The result goes straight into a system identifier between quotes, so it must not contain
// a quote either.
std::u16string DataPath(std::u16string_view name) {
  const std::string folder = ATRIUM_TEST_DATA;
  return std::u16string(folder.begin(), folder.end()) + u"/" + std::u16string(name);
}

// Searches the described lines, so the word is found in element names, attribute values, text or
// comments alike. The check says something only as long as the data files that the documents point
// to contain this word.
bool MentionsSecret(const ReadOutcome& outcome) {
  return std::any_of(outcome.nodes.begin(), outcome.nodes.end(),
                     [](const std::u16string& node) { return node.find(u"SECRET") != std::u16string::npos; });
}

// The first document would grow tenfold at each level: a is 10 characters, b 100, c 1,000, d
// 10,000, and the ten references in the root 100,000. Refusing the declaration means that none of
// this is ever built.
TEST(XmlReaderLimitsTest, RefusesEntityDeclarationsAndOutsideDocuments) {
  struct EntityCase {
    const char* what;
    std::u16string document;
  };
  // The exact checks after the loop pick entries 0 and 4 by position, so a new case belongs at the
  // end or those indexes must change with it.
  const EntityCase cases[] = {
      {"exponential expansion",
       u"<!DOCTYPE lol [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
       u"<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
       u"<lol>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</lol>"},
      {"a single internal entity", u"<!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>"},
      {"an external entity",
       u"<!DOCTYPE a [<!ENTITY x SYSTEM \"file://" + DataPath(u"secret.txt") + u"\">]><a>&x;</a>"},
      {"a parameter entity",
       u"<!DOCTYPE a [<!ENTITY % p SYSTEM \"" + DataPath(u"secret.dtd") + u"\"> %p;]><a>&leak;</a>"},
      {"an outside document type", u"<!DOCTYPE a SYSTEM \"" + DataPath(u"secret.dtd") + u"\"><a>&leak;</a>"},
      {"an outside document type, standalone", u"<?xml version=\"1.0\" standalone=\"yes\"?><!DOCTYPE a SYSTEM \"" +
                                                   DataPath(u"secret.dtd") + u"\"><a>&leak;</a>"},
  };
  for (const EntityCase& test : cases) {
    SCOPED_TRACE(test.what);
    const ReadOutcome outcome = ReadAllNodes(test.document);
    // The loop accepts whatever failure comes, because these documents break in different places.
    // Two of them are held to an exact code below.
    EXPECT_TRUE(Failed(outcome.result));
    EXPECT_FALSE(MentionsSecret(outcome));
    EXPECT_LE(outcome.nodes.size(), 3u);  // at most the declaration, the document type and the root
  }
  // An entity declared inside the document and a document type kept outside it must be refused
  // with the same code, not reported as malformed.
  EXPECT_EQ(ReadAllNodes(cases[0].document).result, XML_E_ENTITY_PROHIBITED);
  EXPECT_EQ(ReadAllNodes(cases[4].document).result, XML_E_ENTITY_PROHIBITED);
}

TEST(XmlReaderLimitsTest, RefusesNestingBeyondTheDepthLimitQuickly) {
  // Must stay above kMaxXmlDepth, otherwise the document would be read to its end.
  constexpr std::size_t kDeep = 10000;
  const ReadOutcome outcome = ReadAllNodes(Repeat(u"<a>", kDeep) + Repeat(u"</a>", kDeep));
  EXPECT_EQ(outcome.result, XML_E_LIMIT_EXCEEDED);
  // The document opens all its elements before it closes one, so each node delivered is one more
  // open level. The count therefore equals the limit exactly: the start tag after it fails and
  // gives no node.
  EXPECT_EQ(outcome.nodes.size(), kMaxXmlDepth);

  // The limit itself is still allowed; only one level more is refused. This catches a comparison
  // that is off by one.
  const ReadOutcome deepest_allowed = ReadAllNodes(Repeat(u"<a>", kMaxXmlDepth) + Repeat(u"</a>", kMaxXmlDepth));
  EXPECT_EQ(deepest_allowed.result, S_FALSE);
}

TEST(XmlReaderLimitsTest, RefusesWhatPassesTheSizeLimits) {
  // One character past the limit, the smallest length that has to be refused.
  const std::u16string long_name(kMaxXmlNameLength + 1, u'n');
  const std::u16string long_value(kMaxXmlValueLength + 1, u'v');
  std::u16string many_attributes = u"<a";
  // The <= makes one attribute more than allowed. The numbered names n0, n1, n2 keep them
  // distinct, as a repeated name would end in XML_E_MALFORMED instead.
  for (std::size_t i = 0; i <= kMaxXmlAttributes; ++i) {
    const std::string number = std::to_string(i);
    many_attributes += u" n" + std::u16string(number.begin(), number.end()) + u"=\"\"";
  }
  many_attributes += u"/>";
  // A short default value is copied into every element that leaves the attribute out.
  const std::u16string defaults = u"<!DOCTYPE a [<!ATTLIST b x CDATA \"" + std::u16string(100000, u'd') + u"\">]><a>" +
                                  Repeat(u"<b/>", 100) + u"</a>";
  struct LimitCase {
    const char* what;
    std::u16string document;
  };
  // The root comes on top of its kMaxXmlNodes children, so that document passes the node limit. In
  // the last case 100 elements each take a default of 100,000 characters: ten million characters
  // out of a document only slightly longer than one default.
  const LimitCase cases[] = {
      {"a long element name", u"<" + long_name + u"/>"},
      {"a long attribute name", u"<a " + long_name + u"=\"1\"/>"},
      {"a long attribute value", u"<a v=\"" + long_value + u"\"/>"},
      {"a long text", u"<a>" + long_value + u"</a>"},
      {"too many attributes", many_attributes},
      {"too many nodes", u"<a>" + Repeat(u"<b/>", kMaxXmlNodes) + u"</a>"},
      {"attribute defaults multiplied", defaults},
  };
  for (const LimitCase& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(ReadAllNodes(test.document).result, XML_E_LIMIT_EXCEEDED);
  }
}

// A stream of a document that never ends: an element whose text goes on for ever.
class EndlessStream final : public ComObject<IStream> {
 public:
  // Fills whatever buffer it gets and never reports an end, so only the reader can stop the
  // reading. The byte is chosen by the running position, so the text is "<a>xxx..." however the
  // reader splits its calls.
  HRESULT Read(std::span<BYTE> buffer, std::size_t* bytes_read) override {
    for (BYTE& byte : buffer) {
      byte = served_ == 0 ? BYTE{'<'} : served_ == 1 ? BYTE{'a'} : served_ == 2 ? BYTE{'>'} : BYTE{'x'};
      ++served_;
    }
    *bytes_read = buffer.size();
    return S_OK;
  }
  // Bytes handed out over all calls. It is both the position in the document and what the test
  // measures.
  std::size_t served_ = 0;
};

TEST(XmlReaderLimitsTest, StopsReadingAStreamAtTheInputLimit) {
  const RefPtr<EndlessStream> stream = MakeRef<EndlessStream>();
  const ReadOutcome outcome = ReadAllNodes(*stream);
  EXPECT_EQ(outcome.result, XML_E_LIMIT_EXCEEDED);
  // The element starts within the first three bytes, yet no node may come out: input over the
  // limit fails before the first node.
  EXPECT_TRUE(outcome.nodes.empty());
  // The one byte extra lets the reader ask past the limit to learn that the input is too long.
  EXPECT_LE(stream->served_, kMaxXmlInputBytes + 1);
}

class BrokenStream final : public ComObject<IStream> {
 public:
  // Sets the count even though it fails, so the caller never sees an unset value.
  HRESULT Read(std::span<BYTE> /*buffer*/, std::size_t* bytes_read) override {
    *bytes_read = 0;
    return FailWith(ERROR_READ_FAULT);
  }
};

TEST(XmlReaderLimitsTest, PassesOnAFailureOfTheStream) {
  const RefPtr<BrokenStream> stream = MakeRef<BrokenStream>();
  const ReadOutcome outcome = ReadAllNodes(*stream);
  EXPECT_EQ(outcome.result, HRESULT_FROM_WIN32(ERROR_READ_FAULT));
  // The reader was released when ReadAllNodes returned, so neither its failure path nor its
  // clean-up may overwrite the last error.
  EXPECT_EQ(GetLastError(), ERROR_READ_FAULT);
}

}  // namespace
}  // namespace platform
