/*
 * Implements the pull reader on top of the event parser. The first Read after SetInput loads
 * everything: the stream is read into memory, parsed, and stored by NodeCollector as a list of
 * nodes. Later calls only step through that list, and a fault from loading is held back until the
 * nodes before it are used up. The getters answer from a cursor made of current_ and an optional
 * attribute index.
 */
#include "platform/xml/xml_reader.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/com_object.h"
#include "platform/base/ref_ptr.h"
#include "platform/xml/local_name.h"
#include "platform/xml/xml_event_parser.h"
#include "platform/xml/xml_failure.h"
#include "platform/xml/xml_limits.h"

namespace platform {
namespace {

using xml_detail::FailXml;
using xml_detail::LocalNameOf;
using xml_detail::ParsedAttribute;

constexpr std::size_t kReadChunkBytes = std::size_t{64} * 1024;

struct ReaderAttribute {
  std::u16string local_name;
  std::u16string value;
};

struct ReaderNode {
  XmlNodeType type = XmlNodeType::kNone;
  std::u16string local_name;
  std::u16string value;
  std::vector<ReaderAttribute> attributes;
  bool empty_form = false;
};

// Reads the whole stream, refusing more than the input limit.
HRESULT ReadWholeStream(IStream& stream, std::vector<BYTE>* bytes) {
  for (;;) {
    const std::size_t held = bytes->size();
    if (held > kMaxXmlInputBytes) {
      return XML_E_LIMIT_EXCEEDED;
    }
    // Asks for at most one byte beyond the limit, which is how an oversized stream is noticed.
    // With 4194304 bytes held, one more is requested: if it arrives, the next pass refuses the
    // stream; if not, a document of exactly 4 MiB is accepted.
    const std::size_t wanted = std::min(kReadChunkBytes, kMaxXmlInputBytes + 1 - held);
    bytes->resize(held + wanted);
    std::size_t count = 0;
    const HRESULT hr = stream.Read(std::span(bytes->data() + held, wanted), &count);
    // Trims the buffer to what was delivered. A short read is not the end; only a count of zero
    // is.
    bytes->resize(held + std::min(count, wanted));
    RETURN_IF_FAILED(hr);
    if (count == 0) {
      return S_OK;
    }
  }
}

// Keeps every node of the document, so that Read can hand them out one by one.
class NodeCollector final : public xml_detail::XmlEventSink {
 public:
  explicit NodeCollector(std::vector<ReaderNode>* nodes) : nodes_(*nodes) {}

  HRESULT OnStartElement(std::u16string_view name, std::vector<ParsedAttribute> attributes) override {
    ReaderNode& node = nodes_.emplace_back();
    node.type = XmlNodeType::kElement;
    node.local_name = LocalNameOf(name);
    node.attributes.reserve(attributes.size());
    for (ParsedAttribute& attribute : attributes) {
      node.attributes.push_back({std::u16string(LocalNameOf(attribute.name)), std::move(attribute.value)});
    }
    // The end event carries no name, so open names are stacked here for OnEndElement, which pops
    // one in either form.
    open_names_.push_back(node.local_name);
    return S_OK;
  }

  HRESULT OnEndElement(bool empty_form) override {
    if (empty_form) {
      // An empty tag's end follows its start with nothing between.
      nodes_.back().empty_form = true;
    } else {
      ReaderNode& node = nodes_.emplace_back();
      node.type = XmlNodeType::kEndElement;
      node.local_name = open_names_.back();
    }
    open_names_.pop_back();
    return S_OK;
  }

  HRESULT OnNode(XmlNodeType type, std::u16string_view name, std::u16string_view value) override {
    ReaderNode& node = nodes_.emplace_back();
    node.type = type;
    // Stored as given, without LocalNameOf, unlike the names of elements and attributes.
    node.local_name = name;
    node.value = value;
    return S_OK;
  }

 private:
  std::vector<ReaderNode>& nodes_;
  std::vector<std::u16string> open_names_;
};

class XmlReader final : public ComObject<IXmlReader> {
 public:
  HRESULT SetInput(IStream* input) override {
    // A null stream is refused before anything changes, so the previous input and position stay
    // usable.
    if (!input) {
      return FailXml(E_INVALIDARG);
    }
    input_ = RefPtr<IStream>(input);
    loaded_ = false;
    nodes_.clear();
    fault_ = S_OK;
    next_ = 0;
    MoveOff();
    return S_OK;
  }

  HRESULT Read(XmlNodeType* node_type) override {
    if (node_type) {
      *node_type = XmlNodeType::kNone;
    }
    if (!input_) {
      return FailXml(E_UNEXPECTED);
    }
    if (!loaded_) {
      Load();
    }
    // Happens even when no node is left, so after the end or a fault the getters give empty
    // results rather than the last node.
    MoveOff();
    if (next_ < nodes_.size()) {
      current_ = &nodes_[next_++];
      if (node_type) {
        *node_type = current_->type;
      }
      return S_OK;
    }
    // Neither next_ nor fault_ changes here, so further calls repeat the same answer.
    return Failed(fault_) ? FailXml(fault_) : S_FALSE;
  }

  HRESULT GetLocalName(std::u16string_view* name) override {
    if (!name) {
      return FailXml(E_INVALIDARG);
    }
    // An attribute takes precedence over its element. Without a node the view refers to a literal,
    // because a default-constructed view would have no terminating NUL.
    if (const ReaderAttribute* attribute = CurrentAttribute()) {
      *name = attribute->local_name;
    } else {
      *name = current_ ? std::u16string_view(current_->local_name) : std::u16string_view(u"");
    }
    return S_OK;
  }

  HRESULT GetValue(std::u16string_view* value) override {
    if (!value) {
      return FailXml(E_INVALIDARG);
    }
    if (const ReaderAttribute* attribute = CurrentAttribute()) {
      *value = attribute->value;
    } else {
      *value = current_ ? std::u16string_view(current_->value) : std::u16string_view(u"");
    }
    return S_OK;
  }

  // Moving to an attribute leaves current_ on its element, so this and GetAttributeCount still
  // answer for the element.
  bool IsEmptyElement() override { return current_ && current_->empty_form; }

  HRESULT GetAttributeCount(UINT* count) override {
    if (!count) {
      return FailXml(E_INVALIDARG);
    }
    *count = current_ ? static_cast<UINT>(current_->attributes.size()) : 0;
    return S_OK;
  }

  HRESULT MoveToFirstAttribute() override {
    if (!current_ || current_->attributes.empty()) {
      return S_FALSE;
    }
    attribute_ = 0;
    return S_OK;
  }

  HRESULT MoveToNextAttribute() override {
    // From the element itself this goes to the first attribute. On the last one it stays put: with
    // two attributes and index 1, 1 + 1 >= 2 gives S_FALSE.
    if (!attribute_) {
      return MoveToFirstAttribute();
    }
    if (*attribute_ + 1 >= current_->attributes.size()) {
      return S_FALSE;
    }
    ++*attribute_;
    return S_OK;
  }

 private:
  // Parses the whole input once; the nodes before a fault stay readable, the fault comes after them.
  void Load() {
    // Set before the attempt, so a failed load is not repeated on a stream that has already been
    // partly consumed.
    loaded_ = true;
    try {
      std::vector<BYTE> bytes;
      fault_ = ReadWholeStream(*input_, &bytes);
      if (Failed(fault_)) {
        return;
      }
      // The nodes own copies of their text, so `bytes` can go when this function returns.
      NodeCollector collector(&nodes_);
      fault_ = xml_detail::ParseXmlEvents(bytes, xml_detail::XmlInputEncoding::kDetect, collector);
    } catch (const std::bad_alloc&) {
      fault_ = E_OUTOFMEMORY;
    }
  }

  // Clears both halves of the cursor together: attribute_ may hold an index only while current_
  // points to a node with that many attributes, which CurrentAttribute relies on.
  void MoveOff() {
    current_ = nullptr;
    attribute_.reset();
  }

  const ReaderAttribute* CurrentAttribute() const { return attribute_ ? &current_->attributes[*attribute_] : nullptr; }

  RefPtr<IStream> input_;
  bool loaded_ = false;
  std::vector<ReaderNode> nodes_;
  HRESULT fault_ = S_OK;
  std::size_t next_ = 0;
  // Points into nodes_, which must not grow or be cleared while this is in use; Load fills the
  // list before Read sets it.
  const ReaderNode* current_ = nullptr;
  std::optional<std::size_t> attribute_;
};

}  // namespace

HRESULT CreateXmlReader(const IID& iid, void** reader) {
  if (!reader) {
    return xml_detail::FailXml(E_INVALIDARG);
  }
  *reader = nullptr;
  RefPtr<XmlReader> created;
  try {
    created = MakeRef<XmlReader>();
  } catch (const std::bad_alloc&) {
    return xml_detail::FailXml(E_OUTOFMEMORY);
  }
  // The caller's reference comes from QueryInterface; `created` drops its own on return, so an
  // unsupported `iid` leaves no object behind.
  const HRESULT hr = created->QueryInterface(iid, reader);
  return Failed(hr) ? xml_detail::FailXml(hr) : hr;
}

}  // namespace platform
