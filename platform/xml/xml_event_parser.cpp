/*
 * Feeds a complete document to Expat in one call and turns its callbacks into events on an
 * XmlEventSink. ParseXmlEvents bounds the input and creates the parser; a Session then registers
 * itself as the callbacks' user data and runs the parse. Apart from OnNotStandalone, the static
 * handlers find their session through From and work inside Guard, which keeps the first failure in
 * result_ and stops Expat. Character data collects in pending_text_, so handlers for markup that
 * can follow text call FlushText first, which keeps the events in document order.
 */
#include "platform/xml/xml_event_parser.h"

#include <algorithm>
#include <memory>
#include <new>

#include <expat.h>

#include "platform/base/utf.h"
#include "platform/xml/parse_failures.h"
#include "platform/xml/xml_limits.h"

namespace platform::xml_detail {
namespace {

// XML_Parser is itself a pointer to XML_ParserStruct, which is what lets a unique_ptr own it
// through this deleter.
struct ParserDeleter {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using ParserPtr = std::unique_ptr<XML_ParserStruct, ParserDeleter>;

constexpr std::string_view kWhitespace = " \t\r\n";

// Also true for an empty string; FlushText has already returned by then if there was no text to
// classify.
bool IsWhitespaceOnly(std::string_view text) {
  return text.find_first_not_of(kWhitespace) == std::string_view::npos;
}

// Errors that stem from entities or an outside document type get their own code. The rest count as
// malformed: XML_ERROR_UNDEFINED_ENTITY, for example, takes the default branch.
HRESULT ResultOfExpatError(XML_Error error) {
  switch (error) {
    case XML_ERROR_NO_MEMORY:
      return E_OUTOFMEMORY;
    case XML_ERROR_NOT_STANDALONE:
    case XML_ERROR_EXTERNAL_ENTITY_HANDLING:
    case XML_ERROR_ENTITY_DECLARED_IN_PE:
    case XML_ERROR_AMPLIFICATION_LIMIT_BREACH:
      return XML_E_ENTITY_PROHIBITED;
    default:
      return XML_E_MALFORMED;
  }
}

// One parse: the expat handlers, the text gathered between two pieces of markup, and the budgets.
class Session {
 public:
  Session(XML_Parser parser, XmlEventSink& sink) : parser_(parser), sink_(sink) { InstallHandlers(); }

  HRESULT Run(std::span<const BYTE> document) {
    const char* bytes = reinterpret_cast<const char*>(document.data());
    // The cast to int cannot overflow because ParseXmlEvents has refused anything above 4 MiB.
    // XML_TRUE marks the input as final, so an element still open at its end is an error. No flush
    // is needed afterwards: Expat reports character data only inside the root element, whose end
    // flushes it.
    const auto status = XML_Parse(parser_, bytes, static_cast<int>(document.size()), XML_TRUE);
    // Checked before the status: stopping the parser also makes XML_Parse fail, with an abort
    // error that ResultOfExpatError would turn into XML_E_MALFORMED, hiding the real cause.
    if (Failed(result_)) {
      return result_;
    }
    if (status != XML_STATUS_OK) {
      const XML_Error error = XML_GetErrorCode(parser_);
      NoteParseFailure(XML_GetCurrentLineNumber(parser_), XML_GetCurrentColumnNumber(parser_) + 1,
                       XML_ErrorString(error));
      return ResultOfExpatError(error);
    }
    return S_OK;
  }

 private:
  static Session& From(void* user_data) { return *static_cast<Session*>(user_data); }

  void InstallHandlers() {
    // The parser keeps this address, so the session must stay where it was constructed for as long
    // as the parse runs.
    XML_SetUserData(parser_, this);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetElementHandler(parser_, &Session::OnStart, &Session::OnEnd);
    XML_SetCharacterDataHandler(parser_, &Session::OnCharacters);
    XML_SetCdataSectionHandler(parser_, &Session::OnCdataStart, &Session::OnCdataEnd);
    XML_SetCommentHandler(parser_, &Session::OnComment);
    XML_SetProcessingInstructionHandler(parser_, &Session::OnProcessingInstruction);
    XML_SetXmlDeclHandler(parser_, &Session::OnXmlDeclaration);
    XML_SetStartDoctypeDeclHandler(parser_, &Session::OnDoctype);
    // Entities could multiply a small document into a huge one, and a document type outside the input
    // would have to be fetched: both are refused.
    XML_SetEntityDeclHandler(parser_, &Session::OnEntityDeclaration);
    XML_SetSkippedEntityHandler(parser_, &Session::OnSkippedEntity);
    XML_SetNotStandaloneHandler(parser_, &Session::OnNotStandalone);
  }

  // Runs one handler's work unless the parse is already stopping; a failure or an exhausted allocation
  // stops it, since no exception may pass back through the parser.
  template <typename Work>
  void Guard(Work&& work) {
    // Expat may still make a callback after XML_StopParser, such as the end of an empty tag whose
    // start was refused. Returning here keeps the first failure and spares the sink events after
    // it.
    if (Failed(result_)) {
      return;
    }
    HRESULT hr = S_OK;
    try {
      hr = work();
    } catch (const std::bad_alloc&) {
      hr = E_OUTOFMEMORY;
    }
    if (Failed(hr)) {
      result_ = hr;
      XML_StopParser(parser_, XML_FALSE);
    }
  }

  // Charges one node and its UTF-16 units to the document's budgets. Totals equal to a limit still
  // pass; callers charge before they call the sink, so a node over budget is not delivered.
  HRESULT CountNode(std::size_t characters) {
    ++nodes_;
    stored_characters_ += characters;
    if (nodes_ > kMaxXmlNodes || stored_characters_ > kMaxXmlStoredCharacters) {
      return XML_E_LIMIT_EXCEEDED;
    }
    return S_OK;
  }

  static HRESULT CheckName(std::u16string_view name) {
    return name.size() > kMaxXmlNameLength ? XML_E_LIMIT_EXCEEDED : S_OK;
  }
  static HRESULT CheckValue(std::u16string_view value) {
    return value.size() > kMaxXmlValueLength ? XML_E_LIMIT_EXCEEDED : S_OK;
  }

  // Delivers the text gathered since the last markup as one node.
  HRESULT FlushText() {
    // An empty CDATA section still becomes a node, while empty plain text does not:
    // `a<![CDATA[]]>b` gives kText, an empty kCDATA and kText.
    if (!pending_is_cdata_ && pending_text_.empty()) {
      return S_OK;
    }
    XmlNodeType type = XmlNodeType::kText;
    if (pending_is_cdata_) {
      type = XmlNodeType::kCDATA;
    } else if (IsWhitespaceOnly(pending_text_)) {
      type = XmlNodeType::kWhitespace;
    }
    const std::u16string text = Utf8ToUtf16(pending_text_);
    // Both fields are reset together, so text after a CDATA section starts out as plain text
    // again.
    pending_text_.clear();
    pending_is_cdata_ = false;
    return Deliver(type, {}, text);
  }

  HRESULT Deliver(XmlNodeType type, std::u16string_view name, std::u16string_view value) {
    RETURN_IF_FAILED(CheckName(name));
    RETURN_IF_FAILED(CheckValue(value));
    RETURN_IF_FAILED(CountNode(name.size() + value.size()));
    return sink_.OnNode(type, name, value);
  }

  HRESULT StartElement(const XML_Char* name, const XML_Char** attributes) {
    RETURN_IF_FAILED(FlushText());
    // The root is depth 1, so 256 nested elements pass and the 257th fails. EndElement takes the
    // level back.
    if (++depth_ > kMaxXmlDepth) {
      return XML_E_LIMIT_EXCEEDED;
    }
    std::size_t count = 0;
    // Expat passes names and values alternately and ends the array with a null name: {"a", "1",
    // "b", "2", null} counts as 2.
    while (attributes[count * 2]) {
      ++count;
    }
    if (count > kMaxXmlAttributes) {
      return XML_E_LIMIT_EXCEEDED;
    }
    std::u16string element_name = Utf8ToUtf16(name);
    RETURN_IF_FAILED(CheckName(element_name));
    std::size_t characters = element_name.size();
    std::vector<ParsedAttribute> parsed;
    parsed.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      ParsedAttribute& attribute = parsed.emplace_back();
      attribute.name = Utf8ToUtf16(attributes[i * 2]);
      attribute.value = Utf8ToUtf16(attributes[i * 2 + 1]);
      RETURN_IF_FAILED(CheckName(attribute.name));
      RETURN_IF_FAILED(CheckValue(attribute.value));
      characters += attribute.name.size() + attribute.value.size();
    }
    // An element is one node however many attributes it has, but their names and values all add to
    // its characters.
    RETURN_IF_FAILED(CountNode(characters));
    return sink_.OnStartElement(element_name, std::move(parsed));
  }

  HRESULT EndElement() {
    RETURN_IF_FAILED(FlushText());
    --depth_;
    // The parser reports the end of an element written as one tag as an event without bytes of its own.
    const bool empty_form = XML_GetCurrentByteCount(parser_) == 0;
    // Only an end tag of its own is charged as a node. Thus `<a></a>` costs two nodes and `<a/>`
    // one.
    if (!empty_form) {
      RETURN_IF_FAILED(CountNode(0));
    }
    return sink_.OnEndElement(empty_form);
  }

  HRESULT AppendText(std::string_view text) {
    // Bounds the buffer while Expat delivers a text in pieces. A UTF-16 unit needs at most three
    // bytes of UTF-8, so four bytes per permitted unit never refuses a text of legal length;
    // Deliver applies the exact limit after conversion.
    if (pending_text_.size() + text.size() > kMaxXmlValueLength * 4) {
      return XML_E_LIMIT_EXCEEDED;
    }
    pending_text_.append(text);
    return S_OK;
  }

  static void XMLCALL OnStart(void* user_data, const XML_Char* name, const XML_Char** attributes) {
    Session& session = From(user_data);
    session.Guard([&] { return session.StartElement(name, attributes); });
  }
  static void XMLCALL OnEnd(void* user_data, const XML_Char* /*name*/) {
    Session& session = From(user_data);
    session.Guard([&] { return session.EndElement(); });
  }
  static void XMLCALL OnCharacters(void* user_data, const XML_Char* text, int length) {
    Session& session = From(user_data);
    session.Guard([&] { return session.AppendText({text, static_cast<std::size_t>(length)}); });
  }
  static void XMLCALL OnCdataStart(void* user_data) {
    Session& session = From(user_data);
    session.Guard([&] {
      // Text before the section must leave as its own node before the flag changes, or it would be
      // reported as CDATA.
      RETURN_IF_FAILED(session.FlushText());
      session.pending_is_cdata_ = true;
      return S_OK;
    });
  }
  static void XMLCALL OnCdataEnd(void* user_data) {
    Session& session = From(user_data);
    session.Guard([&] { return session.FlushText(); });
  }
  static void XMLCALL OnComment(void* user_data, const XML_Char* text) {
    Session& session = From(user_data);
    session.Guard([&] {
      RETURN_IF_FAILED(session.FlushText());
      return session.Deliver(XmlNodeType::kComment, {}, Utf8ToUtf16(text));
    });
  }
  static void XMLCALL OnProcessingInstruction(void* user_data, const XML_Char* target, const XML_Char* data) {
    Session& session = From(user_data);
    session.Guard([&] {
      RETURN_IF_FAILED(session.FlushText());
      return session.Deliver(XmlNodeType::kProcessingInstruction, Utf8ToUtf16(target), Utf8ToUtf16(data));
    });
  }
  static void XMLCALL OnXmlDeclaration(void* user_data, const XML_Char* /*version*/, const XML_Char* /*encoding*/,
                                       int /*standalone*/) {
    Session& session = From(user_data);
    // No flush is needed here or in OnDoctype, since both come before the root element and so
    // before any character data.
    session.Guard([&] { return session.Deliver(XmlNodeType::kXmlDeclaration, {}, {}); });
  }
  static void XMLCALL OnDoctype(void* user_data, const XML_Char* name, const XML_Char* /*system_id*/,
                                const XML_Char* /*public_id*/, int /*has_internal_subset*/) {
    Session& session = From(user_data);
    session.Guard([&] { return session.Deliver(XmlNodeType::kDocumentType, Utf8ToUtf16(name), {}); });
  }
  static void XMLCALL OnEntityDeclaration(void* user_data, const XML_Char* /*name*/, int /*is_parameter*/,
                                          const XML_Char* /*value*/, int /*value_length*/, const XML_Char* /*base*/,
                                          const XML_Char* /*system_id*/, const XML_Char* /*public_id*/,
                                          const XML_Char* /*notation*/) {
    Session& session = From(user_data);
    // The declaration alone is enough to end the parse, even if the entity is never referenced.
    session.Guard([] { return XML_E_ENTITY_PROHIBITED; });
  }
  static void XMLCALL OnSkippedEntity(void* user_data, const XML_Char* /*name*/, int /*is_parameter*/) {
    Session& session = From(user_data);
    session.Guard([] { return XML_E_ENTITY_PROHIBITED; });
  }
  // Expat asks this when a document that is not declared standalone depends on an external subset
  // or a parameter entity. The error value makes it stop with XML_ERROR_NOT_STANDALONE, which
  // ResultOfExpatError maps; result_ stays S_OK.
  static int XMLCALL OnNotStandalone(void* /*user_data*/) { return XML_STATUS_ERROR; }

  XML_Parser parser_;
  XmlEventSink& sink_;
  HRESULT result_ = S_OK;
  std::string pending_text_;  // UTF-8, as the parser hands it out
  bool pending_is_cdata_ = false;
  std::size_t depth_ = 0;
  std::size_t nodes_ = 0;
  std::size_t stored_characters_ = 0;
};

// A null name leaves detection to Expat, while an explicit one overrides the document's own
// declaration.
const XML_Char* EncodingName(XmlInputEncoding encoding) {
  return encoding == XmlInputEncoding::kUtf16LittleEndian ? "UTF-16LE" : nullptr;
}

}  // namespace

HRESULT ParseXmlEvents(std::span<const BYTE> document, XmlInputEncoding encoding, XmlEventSink& sink) {
  if (document.size() > kMaxXmlInputBytes) {
    return XML_E_LIMIT_EXCEEDED;
  }
  // Declared before the session, so the parser outlives the object that holds its raw handle.
  const ParserPtr parser(XML_ParserCreate(EncodingName(encoding)));
  if (!parser) {
    return E_OUTOFMEMORY;
  }
  Session session(parser.get(), sink);
  return session.Run(document);
}

}  // namespace platform::xml_detail
