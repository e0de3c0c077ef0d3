/*
 * Checks DOS-style name handling: wildcard matching from a table, splitting paths, folding case
 * and sorting. Case is folded only for A to Z; other bytes are compared as they stand.
 */
#include "dosfs/dos_names.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dosfs/wildcard.h"

namespace dosfs {
namespace {

struct WildcardCase {
  const char* pattern;
  const char* name;
  bool matches;
};

TEST(Wildcard, MatchesWithinOneNameIgnoringCase) {
  // A star also matches nothing, and "*.*" and "DATA.*" accept names without a dot, while a
  // question mark needs exactly one character. Bytes E4h and C4h differ by 20h, as ASCII small and
  // capital letters do, yet must not match. The last row has no y to find, so a matcher that tried
  // every split among its five stars would do a great deal of work before answering false.
  const WildcardCase cases[] = {
      {"*.SPR", "ball.spr", true},
      {"*.SPR", "ball.spr.bak", false},
      {"*.spr", "BALL.SPR", true},
      {"B?LL.SPR", "ball.spr", true},
      {"B?LL.SPR", "bll.spr", false},
      {"B??L.SPR", "ball.spr", true},
      {"*.*", "LOGO", true},
      {"*.*", "a.b.c", true},
      {"*", "LOGO.BIN", true},
      {"DATA.*", "DATA", true},
      {"DATA.*", "DATA.BIN", true},
      {"DATA.*", "DATAX", false},
      {"A*B*C", "AxxBxxBxxC", true},
      {"A*B*C", "AxxBxxCx", false},
      {"*A", "aaaa", true},
      {"?", "", false},
      {"*", "", true},
      {"ball.spr", "BALL.SPR", true},
      {"BALL.SPR", "BALL.SP", false},
      {"\xe4.BIN", "\xc4.BIN", false},
      {"*x*x*x*x*y", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", false},
  };
  for (const WildcardCase& c : cases)
    EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
}

TEST(DosNames, SplitsAtEitherSeparator) {
  // The directory keeps its last separator, so joining it to the last component gives the path
  // back unchanged.
  EXPECT_EQ(DirectoryPart("GFX\\SUB/BALL.SPR"), "GFX\\SUB/");
  EXPECT_EQ(LastComponent("GFX\\SUB/BALL.SPR"), "BALL.SPR");
  EXPECT_EQ(DirectoryPart("BALL.SPR"), "");
  EXPECT_EQ(LastComponent("GFX\\"), "");
  // Leading, doubled and trailing separators yield no empty components.
  EXPECT_EQ(SplitComponents("\\a//b\\c/"), (std::vector<std::string_view>{"a", "b", "c"}));
  // A wildcard in a directory name is no wildcard: only the last component is searched.
  EXPECT_FALSE(HasWildcard("G*\\BALL.SPR"));
  EXPECT_TRUE(HasWildcard("GFX\\*.SPR"));
}

TEST(DosNames, CapitalsChangeOnlyLettersAToZ) {
  EXPECT_EQ(ToCapitals("ball-1.spr\xe4~"), "BALL-1.SPR\xe4~");
  EXPECT_TRUE(EqualIgnoringCase("Ball.Spr", "bALL.sPR"));
  EXPECT_FALSE(EqualIgnoringCase("Ball.Spr", "Ball.Spr "));
}

TEST(DosNames, NameOrderIsByCapitalsThenBytes) {
  std::vector<std::string> names = {"b.bin", "A.BIN", "a.bin", "_x", "B.BIN", "a", "Z"};
  // "A.BIN" and "a.bin" are equal in capitals, so their bytes decide: 41h comes before 61h.
  // Without that second comparison std::sort could leave them in either order.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return NameOrderLess(a, b); });
  // "_" (5Fh) sorts after the capitals, as it does against capitals in a DOS listing.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "A.BIN", "a.bin", "B.BIN", "b.bin", "Z", "_x"}));
}

}  // namespace
}  // namespace dosfs
