#pragma once

// Where the home screen keeps its settings in the registry (all under HKLM), and the names of the values
// that the host itself reads and writes.

#include <cstddef>

namespace home {

// The settings key: what the configuration import wrote, plus the host's own state.
constexpr char16_t kSettingsKey[] = u"Software\\Zerizozed\\Plaza";
// The defaults that every import copies into the settings key first.
constexpr char16_t kDefaultSettingsKey[] = u"Security\\Plaza\\DefaultSettings";

// Values of the settings key.
constexpr char16_t kDisplayStyleValue[] = u"DisplayStyle";
constexpr char16_t kEnabledValue[] = u"Enabled";
constexpr char16_t kExtensibilityXmlValue[] = u"ExtensibilityXML";
constexpr char16_t kPluginsValue[] = u"Plugins";
constexpr char16_t kCprFileValue[] = u"CPRFile";
constexpr char16_t kSmsMmsOverrideValue[] = u"SMSMMSOverride";
constexpr char16_t kEmailOverrideValue[] = u"EmailOverride";
// A plug-in's sub key holds its ';'-list of icons under this name.
constexpr char16_t kIconPathsValue[] = u"ICONPATHS";
// A plug-in's sub key holds its class id as text under this name, in kGuidChars with the terminator.
constexpr char16_t kGuidValue[] = u"GUID";
constexpr std::size_t kGuidChars = 42;

// Value of the defaults key: the configuration used when "ExtensibilityXML" is absent or fails.
constexpr char16_t kDefaultXmlValue[] = u"DefaultXML";

// The style that applies when "DisplayStyle" is absent.
constexpr char16_t kDefaultDisplayStyle[] = u"Slate";

}  // namespace home
