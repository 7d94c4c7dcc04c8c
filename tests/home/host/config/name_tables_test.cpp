/*
 * Runs tables of names and semicolon-separated lists against the page table. The expected results
 * keep malformed input, which is E_FAIL, apart from a well-formed name that is not listed, which
 * is S_OK with the flag false.
 */
#include "home/host/config/name_tables.h"

#include <string>

#include <gtest/gtest.h>

#include "include/home/errors.h"

namespace home {
namespace {

TEST(NameTablesTest, FindsExactNamesOnly) {
  struct Case {
    std::u16string_view name;
    platform::HRESULT result;
    bool found;
  };
  const std::u16string sixty(60, u'p');
  const Case cases[] = {
      {u"CustomPage10", platform::S_OK, true}, {u"CustomPage1", platform::S_OK, true},
      {u"CustomPage", platform::S_OK, false},  {u"page1", platform::S_OK, false},
      {u"", platform::E_FAIL, false},          {sixty, platform::E_FAIL, false},
  };
  for (const Case& c : cases) {
    bool found = false;
    EXPECT_EQ(FindNameInTable(c.name, PageNames(), &found), c.result);
    EXPECT_EQ(found, c.found);
  }
  EXPECT_EQ(PageNames().size(), 25u);
  EXPECT_EQ(ImageIds().size(), 51u);
}

TEST(NameTablesTest, ValidatesListedNames) {
  struct Case {
    std::u16string_view list;
    platform::HRESULT result;
    bool valid;
  };
  // One closing semicolon is accepted, but an empty name between two semicolons makes the whole
  // list malformed.
  const Case cases[] = {
      {u"Page1;Tasks", platform::S_OK, true}, {u"Page1;Tasks;", platform::S_OK, true},
      {u"Page1;Nope", platform::S_OK, false}, {u"Page1;;Tasks", platform::E_FAIL, false},
      {u"", platform::E_FAIL, false},
  };
  for (const Case& c : cases) {
    // Starts at true, so the E_FAIL rows also prove that the flag is cleared on failure.
    bool valid = true;
    EXPECT_EQ(ValidateListedNames(c.list, PageNames(), &valid), c.result);
    EXPECT_EQ(valid, c.valid);
  }
}

}  // namespace
}  // namespace home
