#include <array>

#include "framework/core/host/canvas.h"
#include "framework/core/host/text.h"
#include "framework/core/resources/resource_manager.h"
#include "platform/clock/tick_count.h"

namespace framework {
namespace {

constexpr int kOverlayHeight = 100;
constexpr platform::DWORD kOverlayColor = 0xFF0000;
// The overlay's own text format: the framework's mark on every text it lays out.
constexpr platform::DWORD kOverlayFormat = kTextFormatFramework;
constexpr std::u16string_view kOverlayFontFace = u"Tahoma";
constexpr float kOverlayFontSize = 12.0F;
// The pass-through that brings the overlay in front of the canvas's other children.
constexpr platform::DWORD kBringToFront = 1;

}  // namespace

platform::HRESULT CCanvas::CreateFpsOverlay() {
  const platform::RefPtr<CText> text = platform::MakeRef<CText>();
  if (!text) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(text->CreateElement());
  RETURN_IF_FAILED(text->SetParent(this, ParentGeometry::kAsIs));
  const int width = GetWidth();
  RETURN_IF_FAILED(text->SetPosition(0, 0));
  RETURN_IF_FAILED(text->SetSize(width, kOverlayHeight));
  RETURN_IF_FAILED(text->SetVisibility(1.0F));
  RETURN_IF_FAILED(text->SetOpacity(1.0F));
  RETURN_IF_FAILED(text->PassThroughD(kBringToFront, 0));
  RETURN_IF_FAILED(text->SetColor(kOverlayColor));
  RETURN_IF_FAILED(text->SetFormat(kOverlayFormat));
  RETURN_IF_FAILED(text->SetLayoutSize(width, kOverlayHeight));
  platform::RefPtr<CCachedFont> font;
  RETURN_IF_FAILED(GetResourceManager().GetFont(kOverlayFontFace, kOverlayFontSize, 0,
                                                static_cast<std::uint32_t>(FontQuality::kDefault), &font));
  RETURN_IF_FAILED(text->KeepFont(font.Get()));
  overlay_ = text.Get();
  return platform::S_OK;
}

void CCanvas::UpdateFrameStats() {
  if (!statistics_enabled_ || !statistics_.Advance(platform::GetTickCount())) {
    return;
  }
  platform::RefPtr<platform::ILatticeRenderStats> stats;
  if (!Element() ||
      platform::Failed(Element()->QueryInterface(platform::IidOf<platform::ILatticeRenderStats>(), stats.PutVoid()))) {
    return;
  }
  const platform::DWORD rate = stats->GetRate();
  const platform::DWORD frame_time = stats->GetFrameTime();
  stats->Reset();
  std::array<char16_t, kFrameStatisticsTextChars> text{};
  statistics_.Sample(rate, frame_time, text);
  if (overlay_) {
    const int width = GetWidth();
    overlay_->SetPosition(0, 0);
    overlay_->SetSize(width, kOverlayHeight);
    overlay_->SetText(text.data());
    overlay_->PassThroughD(kBringToFront, 0);
  }
}

void RenderCanvasNow(CControl* control) {
  const platform::RefPtr<CCanvas> canvas = FindCanvas(control);
  if (!canvas) {
    return;
  }
  canvas->UpdateFrameStats();
  platform::LatticeUpdateWindow(canvas->GetHostedWindow());
}

}  // namespace framework
