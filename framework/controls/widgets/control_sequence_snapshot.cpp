// The UIAL snapshot and copying of a CControlSequence.

#include <array>

#include "framework/controls/widgets/control_sequence.h"
#include "framework/core/element/registry_utilities.h"
#include "framework/core/element/uial_snapshot.h"
#include "platform/base/format.h"

namespace framework {

platform::HRESULT CControlSequence::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool /*recurse*/) {
  std::array<char16_t, kUialTextChars> rate{};
  RETURN_IF_FAILED(platform::StringCchPrintf(rate, u"%f", static_cast<double>(frames_per_second_)));
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Type", u"CControlSequence"));
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"FrameRate", std::u16string_view(rate.data())));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Loop", loop_ ? 1 : 0));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"LoopCount", loop_count_));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Interval", interval_));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"DefaultInterval", default_interval_));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Reverse", reverse_ ? 1 : 0));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"State", static_cast<platform::DWORD>(state_)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"CurrentIndex", static_cast<platform::DWORD>(current_index_)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"CurrentLoopIndex", loop_index_));
  return CControl::SaveToRegistry(key, prefix, true);
}

platform::HRESULT CControlSequence::SaveChildrenToRegistry() {
  for (std::size_t index = 0; index < frames_.Size(); ++index) {
    CControl* frame = frames_[index].Get();
    if (!frame) {
      return platform::E_OUTOFMEMORY;
    }
    if (frame->GetVisibility() == 0.0F) {
      continue;
    }
    CInlineString path;
    RETURN_IF_FAILED(
        FormatUialKeyPath(GetRegistryKeyPath().View(), frame->GetName(), static_cast<std::uint32_t>(index), &path));
    RETURN_IF_FAILED(frame->SetRegistryKeyPath(path.View()));
    ScopedRegistryKey key;
    RETURN_IF_FAILED(RegRecreateKey(platform::HKEY_LOCAL_MACHINE, path.View(), key.Put()));
    RETURN_IF_FAILED(frame->SaveToRegistry(key.Get(), u"", true));
  }
  return platform::S_OK;
}

platform::HRESULT CControlSequence::CopyTo(CControl* target) {
  if (!target || !target->IsKindOf(kTypeId)) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(CControl::CopyTo(target));
  auto* copy = static_cast<CControlSequence*>(target);
  RETURN_IF_FAILED(copy->SetFramesPerSecond(frames_per_second_));
  copy->SetLoop(loop_);
  copy->SetLoopCount(loop_count_);
  copy->SetReverse(reverse_);
  return copy->SetCurrentIndex(current_index_);
}

}  // namespace framework
