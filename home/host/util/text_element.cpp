#include "home/host/util/text_element.h"

namespace home {

platform::HRESULT SetupTextElement(CElementHolder* holder, IHomeFrame* frame, platform::DWORD color, FrameFont font,
                                   const TextLayout& layout) {
  if (!holder || !frame) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(holder->SetRect(HolderRect{layout.x, layout.y, layout.width, layout.height}));
  RETURN_IF_FAILED(holder->SetColor(color));
  RETURN_IF_FAILED(holder->SetFont(frame->GetFont(font)));
  return holder->SetTextFlags(layout.flags, false);
}

}  // namespace home
