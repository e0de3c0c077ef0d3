// What the tests of saving share: a save in one call, the two kinds of temporary file, and a
// look at a file's identity and mode.
#pragma once

#include <errno.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "dosfs/file_service.h"
#include "host/files/low_level_io.h"

namespace dosfs::testing {

// Where the file system allows it a temporary has no name; where it refuses, the other way is
// taken. Tests force the second by refusing as such a file system does.
enum class Temporaries { Unnamed, Named };

inline LowLevelIo IoWith(Temporaries temporaries, LowLevelIo io = SystemIo()) {
  if (temporaries == Temporaries::Named)
    io.openUnnamed = [](int, unsigned) { return errno = EOPNOTSUPP, -1; };
  return io;
}

inline const char* Label(Temporaries t) { return t == Temporaries::Unnamed ? "Unnamed" : "Named"; }

// Create, Write, Commit; the error of the step that failed.
inline bool Save(FileService& files, const std::string& name, const std::string& text,
                 int* error = nullptr) {
  std::unique_ptr<OutputFile> out = files.Create(name, error);
  if (!out) return false;
  bool ok = out->Write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  ok = out->Commit() && ok;
  if (error) *error = out->LastError();
  return ok;
}

// The file's status; st_ino 0 when there is none.
inline struct stat Status(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) st = {};
  return st;
}

}  // namespace dosfs::testing
