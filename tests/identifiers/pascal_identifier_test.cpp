#include "identifiers/pascal_identifier.h"

#include <gtest/gtest.h>

#include "identifiers/distinct_identifiers.h"
#include "identifiers/reserved_words.h"

namespace identifiers {
namespace {

TEST(PascalIdentifier, ValidNamesKeepTheirBytesOthersBecomeValid) {
  const std::pair<std::string, std::string> cases[] = {
      {"BALLSPR", "BALLSPR"},
      {"ballSpr", "ballSpr"},
      {"_x9", "_x9"},
      {"_", "_"},
      {"BALL-1SPR", "BALL_1SPR"},
      {"evil;begin end;", "evil_begin_end_"},
      {"line\nfeed", "line_feed"},
      {"a\r\n\tb", "a_b"},      // a run of several becomes one "_"
      {"a_-b", "a__b"},         // a "_" of the name is kept
      {"b\xC3\xA4ll", "b_ll"},  // two bytes of one character
      {"\xE2\x82\xAC", "_"},    // nothing but a character outside ASCII
      {"hidden.spr", "hidden_spr"},
      {"1BALL", "_1BALL"},
      {"-1", "_1"},
      {"", "_"},
      {"BEGIN", "BEGIN_"},
      {"begin", "begin_"},
      {"System", "System_"},
      {"__FILE__", "X__FILE__"},
      {"_Bool", "X_Bool"},
      {"-Ball", "X_Ball"},  // the "_" it gets would make a name of C's
      {"_ball", "_ball"},
      {std::string(127, 'a'), std::string(127, 'a')},
      {std::string(128, 'a'), std::string(127, 'a')},
      {std::string(130, '-'), "_"},
  };
  for (const auto& [name, id] : cases) {
    EXPECT_EQ(PascalIdentifier(name), id) << name;
    EXPECT_TRUE(IsValidIdentifier(id)) << id;
    EXPECT_EQ(IsValidIdentifier(name), name == id) << name;
  }
}

TEST(PascalIdentifier, EveryByteGivesAValidIdentifierAtEveryPlace) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    for (const std::string& name : {std::string{c}, std::string{'A', c, 'B'},
                                    std::string{c, 'i', 'n'}, std::string{'_', c}}) {
      const std::string id = PascalIdentifier(name);
      EXPECT_TRUE(IsValidIdentifier(id)) << "byte " << b << " gives " << id;
    }
  }
}

TEST(ReservedWords, PascalsInAnyCaseAndOnlyThem) {
  for (const char* word :
       {"and", "BEGIN", "End", "inline", "exports", "otherwise", "resourcestring", "specialize",
        "threadvar", "system", "xor", "implementation", "fpintres", "si_prc"})
    EXPECT_TRUE(IsReservedWord(word)) << word;
  // Directives and standard names may be redeclared; C's keywords are lower case where the
  // editor's identifiers are capitals, and datinc writes no C.
  for (const char* word : {"assembler", "far", "forward", "writeln", "integer", "ends", "beg",
                           "implementations", "int", "char", ""})
    EXPECT_FALSE(IsReservedWord(word)) << word;
}

TEST(DistinctIdentifiers, NoTwoAreTheSameToPascal) {
  struct Case {
    const char* what;
    std::vector<std::string> names, ids;
  };
  const std::string long60(60, 'L');
  const Case cases[] = {
      {"case only", {"BALLSPR", "ballspr", "BallSpr"}, {"BALLSPR", "ballspr_2", "BallSpr_3"}},
      {"valid name served first", {"a-b", "a_b"}, {"a_b_2", "a_b"}},
      {"changed names meet", {"a;b", "a b", "a.b"}, {"a_b", "a_b_2", "a_b_3"}},
      {"a suffix taken already", {"x", "X", "x_2"}, {"x", "X_3", "x_2"}},
      {"reserved word next to its safe form", {"end", "end_"}, {"end_2", "end_"}},
      // "_" with "_2" would be "__2", which C keeps for its compiler.
      {"nothing but a changed character", {"\xFF", "\xFE", "?"}, {"_", "_2", "_3"}},
      // Turbo Pascal compares the first 63 characters: the number goes within them.
      {"long names", {long60 + "ABCx", long60 + "ABCy"}, {long60 + "ABCx", long60 + "A_2"}},
      {"all different", {"a", "b", "c"}, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> ids = DistinctIdentifiers(c.names);
    EXPECT_EQ(ids, c.ids);
    for (const std::string& id : ids) EXPECT_TRUE(IsValidIdentifier(id)) << id;
  }
}

}  // namespace
}  // namespace identifiers
