#include "host/png/replacement_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zorva::png_detail {

namespace {

void SetError(std::string* error, const std::string& what, const std::string& path, int err) {
  if (error) *error = what + " " + path + ": " + std::strerror(err);
}

}  // namespace

ReplacementFile::~ReplacementFile() { Discard(); }

bool ReplacementFile::Open(const std::string& path, std::string* error) {
  Discard();
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.empty()) {
    if (error) *error = "not a file name: \"" + path + "\"";
    return false;
  }
  // A hidden name beside the target: same file system, so the rename cannot fail on that; and
  // the editor's directory search never lists dot files, so it never shows up as a picture.
  // O_EXCL with a 0666 mode (less the umask) gives the finished file the usual permissions.
  static unsigned counter = 0;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp_path_ = dir + "." + base + "." + std::to_string(getpid()) + "." +
                 std::to_string(++counter) + ".tmp";
    fd = open(temp_path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    SetError(error, "cannot create", path, errno);
    temp_path_.clear();
    return false;
  }
  stream_ = fdopen(fd, "wb");
  if (!stream_) {
    const int err = errno;
    close(fd);
    unlink(temp_path_.c_str());
    temp_path_.clear();
    SetError(error, "cannot create", path, err);
    return false;
  }
  path_ = path;
  return true;
}

bool ReplacementFile::Commit(std::string* error) {
  if (!stream_) {
    if (error) *error = "no file is open";
    return false;
  }
  // A full disk or an I/O error can surface at any of these steps; each one is a failed write.
  int err = 0;
  errno = 0;
  if (std::fflush(stream_) != 0 || std::ferror(stream_)) err = errno ? errno : EIO;
  if (!err && fsync(fileno(stream_)) != 0) err = errno;
  const int closed = std::fclose(stream_);
  stream_ = nullptr;
  if (!err && closed != 0) err = errno;
  if (err) {
    unlink(temp_path_.c_str());
    temp_path_.clear();
    SetError(error, "cannot write", path_, err);
    return false;
  }
  if (std::rename(temp_path_.c_str(), path_.c_str()) != 0) {
    err = errno;
    unlink(temp_path_.c_str());
    temp_path_.clear();
    SetError(error, "cannot replace", path_, err);
    return false;
  }
  temp_path_.clear();
  return true;
}

void ReplacementFile::Discard() {
  if (stream_) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!temp_path_.empty()) {
    unlink(temp_path_.c_str());
    temp_path_.clear();
  }
}

}  // namespace zorva::png_detail
