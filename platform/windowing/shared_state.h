#pragma once

// State that every process of the window namespace keeps alike, for the platform's other services (the
// registry): a service hands each change it makes to ShareState, and each process applies the changes of
// the others in the order they were made. The serving process passes a peer's changes on to the rest, and
// gives a new peer the whole state first.

#include <cstddef>
#include <functional>
#include <span>

namespace platform {

// On a thread of the windowing service, with no lock held: applies another process's change. It must not
// share the change again.
using SharedStateApplier = void (*)(std::span<const std::byte> change);
// In the serving process, for a peer that just joined: hands the whole state to `send`, as changes.
using SharedStateSnapshot = void (*)(const std::function<void(std::span<const std::byte>)>& send);

// One service may share its state; set before serving or joining.
void SetSharedState(SharedStateApplier apply, SharedStateSnapshot snapshot) noexcept;

// To every other process of the namespace; nothing when this process takes part in none. Any thread; it
// takes the scheduler's lock, so a caller that holds a lock of its own keeps the order of its changes.
void ShareState(std::span<const std::byte> change);

}  // namespace platform
