// The real system calls, with every read of a directory counted: how often a directory is
// opened for reading and how many entries come out of it. Optionally in the reverse of the
// directory's own order, so that a test sees both orders whatever the file system lists first.
#pragma once

#include <dirent.h>

#include <map>
#include <memory>
#include <vector>

#include "host/files/low_level_io.h"

namespace zorva::testing {

struct DirectoryReads {
  int passes = 0;    // directories opened for reading
  long entries = 0;  // entries read from them, "." and ".." too
};

inline dosfs::LowLevelIo CountingDirectoryReads(DirectoryReads* reads, bool reversed = false) {
  dosfs::LowLevelIo io = dosfs::SystemIo();
  const dosfs::LowLevelIo real = io;
  // The entries of each open directory still to be handed out, last first.
  auto pending = std::make_shared<std::map<DIR*, std::vector<dirent>>>();
  io.openDirectory = [=](int directory, const char* path) {
    DIR* entries = real.openDirectory(directory, path);
    if (entries != nullptr) ++reads->passes;
    if (entries != nullptr && reversed) {
      std::vector<dirent>& all = (*pending)[entries];
      while (const dirent* entry = real.readDirectory(entries)) all.push_back(*entry);
    }
    return entries;
  };
  io.readDirectory = [=](DIR* entries) -> dirent* {
    if (!reversed) {
      dirent* entry = real.readDirectory(entries);
      if (entry != nullptr) ++reads->entries;
      return entry;
    }
    std::vector<dirent>& rest = (*pending)[entries];
    if (rest.empty()) return nullptr;
    static thread_local dirent current;
    current = rest.back();
    rest.pop_back();
    ++reads->entries;
    return &current;
  };
  io.closeDirectory = [=](DIR* entries) {
    pending->erase(entries);
    return real.closeDirectory(entries);
  };
  return io;
}

}  // namespace zorva::testing
