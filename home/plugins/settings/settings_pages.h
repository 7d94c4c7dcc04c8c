#pragma once

// The page types of the settings plug-ins. Each is a registry page with its own field table; the status
// pages compute their second line (TEXT2) from the phone's state each time a view reads it, so a
// refresh shows the present state. Pages that do not apply to the device (no Bluetooth, no automatic
// data configuration) refuse to load and are left out. UI thread only.

#include <array>
#include <span>

#include "home/plugins/registry_page_data.h"
#include "platform/base/handle.h"

namespace home {

// The kinds of the settings pages, by which the settings model's watches find the page they concern.
constexpr PageKind kWirelessPageKind = 1;
constexpr PageKind kProfilePageKind = 2;
constexpr PageKind kBackgroundPageKind = 3;
constexpr PageKind kRingtonePageKind = 4;
constexpr PageKind kAlarmPageKind = 5;

// Strings of the general resource module: the profile's stand-in name, and the row's title, whose
// insert %1 is the profile's name.
constexpr platform::UINT kUnknownProfileString = 1620;
constexpr platform::UINT kSettingsTitleString = 1621;

// The longest computed line, in characters with the terminator.
constexpr std::size_t kStatusLineChars = 260;

// A registry page whose second line is computed.
class CStatusPageData : public CRegistryPageData {
 public:
  // The second line comes from ComputeLine, cut to `line_chars` (at most kStatusLineChars).
  CStatusPageData(PageKind kind, std::span<const PageDataField> fields, std::size_t line_chars);

  std::u16string_view GetString(PropertyId id) override;
  platform::HRESULT LoadFromRegistry(CRegistryKey* key) override;

 protected:
  ~CStatusPageData() override = default;

  // Writes the line, terminated, into `line`; leaves it empty when the state cannot be read.
  virtual void ComputeLine(std::span<char16_t> line) = 0;

 private:
  std::span<const PageDataField> fields_;
  std::size_t line_chars_;
  std::array<char16_t, kStatusLineChars> line_{};
};

// Loads only while the device reports a Bluetooth radio.
class CBluetoothPageData final : public CRegistryPageData {
 public:
  platform::HRESULT LoadFromRegistry(CRegistryKey* key) override;

 private:
  ~CBluetoothPageData() override = default;
};

// Loads only where the automatic data configuration exists.
class CDataConnectionPageData final : public CRegistryPageData {
 public:
  platform::HRESULT LoadFromRegistry(CRegistryKey* key) override;

 private:
  ~CDataConnectionPageData() override = default;
};

class CSimplePageData final : public CRegistryPageData {
 public:
  platform::HRESULT LoadFromRegistry(CRegistryKey* key) override;

 private:
  ~CSimplePageData() override = default;
};

// The line is the Wi-Fi calling zone, or the Wi-Fi status.
class CWirelessPageData final : public CStatusPageData {
 public:
  CWirelessPageData();

 private:
  ~CWirelessPageData() override = default;
  void ComputeLine(std::span<char16_t> line) override;
};

// The line is the profile's name. PICTURES holds two pictures, "<silent>;<normal>": the page shows, and
// saves as "PictureName", the one for the active profile.
class CProfilePageData final : public CStatusPageData {
 public:
  CProfilePageData();

  // E_OUTOFMEMORY without the general resource module.
  platform::HRESULT LoadFromRegistry(CRegistryKey* key) override;
  platform::HRESULT GetPicture(ImageRef* image) override;
  platform::HRESULT SaveToRegistry(platform::HKEY key) override;
  // 0 while the active profile is "Silent" (any case), else 1, also when it cannot be read.
  static int GetProfilePictureIndex();

 private:
  ~CProfilePageData() override = default;
  void ComputeLine(std::span<char16_t> line) override;

  platform::HMODULE resources_;
  // Point into the PICTURES field.
  std::array<char16_t*, 2> pictures_{};
};

// The line is the name the shell shows for line 1's ring tone; empty while the phone rings with nothing
// it can play (silence, a file that is gone).
class CRingtonePageData final : public CStatusPageData {
 public:
  CRingtonePageData();

 private:
  ~CRingtonePageData() override = default;
  void ComputeLine(std::span<char16_t> line) override;
};

// The line is the name the shell shows for the background picture the user chose; empty without one.
class CBackgroundPageData final : public CStatusPageData {
 public:
  CBackgroundPageData();

 private:
  ~CBackgroundPageData() override = default;
  void ComputeLine(std::span<char16_t> line) override;
};

// Strings of the general resource module for the battery's line: the stand-in for an unknown charge,
// and the two templates, whose %1 is the configured text and %2 the stand-in or the percentage.
constexpr platform::UINT kBatteryUnknownString = 1610;
constexpr platform::UINT kBatteryUnknownFormatString = 1611;
constexpr platform::UINT kBatteryFormatString = 1612;

// Where the battery page's configured text lies: HKLM kBatterySettingsKey, value "TEXT2".
constexpr char16_t kBatterySettingsKey[] = u"Software\\Zerizozed\\Plaza\\Settings\\Battery";

// The line is the battery's charge, read at each refresh, in the configured text's words; empty when the
// power manager gives no reading or the template cannot be formatted.
class CBatteryPageData final : public CStatusPageData {
 public:
  CBatteryPageData();

  // Also reads the configured text (empty when it is absent or too long).
  platform::HRESULT LoadFromRegistry(CRegistryKey* key) override;

 private:
  static constexpr std::size_t kConfiguredTextChars = 80;

  ~CBatteryPageData() override = default;
  void ComputeLine(std::span<char16_t> line) override;

  platform::HMODULE resources_;
  std::array<char16_t, kConfiguredTextChars> configured_text_{};
};

}  // namespace home
