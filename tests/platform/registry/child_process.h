#pragma once

// Runs a piece of a test in a forked child, for what must not happen to the test process itself: being
// killed, running out of file space, giving up privileges. The child starts the registry's threads, which
// ThreadSanitizer refuses once the parent has threads of its own; ctest runs each test in a fresh process.

#include <functional>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::testing {

// Forks, runs `body` in the child and exits with its result; returns the child's pid.
inline pid_t StartChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    _exit(body());
  }
  return pid;
}

// The child's exit status, or -1 when it did not exit normally.
inline int WaitForChild(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

// The signal that ended the child, or 0 when it exited by itself.
inline int WaitForSignal(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFSIGNALED(status)) {
    return 0;
  }
  return WTERMSIG(status);
}

inline int RunInChild(const std::function<int()>& body) {
  return WaitForChild(StartChild(body));
}

}  // namespace platform::testing
