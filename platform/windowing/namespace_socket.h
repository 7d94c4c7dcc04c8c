#pragma once

// The local socket of a window namespace, which only processes of the same user can reach: it lies in a
// folder of that user's with mode 0700, and both ends check the other's user id as well. Internal to the
// windowing service. Each call returns a descriptor, or -1 with the last error set.

#include <string>

namespace platform {

// Makes the folder if missing, refuses one that others can enter, replaces a stale socket, listens.
int ListenOnNamespaceSocket(const std::string& path);
// The next peer of the same user: others are turned away. -1 once the listener is shut down.
int AcceptNamespacePeer(int listener);
// Refuses a folder that others can enter and a server of another user.
int ConnectToNamespaceSocket(const std::string& path);

}  // namespace platform
