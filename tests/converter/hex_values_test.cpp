/*
 * Checks two routines that turn sixteen bytes into 64 characters, four for each byte, against
 * plain snprintf formatting of the same lines.
 */
#include "converter/hex_values.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

namespace datinc {
namespace {

std::string Expected(const uint8_t* bytes) {
  std::string text;
  for (int k = 0; k < 16; ++k) {
    // Room for four characters and the closing zero: 10 gives ",$0A".
    char value[5];
    std::snprintf(value, sizeof value, ",$%02X", bytes[k]);
    text += value;
  }
  return text;
}

// Every byte value in every one of the 16 places, and random lines besides, against the plain
// formatting of the value.
TEST(HexValues, BothWaysWriteEveryValueInEveryPlace) {
  std::vector<std::array<uint8_t, 16>> lines;
  for (int value = 0; value < 256; ++value) {
    for (int place = 0; place < 16; ++place) {
      std::array<uint8_t, 16> line{};
      // The other places hold 255 - value, which never equals value, so a value written in the
      // wrong place shows.
      line.fill(static_cast<uint8_t>(255 - value));
      line[place] = static_cast<uint8_t>(value);
      lines.push_back(line);
    }
  }
  std::mt19937 random(7);
  for (int i = 0; i < 1000; ++i) {
    std::array<uint8_t, 16> line;
    for (uint8_t& b : line) b = static_cast<uint8_t>(random());
    lines.push_back(line);
  }
  for (const auto& line : lines) {
    std::string expected = Expected(line.data());
    // No expected text contains '?', so a character left unwritten fails the comparison.
    std::string fast(64, '?'), table(64, '?');
    WriteSixteenValues(line.data(), fast.data());
    WriteSixteenValuesByTable(line.data(), table.data());
    ASSERT_EQ(fast, expected);
    ASSERT_EQ(table, expected);
  }
}

}  // namespace
}  // namespace datinc
