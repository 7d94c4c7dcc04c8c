/*
 * Checks how file names are shown and how the ring tone stored in the registry becomes a playable
 * sound. SetRingTone writes the path, SndGetSound reads it into a record with path, display name
 * and type, and SndIsPlayable then looks for the file. The ring tone test reuses one record, so
 * what an earlier step left in it matters to later checks.
 */
#include "platform/shell/sounds.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "platform/registry/registry_helpers.h"
#include "platform/shell/file_display_name.h"
#include "tests/platform/files/device_fixture.h"

namespace platform {
namespace {

// The name starts after the last slash or backslash and ends before the last dot, unless that dot
// comes first, as in .hidden.
TEST(FileDisplayNameTest, ShowsTheFileNameWithoutItsExtension) {
  struct Case {
    std::u16string_view path;
    HRESULT result;
    std::u16string_view name;
  };
  for (const Case& c : {
           Case{u"\\My Documents\\My Pictures\\Lake.jpg", S_OK, u"Lake"},
           Case{u"/Storage Card/tunes/Old.Bell.wma", S_OK, u"Old.Bell"},
           Case{u"Plain", S_OK, u"Plain"},
           Case{u"\\Windows\\.hidden", S_OK, u".hidden"},
           Case{u"\\Windows\\", E_INVALIDARG, u""},
           Case{u"", E_INVALIDARG, u""},
       }) {
    // Starting with an x shows that a failing call still empties the buffer.
    std::array<WCHAR, MAX_PATH> name{u'x'};
    EXPECT_EQ(SHGetFileDisplayName(c.path, name), c.result) << std::string(c.path.begin(), c.path.end());
    EXPECT_EQ(std::u16string_view(name.data()), c.name);
  }
  // Four units hold three letters and the terminator, so Morning is cut to Mor while the call
  // reports the shortage.
  std::array<WCHAR, 4> small{};
  EXPECT_EQ(SHGetFileDisplayName(u"\\a\\Morning.wav", small), STRSAFE_E_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::u16string_view(small.data()), u"Mor");
  EXPECT_EQ(SHGetFileDisplayName(u"a.wav", std::span<WCHAR>()), E_INVALIDARG);
}

class SoundsTest : public DeviceFixture {
 protected:
  static void SetRingTone(std::u16string_view path) {
    ASSERT_EQ(RegistrySetString(HKEY_CURRENT_USER, kRingToneLine1Key, kSoundValue, path), S_OK);
  }
};

TEST_F(SoundsTest, TheRingToneIsPlayableOnlyWhileItsFileIsThere) {
  SNDFILEINFO sound;
  EXPECT_EQ(SndGetSound(SND_EVENT_RINGTONELINE1, &sound), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(SndGetSound(SND_EVENT_RINGTONELINE1, nullptr), E_INVALIDARG);
  EXPECT_EQ(SndGetSound(SND_EVENT_RINGTONELINE1 + 1, &sound), E_INVALIDARG);

  SetRingTone(u"\\My Documents\\Tones\\Morning Bell.wav");
  ASSERT_EQ(SndGetSound(SND_EVENT_RINGTONELINE1, &sound), S_OK);
  EXPECT_EQ(std::u16string_view(sound.szPathName), u"\\My Documents\\Tones\\Morning Bell.wav");
  EXPECT_EQ(std::u16string_view(sound.szDisplayName), u"Morning Bell");
  EXPECT_EQ(sound.sstType, SND_SOUNDTYPE_FILE);
  // Reading the setting does not need the file. The same record becomes playable once the file is
  // there, even with four bytes of content.
  EXPECT_FALSE(SndIsPlayable(sound));
  Put(data_, "My Documents/Tones/Morning Bell.wav", "RIFF");
  EXPECT_TRUE(SndIsPlayable(sound));

  // Silence is a sound of no type; a folder is no sound file.
  SetRingTone(u"");
  ASSERT_EQ(SndGetSound(SND_EVENT_RINGTONELINE1, &sound), S_OK);
  EXPECT_EQ(sound.sstType, SND_SOUNDTYPE_NONE);
  EXPECT_EQ(sound.szDisplayName[0], 0);
  EXPECT_FALSE(SndIsPlayable(sound));
  SetRingTone(u"\\My Documents\\Tones");
  ASSERT_EQ(SndGetSound(SND_EVENT_RINGTONELINE1, &sound), S_OK);
  EXPECT_FALSE(SndIsPlayable(sound));

  // A path longer than the record holds is refused whole.
  SetRingTone(u"\\" + std::u16string(MAX_PATH, u'a'));
  // The record still held the folder's path, so an empty path shows that the call cleared it.
  EXPECT_TRUE(Failed(SndGetSound(SND_EVENT_RINGTONELINE1, &sound)));
  EXPECT_EQ(sound.szPathName[0], 0);
}

}  // namespace
}  // namespace platform
