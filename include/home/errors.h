#pragma once

// The home screen's own results (facility 0x101), shared by the host and the plug-ins.

#include "platform/base/hresult.h"

namespace home {

inline constexpr platform::HRESULT E_LIST_OPERATION_FAILED = platform::MakeHresult(0x81010001);
inline constexpr platform::HRESULT E_PAGE_INDEX_OUT_OF_RANGE = platform::MakeHresult(0x81010003);
inline constexpr platform::HRESULT E_PAGE_FETCH_FAILED = platform::MakeHresult(0x81010004);
// A page view is still running a transition.
inline constexpr platform::HRESULT E_PAGE_BUSY = platform::MakeHresult(0x81010005);
inline constexpr platform::HRESULT E_PLUGIN_NOT_FOUND = platform::MakeHresult(0x81010006);
inline constexpr platform::HRESULT E_TOKENS_END = platform::MakeHresult(0x81010007);
inline constexpr platform::HRESULT E_TOKEN_TOO_LONG = platform::MakeHresult(0x81010008);
inline constexpr platform::HRESULT E_NO_PAGES = platform::MakeHresult(0x8101000A);
inline constexpr platform::HRESULT E_TOO_FEW_ICONS = platform::MakeHresult(0x8101000B);
// The ways a plug-in declines to load.
inline constexpr platform::HRESULT E_PLUGIN_DISABLED = platform::MakeHresult(0x8101000C);
inline constexpr platform::HRESULT E_NO_VIEW = platform::MakeHresult(0x8101000F);
inline constexpr platform::HRESULT E_STOP_REQUESTED = platform::MakeHresult(0x8101000D);

// The configuration import: a page name outside the page table, an image id outside the image table or
// without a configured value, an invalid image value or unreadable text, a required attribute missing, a
// "Parameter" without text.
inline constexpr platform::HRESULT E_IMPORT_BAD_PAGE_NAME = platform::MakeHresult(0x81010010);
inline constexpr platform::HRESULT E_IMPORT_BAD_IMAGE_ID = platform::MakeHresult(0x81010011);
inline constexpr platform::HRESULT E_IMPORT_BAD_VALUE = platform::MakeHresult(0x81010012);
inline constexpr platform::HRESULT E_IMPORT_MISSING_ATTRIBUTE = platform::MakeHresult(0x81010013);
inline constexpr platform::HRESULT E_IMPORT_EMPTY_PARAMETER = platform::MakeHresult(0x81010014);

}  // namespace home
