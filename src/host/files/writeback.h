// Sends a large file being written to the disk in the background, range by range, so that the
// sync at the end of a save waits for the last part only and the writer never waits for the
// disk in between. It only gives hints: what it does not get to, the final sync does.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

namespace dosfs {

class Writeback {
 public:
  explicit Writeback(int fd) : fd_(fd) {}
  ~Writeback() { Stop(); }
  Writeback(const Writeback&) = delete;
  Writeback& operator=(const Writeback&) = delete;

  // The file now holds this many bytes. The thread starts with the first large range, so
  // small files (every picture the editor saves) never start one.
  void Advance(size_t written);
  // Waits for the hint under way; call before the descriptor is synced or closed.
  void Stop();

 private:
  void Run();

  int fd_;
  std::mutex mutex_;
  std::condition_variable wake_;
  size_t written_ = 0;  // guarded by mutex_
  size_t done_ = 0;     // guarded by mutex_
  bool stop_ = false;   // guarded by mutex_
  std::thread thread_;
};

}  // namespace dosfs
