#pragma once

// Where the registry keeps what outlives the process: one SQLite database in the data folder, in WAL
// mode, shared with the device's other stores. This class is the only one that knows of it, so that the
// store can later move behind a socket.
//
// Not thread-safe: the registry calls it from one thread at a time.

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/types.h"
#include "platform/registry/sqlite_handle.h"
#include "platform/registry/store_operation.h"

namespace platform::registry {

// The database's file name in the data folder.
inline constexpr char kDatabaseFileName[] = "device.db";

class RegistryStore {
 public:
  // Opens the database in `data_folder`, creating it and the registry's tables when missing. Fails with
  // ERROR_PATH_NOT_FOUND for a missing folder, ERROR_ACCESS_DENIED when the folder or the file cannot be
  // written, and ERROR_BADDB when the file is not a sound database; a database that fails is not written.
  static DWORD Open(const std::filesystem::path& data_folder, std::unique_ptr<RegistryStore>* store);

  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;
  ~RegistryStore();

  // Everything stored, keys parents first and values in enumeration order.
  DWORD Load(std::vector<StoredKey>* keys, std::vector<StoredValue>* values);

  // Applies the operations in order, in one transaction: all of them or, on failure, none.
  // ERROR_DISK_FULL when the disk (or the process's file-size limit) is full.
  DWORD Commit(std::span<const StoreOperation> operations);

 private:
  struct Statements;

  explicit RegistryStore(DatabaseHandle database);
  DWORD Prepare();
  DWORD Apply(const StoreOperation& operation);
  DWORD Execute(const char* sql);
  DWORD Fail(int result, int host_error = 0) const;

  DatabaseHandle database_;
  std::unique_ptr<Statements> statements_;
};

}  // namespace platform::registry
