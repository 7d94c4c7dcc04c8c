#include "home/plugins/system/contact_details.h"

#include <array>
#include <vector>

#include "platform/base/ref_ptr.h"

namespace home {
namespace {

platform::HRESULT ItemOf(platform::IContact& contact, platform::RefPtr<platform::IItem>* item) {
  return contact.QueryInterface(platform::IItem::kIid, item->PutVoid());
}

}  // namespace

platform::HRESULT ReadContactString(platform::IContact& contact, std::size_t max_chars, std::u16string* text,
                                    platform::CEPROPID id) {
  text->clear();
  platform::RefPtr<platform::IItem> item;
  RETURN_IF_FAILED(ItemOf(contact, &item));
  const std::array ids{id};
  std::vector<platform::CEPROPVAL> values;
  RETURN_IF_FAILED(item->GetProps(ids, &values));
  if (values.empty() || !values.front().found) {
    return platform::PimNotFound();
  }
  *text = values.front().text.substr(0, max_chars > 0 ? max_chars - 1 : 0);
  return platform::S_OK;
}

platform::HRESULT LoadContactPicture(platform::IContact& contact, framework::ScopedBitmap* bitmap) {
  bitmap->Reset();
  platform::RefPtr<platform::IItem> item;
  RETURN_IF_FAILED(ItemOf(contact, &item));
  platform::RefPtr<platform::IStream> stream;
  RETURN_IF_FAILED(item->OpenProperty(platform::kContactPicture, platform::kPimPropertyRead, stream.Put()));
  platform::HBITMAP decoded;
  RETURN_IF_FAILED(platform::DecodeContactPicture(stream.Get(), kContactPictureWidth, kContactPictureHeight, &decoded));
  bitmap->Reset(decoded);
  return platform::S_OK;
}

}  // namespace home
