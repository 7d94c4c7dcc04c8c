/*
 * Checks the reading of registry values through a CRegistryKey that the fixture opens on a test
 * key. String reads have to end terminated whatever type and bytes were stored, so SetRaw writes
 * values byte for byte, with no terminator added. Lengths and limits count characters for strings
 * and bytes for raw values, and a stored terminator counts as a character.
 */
#include "home/host/util/registry_key.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "include/home/errors.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

using platform::HKEY_LOCAL_MACHINE;

constexpr char16_t kKey[] = u"Software\\Test";

// A failed ASSERT_EQ returns from this helper only; the calling test goes on.
void SetRaw(std::u16string_view name, platform::DWORD type, const void* data, std::size_t bytes) {
  platform::HKEY key;
  ASSERT_EQ(platform::RegCreateKeyEx(HKEY_LOCAL_MACHINE, kKey, 0, platform::KEY_ALL_ACCESS, &key, nullptr),
            platform::ERROR_SUCCESS);
  ASSERT_EQ(platform::RegSetValueEx(key, name, type, {static_cast<const platform::BYTE*>(data), bytes}),
            platform::ERROR_SUCCESS);
  platform::RegCloseKey(key);
}

class RegistryKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::CloseRegistryStore();
    ASSERT_TRUE(platform::Succeeded(platform::RegistrySetString(HKEY_LOCAL_MACHINE, kKey, u"Name", u"Clock")));
    // The key must exist by now, because Open fails on a missing one; writing the value above
    // created it.
    key_ = CRegistryKey::Create();
    ASSERT_EQ(key_->Open(HKEY_LOCAL_MACHINE, kKey), platform::S_OK);
  }
  void TearDown() override { platform::CloseRegistryStore(); }

  platform::RefPtr<CRegistryKey> key_;
};

TEST_F(RegistryKeyTest, SecondOpenFailsAndKeepsTheFirstKey) {
  // Software exists as the parent of the test key, so what fails is opening the same object twice.
  EXPECT_EQ(key_->Open(HKEY_LOCAL_MACHINE, u"Software"), platform::E_FAIL);
  std::array<char16_t, 8> text{};
  EXPECT_EQ(key_->QueryString(u"Name", text, nullptr), platform::S_OK);
  EXPECT_EQ(std::u16string(text.data()), u"Clock");
}

TEST_F(RegistryKeyTest, MissingKeyLeavesTheObjectClosed) {
  auto key = CRegistryKey::Create();
  EXPECT_EQ(key->Open(HKEY_LOCAL_MACHINE, u"Software\\Missing"),
            platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND));
  // A failed open leaves no handle, so the object can still be opened on another key.
  EXPECT_FALSE(key->Handle());
  EXPECT_EQ(key->Open(HKEY_LOCAL_MACHINE, kKey), platform::S_OK);
}

// Every read ends terminated inside the buffer, whether or not the writer stored a terminator.
TEST_F(RegistryKeyTest, QueryStringAlwaysTerminates) {
  const char16_t bare[] = {u'a', u'b', u'c'};
  SetRaw(u"Bare", platform::REG_SZ, bare, sizeof(bare));
  // Stored low byte first as 31 00 39 00, which reads as the characters 1 and 9.
  const platform::DWORD number = 0x00390031;  // a DWORD read as text
  SetRaw(u"Number", platform::REG_DWORD, &number, sizeof(number));
  // Three bytes make one and a half characters: x with its zero byte, then y, whose missing high
  // byte has to read as zero. The length is rounded up to 2.
  const char odd[] = {'x', '\0', 'y'};
  SetRaw(u"Odd", platform::REG_BINARY, odd, sizeof(odd));

  struct Case {
    std::u16string_view name;
    std::size_t capacity;
    platform::HRESULT result;
    std::u16string text;
    platform::DWORD length;
  };
  // Clock needs 6 because its terminator is stored too; at 5 the data does not fit and the text
  // comes back empty. Bare has no stored terminator: 4 leaves room to add one, while at 3 the
  // terminator takes the place of c, so the call fails with ab in the buffer.
  const Case cases[] = {
      {u"Name", 6, platform::S_OK, u"Clock", 6},
      {u"Name", 5, platform::HRESULT_FROM_WIN32(platform::ERROR_MORE_DATA), u"", 0},
      {u"Bare", 4, platform::S_OK, u"abc", 3},
      {u"Bare", 3, platform::HRESULT_FROM_WIN32(platform::ERROR_INSUFFICIENT_BUFFER), u"ab", 3},
      {u"Number", 3, platform::S_OK, u"19", 2},
      {u"Odd", 3, platform::S_OK, u"xy", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()) + " in " + std::to_string(c.capacity));
    // Filled with a visible character, so a terminator found later must have been written by the
    // call.
    std::vector<char16_t> buffer(c.capacity, u'#');
    platform::DWORD length = 0;
    EXPECT_EQ(key_->QueryString(c.name, buffer, &length), c.result);
    EXPECT_EQ(std::u16string(buffer.data()), c.text);
    // The lengths listed for failing rows are not compared.
    if (platform::Succeeded(c.result)) {
      EXPECT_EQ(length, c.length);
    }
  }
}

TEST_F(RegistryKeyTest, QueryStringAllocHonoursTheLimit) {
  std::unique_ptr<char16_t[]> text;
  platform::DWORD length = 0;
  // "Clock" and its terminator are six characters.
  EXPECT_EQ(key_->QueryStringAlloc(u"Name", 5, &text, &length), E_TOKEN_TOO_LONG);
  EXPECT_FALSE(text);
  ASSERT_EQ(key_->QueryStringAlloc(u"Name", 6, &text, &length), platform::S_OK);
  EXPECT_EQ(std::u16string(text.get()), u"Clock");
  EXPECT_EQ(length, 6u);

  const char16_t bare[] = {u'a', u'b'};
  SetRaw(u"Bare", platform::REG_SZ, bare, sizeof(bare));
  // The limit covers the stored characters only: two pass a limit of 2, and the terminator comes
  // on top.
  ASSERT_EQ(key_->QueryStringAlloc(u"Bare", 2, &text, nullptr), platform::S_OK);
  EXPECT_EQ(std::u16string(text.get()), u"ab");
  EXPECT_EQ(key_->QueryStringAlloc(u"Missing", 10, &text, nullptr),
            platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND));
}

TEST_F(RegistryKeyTest, RawValuesAndSubKeys) {
  // Writing the value also creates Sub below the key that the fixture already holds open.
  ASSERT_TRUE(platform::Succeeded(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, u"Software\\Test\\Sub", u"Count", 7)));
  platform::RefPtr<CRegistryKey> sub;
  ASSERT_EQ(key_->OpenSubKey(u"Sub", &sub), platform::S_OK);
  platform::DWORD count = 0;
  platform::DWORD size = 0;
  EXPECT_EQ(sub->QueryValue(u"Count", {reinterpret_cast<platform::BYTE*>(&count), sizeof(count)}, &size),
            platform::S_OK);
  EXPECT_EQ(count, 7u);
  EXPECT_EQ(size, 4u);

  std::unique_ptr<platform::BYTE[]> data;
  // A DWORD takes 4 bytes, so a limit of 3 is refused and 4 is just enough.
  EXPECT_EQ(sub->QueryValueAlloc(u"Count", 3, &data, &size), E_TOKEN_TOO_LONG);
  ASSERT_EQ(sub->QueryValueAlloc(u"Count", 4, &data, &size), platform::S_OK);
  EXPECT_EQ(std::memcmp(data.get(), &count, sizeof(count)), 0);

  platform::RefPtr<CRegistryKey> missing;
  EXPECT_EQ(key_->OpenSubKey(u"Missing", &missing), platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(missing);
}

}  // namespace
}  // namespace home
