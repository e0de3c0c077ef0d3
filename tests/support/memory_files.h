// An in-memory file service for tests and fuzz targets: files live in a map keyed by name, and
// switches make opening, reading, creating, writing or committing fail, for every file or for
// one name, so a test can show what a full disk or a locked file does. Names resolve as the
// real service does: exact spelling first, else case-insensitively with "\" and "/" alike; a
// created file replaces a case-insensitive match under its existing name.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dosfs/file_service.h"
#include "dosfs/wildcard.h"

namespace zorva::testing {

struct FileFaults {
  bool open = false;                  // OpenRead fails as if the file were missing
  std::optional<size_t> read_limit;   // Read returns -1 once this many bytes have been read
  bool create = false;                // Create fails (access denied)
  std::optional<size_t> write_limit;  // a Write that would grow the file past this fails
  bool commit = false;  // Prepare (and so Commit) fails: the disk filled up at the flush
  bool rename = false;  // Commit fails once the content is ready: the rename was refused
};

class MemoryFiles : public dosfs::FileService {
 public:
  using Bytes = std::vector<uint8_t>;

  // Every file, by the name it was put or committed under.
  std::map<std::string, Bytes> files;
  // Faults for every file, and for single names (which then replace the general ones).
  FileFaults faults;
  std::map<std::string, FileFaults> faults_for;
  // Names passed to OpenRead and Create, in call order, whatever the result.
  std::vector<std::string> opened;
  std::vector<std::string> created;

  void Put(std::string_view name, Bytes bytes) { files[std::string(name)] = std::move(bytes); }
  void Put(std::string_view name, std::string_view text) {
    Put(name, Bytes(text.begin(), text.end()));
  }
  bool Has(std::string_view name) const { return Find(name) != files.end(); }
  // The content of a file; empty when there is none (check Has for that).
  Bytes Get(std::string_view name) const {
    auto it = Find(name);
    return it == files.end() ? Bytes{} : it->second;
  }
  std::string Text(std::string_view name) const {
    const Bytes b = Get(name);
    return std::string(b.begin(), b.end());
  }

  std::unique_ptr<dosfs::InputFile> OpenRead(std::string_view name, int* error) override {
    opened.emplace_back(name);
    auto it = Find(name);
    const FileFaults& f = FaultsFor(name);
    if (it == files.end() || f.open) {
      if (error) *error = dosfs::error::FileNotFound;
      return nullptr;
    }
    if (error) *error = dosfs::error::None;
    return std::make_unique<Input>(it->second, f.read_limit);
  }

  std::unique_ptr<dosfs::OutputFile> Create(std::string_view name, int* error) override {
    created.emplace_back(name);
    const FileFaults& f = FaultsFor(name);
    if (!dosfs::NameCanBeCreated(name)) {
      if (error) *error = dosfs::error::PathNotFound;
      return nullptr;
    }
    if (dosfs::NameIsTooLong(name)) {
      if (error) *error = dosfs::error::NameTooLong;
      return nullptr;
    }
    if (f.create) {
      if (error) *error = dosfs::error::AccessDenied;
      return nullptr;
    }
    if (error) *error = dosfs::error::None;
    auto it = Find(name);
    std::string key = it == files.end() ? std::string(name) : it->first;
    return std::make_unique<Output>(*this, std::move(key), f);
  }

  std::vector<std::string> FindFiles(std::string_view pattern) override {
    const auto [dir, mask] = Split(pattern);
    std::vector<std::string> found;
    for (const auto& [key, bytes] : files) {
      const auto [key_dir, key_name] = Split(key);
      if (!SameName(dir, key_dir) || key_name.empty()) continue;
      // Only wildcards leave hidden files out; a name given whole finds its file.
      const bool wild = mask.find_first_of("*?") != std::string_view::npos;
      if (wild && key_name[0] == '.') continue;
      if (dosfs::MatchesWildcard(mask, key_name)) found.emplace_back(key_name);
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  bool FileExists(std::string_view pattern) override { return !FindFiles(pattern).empty(); }

 private:
  class Input : public dosfs::InputFile {
   public:
    Input(Bytes bytes, std::optional<size_t> limit) : bytes_(std::move(bytes)), limit_(limit) {}
    long Read(uint8_t* buffer, size_t size) override {
      if (limit_ && pos_ + size > *limit_) {
        error_ = dosfs::error::DiskRead;
        return -1;
      }
      const size_t n = std::min(size, bytes_.size() - pos_);
      std::copy_n(bytes_.begin() + static_cast<long>(pos_), n, buffer);
      pos_ += n;
      return static_cast<long>(n);
    }
    int LastError() const override { return error_; }

   private:
    Bytes bytes_;
    std::optional<size_t> limit_;
    size_t pos_ = 0;
    int error_ = dosfs::error::None;
  };

  class Output : public dosfs::OutputFile {
   public:
    Output(MemoryFiles& owner, std::string key, const FileFaults& faults)
        : owner_(owner), key_(std::move(key)), faults_(faults) {}
    bool Write(const uint8_t* data, size_t size) override {
      const std::optional<size_t>& limit = faults_.write_limit;
      if (failed_ || prepared_ || (limit && bytes_.size() + size > *limit)) {
        // Like a full disk: what fits is written, then the write fails.
        if (!failed_ && !prepared_ && limit)
          bytes_.insert(bytes_.end(), data, data + (*limit - bytes_.size()));
        return Fail();
      }
      bytes_.insert(bytes_.end(), data, data + size);
      return true;
    }
    bool Prepare() override {
      if (failed_ || faults_.commit) return Fail();
      prepared_ = true;
      return true;
    }
    bool Commit() override {
      if (committed_) return true;
      if (!Prepare() || faults_.rename) return Fail();
      owner_.files[key_] = bytes_;
      committed_ = true;
      return true;
    }
    bool CommitRevertibly() override {
      if (committed_) return true;
      auto it = owner_.files.find(key_);
      std::optional<Bytes> old;
      if (it != owner_.files.end()) old = it->second;
      if (!Commit()) return false;
      old_ = std::move(old);
      revertible_ = true;
      return true;
    }
    bool Revert() override {
      if (!revertible_) return false;
      if (old_)
        owner_.files[key_] = *old_;
      else
        owner_.files.erase(key_);
      revertible_ = committed_ = false;
      failed_ = true;
      return true;
    }
    int LastError() const override { return error_; }

   private:
    bool Fail() {
      if (!failed_) error_ = dosfs::error::DiskWrite;
      failed_ = true;
      return false;
    }

    MemoryFiles& owner_;
    std::string key_;
    FileFaults faults_;
    Bytes bytes_;
    bool failed_ = false;
    bool prepared_ = false;
    bool committed_ = false;
    bool revertible_ = false;
    std::optional<Bytes> old_;  // what CommitRevertibly replaced; nothing: there was no file
    int error_ = dosfs::error::None;
  };

  static char Fold(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    return c == '\\' ? '/' : c;
  }
  static bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Fold(x) == Fold(y); });
  }
  // Directory part (with its separator) and last component.
  static std::pair<std::string_view, std::string_view> Split(std::string_view name) {
    const size_t last = name.find_last_of("\\/");
    const size_t cut = last == std::string_view::npos ? 0 : last + 1;
    return {name.substr(0, cut), name.substr(cut)};
  }
  std::map<std::string, Bytes>::const_iterator Find(std::string_view name) const {
    auto exact = files.find(std::string(name));
    if (exact != files.end()) return exact;
    return std::find_if(files.begin(), files.end(),
                        [&](const auto& entry) { return SameName(entry.first, name); });
  }
  const FileFaults& FaultsFor(std::string_view name) const {
    for (const auto& [key, f] : faults_for) {
      if (SameName(key, name)) return f;
    }
    return faults;
  }
};

}  // namespace zorva::testing
