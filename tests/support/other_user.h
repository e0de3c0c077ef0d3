// Runs part of a test as another, unprivileged user in a child process. Sessions and CI run
// as root, which passes every permission check, so a test of owners, modes or other users
// proves nothing unless the part that meets the check runs as someone else.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace dosfs::testing {

// The usual unprivileged user and group, and two more ids no account uses.
inline constexpr uid_t Nobody = 65534;
inline constexpr gid_t NobodyGroup = 65534;
inline constexpr gid_t SpareGroup = 65533;
inline constexpr uid_t SpareUser = 65533;

// Only root may become another user (and set up files of other owners).
inline bool CanBecomeOtherUsers() { return ::geteuid() == 0; }

// What body returns (by convention "" when all went well), as run by uid with gid and the
// supplementary groups given and a umask of 022; or why the child could not become that user
// or did not finish.
inline std::string AsUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups,
                          const std::function<std::string()>& body) {
  int channel[2];
  if (::pipe2(channel, O_CLOEXEC) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    ::close(channel[0]);
    std::string result;
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(gid, gid, gid) != 0 ||
        ::setresuid(uid, uid, uid) != 0) {
      result = "cannot become user " + std::to_string(uid);
    } else {
      ::umask(022);
      result = body();
    }
    for (size_t done = 0; done < result.size();) {
      const ssize_t n = ::write(channel[1], result.data() + done, result.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string result;
  char buffer[256];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the child did not finish: " + result;
  return result;
}

}  // namespace dosfs::testing
