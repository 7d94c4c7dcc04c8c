#pragma once

// What the notification pages read of a contact from the contacts store: one text property, and the
// contact's picture as a bitmap the size of a page picture. UI thread.

#include <cstddef>
#include <string>

#include "framework/core/resources/gdi_handles.h"
#include "platform/base/hresult.h"
#include "platform/pim/pim.h"

namespace home {

// The box a contact's picture is fitted into, keeping its proportions.
constexpr platform::UINT kContactPictureWidth = 216;
constexpr platform::UINT kContactPictureHeight = 288;

// The text property `id` of the contact into `*text`, cut to `max_chars` - 1 characters (a cut text is
// no failure). E_NOINTERFACE for a contact without properties, the store's failure as it comes, and
// the store's not-found result for a property the contact lacks.
platform::HRESULT ReadContactString(platform::IContact& contact, std::size_t max_chars, std::u16string* text,
                                    platform::CEPROPID id);

// The contact's picture, decoded to fit kContactPictureWidth x kContactPictureHeight. The first failure
// of the property read or the decoder as it comes (the store's not-found result for a contact without
// a picture); `*bitmap` is left empty then.
platform::HRESULT LoadContactPicture(platform::IContact& contact, framework::ScopedBitmap* bitmap);

}  // namespace home
