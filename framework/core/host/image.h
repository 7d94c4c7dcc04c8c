#pragma once

// CImage: the control that shows a picture. It puts an image content of the element library on its
// element. A picture comes from a file (through the resource manager's cache, at once or from the
// decoding thread, or decoded directly), from encoded bytes, from a bitmap or icon handle, or from a
// resource of a resource module. The control remembers the box its layout gave it (size and position at
// initialisation) and lays the picture into that box by its scale mode; it can keep a border control
// around a directly decoded picture.
//
// Asynchronous loads: while one runs the control shows its placeholder and listens on the request; a
// result counts only for the path asked last (compared ignoring case), and setting any other picture
// withdraws the listener. Results arrive on the UI thread through the canvas window.
//
// Failures: without content every operation answers E_POINTER. A failed immediate load leaves the
// source NONE. UI thread only.

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/element/control.h"
#include "framework/core/resources/image_listener.h"
#include "framework/core/resources/scaled_size.h"
#include "platform/base/geometry.h"
#include "platform/base/ref_ptr.h"
#include "platform/imaging/imaging.h"
#include "platform/lattice/lattice.h"
#include "platform/modules/resource_type.h"
#include "platform/windowing/messages.h"

namespace framework {

class CResourceImage;

// What the picture was made from; the names are those of the UIAL snapshot.
enum class ImageSourceKind : std::uint32_t { kNone = 0, kFile = 1, kBuffer = 2, kBitmap = 3, kIcon = 4, kModule = 5 };

struct ImageSource {
  ImageSourceKind kind = ImageSourceKind::kNone;
  // kFile: the path; kBuffer: the name given with the bytes.
  CInlineString path;
  // kBitmap, kIcon: the handle; kModule: the module handle.
  std::uintptr_t handle = 0;
  // kModule.
  std::uint32_t resource_id = 0;
};

// Where a picture lies in the box: its size and its offset from the box's corner.
struct ImageLayout {
  platform::SIZE size;
  platform::POINT offset;
};

class CImage : public CControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CImage");

  CImage();

  bool IsKindOf(TypeId type) const override;
  // A child named "Border" (ignoring case) moves beside the image and becomes its border.
  void OnChildAdded(CControl* child) override;
  platform::HRESULT CreateElement() override;
  // Requires a CResourceImage: the common part, the box, then the picture its source names.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  // Requires a CImage: the control part, the loading settings and box, then the same file again.
  platform::HRESULT CopyTo(CControl* target) override;
  platform::RefPtr<CControl> CreateInstance() const override;

  // Decodes encoded bytes; the source becomes BUFFER with `name`.
  virtual platform::HRESULT SetImageFromBuffer(std::span<const platform::BYTE> bytes, std::u16string_view name);
  // A file through the resource manager's cache, at the control's size (Box) or its box; through the
  // decoding thread when the layout asked for it.
  virtual platform::HRESULT SetImageFromFileCached(std::u16string_view path);
  // Queues a decode on the decoding thread for `window`; the placeholder (may be null) shows meanwhile.
  virtual platform::HRESULT SetImageFromFileAsync(platform::HWND window, std::u16string_view path, platform::SIZE size,
                                                  platform::ILatticeImage* placeholder);
  // Decodes the file directly, fitted into the box when larger, and lays the border around it.
  virtual platform::HRESULT SetImageFromFile(std::u16string_view path);
  // The picture laid into a box of `box`: S_FALSE with the box itself when there is no picture.
  virtual platform::HRESULT ComputeImageLayout(ImageScaleMode mode, platform::SIZE box, ImageLayout* layout) const;
  // ComputeImageLayout with the control's box.
  virtual platform::HRESULT GetImageLayout(ImageScaleMode mode, ImageLayout* layout) const;
  // Animates the size, then the position (with the completion), to the layout of `mode`.
  virtual platform::HRESULT AnimateToImageLayout(ImageScaleMode mode, float duration, float delay, AnimationCurve curve,
                                                 const AnimationCompletion* completion);
  // Size = the layout's size; position = the box's corner + the layout's offset.
  virtual platform::HRESULT ApplyImageLayout(ImageScaleMode mode);
  // A picture resource of a loaded module; the source becomes DLL.
  virtual platform::HRESULT SetImageFromModule(platform::HMODULE module, platform::WORD id, platform::WORD index,
                                               const platform::ResourceType& type);
  // The module by file name and the id as decimal text, through the resource manager.
  virtual platform::HRESULT SetImageFromModuleResource(std::u16string_view module, std::u16string_view id,
                                                       std::int32_t index, std::u16string_view type_name);
  // Shows `image` under `name`; the source stays.
  virtual platform::HRESULT SetImageObject(platform::ILatticeImage* image, std::u16string_view name);
  // A copy of a straight-alpha bitmap. With a name the source stays; without, it becomes BITMAP.
  virtual platform::HRESULT SetBitmap(platform::HBITMAP bitmap, const char16_t* name);
  virtual platform::HRESULT SetIcon(platform::HICON icon);
  virtual platform::HRESULT GetImageSize(platform::SIZE* size) const;
  virtual platform::HRESULT GetSource(const ImageSource** source) const;
  virtual platform::HRESULT GetImageName(CInlineString* name) const;
  // Keeps `border` (hidden, opaque) centred on the box. E_UNEXPECTED for null, S_FALSE for the same one.
  virtual platform::HRESULT SetBorder(CControl* border);

  ImageScaleMode GetScaleMode() const { return scale_mode_; }

 protected:
  ~CImage() override;

 private:
  platform::HRESULT AttachContent();
  // Loads what the description's source names; `path` receives a file path when there is one.
  platform::HRESULT LoadResourceSource(const CResourceImage& resource, CInlineString* path);
  platform::HRESULT LoadPlaceholder(std::u16string_view path);
  platform::SIZE RequestedSize() const;
  // A picture that replaces an asynchronous one: the pending listener goes.
  void WithdrawPendingListener();
  platform::HRESULT OnContentReady(platform::ILatticeImage* image, std::u16string_view name);
  void ClearFileSource();
  platform::HRESULT DecodeFileDirectly(std::u16string_view path);
  void LayBorder();

  CInlineString image_name_;
  platform::RefPtr<platform::ILatticeImageContent> content_;
  ImageSource source_;
  platform::SIZE max_size_;
  platform::POINT base_position_;
  platform::RefPtr<CControl> border_;
  platform::SIZE border_size_;
  platform::POINT border_offset_;
  float zoom_ = 1.0F;
  bool cache_ = false;
  bool async_ = false;
  platform::RefPtr<platform::ILatticeImage> kept_image_;
  platform::RefPtr<platform::ILatticeImage> placeholder_;
  // The request this control listens on, and the path it asked for.
  platform::RefPtr<CImageListenerEvent> pending_;
  CInlineString requested_path_;
  ImageScaleMode scale_mode_ = ImageScaleMode::kBox;
};

}  // namespace framework
