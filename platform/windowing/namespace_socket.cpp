/*
 * Sets up the two ends of a Unix stream socket and admits only peers with this process's user id.
 * The server makes and checks the folder, binds and listens, then accepts peers one by one; the
 * client checks the same folder, connects and checks the server. Failures go through one helper
 * that closes the descriptor, sets the last error and returns -1.
 */
#include "platform/windowing/namespace_socket.h"

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/base/last_error.h"

namespace platform {
namespace {

constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kOthersAccess = 0077;
constexpr int kListenBacklog = 8;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "/a/b/s" gives "/a/b", "/s" gives "/", and a bare "s" gives ".".
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

bool IsPrivateFolder(const std::string& folder) {
  struct stat status{};
  // lstat does not follow links, so a symbolic link to a private folder is refused too. Any group
  // or other bit fails the mask: 0750 & 0077 is 0050.
  return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid() &&
         (status.st_mode & kOthersAccess) == 0;
}

bool MakeAddress(const std::string& path, sockaddr_un& address) {
  address.sun_family = AF_UNIX;
  // The terminating null must fit as well, so a path exactly as long as sun_path is refused.
  if (path.size() >= sizeof address.sun_path) {
    return false;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

bool PeerIsSameUser(int descriptor) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && size == sizeof credentials &&
         credentials.uid == getuid();
}

int Fail(int descriptor, DWORD error) {
  if (descriptor >= 0) {
    close(descriptor);
  }
  SetLastError(error);
  return -1;
}

}  // namespace

int ListenOnNamespaceSocket(const std::string& path) {
  const std::string folder = FolderOf(path);
  sockaddr_un address{};
  if (!MakeAddress(path, address)) {
    return Fail(-1, ERROR_INVALID_PARAMETER);
  }
  // Makes only the last folder of the path. One that already exists is accepted here and judged by
  // the check that follows.
  if (mkdir(folder.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) {
    return Fail(-1, ERROR_PATH_NOT_FOUND);
  }
  if (!IsPrivateFolder(folder)) {
    return Fail(-1, ERROR_ACCESS_DENIED);
  }
  const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) {
    return Fail(-1, ERROR_GEN_FAILURE);
  }
  // bind fails on a path that exists, so a socket left by an earlier run is removed first. Having
  // nothing to remove is normal, and the result is ignored.
  unlink(path.c_str());
  if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, kListenBacklog) != 0) {
    return Fail(listener, ERROR_GEN_FAILURE);
  }
  return listener;
}

int AcceptNamespacePeer(int listener) {
  for (;;) {
    const int peer = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) {
      // An interrupted call or a peer that gave up before being accepted says nothing about the
      // listener, so accepting goes on.
      if (errno == EINTR || errno == ECONNABORTED) {
        continue;
      }
      return Fail(-1, ERROR_GEN_FAILURE);
    }
    if (PeerIsSameUser(peer)) {
      return peer;
    }
    close(peer);
  }
}

int ConnectToNamespaceSocket(const std::string& path) {
  sockaddr_un address{};
  if (!MakeAddress(path, address)) {
    return Fail(-1, ERROR_INVALID_PARAMETER);
  }
  if (!IsPrivateFolder(FolderOf(path))) {
    return Fail(-1, ERROR_ACCESS_DENIED);
  }
  const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) {
    return Fail(-1, ERROR_GEN_FAILURE);
  }
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return Fail(descriptor, ERROR_FILE_NOT_FOUND);
  }
  if (!PeerIsSameUser(descriptor)) {
    return Fail(descriptor, ERROR_ACCESS_DENIED);
  }
  return descriptor;
}

}  // namespace platform
