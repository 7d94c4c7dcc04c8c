#include <gtest/gtest.h>

#include "framework/controls/widgets/active_icon.h"
#include "framework/controls/widgets/volume_control.h"
#include "platform/feedback/control.h"
#include "platform/feedback/volume.h"
#include "platform/windowing/message_ids.h"
#include "tests/framework/core/host/host_fixture.h"

namespace framework::testing {
namespace {

constexpr char kLayout[] =
    "<Form>"
    "<ActiveIcon ID=\"Badge\" Width=\"10\" Height=\"10\"/>"
    "<Layer ID=\"Panel\" Width=\"100\" Height=\"100\"><Volume ID=\"Volume\" Width=\"10\" Height=\"10\"/></Layer>"
    "</Form>";

// The display hook that a screen showing the level provides.
class ShownVolume final : public CVolumeControl {
 public:
  void ShowLevel(platform::DWORD level) override { levels.push_back(level); }
  std::vector<platform::DWORD> levels;
};

class SmallControlsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_GE(LoadForm("small.cpr", kLayout), 0);
    icon_ = static_cast<CActiveIcon*>(form_->FindChild(u"Badge", u"CActiveIcon"));
    ASSERT_NE(icon_, nullptr);
  }

  CActiveIcon* icon_ = nullptr;
};

TEST_F(SmallControlsTest, ActiveIconStateNamesAreExact) {
  struct Case {
    std::u16string_view name;
    platform::HRESULT result;
    float visibility;
  };
  ASSERT_EQ(icon_->SetState(false), platform::S_OK);
  const Case cases[] = {
      {u"Visible", platform::S_OK, 1.0F},          {u"visible", platform::E_INVALIDARG, 1.0F},
      {u"Invisible", platform::S_OK, 0.0F},        {u"INVISIBLE", platform::E_INVALIDARG, 0.0F},
      {u"Visible ", platform::E_INVALIDARG, 0.0F}, {u"", platform::E_INVALIDARG, 0.0F},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(icon_->SetStateByName(test.name), test.result);
    EXPECT_EQ(icon_->GetVisibility(), test.visibility);
  }
  platform::RefPtr<CControl> clone;
  ASSERT_GE(icon_->Clone(form_.Get(), &clone), 0);
  EXPECT_TRUE(clone->IsKindOf(CActiveIcon::kTypeId));
}

TEST_F(SmallControlsTest, VolumeKeysStepOnceOnRelease) {
  struct Case {
    platform::WORD key;
    bool released;
    platform::LRESULT handled;
    platform::DWORD level;
  };
  const Case cases[] = {
      {kVolumeUpKey, false, 1, 5},  {kVolumeUpKey, true, 1, 6},   {kVolumeDownKey, false, 1, 6},
      {kVolumeDownKey, true, 1, 5}, {kVolumeDownKey, true, 1, 4}, {0x77, true, 0, 4},
  };
  platform::SetVolumeLevel(platform::kDefaultVolumeLevel);
  // The layout's control takes the keys that reach it through the tree.
  for (const Case& test : cases) {
    const platform::LPARAM lparam =
        static_cast<platform::LPARAM>(platform::MakeLong(test.released ? kHotKeyReleased : 0, test.key));
    EXPECT_EQ(form_->OnMessage(platform::WM_HOTKEY, 0, lparam), test.handled) << test.key;
    EXPECT_EQ(platform::GetVolumeLevel(), test.level) << test.key;
  }

  const platform::RefPtr<ShownVolume> volume = platform::MakeRef<ShownVolume>();
  const platform::LPARAM up = static_cast<platform::LPARAM>(platform::MakeLong(kHotKeyReleased, kVolumeUpKey));
  EXPECT_EQ(volume->OnMessage(platform::WM_HOTKEY, 0, up), 1);
  EXPECT_EQ(volume->levels, std::vector<platform::DWORD>{5});

  platform::RefPtr<CControl> clone;
  ASSERT_GE(form_->FindDescendant(u"Panel.Volume")->Clone(form_.Get(), &clone), 0);
  EXPECT_TRUE(clone->IsKindOf(CVolumeControl::kTypeId));
}

}  // namespace
}  // namespace framework::testing
