/*
 * Checks the source text that goes beside a picture: its exact lines, how many values a line
 * holds, the order of the pixels, and the names made from the picture's file name. The fixture
 * tests set the picture in the editor, then take the text straight from SourceText or let
 * WriteSourceFile or SavePicture put it into the in-memory files. DataLines cuts off the head and
 * tail of a text, and ValuesOf reads the numbers back from what is left, so a long text can be
 * compared by value. The tests near the end cover refused names and failed writes.
 */
#include "editor/files/source_export.h"

#include <algorithm>
#include <sstream>
#include <tuple>

#include "editor/files/picture_file.h"
#include "files_fixture.h"
#include "support/case_label.h"

namespace zorva::testing {
namespace {

using SourceExportTest = FilesTest;

// Whole source texts, each written beside its picture in place of any older source.
struct ExactCase {
  const char* label;
  // The pixels, one inner vector for each picture row.
  std::vector<std::vector<uint8_t>> rows;
  const char* picture_name;
  SourceForm form;
  const char* file;  // the source file's name
  // The expected lines without their line ends; CrLfLines adds those for the comparison.
  std::vector<std::string_view> lines;
  // GoogleTest finds this through the argument's type and prints the label, not the bytes of the
  // case.
  friend void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.label; }
};

class ExactSource : public FilesTest, public ::testing::WithParamInterface<ExactCase> {};

TEST_P(ExactSource, IsWrittenLineForLine) {
  const ExactCase& c = GetParam();
  SetPicture(c.rows);
  files.Put(c.file, std::string(2000, 'x'));  // an older and longer source: replaced whole
  ASSERT_TRUE(WriteSourceFile(files, *e, c.picture_name, c.form));
  EXPECT_EQ(files.Text(c.file), CrLfLines(c.lines));
  EXPECT_EQ(files.files.size(), 1u) << "the source file alone";
}

// Each value is ten times its column, so an expected text shows its order directly: 0, 40, 80,
// 120, 160 are columns 0, 4, 8, 12 and 16, which make up plane 0.
const std::vector<uint8_t> TwentyPixels = {0,   10,  20,  30,  40,  50,  60,  70,  80,  90,
                                           100, 110, 120, 130, 140, 150, 160, 170, 180, 190};

// FormAssembler lists the pixels row by row; the other three forms go plane by plane, a pixel's
// plane being its column modulo 4. The 2x2 picture 1 2 / 3 4 is therefore 1, 2, 3, 4 in the first
// form and 1, 3, 2, 4 in the others: column 0 of both rows, then column 1. Values are padded to
// three characters.
INSTANTIATE_TEST_SUITE_P(
    Examples, ExactSource,
    ::testing::Values(
        ExactCase{"BallInAssembler",
                  {{1, 2}, {3, 4}},
                  "BALL.SPR",
                  FormAssembler,
                  "BALL.$PR",
                  {"procedure BALLSPR; assembler;", "asm", "  db   1,  2,  3,  4", "end;"}},
        ExactCase{"BallInAssemblerPlanes",
                  {{1, 2}, {3, 4}},
                  "BALL.SPR",
                  FormAssemblerPlanes,
                  "BALL.$PR",
                  {"procedure BALLSPR; assembler;", "asm", "  db   1,  3,  2,  4", "end;"}},
        ExactCase{"BallInline",
                  {{1, 2}, {3, 4}},
                  "BALL.SPR",
                  FormInline,
                  "BALL.$PR",
                  {"{$S-}", "procedure BALLSPR; begin inline(", "   ", "    1/  3/  2/  4",
                   "); end;", "{$S+}"}},
        ExactCase{"BallInC",
                  {{1, 2}, {3, 4}},
                  "BALL.SPR",
                  FormC,
                  "BALL.$PR",
                  {"const char BALLSPR[] =", "{", "    1,  3,  2,  4", "};"}},
        // Fifteen values a line.
        ExactCase{"TwentyPixelRowInAssembler",
                  {TwentyPixels},
                  "ROW",
                  FormAssembler,
                  "ROW.$",
                  {"procedure ROW; assembler;", "asm",
                   "  db   0, 10, 20, 30, 40, 50, 60, 70, 80, 90,100,110,120,130,140",
                   "  db 150,160,170,180,190", "end;"}},
        ExactCase{"TwentyPixelRowInC",
                  {TwentyPixels},
                  "ROW",
                  FormC,
                  "ROW.$",
                  {"const char ROW[] =", "{",
                   "    0, 40, 80,120,160, 10, 50, 90,130,170, 20, 60,100,140,180,",
                   "   30, 70,110,150,190", "};"}},
        ExactCase{"TwentyPixelRowInline",
                  {TwentyPixels},
                  "ROW",
                  FormInline,
                  "ROW.$",
                  {"{$S-}", "procedure ROW; begin inline(", "   ",
                   "    0/ 40/ 80/120/160/ 10/ 50/ 90/130/170/ 20/ 60/100/140/180/",
                   "   30/ 70/110/150/190", "); end;", "{$S+}"}},
        ExactCase{
            "OnePixelInC", {{7}}, "X", FormC, "X.$", {"const char X[] =", "{", "    7", "};"}},
        ExactCase{"ExtremeValues",
                  {{0, 255, 9, 10, 99, 100}},
                  "V",
                  FormAssembler,
                  "V.$",
                  {"procedure V; assembler;", "asm", "  db   0,255,  9, 10, 99,100", "end;"}},
        // Column 4 belongs to plane 0, and plane 0 of every row comes before plane 1.
        ExactCase{"FivePixelWidthGoesPlaneByPlane",
                  {{1, 2, 3, 4, 5}, {11, 12, 13, 14, 15}},
                  "P",
                  FormC,
                  "P.$",
                  {"const char P[] =", "{", "    1,  5, 11, 15,  2, 12,  3, 13,  4, 14", "};"}}),
    CaseLabel());

// The data lines of a source text: between the head and the tail.
std::vector<std::string> DataLines(const std::string& text, SourceForm form) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Moves start past each CR LF. Text after the last one is not collected, and leaves start short
  // of the size, which the check below reports.
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text ends with CR LF";
  // The inline form has the {$S-} line, the procedure line and a line of blanks before its data,
  // and two closing lines after it. The other forms have two lines before and one after.
  const size_t head = form == FormInline ? 3 : 2, tail = form == FormInline ? 2 : 1;
  // The text must have at least head + tail lines, or the two iterators would cross.
  return {lines.begin() + static_cast<long>(head), lines.end() - static_cast<long>(tail)};
}

TEST_F(SourceExportTest, FifteenValuesALineInEveryForm) {
  for (SourceForm form : {FormAssembler, FormAssemblerPlanes, FormInline, FormC}) {
    // One row of the given width, the lines it must fill, and the values left for the last line:
    // 31 pixels give 15, 15 and 1.
    for (auto [width, lines, last] : {std::tuple{15, 1, 15}, {16, 2, 1}, {30, 2, 15}, {31, 3, 1}}) {
      SCOPED_TRACE(::testing::Message() << "form " << form << ", width " << width);
      SetPicture({std::vector<uint8_t>(width, 8)});
      const std::vector<std::string> data = DataLines(SourceText(*e, "N", form), form);
      ASSERT_EQ(data.size(), size_t(lines));
      const std::string& final_line = data.back();
      // Every pixel is 8, a single digit that appears nowhere else in a data line, so counting
      // that character counts the values.
      EXPECT_EQ(std::count(final_line.begin(), final_line.end(), '8'), last);
      const bool assembler = form == FormAssembler || form == FormAssemblerPlanes;
      for (size_t i = 0; i < data.size(); ++i) {
        EXPECT_EQ(data[i].substr(0, assembler ? 5 : 2), assembler ? "  db " : "  ");
        // Only the separated forms end a full line with their separator.
        const bool full = i + 1 < data.size();
        const char end = data[i].back();
        // An assembler line has commas only between its values, since the next line starts with
        // its own db. The last data line ends with a bare value in every form.
        if (assembler || !full) {
          EXPECT_EQ(end, '8');
        } else {
          EXPECT_EQ(end, form == FormC ? ',' : '/');
        }
      }
    }
  }
}

// Reads every value back out of the data lines, whatever the form's separators.
std::vector<int> ValuesOf(const std::string& text, SourceForm form) {
  std::vector<int> values;
  for (std::string line : DataLines(text, form)) {
    // The db prefix has to go first, because reading an int would stop at its letters.
    if (line.rfind("  db ", 0) == 0) line = line.substr(5);
    // Separators become blanks and are not just removed: three-digit values such as 100,110 have
    // no blank between them and would run together.
    std::replace(line.begin(), line.end(), ',', ' ');
    std::replace(line.begin(), line.end(), '/', ' ');
    std::istringstream in(line);
    for (int v; in >> v;) values.push_back(v);
  }
  return values;
}

TEST_F(SourceExportTest, FullSizePictureHoldsEveryPixelOnceInItsOrder) {
  // Bytes next to each other in the buffer differ by 31 or 32 modulo 256, so two neighbours
  // swapped in the output would show.
  for (int i = 0; i < ImageBytes; ++i) e->Image.bytes[i] = static_cast<uint8_t>(i * 31 + i / 7);
  // The full buffer, a width that fills the planes unevenly (planes 0 and 1 get two of the six
  // columns, planes 2 and 3 one), and a single column, which leaves planes 1 to 3 empty.
  for (auto [w, h] : {std::pair{161, 161}, {6, 3}, {1, 40}}) {
    e->ImageWidth = static_cast<int16_t>(w);
    e->ImageHeight = static_cast<int16_t>(h);
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) cells.push_back({x, y});
    }
    std::vector<int> rows, planes;
    // Taken before the sort below, while the cells are still in row order.
    for (auto [x, y] : cells) rows.push_back(e->Image.at(x, y));
    // The sort must be stable: it groups the cells by plane and keeps them row by row within each
    // plane. At width 6, plane 0 runs through columns 0 and 4 of the first row, then 0 and 4 of
    // the second.
    std::stable_sort(cells.begin(), cells.end(),
                     [](auto a, auto b) { return a.first % 4 < b.first % 4; });
    for (auto [x, y] : cells) planes.push_back(e->Image.at(x, y));
    SCOPED_TRACE(::testing::Message() << w << "x" << h);
    EXPECT_EQ(ValuesOf(SourceText(*e, "BIG", FormAssembler), FormAssembler), rows);
    for (SourceForm form : {FormAssemblerPlanes, FormInline, FormC}) {
      EXPECT_EQ(ValuesOf(SourceText(*e, "BIG", form), form), planes) << "form " << form;
    }
  }
}

TEST(SourceNames, FileNameAndIdentifier) {
  struct Case {
    std::string_view name, file, id;
  };
  // In the file name "$" replaces the first character after the first dot of the file's own name,
  // or ".$" is added when there is no dot. The identifier is in capitals and loses that first dot,
  // while a later one becomes "_", as in MY_PICA_B. A leading digit gets "_" before it, the
  // reserved word end gets "_" after it, and leading underscores get an X in front.
  const Case cases[] = {
      {"BALL.SPR", "BALL.$PR", "BALLSPR"},
      {"WALK.S01", "WALK.$01", "WALKS01"},
      {"BALL", "BALL.$", "BALL"},
      {"BALL.S", "BALL.$", "BALLS"},
      {"BALL.", "BALL.$", "BALL"},
      {"ball.spr", "ball.$pr", "BALLSPR"},
      {"my_pic.a.b", "my_pic.$.b", "MY_PICA_B"},
      // Only the file's own name counts, so the source lands beside the picture.
      {"GFX\\BALL.SPR", "GFX\\BALL.$PR", "BALLSPR"},
      {"../BALL.SPR", "../BALL.$PR", "BALLSPR"},
      {"OLD.GFX\\BALL", "OLD.GFX\\BALL.$", "BALL"},
      {"a.b/c.d\\walk.s1", "a.b/c.d\\walk.$1", "WALKS1"},
      {"C:BALL.SPR", "C:BALL.$PR", "BALLSPR"},
      // A whole character becomes "$", however many bytes it takes; in the identifier it
      // becomes "_", as does anything else an identifier cannot hold.
      {"a.\xC3\xBC", "a.$", "A_"},
      {"a.\xE2\x82\xACs", "a.$s", "A_S"},
      {"ball-1.spr", "ball-1.$pr", "BALL_1SPR"},
      {"evil;begin end;.spr", "evil;begin end;.$pr", "EVIL_BEGIN_END_SPR"},
      {"2.spr", "2.$pr", "_2SPR"},
      {"end", "end.$", "END_"},
      {"__file__", "__file__.$", "X__FILE__"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SourceFileName(c.name), c.file) << c.name;
    EXPECT_EQ(SourceIdentifier(c.name), c.id) << c.name;
  }
}

TEST_F(SourceExportTest, NameThatIsItsOwnSourceNameIsRefused) {
  // PIC.$PR would be its own source file name; the picture must survive the save.
  SetPicture({{1, 2}, {3, 4}});
  EXPECT_EQ(SourceFileName("PIC.$PR"), "PIC.$PR");
  for (SourceForm form : {FormAssembler, FormAssemblerPlanes, FormInline, FormC}) {
    files.files.clear();
    // The list of creates carries over from one form to the next, so it is emptied too; otherwise
    // the check for a single create would fail from the second form on.
    files.created.clear();
    EXPECT_FALSE(SavePicture(*e, "PIC.$PR", form)) << "form " << form;
    // The picture file is the width, the height and then the pixels row by row, still whole
    // although the save reported failure.
    EXPECT_EQ(files.Get("PIC.$PR"), ByteList({2, 2, 1, 2, 3, 4}));
    EXPECT_EQ(files.created, std::vector<std::string>{"PIC.$PR"}) << "no second create";
  }
  // With no source to write, the name clashes with nothing and the save succeeds.
  EXPECT_TRUE(SavePicture(*e, "PIC.$PR", FormNone));
  // The rule holds behind a directory too: the "$" after the dot is replaced by itself, so the
  // name stays the same.
  EXPECT_FALSE(WriteSourceFile(files, *e, "GFX\\PIC.$", FormC));
}

TEST_F(SourceExportTest, PathNameWritesBesideThePicture) {
  SetPicture({{5}});
  ASSERT_TRUE(SavePicture(*e, "GFX\\BALL.SPR", FormC));
  EXPECT_EQ(files.Text("GFX\\BALL.$PR"), CrLfLines({"const char BALLSPR[] =", "{", "    5", "};"}));
  EXPECT_TRUE(files.Has("GFX\\BALL.SPR"));
  EXPECT_EQ(files.files.size(), 2u);
}

TEST_F(SourceExportTest, NoFormWritesNothing) {
  SetPicture({{5}});
  // FormNone gives false here, although a SavePicture with FormNone succeeds. The empty list of
  // creates shows that no file was even begun.
  EXPECT_FALSE(WriteSourceFile(files, *e, "BALL.SPR", FormNone));
  EXPECT_TRUE(files.created.empty());
}

TEST_F(SourceExportTest, FailedWritesKeepTheOldSourceFile) {
  SetPicture({{1, 2}, {3, 4}});
  files.Put("BALL.$PR", "old source");
  // One fault for each stage of a write: creating the file, writing its content, and committing
  // it. The limit of 10 is well below the text's length, as its first line alone has 22
  // characters.
  FileFaults create, write, commit;
  create.create = true;
  write.write_limit = 10;
  commit.commit = true;
  for (const FileFaults& f : {create, write, commit}) {
    // The fault is tied to the source file's name, so the picture file in the same save is still
    // written.
    files.faults_for["BALL.$PR"] = f;
    EXPECT_FALSE(WriteSourceFile(files, *e, "BALL.SPR", FormC));
    EXPECT_EQ(files.Text("BALL.$PR"), "old source");
    // The save as a whole fails, but the picture file it wrote first stays.
    files.files.erase("BALL.SPR");
    EXPECT_FALSE(SavePicture(*e, "BALL.SPR", FormAssemblerPlanes));
    // The file was erased just before the save, so these bytes come from this round and not from
    // an earlier one.
    EXPECT_EQ(files.Get("BALL.SPR"), ByteList({2, 2, 1, 2, 3, 4}));
    EXPECT_EQ(files.Text("BALL.$PR"), "old source");
  }
}

}  // namespace
}  // namespace zorva::testing
