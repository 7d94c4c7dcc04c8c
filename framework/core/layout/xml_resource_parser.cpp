#include "framework/core/layout/xml_resource_parser.h"

#include "framework/core/layout/xml_nodes.h"
#include "framework/core/resources/last_error_result.h"
#include "platform/base/kernel_object.h"
#include "platform/base/ref_ptr.h"
#include "platform/files/file.h"
#include "platform/files/file_stream.h"

namespace framework {

namespace {

platform::HRESULT OpenLayoutStream(std::u16string_view file_name, platform::RefPtr<platform::IStream>* stream) {
  const platform::HANDLE file =
      platform::CreateFile(file_name, platform::GENERIC_READ, platform::FILE_SHARE_READ, platform::OPEN_EXISTING);
  if (file == platform::INVALID_HANDLE_VALUE) {
    return LastErrorResult();
  }
  const platform::HRESULT hr = platform::CreateFileStream(file, kLayoutStreamBufferBytes, stream);
  if (platform::Failed(hr)) {
    platform::CloseHandle(file);  // the stream took no ownership
  }
  return hr;
}

}  // namespace

platform::HRESULT ParseLayoutFile(std::u16string_view file_name, IResourceNodeSink* sink) {
  if (!sink) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<platform::IStream> stream;
  RETURN_IF_FAILED(OpenLayoutStream(file_name, &stream));
  platform::RefPtr<platform::IXmlReader> reader;
  RETURN_IF_FAILED(platform::CreateXmlReader(platform::IidOf<platform::IXmlReader>(), reader.PutVoid()));
  RETURN_IF_FAILED(reader->SetInput(stream.Get()));
  return ReadLayoutNodes(reader.Get(), sink);
}

platform::HRESULT ReadLayoutNodes(platform::IXmlReader* reader, IResourceNodeSink* sink) {
  if (!reader || !sink) {
    return platform::E_INVALIDARG;
  }
  CXmlElementNode element;
  CXmlTextNode text;
  for (;;) {
    platform::XmlNodeType type = platform::XmlNodeType::kNone;
    const platform::HRESULT read = reader->Read(&type);
    if (platform::Failed(read)) {
      return read;
    }
    if (read == platform::S_FALSE) {
      return platform::S_OK;
    }
    switch (type) {
      case platform::XmlNodeType::kElement: {
        // Asked before the attributes move the reader.
        const bool empty = reader->IsEmptyElement();
        element.ReadElement(reader);
        RETURN_IF_FAILED(sink->OnNode(element));
        if (empty) {
          RETURN_IF_FAILED(sink->OnEndElement());
        }
        break;
      }
      case platform::XmlNodeType::kText:
        text.ReadText(reader);
        RETURN_IF_FAILED(sink->OnNode(text));
        break;
      case platform::XmlNodeType::kEndElement:
        RETURN_IF_FAILED(sink->OnEndElement());
        break;
      default:
        break;
    }
  }
}

}  // namespace framework
