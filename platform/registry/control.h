#pragma once

// The simulator's and the tests' hold on the registry: where its database lives, what becomes of writes
// that could not be stored, and which values were looked for in vain.
//
// Until OpenRegistryStore succeeds the registry lives in memory only. Once open, writes are queued and
// committed in one transaction at the end of each turn of a message pump (and, for a process that does
// not pump, by a thread of the registry shortly after the write), always in the order they were made, so
// that a process killed at any moment leaves a prefix of its writes in the database.
//
// A failed commit keeps its writes queued and is tried again; until a commit succeeds, every write call
// fails with the commit's error (ERROR_DISK_FULL, ERROR_ACCESS_DENIED, ERROR_WRITE_FAULT …), so callers
// learn of it, and the failure handler is told so the simulator can tell the user. Reads go on working.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/hresult.h"

namespace platform {

// Opens the database in `data_folder`, creating it when missing, and replaces what the registry holds with
// its contents. A database that was open is committed and closed first. ERROR_PATH_NOT_FOUND for a
// missing folder, ERROR_ACCESS_DENIED for a folder or database that cannot be written, ERROR_BADDB for a
// file that is not a sound database (it is left exactly as it was); the registry is then empty and in
// memory only. Writes then succeed and are lost with the process, so the caller must show the error to the
// user: this result is where a database that cannot be kept is reported.
LONG OpenRegistryStore(const std::filesystem::path& data_folder);

// Commits what is pending, closes the database and empties the registry; open handles then give
// ERROR_KEY_DELETED. Returns the final commit's result.
LONG CloseRegistryStore();

// Commits what is pending now, on the calling thread.
LONG CommitRegistry();

// ERROR_SUCCESS, or the error of the last commit when it failed.
LONG RegistryCommitError();

// Called on the committing thread with the error of every failed commit; an empty function removes it.
void SetRegistryCommitFailureHandler(std::function<void(LONG)> handler);

// The values (key path and name, "HKLM\Software\…\Name") that a read found missing, or a typed read of
// the registry helpers of another kind, since the last call; oldest first, at most the last 4; forgets
// them.
std::vector<std::u16string> TakeValuesReadInVain();

// How many value watches (RegistryNotifyWindow and its kin) and key-change handles (key_change.h) are
// placed, on any thread.
std::size_t CountRegistryWatches();

}  // namespace platform
