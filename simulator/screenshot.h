#pragma once

// Writing what the phone's screen shows to a PNG file.

#include <filesystem>
#include <string>

namespace simulator {

// False, with the reason in `failure`, when the file cannot be written.
bool WriteScreenshot(const std::filesystem::path& file, std::string* failure);

}  // namespace simulator
