/*
 * Advance records progress under the mutex and starts or wakes one thread once 8 MiB are
 * outstanding. Run starts writeback of that range with the mutex released, so Advance need not
 * wait for it. Stop ends the loop and joins.
 */
#include "host/files/writeback.h"

#include <fcntl.h>

namespace dosfs {
namespace {

constexpr size_t Step = 8 * 1024 * 1024;

}  // namespace

void Writeback::Advance(size_t written) {
  std::unique_lock lock(mutex_);
  written_ = written;
  if (stop_ || written_ - done_ < Step) return;
  if (!thread_.joinable()) {
    thread_ = std::thread([this] { Run(); });
    return;
  }
  lock.unlock();
  wake_.notify_one();
}

void Writeback::Stop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void Writeback::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || written_ - done_ >= Step; });
    if (stop_) return;
    // Copied because written_ may grow while unlocked; done_ becomes to, leaving later bytes
    // outstanding.
    size_t from = done_, to = written_;
    lock.unlock();
    ::sync_file_range(fd_, static_cast<off_t>(from), static_cast<off_t>(to - from),
                      SYNC_FILE_RANGE_WRITE);
    lock.lock();
    done_ = to;
  }
}

}  // namespace dosfs
