#pragma once

// The folder that keeps a phone: the registry's database in it, the device's files in its "files"
// folder. One simulator at a time holds it, by a lock on a file inside it.

#include <filesystem>
#include <optional>
#include <string>

namespace simulator {

// The folder of this program, where the build puts the player too.
std::filesystem::path ProgramFolder();
// The build lays the device's read-only files in device/system beside bin/.
std::filesystem::path SystemFolder();

class DataFolder {
 public:
  // A temporary folder, removed again when the object goes.
  static std::optional<DataFolder> Temporary(std::string* failure);
  // The given folder, created when missing; `fresh` tells whether it held no phone yet.
  static std::optional<DataFolder> At(const std::filesystem::path& folder, std::string* failure);
  // $XDG_DATA_HOME/atrium-sim, else ~/.local/share/atrium-sim.
  static std::filesystem::path DefaultFolder();

  DataFolder(DataFolder&& other) noexcept;
  DataFolder& operator=(DataFolder&&) = delete;
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Files() const { return root_ / "files"; }
  bool IsFresh() const { return fresh_; }
  // Marks the phone as set up, so that the next start finds it so.
  void MarkSetUp() const;

 private:
  DataFolder(std::filesystem::path root, int lock, bool temporary, bool fresh);
  static std::optional<DataFolder> Open(const std::filesystem::path& folder, bool temporary, std::string* failure);

  std::filesystem::path root_;
  int lock_ = -1;
  bool temporary_ = false;
  bool fresh_ = false;
};

// Lays the device's folders over `system` and the data folder's files, then opens the registry and the
// message, contact, calendar and call stores in the data folder. False with the reason.
bool OpenPhoneStores(const DataFolder& data, const std::filesystem::path& system, std::string* failure);

}  // namespace simulator
