/*
 * Checks how bitmaps and sections are created, described, selected and deleted. Pixels are
 * observed in two ways: through the record GetObject fills, and by blitting into a 32-bit section
 * whose memory the test can read directly. Rows are padded to 16-bit words in CreateBitmap but to
 * 32-bit words in sections, so offsets differ between the two. The remaining tests cover refused
 * requests and handles used after deletion.
 */
#include "platform/graphics/bitmap.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/device_context.h"

namespace platform {
namespace {

// A top-down 32-bit section and its pixels, deleted at the end of the test.
struct Section {
  // The negated height asks for top-down rows, so the first byte of the section belongs to the top
  // left pixel.
  explicit Section(LONG width, LONG height, WORD bits = 32) {
    BITMAPINFO info;
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bits;
    handle = CreateDIBSection(HDC(), info, DIB_RGB_COLORS, &bits_pointer, HANDLE(), 0);
  }
  // The pixels belong to the section, so the pointer from Bytes must not be used after this.
  ~Section() { DeleteObject(handle); }
  BYTE* Bytes() const { return static_cast<BYTE*>(bits_pointer); }

  HBITMAP handle;
  void* bits_pointer = nullptr;
};

TEST(BitmapTest, RowsOfCreateBitmapArePaddedToWholeWords) {
  struct Case {
    int width;
    UINT bits;
    LONG row_bytes;
  };
  // Three 24-bit pixels need 9 bytes and take 10; one 24-bit pixel 4; five 16-bit pixels 10.
  for (const Case& c :
       {Case{3, 24, 10}, Case{1, 24, 4}, Case{2, 24, 6}, Case{5, 16, 10}, Case{5, 15, 10}, Case{3, 32, 12}}) {
    const HBITMAP bitmap = CreateBitmap(c.width, 2, 1, c.bits, nullptr);
    ASSERT_TRUE(bitmap) << c.width << "x" << c.bits;
    BITMAP description;
    ASSERT_EQ(GetObject(bitmap, &description), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(description.bmWidthBytes, c.row_bytes) << c.width << "x" << c.bits;
    // The depth is reported as asked for: 15 stays 15.
    EXPECT_EQ(description.bmBitsPixel, c.bits);
    // Unlike a section, a bitmap from CreateBitmap gives out no pointer to its pixels.
    EXPECT_EQ(description.bmBits, nullptr);
    EXPECT_TRUE(DeleteObject(bitmap));
  }
}

TEST(BitmapTest, CreateBitmapReadsPaddedRowsTopDown) {
  // Two rows of three blue-green-red pixels, each row padded to 10 bytes.
  const std::vector<BYTE> rows{
      1,  2,  3,  4,  5,  6,  7,  8,  9,  0xEE,  //
      10, 11, 12, 13, 14, 15, 16, 17, 18, 0xEE,
  };
  // Pixels are read back through a blit, since this bitmap's memory cannot be reached. If the 0xEE
  // padding were taken for pixel data, the second row would start with it instead of 10.
  const HBITMAP bitmap = CreateBitmap(3, 2, 1, 24, rows.data());
  ASSERT_TRUE(bitmap);
  const Section copy(3, 2);
  const HDC from = CreateCompatibleDC(HDC());
  const HDC to = CreateCompatibleDC(HDC());
  SelectObject(from, bitmap);
  SelectObject(to, copy.handle);
  ASSERT_TRUE(BitBlt(to, 0, 0, 3, 2, from, 0, 0, SRCCOPY));
  const BYTE* out = copy.Bytes();
  // The section's rows are 12 bytes; the copy gains an opaque alpha byte.
  EXPECT_EQ(std::vector<BYTE>(out, out + 4), (std::vector<BYTE>{1, 2, 3, 0xFF}));
  // The third pixel of the first row, at 2 * 4 = 8 bytes; the second row follows at 3 * 4 = 12.
  EXPECT_EQ(std::vector<BYTE>(out + 8, out + 12), (std::vector<BYTE>{7, 8, 9, 0xFF}));
  EXPECT_EQ(std::vector<BYTE>(out + 12, out + 16), (std::vector<BYTE>{10, 11, 12, 0xFF}));
  // The contexts go first, so neither bitmap is still selected when it is deleted; the section
  // goes last, at the end of the scope.
  DeleteDC(from);
  DeleteDC(to);
  DeleteObject(bitmap);
}

TEST(BitmapTest, SectionDescriptionIsTheExchangedRecord) {
  const Section section(5, 3, 24);
  ASSERT_TRUE(section.handle);
  ASSERT_NE(section.bits_pointer, nullptr);
  DIBSECTION description;
  // GetObject returns the number of bytes it filled in, here the whole DIBSECTION.
  ASSERT_EQ(GetObject(section.handle, &description), 84);
  EXPECT_EQ(description.dsBm.bmWidth, 5);
  EXPECT_EQ(description.dsBm.bmHeight, 3);
  EXPECT_EQ(description.dsBm.bmWidthBytes, 16);  // 15 bytes, padded to a 32-bit word
  EXPECT_EQ(description.dsBm.bmBitsPixel, 24);
  // This record leaves the pixel pointer at zero; asking for a plain BITMAP below gives the real
  // one.
  EXPECT_EQ(description.dsBm.bmBits, 0u);
  EXPECT_EQ(description.dsBmih.biSize, 40u);
  // The header keeps the sign that marks top-down rows, while bmHeight above is the plain count.
  EXPECT_EQ(description.dsBmih.biHeight, -3);
  // 3 rows of 16 bytes.
  EXPECT_EQ(description.dsBmih.biSizeImage, 48u);
  BITMAP plain;
  ASSERT_EQ(GetObject(section.handle, &plain), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(plain.bmBits, section.bits_pointer);
}

TEST(BitmapTest, SixteenBitSectionsTakeTheirMasks) {
  BITMAPINFO info;
  info.bmiHeader = BITMAPINFOHEADER{40, 2, -2, 1, 16, BI_BITFIELDS, 0, 0, 0, 0, 0};
  // Five bits of red, six of green and five of blue, filling the 16 bits without overlap.
  info.bmiColorMasks = {0xF800, 0x07E0, 0x001F};
  void* bits = nullptr;
  const HBITMAP section = CreateDIBSection(HDC(), info, DIB_RGB_COLORS | kDibUsageDisplaySurface, &bits, HANDLE(), 0);
  ASSERT_TRUE(section);
  DIBSECTION description;
  ASSERT_EQ(GetObject(section, &description), 84);
  EXPECT_EQ(description.dsBmih.biCompression, BI_BITFIELDS);
  EXPECT_EQ(description.dsBitfields[1], 0x07E0u);
  DeleteObject(section);

  info.bmiColorMasks = {0x00FF0000, 0x0000FF00, 0x000000FF};  // not a 16-bit layout
  EXPECT_FALSE(CreateDIBSection(HDC(), info, DIB_RGB_COLORS, &bits, HANDLE(), 0));
  // The failed call clears the pointer, so the address of the section deleted above does not
  // linger in it.
  EXPECT_EQ(bits, nullptr);
}

TEST(BitmapTest, RefusedRequestsFailWithoutAHandle) {
  BITMAPINFO bottom_up;
  // A positive height means bottom-up rows, which are refused here although the rest of the header
  // is ordinary.
  bottom_up.bmiHeader = BITMAPINFOHEADER{40, 4, 4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(CreateDIBSection(HDC(), bottom_up, DIB_RGB_COLORS, &bits, HANDLE(), 0));
  EXPECT_NE(GetLastError(), ERROR_SUCCESS);
  // Refused in turn for a zero width, a second plane, an 8-bit depth, and a size of 100000 *
  // 100000 * 4 bytes, which is 40,000,000,000 and does not fit in 32 bits.
  EXPECT_FALSE(CreateBitmap(0, 4, 1, 32, nullptr));
  EXPECT_FALSE(CreateBitmap(4, 4, 2, 32, nullptr));
  EXPECT_FALSE(CreateBitmap(4, 4, 1, 8, nullptr));
  EXPECT_FALSE(CreateBitmap(100000, 100000, 1, 32, nullptr));
  // An empty context gives nothing to be compatible with, whereas CreateDIBSection accepts one.
  EXPECT_FALSE(CreateCompatibleBitmap(HDC(), 4, 4));
}

TEST(BitmapTest, DeadHandlesFailHarmlessly) {
  const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
  const HDC context = CreateCompatibleDC(HDC());
  ASSERT_TRUE(DeleteObject(bitmap));
  EXPECT_FALSE(DeleteObject(bitmap));
  BITMAP description;
  EXPECT_EQ(GetObject(bitmap, &description), 0);
  // The context is still alive here, so the failure comes from the dead bitmap; after DeleteDC
  // both handles are dead.
  EXPECT_FALSE(SelectObject(context, bitmap));
  ASSERT_TRUE(DeleteDC(context));
  EXPECT_FALSE(DeleteDC(context));
  EXPECT_FALSE(SelectObject(context, bitmap));
  // Zero is the failure value, and the last error names the cause.
  EXPECT_EQ(GetDeviceCaps(context, BITSPIXEL), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(BitmapTest, SelectObjectHandsBackWhatWasSelected) {
  const HDC context = CreateCompatibleDC(HDC());
  const HBITMAP first = CreateCompatibleBitmap(context, 2, 2);
  const HBITMAP second = CreateCompatibleBitmap(context, 2, 2);
  // A new memory context already holds a bitmap of its own, which the first selection hands back.
  const HBITMAP stock = SelectObject(context, first);
  EXPECT_TRUE(stock);
  EXPECT_EQ(SelectObject(context, second), first);
  // Putting the first bitmap back releases the test's own ones before they are deleted.
  EXPECT_EQ(SelectObject(context, stock), second);
  DeleteDC(context);
  DeleteObject(first);
  DeleteObject(second);
}

}  // namespace
}  // namespace platform
