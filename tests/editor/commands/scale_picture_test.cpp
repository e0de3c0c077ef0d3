/*
 * Checks the scaler, which maps the area from (0, 0) to the mark onto the area from (0, 0) to the
 * cursor. SamplePosition gives the source place of each of ten steps per axis, and a destination
 * pixel is the mean colour of the resulting 10 x 10 samples. Tests with uniform columns work out
 * single pixels by hand, and PlainScale repeats the whole calculation for random pictures. Mark
 * and cursor must be set before F8 or Ctrl-F8 is pressed, because their ratio is the scale factor.
 */
#include "editor/commands/scale_picture.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "command_fixture.h"
#include "editor/commands/nearest_colour.h"
#include "editor/core/rounded_mean.h"

namespace zorva::testing {
namespace {

// How many of destination column i's ten samples fall on each source column.
std::map<int, int> SampleColumns(int mark, int cursor, int i) {
  std::map<int, int> hits;
  for (int step = 1; step <= 10; ++step) ++hits[SamplePosition(mark, cursor, i, step)];
  return hits;
}

TEST(SamplePosition, HalvingTakesFiveFourAndOneFromThreeColumns) {
  // With factor 2 the place is 20 + step / 5 - 0.5. Steps 1 to 5 give 19.7 to 20.5, which all
  // round to 20, steps 6 to 9 give 21, and step 10 gives 21.5, which goes to the even 22.
  EXPECT_EQ(SampleColumns(20, 10, 10), (std::map<int, int>{{20, 5}, {21, 4}, {22, 1}}));
  EXPECT_EQ(SampleColumns(20, 10, 0), (std::map<int, int>{{0, 5}, {1, 4}, {2, 1}}));
}

TEST(SamplePosition, EqualMarkAndCursorShiftOddRowsByATenth) {
  // With factor 1 only step 10 falls on a half, j + 0.5, and that goes to j for an even j and to j
  // + 1 for an odd one.
  for (int j = 0; j <= 20; ++j) {
    const std::map<int, int> want =
        j % 2 ? std::map<int, int>{{j, 9}, {j + 1, 1}} : std::map<int, int>{{j, 10}};
    EXPECT_EQ(SampleColumns(37, 37, j), want) << "row " << j;
  }
}

TEST(SamplePosition, TheFactorIsAStoredRealAndHalvesGoToEven) {
  // 1/3 stored with 40 bits lies above a third, so 2/3 + (10/3)/10 - 1/2 is a hair above 1/2
  // and goes up; kept with 64 bits it would be exactly 1/2 and go to 0.
  EXPECT_EQ(SamplePosition(1, 3, 2, 10), 1);
  EXPECT_EQ(SamplePosition(1, 3, 2, 9), 0);
  // Exact halves of exact factors go to the even neighbour: 2 + 1 - 0.5 and 4 + 1 - 0.5.
  EXPECT_EQ(SamplePosition(2, 1, 1, 5), 2);
  EXPECT_EQ(SamplePosition(2, 1, 2, 5), 4);
  EXPECT_EQ(SamplePosition(3, 2, 1, 10), 2) << "1.5 + 1.5 - 0.5 = 2.5";
  // 160 + 2 - 0.5 = 161.5 goes to 162. The result isn't clamped to the buffer, whose last index is
  // 160, so whoever reads a pixel there has to test it first.
  EXPECT_EQ(SamplePosition(160, 80, 80, 10), 162) << "past the buffer's edge";
  EXPECT_EQ(SamplePosition(150, 1, 1, 10), 300);
}

class ScaleTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    RedRamp();
  }
  // Column x of the whole buffer in colour c.
  void Column(int x, uint8_t c) {
    // All rows are alike, so only the horizontal weights decide the mean.
    for (int y = 0; y < MaxSide; ++y) e().Image.at(x, y) = c;
  }
};

TEST_F(ScaleTest, HalvingMixesThreeSourceColumnsFiveFourOne) {
  Column(20, Red(10));
  Column(21, Red(30));
  Column(22, Red(63));
  Column(11, Red(50));            // outside the destination area from column 11 on
  e().Image.at(5, 11) = Red(50);  // and from row 11 on
  Mark(20, 20);
  Cursor(10, 10);
  const Picture before = e().Image;
  Press(scan::F8);
  EXPECT_EQ(e().Image.at(10, 4), Red(23)) << "(5 x 10 + 4 x 30 + 63) / 10 = 23.3";
  EXPECT_EQ(e().Image.at(9, 4), 0) << "18, 19, 20 five, four, one times: one in ten coloured";
  EXPECT_EQ(e().Image.at(11, 4), Red(50)) << "the old picture beside the result";
  EXPECT_EQ(e().Image.at(5, 11), Red(50)) << "and below it";
  EXPECT_EQ(e().UndoImage, before);
}

TEST_F(ScaleTest, FewerThanHalfTheSamplesColouredGiveAnEmptyPixel) {
  // Columns 20, 21 and 22 supply 50, 40 and 10 of the 100 samples. Exactly 50 is enough, so column
  // 20 alone gives a colour and column 21 alone doesn't.
  const struct {
    int colouredFrom, colouredTo;  // source columns in colour
    bool empty;
  } cases[] = {{20, 20, false}, {21, 21, true}, {21, 22, false}, {22, 22, true}};
  for (const auto& c : cases) {
    e().Image.Fill(0);
    for (int x = c.colouredFrom; x <= c.colouredTo; ++x) Column(x, Red(40));
    Mark(20, 20);
    Cursor(10, 10);
    Press(scan::F8);
    EXPECT_EQ(e().Image.at(10, 3), c.empty ? 0 : Red(40)) << c.colouredFrom << ".." << c.colouredTo;
  }
}

TEST_F(ScaleTest, AStoredThirdTakesOneSampleInTenFromTheNextColumn) {
  Column(0, Red(0));
  Column(1, Red(60));
  Mark(1, 5);
  Cursor(3, 5);
  Press(scan::F8);
  EXPECT_EQ(e().Image.at(0, 2), Red(0));
  EXPECT_EQ(e().Image.at(1, 2), Red(0));
  // Red(0) counts as a coloured sample although its red is 0, so the mean is 60 / 10 = 6. Only
  // colour number 0 is empty.
  EXPECT_EQ(e().Image.at(2, 2), Red(6)) << "nine samples of red 0, one of red 60";
  EXPECT_EQ(e().Image.at(3, 2), Red(60));
}

TEST_F(ScaleTest, SamplesPastTheBufferAreEmpty) {
  e().Image.Fill(Red(40));
  Mark(160, 160);
  Cursor(80, 80);
  Press(scan::F8);
  // Destination 80 samples source 160 five times and 161..162 five times.
  EXPECT_EQ(e().Image.at(80, 80), 0) << "25 of 100 samples inside the buffer";
  // Row 79 reads source rows 158 to 160, all inside, so five column steps times ten row steps make
  // 50.
  EXPECT_EQ(e().Image.at(80, 79), Red(40)) << "50 of 100";
  EXPECT_EQ(e().Image.at(79, 79), Red(40));

  e().Image.Fill(Red(40));
  Mark(150, 150);
  Cursor(1, 1);
  Press(scan::F8);
  EXPECT_EQ(e().Image.at(1, 1), 0) << "every sample of (1, 1) lies at 150 and beyond";
  // For destination 0 the places run from 14.5 to 149.5, all inside the buffer. For destination 1
  // they start at 164.5, past its end.
  EXPECT_EQ(e().Image.at(0, 0), Red(40));
}

// The scaler as it reads: 100 samples for every destination pixel, one after another.
Picture PlainScale(const Editor& e) {
  // Results go into a copy while the samples come from the untouched picture, so no sample reads
  // an already scaled pixel. Pixels beyond the cursor keep their old colour.
  Picture out = e.Image;
  for (int i = 0; i <= e.CursorX; ++i) {
    for (int j = 0; j <= e.CursorY; ++j) {
      int red = 0, green = 0, blue = 0, count = 0;
      for (int l = 1; l <= 10; ++l) {
        for (int m = 1; m <= 10; ++m) {
          const int u = SamplePosition(e.MarkX, e.CursorX, i, l);
          const int v = SamplePosition(e.MarkY, e.CursorY, j, m);
          if (!InBuffer(u, v) || e.Image.at(u, v) == 0) continue;
          const uint8_t c = e.Image.at(u, v);
          red += e.Palette[3 * c], green += e.Palette[3 * c + 1], blue += e.Palette[3 * c + 2];
          ++count;
        }
      }
      // The limit of 50 also keeps an empty count away from the divisions.
      out.at(i, j) = count < 50
                         ? 0
                         : NearestColour(e, MeanHalfEven(red, count), MeanHalfEven(green, count),
                                         MeanHalfEven(blue, count));
    }
  }
  return out;
}

TEST_F(ScaleTest, EveryPixelIsTheMeanOfItsHundredSamples) {
  std::mt19937 random(11);
  ShowDefaultPalette(e());
  // Past the buffer, reductions, enlargements, equal corners, a row and a column.
  const std::pair<int, int> sizes[][2] = {{{160, 160}, {40, 45}}, {{150, 7}, {1, 9}},
                                          {{3, 100}, {60, 33}},   {{37, 37}, {37, 37}},
                                          {{13, 160}, {50, 1}},   {{160, 1}, {30, 60}}};
  for (const auto& [mark, cursor] : sizes) {
    // About a third of the pixels are empty, so the samples of a pixel can fall on either side of
    // the limit. The fixed seed repeats the same pictures on every run.
    for (uint8_t& p : e().Image.bytes) p = random() % 3 ? static_cast<uint8_t>(random()) : 0;
    Mark(mark.first, mark.second);
    Cursor(cursor.first, cursor.second);
    SetWideColourRange(e());
    // Has to be worked out before F8, which overwrites the picture the samples come from.
    const Picture want = PlainScale(e());
    Press(scan::F8);
    ASSERT_EQ(e().Image, want) << mark.first << "," << mark.second << " onto " << cursor.first
                               << "," << cursor.second;
  }
}

TEST_F(ScaleTest, AZeroCoordinateChangesNothingButTheSnapshotIsTaken) {
  Column(3, Red(20));
  const std::pair<int, int> corners[][2] = {
      {{0, 9}, {5, 5}}, {{9, 0}, {5, 5}}, {{9, 9}, {0, 5}}, {{9, 9}, {5, 0}}};
  for (const auto& [mark, cursor] : corners) {
    const Picture before = e().Image;
    // Filled with a value the picture doesn't hold throughout, so the later match proves that the
    // snapshot was taken even though nothing was scaled.
    e().UndoImage.Fill(1);
    Mark(mark.first, mark.second);
    Cursor(cursor.first, cursor.second);
    Press(scan::F8);
    EXPECT_TRUE(SamePicture(e().Image, before));
    EXPECT_EQ(e().UndoImage, before);
  }
}

TEST_F(ScaleTest, CtrlF8SearchesBetweenTheDrawingColours) {
  Column(2, Red(30));
  Column(3, Red(30));
  e().ForeColour = Red(20), e().BackColour = Red(10);
  Mark(4, 4);
  Cursor(4, 4);
  Press(scan::CtrlF8);
  EXPECT_EQ(e().Image.at(2, 2), Red(20)) << "red 30 is nearest to the range's top";
  EXPECT_EQ(e().ColourRangeLow, Red(10));
  // Ctrl-F8 has recoloured the top of this column, so it is set again. At (3, 2) one step in ten
  // reads the empty column 4, which leaves 90 samples of red 30.
  Column(3, Red(30));
  Press(scan::F8);
  EXPECT_EQ(e().Image.at(3, 2), Red(30)) << "F8 searches 16..255";
  EXPECT_EQ(e().ColourRangeLow, 16);
}

}  // namespace
}  // namespace zorva::testing
