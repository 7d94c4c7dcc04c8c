#include <vector>

#include <gtest/gtest.h>

#include "framework/core/host/callback_messages.h"
#include "framework/core/resources/resource_manager.h"
#include "platform/clock/control.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "tests/framework/core/resources/resources_fixture.h"

namespace framework::testing {
namespace {

constexpr platform::SIZE kBox{4, 2};
constexpr std::u16string_view kWindowClass = u"ResourceTestCanvas";

struct Heard {
  platform::ILatticeImage* image;
  std::u16string name;
};

// A requester: records what it is told.
struct Listener {
  platform::HRESULT OnImage(platform::ILatticeImage* image, std::u16string_view name) {
    heard.push_back({image, std::u16string(name)});
    return platform::S_OK;
  }
  ImageListener Delegate() { return MakeDelegate(this, &Listener::OnImage); }
  std::vector<Heard> heard;
};

// The canvas's part: hands decoded requests back to the manager, unless told to swallow them as a dying
// window would.
class AsyncImageTest : public ResourcesFixture {
 protected:
  void SetUp() override {
    ResourcesFixture::SetUp();
    current_ = this;
    RegisterCallbackMessages();
    platform::WNDCLASS window_class;
    window_class.lpfnWndProc = &AsyncImageTest::WindowProc;
    window_class.lpszClassName = kWindowClass;
    platform::RegisterClass(window_class);
    window_ = platform::CreateWindowEx(0, kWindowClass, u"", 0, 0, 0, kScreenWidth, kScreenHeight, platform::HWND(),
                                       platform::HINSTANCE(), nullptr);
    ASSERT_TRUE(window_);
  }
  void TearDown() override {
    platform::DestroyWindow(window_);
    ResourcesFixture::TearDown();
    current_ = nullptr;
  }

  platform::HRESULT Request(std::u16string_view name, Listener* listener,
                            platform::RefPtr<CImageListenerEvent>* pending, platform::SIZE size = kBox) {
    return manager_.RequestImageAsync(window_, name, size, ImageScaleMode::kFit, 0, listener->Delegate(), pending);
  }

  static platform::LRESULT WindowProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                      platform::LPARAM lparam) {
    if (current_ && message == GetCallbackMessages().create_image) {
      if (current_->swallow_) {
        current_->swallowed_.push_back(wparam);
      } else {
        current_->completions_.push_back(current_->manager_.CompleteImageRequest(wparam));
      }
      return 0;
    }
    return platform::DefWindowProc(window, message, wparam, lparam);
  }

  static inline AsyncImageTest* current_ = nullptr;
  platform::HWND window_;
  bool swallow_ = false;
  std::vector<platform::WPARAM> swallowed_;
  std::vector<platform::HRESULT> completions_;
};

TEST_F(AsyncImageTest, RequestsInAnotherCaseJoinOneDecodeAndAllHearIt) {
  PutPicture("pic.png", 4, 2, false);
  // Keeps the decoder busy, so that the requests below meet in the queue.
  PutPicture("big.png", 1600, 1600, true);
  Listener busy;
  platform::RefPtr<CImageListenerEvent> busy_pending;
  ASSERT_EQ(Request(u"\\big.png", &busy, &busy_pending, {1600, 1600}), platform::S_OK);
  Listener first;
  Listener second;
  platform::RefPtr<CImageListenerEvent> first_pending;
  platform::RefPtr<CImageListenerEvent> second_pending;
  ASSERT_EQ(Request(u"\\pic.png", &first, &first_pending), platform::S_OK);
  ASSERT_EQ(Request(u"\\PIC.PNG", &second, &second_pending), platform::S_OK);
  ASSERT_EQ(Request(u"\\PIC.PNG", &second, &second_pending), platform::S_OK);
  EXPECT_TRUE(first.heard.empty());
  EXPECT_EQ(first_pending, second_pending);

  ASSERT_TRUE(platform::AdvanceClock(0));
  EXPECT_EQ(completions_, (std::vector<platform::HRESULT>{platform::S_OK, platform::S_OK}));
  ASSERT_EQ(first.heard.size(), 1U);
  // The same listener asking twice is told once.
  ASSERT_EQ(second.heard.size(), 1U);
  EXPECT_EQ(first.heard[0].image, second.heard[0].image);
  EXPECT_EQ(second.heard[0].name, u"\\pic.png");

  // Now cached: answered before the call returns, with nothing pending.
  Listener third;
  platform::RefPtr<CImageListenerEvent> third_pending;
  platform::RefPtr<platform::ILatticeImage> keep(first.heard[0].image);
  ASSERT_EQ(Request(u"\\Pic.png", &third, &third_pending), platform::S_OK);
  ASSERT_EQ(third.heard.size(), 1U);
  EXPECT_EQ(third.heard[0].image, keep.Get());
  EXPECT_FALSE(third_pending);
}

TEST_F(AsyncImageTest, AMissingFileIsNeverHeardAndLaterRequestsAreServed) {
  PutPicture("pic.png", 4, 2, false);
  Listener missing;
  Listener present;
  platform::RefPtr<CImageListenerEvent> missing_pending;
  platform::RefPtr<CImageListenerEvent> present_pending;
  ASSERT_EQ(Request(u"\\missing.png", &missing, &missing_pending), platform::S_OK);
  ASSERT_TRUE(platform::AdvanceClock(0));
  ASSERT_EQ(Request(u"\\pic.png", &present, &present_pending, {8, 4}), platform::S_OK);
  ASSERT_TRUE(platform::AdvanceClock(0));
  EXPECT_TRUE(missing.heard.empty());
  EXPECT_EQ(present.heard.size(), 1U);
  // The dropped request's event outlives it, so the requester can still withdraw.
  missing_pending->Listeners().Remove(missing.Delegate());
  EXPECT_TRUE(missing_pending->Listeners().IsEmpty());
}

TEST_F(AsyncImageTest, ClearingWhileTheDecoderWorksLosesNoListenerTwice) {
  PutPicture("pic.png", 4, 2, false);
  constexpr std::size_t kRequests = 40;
  std::vector<Listener> listeners(kRequests);
  std::vector<platform::RefPtr<CImageListenerEvent>> pending(kRequests);
  for (std::size_t i = 0; i < kRequests; ++i) {
    const auto side = static_cast<platform::LONG>(i + 1);
    ASSERT_EQ(Request(u"\\pic.png", &listeners[i], &pending[i], {side, side}), platform::S_OK);
    if (i % 3 == 0) {
      manager_.ClearCaches();
    }
  }
  ASSERT_TRUE(platform::AdvanceClock(0));
  for (const Listener& listener : listeners) {
    EXPECT_LE(listener.heard.size(), 1U);
  }
  Listener after;
  platform::RefPtr<CImageListenerEvent> after_pending;
  ASSERT_EQ(Request(u"\\pic.png", &after, &after_pending, {99, 99}), platform::S_OK);
  ASSERT_TRUE(platform::AdvanceClock(0));
  EXPECT_EQ(after.heard.size(), 1U);
}

TEST_F(AsyncImageTest, ARequestWhoseWindowDiedIsFreedAndNeverCompleted) {
  PutPicture("pic.png", 4, 2, false);
  swallow_ = true;
  Listener listener;
  platform::RefPtr<CImageListenerEvent> pending;
  ASSERT_EQ(Request(u"\\pic.png", &listener, &pending), platform::S_OK);
  ASSERT_TRUE(platform::AdvanceClock(0));
  ASSERT_EQ(swallowed_.size(), 1U);

  // Still expected while its window lives.
  manager_.ClearCaches();
  ASSERT_TRUE(platform::DestroyWindow(window_));
  manager_.ClearCaches();
  EXPECT_EQ(manager_.CompleteImageRequest(swallowed_[0]), platform::E_INVALIDARG);
  EXPECT_TRUE(listener.heard.empty());
  EXPECT_EQ(manager_.CompleteImageRequest(0), platform::E_INVALIDARG);
}

TEST_F(AsyncImageTest, ShutdownWaitsForTheDecoderAndRefusesLaterRequests) {
  PutPicture("pic.png", 4, 2, false);
  Listener listener;
  platform::RefPtr<CImageListenerEvent> pending;
  for (int i = 1; i <= 5; ++i) {
    ASSERT_EQ(Request(u"\\pic.png", &listener, &pending, {i, i}), platform::S_OK);
  }
  manager_.Shutdown();
  // Whatever was posted before the stop is refused when it arrives: its request is gone.
  ASSERT_TRUE(platform::AdvanceClock(0));
  for (const platform::HRESULT result : completions_) {
    EXPECT_EQ(result, platform::E_INVALIDARG);
  }
  EXPECT_TRUE(listener.heard.empty());
  EXPECT_EQ(Request(u"\\pic.png", &listener, &pending), platform::E_UNEXPECTED);
}

TEST_F(AsyncImageTest, RequestsNeedANameAndAWindow) {
  Listener listener;
  platform::RefPtr<CImageListenerEvent> pending;
  EXPECT_EQ(Request(u"", &listener, &pending), platform::E_INVALIDARG);
  EXPECT_EQ(manager_.RequestImageAsync(platform::HWND(), u"\\pic.png", kBox, ImageScaleMode::kFit, 0,
                                       listener.Delegate(), &pending),
            platform::E_INVALIDARG);
}

TEST_F(AsyncImageTest, SpecialSourcesAreAnsweredAtOnce) {
  Listener listener;
  platform::RefPtr<CImageListenerEvent> pending;
  ASSERT_EQ(Request(u"PrismPlus::SeeThruBitmap", &listener, &pending, {kScreenWidth, kScreenHeight}), platform::S_OK);
  EXPECT_EQ(listener.heard.size(), 1U);
  EXPECT_FALSE(pending);
}

}  // namespace
}  // namespace framework::testing
