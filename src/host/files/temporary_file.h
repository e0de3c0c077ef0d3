// The files a save writes before it changes anything. Each is private to the saving user while
// it is written and locked (flock) for as long as it lives, so that a later save can tell a
// dead run's leftover (unlocked) from a live save's (locked) by trying the lock.
// Where the file system allows, a temporary has no name until it is complete (O_TMPFILE), so a
// run killed while writing leaves nothing behind. Elsewhere it is named at once, with a name
// nobody can guess, and the next save into that directory removes it if its run died.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/files/low_level_io.h"
#include "host/files/unique_fd.h"

namespace dosfs {

// The names temporaries get: ".zorva-", 16 hexadecimal digits from the system's random source,
// ".tmp". Hidden, so that no search finds one, and never derived from the target's name, so
// that a long name leaves them room and nobody can plant an entry in their way.
bool IsTemporaryName(std::string_view name);
std::string NewTemporaryName();

class TemporaryFile {
 public:
  enum class Kind {
    Linkable,  // to be renamed over its target once complete
    Scratch,   // never to be seen under any name: its name, if it needs one, goes at once
  };
  // A new temporary in the directory (an open descriptor), its mode as open would apply it.
  // Nothing, with errno set, when the directory takes no new file.
  static std::optional<TemporaryFile> Create(int directory, unsigned mode, Kind kind,
                                             std::shared_ptr<const LowLevelIo> io);

  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&& other) noexcept;
  ~TemporaryFile() { Discard(); }

  // Where the content goes, through the low-level calls; -1 once closed.
  int content() const { return content_; }
  // The same file, held open for the lock and for changes of mode and group.
  int handle() const { return lock_.get(); }
  // Closes content() through the low-level calls, so that a failing close fails the save.
  bool CloseContent();
  // Gives an unnamed temporary its name in the directory; false with errno set.
  bool Link();
  // The name in the directory; empty while there is none.
  const std::string& name() const { return name_; }
  // The name has been renamed away: it is no longer this file's to remove.
  void NameTaken() { name_.clear(); }
  // From now on a scratch file: its name, if it has one, goes.
  void MakeScratch();
  // Lets the lock go once the file is no longer a temporary.
  void Unlock() { lock_.Reset(); }

 private:
  TemporaryFile(int directory, int content, std::string name, std::shared_ptr<const LowLevelIo> io);
  // Closes it, and removes its name if it still has one.
  void Discard();

  int directory_;
  int content_;
  UniqueFd lock_;
  std::string name_;
  std::shared_ptr<const LowLevelIo> io_;
};

// Removes the temporaries of dead runs from the directory: one pass over its entries that
// looks closer only at names shaped as a temporary's, and removes those of this user that
// nobody holds locked.
void RemoveDeadTemporaries(int directory, const LowLevelIo& io);
// The same for the temporary-shaped names a pass over that directory has already met (as
// ShapedAsTemporary tells), without a pass of its own.
void RemoveDeadTemporaries(int directory, const std::vector<std::string>& seen);
// Whether a pass should keep this entry for the removal above.
bool ShapedAsTemporary(std::string_view name, unsigned char type);

}  // namespace dosfs
