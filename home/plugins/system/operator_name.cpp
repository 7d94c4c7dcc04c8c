#include "home/plugins/system/operator_name.h"

#include "platform/shell/operator_name.h"

namespace home {
namespace {

constexpr char16_t kFirstPrintable = u' ';
constexpr char16_t kDelete = u'\x7F';

}  // namespace

platform::HRESULT GetOperatorName(std::span<char16_t> buffer) {
  RETURN_IF_FAILED(platform::SHGetOperatorName(buffer));
  for (char16_t& c : buffer) {
    if (c == 0) {
      break;
    }
    if (c < kFirstPrintable || c == kDelete) {
      c = u' ';
    }
  }
  return platform::S_OK;
}

}  // namespace home
