// The open files the service hands out.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

#include "dosfs/file_service.h"
#include "host/files/content_writer.h"
#include "host/files/low_level_io.h"
#include "host/files/temporary_file.h"
#include "host/files/unique_fd.h"

namespace dosfs {

class PosixInputFile : public InputFile {
 public:
  PosixInputFile(int fd, std::shared_ptr<const LowLevelIo> io) : fd_(fd), io_(std::move(io)) {}
  ~PosixInputFile() override;
  long Read(uint8_t* buffer, size_t size) override;
  int LastError() const override { return error_; }

 private:
  int fd_;
  std::shared_ptr<const LowLevelIo> io_;
  int error_ = error::None;
};

// The usual way: the new content goes to a temporary beside the target, which is renamed over
// it once complete, so the file is replaced whole or not at all.
class AtomicOutputFile : public OutputFile {
 public:
  // mode: the replaced file's, given to the new one before it is renamed (nothing for a new
  // file, which keeps the mode it was created with).
  AtomicOutputFile(UniqueFd directory, std::string leaf, TemporaryFile temp,
                   std::optional<unsigned> mode, std::shared_ptr<const LowLevelIo> io);
  ~AtomicOutputFile() override;
  bool Write(const uint8_t* data, size_t size) override;
  bool Prepare() override;
  bool Commit() override;
  bool CommitRevertibly() override;
  bool Revert() override;
  std::optional<FileIdentity> Replaces() const override { return replaces_; }
  void SetReplaces(FileIdentity replaced) { replaces_ = replaced; }
  int LastError() const override { return error_; }

 private:
  enum class State { Open, Prepared, Committed, Failed };
  bool Fail(int dosError);
  bool KeepOld();
  bool PutInPlace();

  UniqueFd directory_;
  std::string leaf_;
  std::optional<TemporaryFile> temp_;
  ContentWriter writer_;
  std::optional<unsigned> mode_;
  std::shared_ptr<const LowLevelIo> io_;
  State state_ = State::Open;
  std::optional<FileIdentity> replaces_;
  int error_ = error::None;
  dev_t device_ = 0;  // the new file, known once it is prepared
  ino_t inode_ = 0;
  // What CommitRevertibly replaced: the old file under a temporary's name (empty when there
  // was none), locked so that no other save takes it for a dead run's.
  std::string kept_;
  bool keptMoved_ = false;  // moved aside rather than linked, on a file system without links
  UniqueFd keptLock_;
};

// For a file that a rename would cut from its other links, its owner or its group, or that
// sits in a directory the user may not write: the new content is gathered in a scratch file
// and copied over the old file's own bytes once complete, as vim does. A failure of that copy
// fails the save and writes the old content back from a second scratch file.
class InPlaceOutputFile : public OutputFile {
 public:
  // target: open for writing (and reading, when the user may); scratch_directory: where the
  // scratch files go, the target's directory when the user may write there.
  InPlaceOutputFile(UniqueFd target, UniqueFd scratchDirectory, TemporaryFile spool,
                    std::shared_ptr<const LowLevelIo> io);
  bool Write(const uint8_t* data, size_t size) override;
  bool Prepare() override;
  // The old content stays kept until the file is destroyed, so every commit can be reverted.
  bool Commit() override;
  bool Revert() override;
  std::optional<FileIdentity> Replaces() const override { return replaces_; }
  void SetReplaces(FileIdentity replaced) { replaces_ = replaced; }
  int LastError() const override { return error_; }

 private:
  enum class State { Open, Prepared, Committed, Failed };
  bool Fail(int dosError);
  bool WriteBackOld();

  UniqueFd target_;
  UniqueFd scratchDirectory_;
  TemporaryFile spool_;
  ContentWriter writer_;
  std::shared_ptr<const LowLevelIo> io_;
  State state_ = State::Open;
  std::optional<FileIdentity> replaces_;
  int error_ = error::None;
  std::optional<TemporaryFile> old_;  // the old content, when it could be read
  off_t oldSize_ = 0;
};

}  // namespace dosfs
