/*
 * Works out the recovery directory's path from the environment and, as a separate step, creates
 * that directory and checks that it is the user's own. The checks come after the creation, because
 * a name that already exists counts as created.
 */
#include "host/recovery/recovery_directory.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace zorva::recovery {

std::string RecoveryDirectory() {
  // A relative XDG_STATE_HOME is invalid and is to be ignored.
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return std::string(state) + "/zorva";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') return "";
  return std::string(home) + "/.local/state/zorva";
}

namespace {

// EEXIST says only that the name is taken, perhaps by a plain file, so the caller still has to
// look at what is there.
bool MakeOne(const std::string& path, std::string* why) {
  if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return true;
  *why = "cannot create " + path + ": " + std::strerror(errno);
  return false;
}

}  // namespace

bool MakePrivateDirectory(const std::string& directory, std::string* why) {
  if (directory.empty()) {
    *why = "neither XDG_STATE_HOME nor HOME is set";
    return false;
  }
  // Starting at 1 skips the root's slash: /a/b/c makes /a, then /a/b, and the whole path follows
  // after the loop.
  for (size_t slash = directory.find('/', 1); slash != std::string::npos;
       slash = directory.find('/', slash + 1)) {
    if (!MakeOne(directory.substr(0, slash), why)) return false;
  }
  if (!MakeOne(directory, why)) return false;
  struct stat st;
  if (::lstat(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    *why = directory + " is not a directory";
    return false;
  }
  if (st.st_uid != ::geteuid()) {
    *why = directory + " belongs to another user";
    return false;
  }
  // Mode 0755 leaves 055 under the mask and is changed; 0700 leaves 0 and is not touched.
  if ((st.st_mode & 077) != 0 && ::chmod(directory.c_str(), 0700) != 0) {
    *why = "cannot make " + directory + " private: " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace zorva::recovery
