/*
 * Makes font handles by resolving each description to a face once, at creation, so later lookups
 * return the finished pair. The system font takes the same path on first use, and its handle is
 * then kept for the life of the process.
 */
#include "platform/graphics/font.h"

#include <cstdlib>

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/graphics/device_context_object.h"
#include "platform/graphics/font_object.h"
#include "platform/graphics/text_engine.h"

namespace platform {
namespace {

// The system font: the default face at a character height of 13 pixels.
constexpr LONG kSystemFontHeight = -13;

HandleTable<HFONT, FontObject>& Fonts() {
  static HandleTable<HFONT, FontObject> fonts;
  return fonts;
}

}  // namespace

HFONT CreateFontIndirect(const LOGFONT& description) {
  // The limit holds for both signs: -2048 and 2048 pass, 2049 fails.
  if (std::labs(description.lfHeight) > kMaxFontHeight) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HFONT();
  }
  TextEngine* const engine = TextEngine::Get();
  if (!engine) {
    return HFONT();
  }
  auto font = std::make_shared<FontObject>();
  font->description = description;
  // A caller may have filled all 32 characters; ending the copy here keeps the name terminated for
  // the engine.
  font->description.lfFaceName.back() = u'\0';
  font->face = engine->Face(font->description);
  return Fonts().Add(std::move(font));
}

bool DeleteObject(HFONT font) {
  // Reports success but keeps the font, since new contexts start with this handle.
  if (font == StockSystemFont()) {
    return true;
  }
  if (!Fonts().Remove(font)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  return true;
}

HFONT StockSystemFont() {
  static const HFONT stock = [] {
    LOGFONT description;
    description.lfHeight = kSystemFontHeight;
    return CreateFontIndirect(description);
  }();
  return stock;
}

HFONT GetStockObject(int index) {
  if (index != SYSTEM_FONT) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HFONT();
  }
  return StockSystemFont();
}

std::shared_ptr<FontObject> FindFont(HFONT font) {
  return Fonts().Find(font);
}

}  // namespace platform
