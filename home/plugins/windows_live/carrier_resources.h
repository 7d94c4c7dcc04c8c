#pragma once

// The texts and pictures of the Windows Live pages: texts from the carrier's resource library when the
// configuration names one ("CarrierDll") and it holds the string, else from the home screen's general
// resource module; pictures from the carrier's picture module when it holds a GIF for the page's picture
// file, else the file. UI thread only.

#include <cstdint>
#include <string>

#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace home {

struct ImageRef;

// The pages' pictures, files in the Windows folder.
constexpr char16_t kLiveSignInPicture[] = u"\\Plaza_WindowsLive_Signin.png";
constexpr char16_t kLiveMessengerPicture[] = u"\\Plaza_WindowsLive_Messenger.png";
constexpr char16_t kLiveProfilePicture[] = u"\\Plaza_WindowsLive_Profile.png";
constexpr char16_t kLiveSyncPicture[] = u"\\Plaza_WindowsLive_Sync.png";
constexpr char16_t kLiveSearchPicture[] = u"\\Plaza_WindowsLive_Search.png";

class CCarrierResources {
 public:
  CCarrierResources() = default;
  CCarrierResources(const CCarrierResources&) = delete;
  CCarrierResources& operator=(const CCarrierResources&) = delete;
  ~CCarrierResources();

  // Finds the general module and loads the configured carrier library as a data file. A carrier library
  // that is not configured or cannot be loaded is no failure.
  platform::HRESULT Load();
  // String `id` into `text`; E_FAIL without a general module or when neither module holds it.
  platform::HRESULT LoadString(platform::UINT id, std::u16string* text) const;
  // String `id` formatted with `count`. A carrier format that is anything but text with at most one
  // integer conversion is not used: the general module's string is, and failing that a bare number.
  platform::HRESULT FormatCount(platform::UINT id, std::uint32_t count, std::u16string* text) const;
  // A file picture of a page (named bare or with the Windows folder, in any case) becomes the carrier's
  // GIF for it when the picture module holds one; any other image stays as it is. E_FAIL for a null
  // image or an unknown Windows folder.
  platform::HRESULT GetGifImage(ImageRef* image) const;

 private:
  platform::HMODULE general_;
  platform::HMODULE carrier_;
  platform::HMODULE images_;
};

// Whether `format` is plain text ("%%" included) with at most one conversion, and that one an integer
// conversion (d, i or u, with flags and a width but no '*').
bool IsCountFormat(std::u16string_view format);

}  // namespace home
