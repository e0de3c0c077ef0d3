// The recovery files in their directory. Each run that has unsaved work owns two files named
// after it: ID.recovery, the record of its state (replaced whole on every write), and ID.lock,
// which the run holds locked while it lives. A record whose lock nobody holds belongs to a run
// that has ended, however it ended: that is what zorva offers to recover.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zorva::recovery {

inline constexpr char RecordSuffix[] = ".recovery";
inline constexpr char LockSuffix[] = ".lock";

struct EndedRun {
  std::string path;      // the record
  int64_t writtenAt;     // seconds since 1970, as the record says
  std::string fileName;  // the picture's file name it holds; empty when it had none
};

// The records in directory whose runs have ended, newest first. A file that is no readable
// record is left out and left alone; what ended runs leave without a record (a lock file, a
// temporary cut off mid-write) is removed.
std::vector<EndedRun> FindEndedRuns(const std::string& directory);

// A whole record file, refused beyond a size no record reaches.
bool ReadRecord(const std::string& path, std::vector<uint8_t>* bytes, std::string* why);

// A name for a new run's files: the time and the process id, unique among running zorva.
std::string NewRunId();

// One run's own record. Nothing is created before the first Write, which makes the directory,
// takes the run's lock, then writes the record whole: a private temporary, synced, renamed.
class RunRecord {
 public:
  RunRecord(std::string directory, std::string id);
  // An ended run's record taken over by this run, its lock held from now on; nullptr with the
  // reason when another running zorva holds it.
  static std::unique_ptr<RunRecord> Adopt(const std::string& recordPath, std::string* why);
  // Gives up the lock; the lock file goes too, and a record still there is an ended run's.
  ~RunRecord();
  RunRecord(const RunRecord&) = delete;
  RunRecord& operator=(const RunRecord&) = delete;

  bool Write(std::span<const uint8_t> bytes, std::string* why);
  // The record goes: nothing is left to recover.
  void Remove();
  bool HasRecord() const { return hasRecord_; }
  std::string RecordPath() const { return directory_ + "/" + id_ + RecordSuffix; }

 private:
  std::string LockPath() const { return directory_ + "/" + id_ + LockSuffix; }
  bool Lock(std::string* why);

  std::string directory_;
  std::string id_;
  int lockFd_ = -1;
  bool adopted_ = false;
  bool hasRecord_ = false;
};

}  // namespace zorva::recovery
