#pragma once

// The storage card: the folder "\Storage Card" at the device's root, whose files live in the data folder.
// While the card is out that folder and all below it are missing to every call that looks a path up;
// while it is in, the folder carries FILE_ATTRIBUTE_TEMPORARY beside FILE_ATTRIBUTE_DIRECTORY, which is
// how a caller tells a card from an ordinary folder. The control face (control.h) puts it in and takes it
// out. Any thread.

#include <string_view>

namespace platform {

inline constexpr std::u16string_view kStorageCardFolder = u"\\Storage Card";

bool IsStorageCardIn();

// Whether the normalized device path is the card's folder itself.
bool IsStorageCardRoot(std::u16string_view normalized_path);

// Whether the normalized device path is the card's folder or lies below it while the card is out.
bool IsOnMissingStorageCard(std::u16string_view normalized_path);

}  // namespace platform
