// The DOS of this program: the few file operations both programs use, with DOS names on Linux.
// "\" and "/" both separate directories, each component is resolved case-insensitively when its
// exact spelling does not exist, "*" and "?" match within the last component, directories and
// dot files are never found, and a created file replaces the old one only once it is complete.
// This header is plain C++ so the editor can use it without seeing any system header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dosfs {

// Error numbers as a DOS program reports them (the run-time error numbers of the Pascal
// run-time library); 0 means no error.
namespace error {
inline constexpr int None = 0;
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int DiskRead = 100;
inline constexpr int DiskWrite = 101;
// Not one of the run-time library's I/O results (DOS names could not be too long): the number
// DOS's successors (OS/2, Windows) give a name longer than the file system takes. The run-time
// error 206 of the Pascal library is a floating-point fault that never reaches an I/O result,
// so the two cannot be mistaken for one another.
inline constexpr int NameTooLong = 206;
}  // namespace error

// What an error number means, in the words of the DOS run-time library ("disk write error").
const char* ErrorMeaning(int error);

// Whether a file may be created under this name: its own part (after the last "\\" or "/") is
// not empty or only blanks and holds no "*" or "?", since such a file would answer every later
// search for other names.
inline bool NameCanBeCreated(std::string_view name) {
  const size_t last = name.find_last_of("\\/");
  const std::string_view own = last == std::string_view::npos ? name : name.substr(last + 1);
  return own.find_first_not_of(' ') != std::string_view::npos &&
         own.find_first_of("*?") == std::string_view::npos;
}

// The longest component and the longest whole name Linux takes (NAME_MAX and PATH_MAX less its
// terminating zero), in bytes.
inline constexpr size_t LongestComponent = 255;
inline constexpr size_t LongestName = 4095;

// Whether the system would refuse this name as too long: a component (between "\\" or "/")
// longer than LongestComponent bytes, or more than LongestName bytes in all.
inline bool NameIsTooLong(std::string_view name) {
  if (name.size() > LongestName) return true;
  size_t start = 0;
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || name[i] == '\\' || name[i] == '/') {
      if (i - start > LongestComponent) return true;
      start = i + 1;
    }
  }
  return false;
}

// Which file a name leads to, as the system tells files apart.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t node = 0;
  bool operator==(const FileIdentity&) const = default;
};

class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to size bytes; returns the number read (0 at the end), or -1 on an error.
  virtual long Read(uint8_t* buffer, size_t size) = 0;
  virtual int LastError() const = 0;
};

// A file being created. Nothing is visible under its name until Commit succeeds; destroying it
// uncommitted throws the partial content away and leaves any old file untouched. A failed file
// stays failed: every later call returns false.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual bool Write(const uint8_t* data, size_t size) = 0;
  // Makes the whole new content ready without putting it under its name yet: flushed and
  // synced, so that a disk that fills up fails here. False on any failure of this or an
  // earlier Write, in which case the old file is unchanged. CommitAll (commit_all.h) prepares
  // every file of a set before it commits any. An output that holds everything in memory until
  // Commit has nothing to do here.
  virtual bool Prepare() { return LastError() == error::None; }
  // Prepares when that is not done yet, then puts the new content under the file's name. False
  // on any failure, in which case the old file is unchanged.
  virtual bool Commit() = 0;
  // Commit, keeping what it replaced (the old content, or that there was no file) so that
  // Revert can put it back; what is kept goes when the OutputFile is destroyed.
  virtual bool CommitRevertibly() { return Commit(); }
  // After CommitRevertibly: the old content back under the name. False when it cannot be.
  virtual bool Revert() { return false; }
  // The file whose name the commit gives new content, links followed: nothing for a new name,
  // or when the service cannot tell. Lets a program that has created its outputs check them
  // against its inputs without looking their names up again.
  virtual std::optional<FileIdentity> Replaces() const { return std::nullopt; }
  virtual int LastError() const = 0;
};

class FileService {
 public:
  virtual ~FileService() = default;
  // Opens an existing ordinary file; nullptr and *error set when it cannot be opened.
  virtual std::unique_ptr<InputFile> OpenRead(std::string_view name, int* error) = 0;
  // Starts creating (or replacing) a file; nullptr and *error set when that cannot begin,
  // also for a name that NameCanBeCreated refuses (error::PathNotFound) and one the system
  // would refuse as too long (error::NameTooLong), so that such a name fails before any work.
  virtual std::unique_ptr<OutputFile> Create(std::string_view name, int* error) = 0;
  // The names (last component only, spelled as the directory holds them) of the ordinary,
  // non-hidden files that match the last component of pattern, in name order.
  virtual std::vector<std::string> FindFiles(std::string_view pattern) = 0;
  // True when FindFiles(pattern) finds anything.
  virtual bool FileExists(std::string_view pattern) = 0;
  // What an existing entry is, whatever name leads to it: equal for the same name spelled two
  // ways and for two links to one file. Nothing when the name leads nowhere, or when the
  // service cannot tell (an in-memory one in a test). A program that checks many names against
  // one looks that one up once.
  virtual std::optional<FileIdentity> Identify(std::string_view /*name*/) { return std::nullopt; }
  // True when both names lead to one existing file. Lets a program refuse to write a file it is
  // reading.
  bool SameFile(std::string_view a, std::string_view b) {
    const std::optional<FileIdentity> first = Identify(a);
    if (!first) return false;
    const std::optional<FileIdentity> second = Identify(b);
    return second && *first == *second;
  }
  // The size in bytes of an existing ordinary file, for a display of progress; -1 when it is
  // not known.
  virtual int64_t FileSize(std::string_view /*name*/) { return -1; }
};

}  // namespace dosfs
