// The DOS of this program: the few file operations both programs use, with DOS names on Linux.
// "\" and "/" both separate directories, each component is resolved case-insensitively when its
// exact spelling does not exist, "*" and "?" match within the last component, directories and
// dot files are never found, and a created file replaces the old one only once it is complete.
// This header is plain C++ so the editor can use it without seeing any system header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to size bytes; returns the number read (0 at the end), or -1 on an error.
  virtual long Read(uint8_t* buffer, size_t size) = 0;
  virtual int LastError() const = 0;
};

// A file being created. Nothing is visible under its name until Commit succeeds; destroying it
// uncommitted throws the partial content away and leaves any old file untouched.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual bool Write(const uint8_t* data, size_t size) = 0;
  // Flushes, syncs and renames the new content over the old file. False on any failure of
  // this or an earlier Write, in which case the old file is unchanged.
  virtual bool Commit() = 0;
  virtual int LastError() const = 0;
};

class FileService {
 public:
  virtual ~FileService() = default;
  // Opens an existing ordinary file; nullptr and *error set when it cannot be opened.
  virtual std::unique_ptr<InputFile> OpenRead(std::string_view name, int* error) = 0;
  // Starts creating (or replacing) a file; nullptr and *error set when that cannot begin,
  // also for a name that NameCanBeCreated refuses.
  virtual std::unique_ptr<OutputFile> Create(std::string_view name, int* error) = 0;
  // The names (last component only, spelled as the directory holds them) of the ordinary,
  // non-hidden files that match the last component of pattern, in name order.
  virtual std::vector<std::string> FindFiles(std::string_view pattern) = 0;
  // True when FindFiles(pattern) finds anything.
  virtual bool FileExists(std::string_view pattern) = 0;
  // True when both names lead to one existing file: the same name spelled two ways, or two
  // links to one file. Lets a program refuse to write a file it is reading. A service that
  // cannot tell (an in-memory one in a test) answers false.
  virtual bool SameFile(std::string_view /*a*/, std::string_view /*b*/) { return false; }
  // The size in bytes of an existing ordinary file, for a display of progress; -1 when it is
  // not known.
  virtual int64_t FileSize(std::string_view /*name*/) { return -1; }
};

}  // namespace dosfs
