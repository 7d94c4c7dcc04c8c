// Which file names the pictures plug-in lists, and the title it shows for them.

#include <gtest/gtest.h>

#include "home/plugins/photos/picture_pages.h"

namespace home {
namespace {

TEST(PictureNamesTest, KnowsThePictureExtensionsInAnyCaseAndTitlesByTheLastDot) {
  struct Case {
    std::u16string_view name;
    bool picture;
    std::u16string_view title;
  };
  // Only the part after the last dot decides: archive.jpg.zip is no picture, and its title keeps
  // the inner .jpg. A name without a dot has an empty title, and so has one whose only dot comes
  // first.
  constexpr Case kCases[] = {
      {u"a.jpg", true, u"a"},
      {u"b.PNG", true, u"b"},
      {u"c.Jpeg", true, u"c"},
      {u"d.jpe", true, u"d"},
      {u"e.bmp", true, u"e"},
      {u"f.gif", false, u"f"},
      {u"archive.jpg.zip", false, u"archive.jpg"},
      {u"noextension", false, u""},
      {u"two.dots.jpg", true, u"two.dots"},
      {u".jpg", true, u""},
      {u"jpg", false, u""},
  };
  for (const Case& test : kCases) {
    // Narrowing character by character is enough for the message, since the names in the table are
    // plain ASCII.
    EXPECT_EQ(IsPictureFileName(test.name), test.picture) << std::string(test.name.begin(), test.name.end());
    EXPECT_EQ(GetTitleFromFileName(test.name), test.title);
  }
}

}  // namespace
}  // namespace home
