#pragma once

// CText: the control that shows text. It puts a text content of the element library on its element and
// keeps the shared font whose handle the content uses; the control's colour is the text's colour. The
// layout element "Text" becomes one; views set its text at run time, also from string resources of
// resource modules and from registry values.
//
// Failures: every operation that needs the content answers E_POINTER without it; queries answer 0 or an
// empty size. UI thread only.

#include <cstdint>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/element/control.h"
#include "platform/base/ref_ptr.h"
#include "platform/lattice/lattice.h"

namespace framework {

class CCachedFont;
class CResourceText;

// A mark that the framework puts on every text format it sets; the element library lays out nothing
// differently for it.
constexpr platform::DWORD kTextFormatFramework = 0x2000;
// At most this many characters, with the terminator, come back from GetText.
constexpr std::size_t kTextReadChars = 260;

struct TextSize {
  platform::LONG width = 0;
  platform::LONG height = 0;
};

class CText : public CControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CText");

  CText();

  bool IsKindOf(TypeId type) const override;
  // The element, then a text content on it.
  platform::HRESULT CreateElement() override;
  // Requires a CResourceText: the common properties, then format, layout size, text, colour, font and
  // text stages, stopping at the first failure.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  // A visible text takes the system text colour on WM_SYSCOLORCHANGE.
  platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) override;
  // Requires a CText: text, format, layout size, stages and an equal font, then the control part.
  platform::HRESULT CopyTo(CControl* target) override;
  platform::RefPtr<CControl> CreateInstance() const override;

  // `root` is "HKCU", "HKLM", "HKU" or "HKCR".
  virtual platform::HRESULT SetTextFromRegistry(std::u16string_view root, std::u16string_view key,
                                                std::u16string_view value);
  // String `id` of the resource module `module` (a file name); E_UNEXPECTED for an empty module name.
  virtual platform::HRESULT SetTextFromModuleId(std::u16string_view module, std::uint32_t id);
  virtual platform::HRESULT SetText(std::u16string_view text);
  // As SetTextFromModuleId, with the id as decimal text.
  virtual platform::HRESULT SetTextFromModule(std::u16string_view module, std::u16string_view id);
  // At most kTextReadChars - 1 characters.
  virtual platform::HRESULT GetText(CInlineString* text) const;
  // The handle is borrowed: keep the font alive (KeepFont) while the content uses it.
  virtual platform::HRESULT SetFont(platform::HFONT font);
  virtual platform::HRESULT PassThroughTextA(platform::DWORD first, platform::DWORD second);
  // kLatticeText* bits.
  virtual platform::HRESULT SetFormat(platform::DWORD flags);
  virtual platform::DWORD GetFormat() const;
  // The box the text is laid out in.
  virtual platform::HRESULT SetLayoutSize(platform::LONG width, platform::LONG height);
  virtual TextSize GetLayoutSize() const;
  // The laid-out text's rectangle, cut to the control's size. E_INVALIDARG for a null out.
  virtual platform::HRESULT GetTextRect(platform::RECT* rect) const;
  virtual platform::HRESULT AddTextStage(const platform::LatticeTextStage& stage);
  virtual std::uint32_t GetTextStageCount() const;
  virtual platform::HRESULT GetTextStage(std::uint32_t index, platform::LatticeTextStage* stage) const;
  virtual platform::HRESULT PassThroughTextB(platform::DWORD first, platform::DWORD second);

  // Sets the font's handle on the content and keeps the font, releasing the one kept before.
  platform::HRESULT KeepFont(CCachedFont* font);

 protected:
  ~CText() override;

 private:
  platform::HRESULT AttachContent();
  platform::HRESULT SetTextFromResource(const CResourceText& resource);
  platform::HRESULT ApplyFont(const CResourceText& resource);

  platform::RefPtr<platform::ILatticeTextContent> content_;
  platform::RefPtr<CCachedFont> font_;
};

}  // namespace framework
