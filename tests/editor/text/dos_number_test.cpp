/*
 * Pins ParseDosInteger to a table: leading blanks are skipped, malformed text gives 0, and large
 * values wrap to 16 bits, so 40000 becomes 40000 - 65536 = -25536.
 */
#include "editor/text/dos_number.h"

#include <gtest/gtest.h>

#include <utility>

namespace zorva {
namespace {

TEST(DosInteger, Cases) {
  const std::pair<const char*, int16_t> cases[] = {
      {"160", 160}, {"$A0", 160}, {"$a0", 160}, {"  +5", 5}, {"-5", -5},        {"", 0},
      {"1X", 0},    {"$", 0},     {"+", 0},     {"12 ", 0},  {"40000", -25536}, {"$FFFF", -1},
  };
  for (auto [text, value] : cases) EXPECT_EQ(ParseDosInteger(text), value) << '"' << text << '"';
}

}  // namespace
}  // namespace zorva
