// An editor over an in-memory file service, with helpers to set pictures and build CR LF text.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/editor.h"
#include "support/memory_files.h"
#include "support/screen_match.h"
#include "support/test_host.h"

namespace zorva::testing {

class FilesTest : public ::testing::Test {
 protected:
  // Row by row, like the picture file; sets the size from the rows.
  void SetPicture(const std::vector<std::vector<uint8_t>>& rows) {
    e->ImageHeight = static_cast<int16_t>(rows.size());
    e->ImageWidth = static_cast<int16_t>(rows.front().size());
    for (size_t y = 0; y < rows.size(); ++y) {
      for (size_t x = 0; x < rows[y].size(); ++x) e->Image.at(int(x), int(y)) = rows[y][x];
    }
  }
  // Every buffer byte different from its neighbours, so a misplaced write shows.
  void FillPattern() {
    for (int i = 0; i < ImageBytes; ++i) e->Image.bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  }

  TestHost host;
  MemoryFiles files;
  std::unique_ptr<Editor> e = std::make_unique<Editor>(host, files);
};

inline std::string CrLfLines(const std::vector<std::string_view>& lines) {
  std::string text;
  for (std::string_view line : lines) text.append(line).append("\r\n");
  return text;
}

inline MemoryFiles::Bytes ByteList(std::initializer_list<int> values) {
  MemoryFiles::Bytes b;
  for (int v : values) b.push_back(static_cast<uint8_t>(v));
  return b;
}

}  // namespace zorva::testing
