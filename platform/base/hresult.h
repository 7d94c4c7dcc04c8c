#pragma once

// Results of every platform call: a 32-bit signed HRESULT, negative on failure. Win32 error codes travel
// inside HRESULTs of the Win32 facility.

#include <cstdint>

#include "platform/base/types.h"

namespace platform {

using HRESULT = std::int32_t;

constexpr HRESULT MakeHresult(std::uint32_t bits) {
  return static_cast<HRESULT>(bits);
}

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = MakeHresult(0x80004001);
constexpr HRESULT E_NOINTERFACE = MakeHresult(0x80004002);
constexpr HRESULT E_POINTER = MakeHresult(0x80004003);
constexpr HRESULT E_ABORT = MakeHresult(0x80004004);
constexpr HRESULT E_FAIL = MakeHresult(0x80004005);
constexpr HRESULT E_UNEXPECTED = MakeHresult(0x8000FFFF);
constexpr HRESULT E_ACCESSDENIED = MakeHresult(0x80070005);
constexpr HRESULT E_HANDLE = MakeHresult(0x80070006);
constexpr HRESULT E_OUTOFMEMORY = MakeHresult(0x8007000E);
constexpr HRESULT E_INVALIDARG = MakeHresult(0x80070057);
constexpr HRESULT CLASS_E_NOAGGREGATION = MakeHresult(0x80040110);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeHresult(0x80040111);
constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHresult(0x80040154);
constexpr HRESULT CO_E_NOTINITIALIZED = MakeHresult(0x800401F0);
constexpr HRESULT RPC_E_CHANGED_MODE = MakeHresult(0x80010106);
constexpr HRESULT DISP_E_TYPEMISMATCH = MakeHresult(0x80020005);
constexpr HRESULT DISP_E_OVERFLOW = MakeHresult(0x8002000A);
// XML: the document is not well-formed; it declares or refers to entities, which are refused; it passes
// one of the reader's size limits.
constexpr HRESULT XML_E_MALFORMED = MakeHresult(0x80CE0001);
constexpr HRESULT XML_E_ENTITY_PROHIBITED = MakeHresult(0x80CE0002);
constexpr HRESULT XML_E_LIMIT_EXCEEDED = MakeHresult(0x80CE0003);

// Bounded string routines: the text was cut to fit (what fits is written and terminated); an argument
// such as a missing terminator, an oversized destination or a bad format was refused.
constexpr HRESULT STRSAFE_E_INSUFFICIENT_BUFFER = MakeHresult(0x8007007A);
constexpr HRESULT STRSAFE_E_INVALID_PARAMETER = MakeHresult(0x80070057);
// A VARIANT of a type that the call does not handle.
constexpr HRESULT DISP_E_BADVARTYPE = MakeHresult(0x80020008);

// Win32 error codes, as the per-thread last error and inside HRESULT_FROM_WIN32.
enum : DWORD {
  ERROR_SUCCESS = 0,
  ERROR_INVALID_FUNCTION = 1,
  ERROR_FILE_NOT_FOUND = 2,
  ERROR_PATH_NOT_FOUND = 3,
  ERROR_ACCESS_DENIED = 5,
  ERROR_INVALID_HANDLE = 6,
  ERROR_NOT_ENOUGH_MEMORY = 8,
  ERROR_BAD_FORMAT = 11,
  ERROR_INVALID_DATA = 13,
  ERROR_OUTOFMEMORY = 14,
  ERROR_NO_MORE_FILES = 18,
  ERROR_WRITE_FAULT = 29,
  ERROR_READ_FAULT = 30,
  ERROR_NOT_SUPPORTED = 50,
  ERROR_FILE_EXISTS = 80,
  ERROR_INVALID_PARAMETER = 87,
  ERROR_DISK_FULL = 112,
  ERROR_INSUFFICIENT_BUFFER = 122,
  ERROR_INVALID_NAME = 123,
  ERROR_MOD_NOT_FOUND = 126,
  ERROR_PROC_NOT_FOUND = 127,
  ERROR_DIR_NOT_EMPTY = 145,
  ERROR_BUSY = 170,
  ERROR_BAD_PATHNAME = 161,
  ERROR_ALREADY_EXISTS = 183,
  ERROR_MORE_DATA = 234,
  ERROR_NO_MORE_ITEMS = 259,
  ERROR_TIMEOUT = 1460,
  ERROR_INVALID_WINDOW_HANDLE = 1400,
  ERROR_CLASS_ALREADY_EXISTS = 1410,
  ERROR_CLASS_DOES_NOT_EXIST = 1411,
  ERROR_CANNOT_FIND_WND_CLASS = 1407,
  ERROR_BADDB = 1009,
  ERROR_BADKEY = 1010,
  ERROR_CANTOPEN = 1011,
  ERROR_CANTREAD = 1012,
  ERROR_CANTWRITE = 1013,
  ERROR_KEY_DELETED = 1018,
  ERROR_RESOURCE_NAME_NOT_FOUND = 1814,
  ERROR_RESOURCE_TYPE_NOT_FOUND = 1813,
  ERROR_SHARING_VIOLATION = 32,
  ERROR_NEGATIVE_SEEK = 131,
  ERROR_BAD_EXE_FORMAT = 193,
  ERROR_FILENAME_EXCED_RANGE = 206,
  ERROR_DLL_INIT_FAILED = 1114,
  ERROR_DLL_NOT_FOUND = 1157,
  ERROR_RESOURCE_DATA_NOT_FOUND = 1812,
  ERROR_TOO_MANY_OPEN_FILES = 4,
  ERROR_NOT_FOUND = 1168,
  ERROR_CANCELLED = 1223,
  ERROR_GEN_FAILURE = 31,
  ERROR_TLW_WITH_WSCHILD = 1406,
  ERROR_NO_SYSTEM_RESOURCES = 1450,
};

constexpr HRESULT HRESULT_FROM_WIN32(DWORD error) {
  return error == ERROR_SUCCESS ? S_OK : MakeHresult((error & 0xFFFFu) | 0x80070000u);
}

constexpr bool Succeeded(HRESULT hr) {
  return hr >= 0;
}
constexpr bool Failed(HRESULT hr) {
  return hr < 0;
}

}  // namespace platform

// The one way errors travel: evaluate once, return the failure unchanged.
#define RETURN_IF_FAILED(expression)                   \
  do {                                                 \
    const ::platform::HRESULT hr_once_ = (expression); \
    if (::platform::Failed(hr_once_)) {                \
      return hr_once_;                                 \
    }                                                  \
  } while (false)
