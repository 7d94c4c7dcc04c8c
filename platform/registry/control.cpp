/*
 * Passes the control calls on to the RegistryState and WatchList singletons and converts DWORD
 * results to LONG. Errors are only returned; these functions do not set the thread's last error
 * themselves.
 */
#include "platform/registry/control.h"

#include "platform/registry/registry_state.h"
#include "platform/registry/watch_list.h"

namespace platform {

using registry::RegistryState;

LONG OpenRegistryStore(const std::filesystem::path& data_folder) {
  return static_cast<LONG>(RegistryState::Instance().OpenStore(data_folder));
}

LONG CloseRegistryStore() {
  return static_cast<LONG>(RegistryState::Instance().CloseStore());
}

LONG CommitRegistry() {
  return static_cast<LONG>(RegistryState::Instance().Commit());
}

LONG RegistryCommitError() {
  return static_cast<LONG>(RegistryState::Instance().LastCommitError());
}

void SetRegistryCommitFailureHandler(std::function<void(LONG)> handler) {
  // Handled apart because a lambda around an empty function would not itself be empty, and calling
  // it on a failed commit would throw std::bad_function_call.
  if (!handler) {
    RegistryState::Instance().SetCommitFailureHandler(nullptr);
    return;
  }
  RegistryState::Instance().SetCommitFailureHandler(
      [handler = std::move(handler)](DWORD error) { handler(static_cast<LONG>(error)); });
}

std::size_t CountRegistryWatches() {
  return registry::WatchList::Instance().Count();
}

}  // namespace platform
