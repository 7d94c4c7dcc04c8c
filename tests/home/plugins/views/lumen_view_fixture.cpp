/*
 * Gives the Lumen view tests a frame, a model with pages and a clock they can step. The view asks
 * LumenTestFrame for layout data and pictures, and the frame counts the pictures made and the
 * refreshes delivered. Start fills the model and initializes the view, ShowPage sets the current
 * page and shows it, and Advance moves time and then hands the view its held refreshes. Saved and
 * SavedText read the view's state by having it save itself to the registry.
 */
#include "tests/home/plugins/views/lumen_view_fixture.h"

#include <array>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "home/plugins/image_ref.h"
#include "home/plugins/page.h"
#include "platform/clock/control.h"
#include "platform/registry/registry_helpers.h"

namespace home::testing {
namespace {

using platform::S_OK;

constexpr std::size_t kTitleChars = 80;
constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 320;

// A bottom-up 24-bit BMP of one colour.
std::string Bitmap(int width, int height) {
  // Rows of a BMP are padded to a multiple of four bytes: 5 pixels take 15 bytes and get a stride
  // of 16, while 64 pixels take exactly 192.
  const int stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixels = static_cast<std::uint32_t>(stride * height);
  std::string file(54 + pixels, '\0');
  // Writes the low bytes of value, lowest first, as the format wants: put(10, 54, 4) stores 54, 0,
  // 0, 0.
  const auto put = [&file](std::size_t at, std::uint32_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
      file[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
  };
  file[0] = 'B';
  file[1] = 'M';
  put(2, static_cast<std::uint32_t>(file.size()), 4);
  // The pixels start at 54, after the 14-byte file header and the 40-byte info header.
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, pixels, 4);
  for (std::size_t at = 54; at < file.size(); at += 3) {
    put(at, 0x305070, 3);
  }
  return file;
}

}  // namespace

LumenTestFrame::LumenTestFrame() : screen(FindLumenScreenEntry(kScreenWidth, kScreenHeight)) {
  EXPECT_EQ(layout.Init(LumenScreen{kScreenWidth, kScreenHeight, 0, 0}, u"\\Windows"), S_OK);
}

// The screen entry is answered from a member of its own so that a test can set it to null and make
// just this section fail; the other sections still come from the layout. The buffer receives a
// pointer to the entry, not a copy of it.
platform::HRESULT LumenTestFrame::GetLayoutSection(LayoutSection section, std::size_t size, void* buffer) {
  if (section != LayoutSection::kScreenSize) {
    return layout.GetSection(section, size, buffer);
  }
  if (!screen) {
    return platform::E_FAIL;
  }
  *static_cast<const LumenScreenEntry**>(buffer) = screen;
  return S_OK;
}

platform::HRESULT LumenTestFrame::GetFrameLayer(FrameLayer /*layer*/,
                                                platform::RefPtr<platform::ILatticeImageContent>* image) {
  return platform::LatticeCreateImageContent(image->Put());
}

platform::HRESULT LumenTestFrame::CreateCoreObject(const ImageRef* image,
                                                   platform::RefPtr<platform::ILatticeImageContent>* content) {
  // Cleared first, so that a failure or an image of kind kNone leaves the caller with no content.
  // The new object is handed over only when its picture has loaded, and only then is it counted.
  content->Reset();
  if (image->kind == ImageKind::kNone) {
    return S_OK;
  }
  platform::RefPtr<platform::ILatticeImageContent> made;
  RETURN_IF_FAILED(platform::LatticeCreateImageContent(made.Put()));
  switch (image->kind) {
    case ImageKind::kFile:
      RETURN_IF_FAILED(made->LoadFromFile(image->path, 0));
      break;
    case ImageKind::kBitmap:
      RETURN_IF_FAILED(made->SetBitmap(image->bitmap));
      break;
    default:
      return platform::E_FAIL;
  }
  ++pictures_made;
  *content = std::move(made);
  return S_OK;
}

// Only notes that a refresh is due. The event itself goes out from Advance, once the clock has
// finished its step.
platform::HRESULT LumenTestFrame::DeliverPendingRefresh() {
  if (refresh_pending) {
    refresh_pending = false;
    ++deliveries;
  }
  return S_OK;
}

void LumenViewTest::SetUp() {
  HostTest::SetUp();
  std::filesystem::create_directories(system_ / "Windows");
  std::filesystem::copy_file(LUMEN_ATRIUMRES_MODULE, system_ / "Windows" / "atriumres.dll");
  events_ = CEventManager::New();
  ASSERT_EQ(events_->Create(platform::HWND()), S_OK);
  ASSERT_GE(LoadForm("lumen.cpr", "<Form/>"), 0);
  ASSERT_EQ(model_->Initialize(nullptr, nullptr), S_OK);
}

void LumenViewTest::TearDown() {
  // The sink must not reach the view any more while the model and the event manager shut down.
  sink_->view = nullptr;
  model_->Uninitialize();
  events_->Shutdown();
  events_.Reset();
  HostTest::TearDown();
}

// Call it once per test, before ShowPage, Advance or Saved, which all use view_. The pages are in
// the model before the view is initialized.
void LumenViewTest::Start(IPluginView* view, std::initializer_list<std::u16string_view> titles) {
  const std::u16string picture = PutPicture("page.bmp", 160, 120);
  for (std::u16string_view title : titles) {
    platform::RefPtr<CPage> page = platform::MakeRef<CPage>();
    ASSERT_EQ(page->Initialize(), S_OK);
    ASSERT_EQ(SetPageString(page.Get(), title, PropertyId::kTitle, kTitleChars), S_OK);
    ASSERT_EQ(SetPageString(page.Get(), u"Line one", PropertyId::kText1, kTitleChars), S_OK);
    ASSERT_EQ(SetPageString(page.Get(), picture, PropertyId::kPicture, kTitleChars), S_OK);
    // Position 0 counted from the end appends, so the page index follows the order of the titles:
    // the first title is page 0.
    ASSERT_EQ(model_->InsertPage(0, PositionMode::kFromEnd, page.Get(), false), S_OK);
  }
  view_ = view;
  sink_->view = view;
  ASSERT_EQ(view->Initialize(sink_.Get(), events_.Get(), frame_.Get(), form_.Get(), &settings_, u"Expanded"), S_OK);
}

void LumenViewTest::Advance(platform::DWORD milliseconds) {
  ASSERT_TRUE(platform::AdvanceClock(milliseconds));
  // Catches up with the frame's count, including deliveries made while an event is being handled.
  // What an event starts begins at the end of the whole step, so a test needs another Advance to
  // see it finish.
  while (handled_deliveries_ < frame_->deliveries) {
    ++handled_deliveries_;
    EXPECT_EQ(view_->OnPluginEvent(HostEvent::kHeldRefresh, 0), S_OK);
  }
}

platform::HRESULT LumenViewTest::ShowPage(int index, ViewTransition transition) {
  // An index the model refuses returns here, before the view is asked for anything.
  RETURN_IF_FAILED(model_->SetCurrentPage(index, PositionMode::kAbsolute));
  return view_->ShowPage(model_.Get(), transition, ViewKind::kExpanded);
}

platform::DWORD LumenViewTest::Saved(std::u16string_view name) {
  // Saves anew at each call, so the value is the state at this moment. A missing value fails the
  // test and reads as 0.
  EXPECT_EQ(view_->SaveToRegistry(platform::HKEY_CURRENT_USER), S_OK);
  platform::DWORD value = 0;
  EXPECT_EQ(platform::RegistryGetDWORD(platform::HKEY_CURRENT_USER, u"", name, &value), S_OK) << "no value";
  return value;
}

std::u16string LumenViewTest::SavedText(std::u16string_view name) {
  EXPECT_EQ(view_->SaveToRegistry(platform::HKEY_CURRENT_USER), S_OK);
  // Zero-filled, so a failed read gives an empty text.
  std::array<char16_t, 260> value{};
  EXPECT_EQ(platform::RegistryGetString(platform::HKEY_CURRENT_USER, u"", name, value), S_OK);
  return value.data();
}

// Writes the file below the test's system directory and returns the path by which the code under
// test knows it. Names are widened character by character, so they have to be plain ASCII.
std::u16string LumenViewTest::PutPicture(std::string_view name, int width, int height) {
  Put(system_, std::string("Windows/") + std::string(name), Bitmap(width, height));
  std::u16string path = u"\\Windows\\";
  for (char c : name) {
    path += static_cast<char16_t>(c);
  }
  return path;
}

}  // namespace home::testing
