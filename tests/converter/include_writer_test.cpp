/*
 * Drives the include writer with streams in memory and compares its text with fixed examples and
 * with a slow, literal version of the same rule. ReadInclude then turns the text back into bytes,
 * so a round trip checks the content a second way, and its own strictness is tested at the end.
 * The naming functions are tested apart from the writer, which takes a finished procedure name.
 * Block and chunk sizes vary how the input is split, which must never show in the text.
 */
#include "converter/include_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "converter/memory_streams.h"
#include "support/case_label.h"
#include "support/include_reader.h"

namespace datinc {
namespace {

using testing::StringInput;
using testing::StringOutput;
using zorva::testing::CaseLabel;

// `block` goes to the writer's constructor, and `chunk` limits what one Read returns. A failed
// write is reported here, but the text so far is still returned for the caller's comparison.
std::string Convert(const std::string& bytes, const std::string& name, size_t block = 256 * 1024,
                    size_t chunk = SIZE_MAX) {
  StringInput in(bytes, chunk);
  StringOutput out;
  IncludeWriter writer(block);
  EXPECT_EQ(writer.WriteIncludeProcedure(out, in, ProcedureName(name)), dosfs::error::None);
  return out.text;
}

// The writer's rule taken literally, one byte at a time: the oracle for the fast writer.
std::string Reference(const std::string& bytes, const std::string& name) {
  // Only the first dot is dropped, so this suits names that need no other change, such as R.BIN.
  std::string name_without_dot = name;
  if (size_t dot = name.find('.'); dot != std::string::npos) name_without_dot.erase(dot, 1);
  std::string text = "procedure " + name_without_dot + "; assembler;\r\nasm";
  int counter = 0;
  // The unsigned type matters: where char is signed, 0xAB would reach snprintf as a negative
  // number and print as FFFFFFAB, cut to fit.
  for (unsigned char b : bytes) {
    // A line end is written only before a value, never after the sixteenth, so 16 bytes leave no
    // empty db line.
    text += counter == 0 ? "\r\n  db " : ",";
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", b);
    text += std::string("$") + hex;
    counter = (counter + 1) % 16;
  }
  return text + "\r\nend;\r\n";
}

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// Values past 255 wrap to 0 in the conversion to char.
std::string Ramp(int count, int first = 0) {
  std::string s;
  for (int i = 0; i < count; ++i) s += static_cast<char>(first + i);
  return s;
}

TEST(HexByte, IsTwoCapitalDigitsForEveryByte) {
  for (int b = 0; b < 256; ++b) {
    char expected[3];
    std::snprintf(expected, sizeof expected, "%02X", b);
    std::array<char, 2> hex = HexByte(static_cast<uint8_t>(b));
    EXPECT_EQ(std::string(hex.data(), 2), expected);
  }
}

TEST(ProcedureName, DropsOnlyTheFirstDotOfAValidName) {
  EXPECT_EQ(ProcedureName("BALL.SPR"), "BALLSPR");
  EXPECT_EQ(ProcedureName("FONT.DAT"), "FONTDAT");
  EXPECT_EQ(ProcedureName("LOGO"), "LOGO");
  EXPECT_EQ(ProcedureName("ball.Spr"), "ballSpr");
  // Anything else becomes a valid identifier: a name is never code, nor a line end.
  EXPECT_EQ(ProcedureName("a.b.c"), "ab_c");
  // An identifier cannot start with a digit, hence the underscore in front.
  EXPECT_EQ(ProcedureName("1-x.bin"), "_1_xbin");
  EXPECT_EQ(ProcedureName("evil;begin end;.bin"), "evil_begin_end_bin");
  EXPECT_EQ(ProcedureName("two\nlines.bin"), "two_linesbin");
  // Dropping the dot forms the reserved word "begin", so an underscore is added.
  EXPECT_EQ(ProcedureName("beg.in"), "begin_");
}

TEST(ProcedureName, NoTwoOfOneIncludeAreTheSameToPascal) {
  // "ball_1.spr" keeps ball_1spr although "ball-1.spr" comes first, because only the latter had a
  // character replaced; that one takes _2, and the last name gets _3.
  EXPECT_EQ(ProcedureNames({"BALL.SPR", "Ball.spr", "ball-1.spr", "ball_1.spr", "ball_1spr"}),
            (std::vector<std::string>{"BALLSPR", "Ballspr_2", "ball_1spr_2", "ball_1spr",
                                      "ball_1spr_3"}));
}

struct ExactCase {
  const char* label;
  std::string name;
  std::string bytes;
  std::string text;
  friend void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.label; }
};

class ExactText : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactText, IsWrittenByteForByte) {
  const ExactCase& c = GetParam();
  EXPECT_EQ(Convert(c.bytes, c.name), c.text);
}

// The sizes surround the line edge: 16 bytes fill one db line exactly, and the seventeenth opens
// another.
INSTANTIATE_TEST_SUITE_P(
    Examples, ExactText,
    ::testing::Values(
        ExactCase{"Picture", "BALL.SPR", Bytes({2, 2, 1, 2, 3, 4}),
                  "procedure BALLSPR; assembler;\r\nasm\r\n  db $02,$02,$01,$02,$03,$04\r\n"
                  "end;\r\n"},
        ExactCase{"TwentyBytes", "DATA", Ramp(20),
                  "procedure DATA; assembler;\r\nasm\r\n"
                  "  db $00,$01,$02,$03,$04,$05,$06,$07,$08,$09,$0A,$0B,$0C,$0D,$0E,$0F\r\n"
                  "  db $10,$11,$12,$13\r\nend;\r\n"},
        ExactCase{"Empty", "EMPTY.DAT", "", "procedure EMPTYDAT; assembler;\r\nasm\r\nend;\r\n"},
        ExactCase{"SixteenBytes", "S.BIN", Ramp(16, 0xF0),
                  "procedure SBIN; assembler;\r\nasm\r\n"
                  "  db $F0,$F1,$F2,$F3,$F4,$F5,$F6,$F7,$F8,$F9,$FA,$FB,$FC,$FD,$FE,$FF\r\n"
                  "end;\r\n"},
        ExactCase{"SeventeenBytes", "S.BIN", Ramp(17, 0x30),
                  "procedure SBIN; assembler;\r\nasm\r\n"
                  "  db $30,$31,$32,$33,$34,$35,$36,$37,$38,$39,$3A,$3B,$3C,$3D,$3E,$3F\r\n"
                  "  db $40\r\nend;\r\n"},
        ExactCase{"ZeroTenAndMax", "v.bin", Bytes({0, 10, 255}),
                  "procedure vbin; assembler;\r\nasm\r\n  db $00,$0A,$FF\r\nend;\r\n"}),
    CaseLabel());

TEST(IncludeWriter, ProceduresFollowEachOtherWithNothingBetween) {
  StringOutput out;
  // A block of 4 splits the five bytes of the first input, yet they share one db line. The same
  // writer then serves the second input, whose line must start afresh.
  IncludeWriter writer(4);
  StringInput a(Bytes({1, 2, 3, 4, 5}));
  StringInput b(Bytes({0xAB}));
  ASSERT_EQ(writer.WriteIncludeProcedure(out, a, ProcedureName("A.BIN")), 0);
  ASSERT_EQ(writer.WriteIncludeProcedure(out, b, ProcedureName("B.BIN")), 0);
  EXPECT_EQ(out.text,
            "procedure ABIN; assembler;\r\nasm\r\n  db $01,$02,$03,$04,$05\r\nend;\r\n"
            "procedure BBIN; assembler;\r\nasm\r\n  db $AB\r\nend;\r\n");
}

// Sizes around every line and block edge, contents that use every byte value, and reads that
// split the input at awkward places: the text is always the literal rule's, and reading it back
// gives the bytes again.
TEST(IncludeWriter, RoundTripsAnySizeContentAndSplit) {
  std::mt19937 random(1234);
  std::vector<size_t> sizes;
  for (size_t n = 0; n <= 70; ++n) sizes.push_back(n);
  // 262144 is exactly the largest block below, and 262161 is one full line and one byte more.
  for (size_t n : {255u, 256u, 257u, 4095u, 4096u, 4097u, 65539u, 262144u, 262161u})
    sizes.push_back(n);
  struct Split {
    // Most of these do not divide by 16, so a db line has to continue across reads: with at most 5
    // bytes a read, 16 bytes need at least four.
    size_t block, chunk;
  } splits[] = {{256 * 1024, SIZE_MAX}, {1, SIZE_MAX}, {7, 5}, {16, 16}, {17, 3}, {4096, 1000}};
  for (size_t size : sizes) {
    std::string contents[3] = {std::string(size, '\0'), std::string(size, '\0'),
                               std::string(size, '\0')};
    // The three contents are all zeros, a ramp that repeats after 256 bytes, and random bytes from
    // a fixed seed.
    for (size_t i = 0; i < size; ++i) {
      contents[1][i] = static_cast<char>(i);
      contents[2][i] = static_cast<char>(random());
    }
    for (const std::string& bytes : contents) {
      for (const Split& split : splits) {
        if (size > 70000 && split.block < 4096) continue;  // slow, and no new edge
        std::string text = Convert(bytes, "R.BIN", split.block, split.chunk);
        ASSERT_EQ(text, Reference(bytes, "R.BIN")) << size << " " << split.block;
        std::optional<std::vector<IncludeProcedure>> back = ReadInclude(text);
        ASSERT_TRUE(back.has_value()) << size;
        ASSERT_EQ(back->size(), 1u);
        EXPECT_EQ((*back)[0].name, "RBIN");
        EXPECT_EQ(std::string((*back)[0].bytes.begin(), (*back)[0].bytes.end()), bytes) << size;
      }
    }
  }
}

TEST(IncludeWriter, ReportsTheErrorOfTheSideThatFailed) {
  std::string bytes = Ramp(100);
  {
    StringInput in(bytes, 10);
    // Three reads of 10 bytes succeed and the fourth fails, after part of the text has been
    // written.
    in.fail_after = 30;
    StringOutput out;
    IncludeWriter writer(10);
    EXPECT_EQ(writer.WriteIncludeProcedure(out, in, "IN.BIN"), dosfs::error::DiskRead);
  }
  for (size_t limit : {0u, 20u, 200u}) {
    StringInput in(bytes);
    StringOutput out;
    out.fail_after = limit;
    IncludeWriter writer(10);
    EXPECT_EQ(writer.WriteIncludeProcedure(out, in, "IN.BIN"), dosfs::error::DiskWrite) << limit;
  }
}

TEST(IncludeReader, AcceptsOnlyTheWritersForm) {
  const std::string good = Convert(Ramp(17), "A.B");
  // The unchanged text has to be accepted first, so that each rejection below is due to its one
  // change.
  ASSERT_TRUE(ReadInclude(good).has_value());
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  // Dropping ",$01" leaves 15 values in a line that another follows, and joining the lines puts 17
  // in one; both break the rule that only the last db line may be short.
  const std::string bad[] = {
      replaced("$0A", "$0a"),           replaced("\r\n  db $10", "\n  db $10"),
      replaced(",$01", ", $01"),        replaced("$0F\r\n  db $10", "$0F,$10"),
      replaced("db $00,$01", "db $00"), good + "x",
      good.substr(0, good.size() - 1),  replaced("end;", "End;"),
  };
  for (const std::string& text : bad) EXPECT_FALSE(ReadInclude(text).has_value()) << text;
}

}  // namespace
}  // namespace datinc
