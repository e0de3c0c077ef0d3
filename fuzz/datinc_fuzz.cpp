// Arbitrary bytes through the include writer, split into reads and blocks of arbitrary sizes:
// the text must be exactly the one-value-at-a-time rule's, and reading it back must give every
// procedure's name and bytes again. Whatever the files are called, the procedure names are
// valid identifiers, distinct to Pascal.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "converter/include_writer.h"
#include "identifiers/pascal_identifier.h"
#include "support/include_reader.h"

namespace {

class Input : public dosfs::InputFile {
 public:
  Input(const uint8_t* data, size_t size, size_t chunk) : data_(data), size_(size), chunk_(chunk) {}
  long Read(uint8_t* buffer, size_t size) override {
    size_t n = std::min({size, chunk_, size_ - pos_});
    std::copy_n(data_ + pos_, n, buffer);
    pos_ += n;
    return static_cast<long>(n);
  }
  int LastError() const override { return 0; }

 private:
  const uint8_t* data_;
  size_t size_, chunk_, pos_ = 0;
};

class Output : public dosfs::OutputFile {
 public:
  std::string text;
  bool Write(const uint8_t* data, size_t size) override {
    text.append(reinterpret_cast<const char*>(data), size);
    return true;
  }
  bool Commit() override { return true; }
  int LastError() const override { return 0; }
};

std::string Reference(const std::string& proc, const uint8_t* data, size_t size) {
  std::string text = "procedure " + proc + "; assembler;\r\nasm";
  for (size_t i = 0; i < size; ++i) {
    text += i % 16 == 0 ? "\r\n  db " : ",";
    char hex[4];
    std::snprintf(hex, sizeof hex, "$%02X", data[i]);
    text += hex;
  }
  return text + "\r\nend;\r\n";
}

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "datinc_fuzz: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  // Header: block size, read size, name length, where the data splits into two files.
  size_t block = 1 + data[0] * 37;
  size_t chunk = 1 + data[1] * 13;
  size_t name_length = std::min<size_t>(data[2] % 16, size - 4);
  const unsigned split_choice = data[3];
  data += 4;
  size -= 4;
  // Names as a Linux directory may list them: any byte but NUL and "/".
  std::string name;
  for (size_t i = 0; i < name_length; ++i)
    name += static_cast<char>(data[i] == 0 || data[i] == '/' ? '.' : data[i]);
  data += name_length;
  size -= name_length;
  size_t split = size == 0 ? 0 : split_choice * size / 255;

  // The second name differs from the first in case only when the data says so.
  const std::string second = split_choice & 1 ? name : name + ".2";
  std::string upper = second;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::vector<std::string> names = {name, upper};
  const std::vector<std::string> procs = datinc::ProcedureNames(names);
  Check(procs.size() == 2 && identifiers::IsValidIdentifier(procs[0]) &&
            identifiers::IsValidIdentifier(procs[1]),
        "a procedure name is no identifier");
  std::string keys[2] = {procs[0], procs[1]};
  for (std::string& k : keys)
    for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Check(keys[0] != keys[1], "two procedures of one include are the same to Pascal");
  const uint8_t* parts[2] = {data, data + split};
  const size_t sizes[2] = {split, size - split};
  Output out;
  datinc::IncludeWriter writer(block);
  std::string expected;
  for (int f = 0; f < 2; ++f) {
    Input in(parts[f], sizes[f], chunk);
    Check(writer.WriteIncludeProcedure(out, in, procs[f]) == 0, "write failed");
    expected += Reference(procs[f], parts[f], sizes[f]);
  }
  Check(out.text == expected, "text differs from the one-value-at-a-time rule");
  auto back = datinc::ReadInclude(out.text);
  Check(back.has_value() && back->size() == 2, "text does not read back");
  for (int f = 0; f < 2; ++f) {
    Check((*back)[f].name == procs[f], "name lost");
    Check((*back)[f].bytes == std::vector<uint8_t>(parts[f], parts[f] + sizes[f]), "bytes lost");
  }
  return 0;
}
