/*
 * Turns the state of a running editor into one block of bytes and back, so that a session can be
 * taken up again. A record is a magic, a version, tagged sections with their lengths, and a
 * checksum over all that precedes it. Reading goes through SplitSections first, which checks this
 * frame and lists the sections by tag; the summary then decodes two fields, while a restore
 * decodes every section it knows and tests the resulting state as a whole. Sections are found by
 * tag, so their order is free, but the fields inside one must be read in the order they were
 * written.
 */
#include "editor/files/recovery_record.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <sstream>

#include "editor/core/editor.h"
#include "editor/core/tracked_state.h"
#include "editor/files/byte_record.h"

namespace zorva {

namespace {

constexpr std::array<uint8_t, 16> Magic = {'z', 'o', 'r', 'v', 'a', ' ', 'r',  'e',
                                           'c', 'o', 'v', 'e', 'r', 'y', '\n', 0};
// SplitSections accepts this number alone, so raising it makes every record written before
// unreadable. An optional section can be added without that, as a reader finds sections by tag and
// passes over those it does not ask for.
constexpr uint32_t FormatVersion = 1;

// Section tags, four letters each.
constexpr uint32_t Tag(const char (&name)[5]) {
  // The first letter goes into the lowest byte, so "TIME" becomes 0x454D4954. The uint8_t casts
  // keep a signed char from spreading its sign over the higher bytes.
  return uint32_t(uint8_t(name[0])) | uint32_t(uint8_t(name[1])) << 8 |
         uint32_t(uint8_t(name[2])) << 16 | uint32_t(uint8_t(name[3])) << 24;
}
constexpr uint32_t TimeTag = Tag("TIME");
constexpr uint32_t DocumentTag = Tag("DOCU");
constexpr uint32_t ViewTag = Tag("VIEW");
constexpr uint32_t EditTag = Tag("EDIT");
constexpr uint32_t RandomTag = Tag("RAND");
constexpr uint32_t ColourTag = Tag("COLR");
constexpr uint32_t KeyTag = Tag("KEYS");
constexpr uint32_t SavedTag = Tag("SAVD");
constexpr uint32_t PaletteCallTag = Tag("PCAL");
constexpr uint32_t HistoryTag = Tag("HIST");

// Every section a record must hold; the palette call is there only while one was open, the
// history once there is one (records from before it have none).
constexpr uint32_t RequiredTags[] = {TimeTag,   DocumentTag, ViewTag, EditTag,
                                     RandomTag, ColourTag,   KeyTag,  SavedTag};

// Writes 0 for the length and patches it once the body has shown its size. The 4 taken off is the
// length field itself: with the field at offset 24 and the writer ending at 36, the body is 36 -
// 24 - 4 = 8 bytes.
void Section(ByteWriter& w, uint32_t tag, const std::function<void(ByteWriter&)>& body) {
  w.U32(tag);
  const size_t lengthAt = w.Size();
  w.U32(0);
  body(w);
  w.PatchU32(lengthAt, static_cast<uint32_t>(w.Size() - lengthAt - 4));
}

// An absent optional is still written, as a false flag and a filler value, so the layout is the
// same for every call. ReadPaletteCall mirrors this field by field.
void WritePaletteCall(ByteWriter& w, const PaletteEditorCall& c) {
  w.U8(static_cast<uint8_t>(c.opener));
  w.U8(c.replacedColour);
  w.U8(c.entryColour);
  w.Bool(c.drag);
  w.I16(c.rampPresses);
  w.U8(c.previousChar);
  w.U8(c.stepStart);
  for (int16_t v : c.working) w.I16(v);
  w.Raw(c.loaded);
  w.Bool(c.rampSelection.has_value());
  w.U8(c.rampSelection.value_or(0));
  w.Bool(c.rowBuffer.has_value());
  w.Raw(c.rowBuffer.value_or(PaletteRow{}));
}

// The history: the last turn's chain and whether it may grow the last step, the steps behind
// the base, the number of steps, the base, then each step's runs with their length.
void WriteHistory(ByteWriter& w, const ChangeHistory& h) {
  w.I64(static_cast<int64_t>(h.LastChain()));
  w.Bool(h.LastStepOpen());
  w.U32(static_cast<uint32_t>(h.Position()));
  w.U32(static_cast<uint32_t>(h.Steps()));
  w.Raw(h.Base());
  for (size_t i = 0; i < h.Steps(); ++i) {
    w.U32(static_cast<uint32_t>(h.StepRuns(i).size()));
    w.Raw(h.StepRuns(i));
  }
}

// Reads what WriteHistory wrote, in the same order. The base carries no length in the record, so
// its buffer must have TrackedBytes bytes before the read.
bool ReadHistory(ByteReader& r, ChangeHistory* h) {
  int64_t chain;
  bool open;
  uint32_t position, count;
  std::vector<uint8_t> base(TrackedBytes);
  if (!r.I64(&chain) || !r.Bool(&open) || !r.U32(&position) || !r.U32(&count) || !r.Raw(base))
    return false;
  std::vector<std::vector<uint8_t>> steps;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t length;
    std::span<const uint8_t> runs;
    // Each step holds a run at least, so a count the section cannot hold fails here.
    if (!r.U32(&length) || !r.Span(length, &runs)) return false;
    steps.emplace_back(runs.begin(), runs.end());
  }
  // Bytes left over after the last step refuse the history before Restore is tried. Restore also
  // gets ValidTracked, and its verdict is the result.
  return r.AtEnd() && h->Restore(std::move(base), std::move(steps), position,
                                 static_cast<uint64_t>(chain), open, ValidTracked);
}

bool ReadPaletteCall(ByteReader& r, PaletteEditorCall* c) {
  uint8_t opener, selection;
  bool hasSelection, hasRow;
  PaletteRow row{};
  // Checked as a number before the cast, so a byte above ChangeColour never becomes an Opener.
  if (!r.U8(&opener) || opener > static_cast<uint8_t>(PaletteEditorCall::Opener::ChangeColour))
    return false;
  c->opener = static_cast<PaletteEditorCall::Opener>(opener);
  if (!r.U8(&c->replacedColour) || !r.U8(&c->entryColour) || !r.Bool(&c->drag) ||
      !r.I16(&c->rampPresses) || !r.U8(&c->previousChar) || !r.U8(&c->stepStart))
    return false;
  for (int16_t& v : c->working)
    if (!r.I16(&v)) return false;
  if (!r.Raw(c->loaded) || !r.Bool(&hasSelection) || !r.U8(&selection) || !r.Bool(&hasRow) ||
      !r.Raw(row))
    return false;
  // The value was read whether or not its flag is set, to keep the reader in step; without the
  // flag it is dropped and the optional stays empty.
  if (hasSelection) c->rampSelection = selection;
  if (hasRow) c->rowBuffer = row;
  return c->rampPresses >= 0;
}

// The sections of a record whose magic, version and checksum are right, by tag.
struct Sections {
  // The spans point into the caller's bytes and own nothing, so those bytes must outlive this
  // object.
  std::vector<std::pair<uint32_t, std::span<const uint8_t>>> list;
  std::optional<std::span<const uint8_t>> Find(uint32_t tag) const {
    // If a tag occurs twice, the first section wins.
    for (const auto& [t, body] : list)
      if (t == tag) return body;
    return std::nullopt;
  }
};

// Checks the frame from the outside in: magic, checksum, version, section bounds, required tags.
// The lengths are followed only after the checksum has matched. A null `why` just drops the
// reason.
bool SplitSections(std::span<const uint8_t> bytes, Sections* out, std::string* why) {
  auto fail = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  // The 8 is the version and the checksum, 4 bytes each. With the magic's 16 a record has at least
  // 24 bytes, which keeps the first, last and subspan calls below within range and lets both U32
  // reads go unchecked.
  if (bytes.size() < Magic.size() + 8 || !std::equal(Magic.begin(), Magic.end(), bytes.begin()))
    return fail("not a recovery file of zorva");
  const std::span<const uint8_t> body = bytes.first(bytes.size() - 4);
  ByteReader tail(bytes.last(4));
  uint32_t crc = 0;
  tail.U32(&crc);
  if (Crc32(body) != crc) return fail("the recovery file is damaged (its checksum is wrong)");
  ByteReader r(body.subspan(Magic.size()));
  uint32_t version = 0;
  r.U32(&version);
  if (version != FormatVersion) return fail("the recovery file was written by another version");
  while (!r.AtEnd()) {
    uint32_t tag, length;
    std::span<const uint8_t> section;
    if (!r.U32(&tag) || !r.U32(&length) || !r.Span(length, &section))
      return fail("the recovery file is damaged (a section runs past its end)");
    out->list.emplace_back(tag, section);
  }
  // Later code dereferences Find for these tags without a test and relies on this loop for it.
  for (uint32_t tag : RequiredTags)
    if (!out->Find(tag)) return fail("the recovery file is damaged (a section is missing)");
  return true;
}

// Both ends belong to the range.
bool InRange(int v, int low, int high) { return v >= low && v <= high; }

bool ValidName(const std::string& name) { return name.find('\0') == std::string::npos; }

// The invariants the editor keeps between two keys; a record that breaks one was not written
// by a running editor, and running on it could address pixels outside the buffers.
bool ValidState(const Editor& e) {
  // The size is tested first because the cursor's limits come from it: a width of 100 allows
  // CursorX 0 to 99. Likewise Right and Bottom start at Left and Top, so the block holds at least
  // one pixel. Only lastSaved may have a side of 0.
  const BlockRect& b = e.Block;
  return InRange(e.ImageWidth, 1, MaxSide) && InRange(e.ImageHeight, 1, MaxSide) &&
         InRange(e.CursorX, 0, e.ImageWidth - 1) && InRange(e.CursorY, 0, e.ImageHeight - 1) &&
         InRange(e.ViewX, 0, MaxSide - 1) && InRange(e.ViewY, 0, MaxSide - 1) &&
         InRange(e.Zoom, 1, 9) && InRange(e.MarkX, 0, MaxSide - 1) &&
         InRange(e.MarkY, 0, MaxSide - 1) && InRange(b.Left, 0, MaxSide - 1) &&
         InRange(b.Right, b.Left, MaxSide - 1) && InRange(b.Top, 0, MaxSide - 1) &&
         InRange(b.Bottom, b.Top, MaxSide - 1) && !(e.InsertMode && e.DeleteMode) &&
         e.CircleStep >= 0 && InRange(e.lastSaved.width, 0, MaxSide) &&
         InRange(e.lastSaved.height, 0, MaxSide) && ValidName(e.FileName) &&
         ValidName(e.PaletteFileName);
}

}  // namespace

// The fields of each section here and in RestoreRecovery must change together, in type and in
// order. The size given to the writer is an estimate of the whole record.
std::vector<uint8_t> RecoveryBytes(const Editor& e, int64_t writtenAt) {
  // Four pictures, the generator's text and the history make up nearly all of it.
  ByteWriter w(4 * ImageBytes + 16 * 1024 +
               (e.history.Started() ? TrackedBytes + e.history.Bytes() : 0));
  w.Raw(Magic);
  w.U32(FormatVersion);
  Section(w, TimeTag, [&](ByteWriter& s) { s.I64(writtenAt); });
  Section(w, DocumentTag, [&](ByteWriter& s) {
    s.Text(e.FileName);
    s.Text(e.PaletteFileName);
    s.I16(e.ImageWidth);
    s.I16(e.ImageHeight);
    s.Raw(e.Image.bytes);
    s.Raw(e.UndoImage.bytes);
    // Without a spare image a zeroed picture is written, so the section always holds three
    // pictures.
    s.Raw(e.SpareImage ? e.SpareImage->bytes : Picture{}.bytes);
  });
  Section(w, ViewTag, [&](ByteWriter& s) {
    for (int16_t v : {e.CursorX, e.CursorY, e.ViewX, e.ViewY, e.Zoom}) s.I16(v);
  });
  Section(w, EditTag, [&](ByteWriter& s) {
    const BlockRect& b = e.Block;
    for (int16_t v : {e.MarkX, e.MarkY, b.Left, b.Top, b.Right, b.Bottom}) s.I16(v);
    s.Bool(e.InsertMode);
    s.Bool(e.DeleteMode);
    s.I16(e.CircleStep);
  });
  Section(w, RandomTag, [&](ByteWriter& s) {
    // The generator is saved through its stream operators, so a restored one continues the same
    // sequence of numbers.
    std::ostringstream text;
    text << e.random;
    s.Text(text.str());
  });
  Section(w, ColourTag, [&](ByteWriter& s) {
    s.U8(e.ForeColour);
    s.U8(e.BackColour);
    s.Raw(e.Palette);
    s.Raw(e.SavedPalette);
    s.Bool(e.DefaultPaletteShown);
    s.U8(e.FrameColour);
    s.U8(e.TextColour);
    s.Raw(e.ColourMarks);
    s.I16(e.ColourRangeLow);
    s.I16(e.ColourRangeHigh);
    s.Bool(e.PaletteFileError);
  });
  Section(w, KeyTag, [&](ByteWriter& s) {
    s.U8(e.KeyChar);
    s.U8(e.KeyScan);
  });
  Section(w, SavedTag, [&](ByteWriter& s) {
    s.I16(e.lastSaved.width);
    s.I16(e.lastSaved.height);
    s.Raw(e.lastSaved.image.bytes);
    s.Raw(e.lastSaved.palette);
  });
  if (e.history.Started())
    Section(w, HistoryTag, [&](ByteWriter& s) { WriteHistory(s, e.history); });
  if (e.openPaletteCall)
    Section(w, PaletteCallTag, [&](ByteWriter& s) { WritePaletteCall(s, *e.openPaletteCall); });
  // Goes last, since it covers everything from the magic to the final section; SplitSections
  // computes it over the same bytes, all but the last 4.
  w.U32(Crc32(w.Bytes()));
  return std::move(w.Bytes());
}

// Decodes just the time and the picture's name, without testing the editor state, so a record with
// a summary may still be refused by RestoreRecovery.
std::optional<RecoverySummary> ReadRecoverySummary(std::span<const uint8_t> bytes) {
  Sections sections;
  if (!SplitSections(bytes, &sections, nullptr)) return std::nullopt;
  RecoverySummary summary;
  ByteReader time(*sections.Find(TimeTag));
  ByteReader document(*sections.Find(DocumentTag));
  if (!time.I64(&summary.writtenAt) || !document.Text(&summary.fileName, MaxFileName))
    return std::nullopt;
  return summary;
}

// Fields go straight into `e` as they are read, so after a false `e` may hold a mix of old and
// restored values. The open palette editor's state is handed back through `paletteCall`, empty
// when the record has none.
bool RestoreRecovery(std::span<const uint8_t> bytes, Editor& e,
                     std::optional<PaletteEditorCall>* paletteCall, std::string* why) {
  Sections sections;
  if (!SplitSections(bytes, &sections, why)) return false;
  // Each section is read whole and must hold nothing more, so a record of another layout is
  // refused rather than read askew.
  auto read = [&](uint32_t tag, const std::function<bool(ByteReader&)>& body) {
    ByteReader r(*sections.Find(tag));
    return body(r) && r.AtEnd();
  };
  // The spare picture is read in place, so its buffer must exist before the document section is
  // decoded.
  if (!e.SpareImage) e.SpareImage = std::make_unique<Picture>();
  const bool ok =
      read(DocumentTag,
           [&](ByteReader& r) {
             return r.Text(&e.FileName, MaxFileName) && r.Text(&e.PaletteFileName, MaxFileName) &&
                    r.I16(&e.ImageWidth) && r.I16(&e.ImageHeight) && r.Raw(e.Image.bytes) &&
                    r.Raw(e.UndoImage.bytes) && r.Raw(e.SpareImage->bytes);
           }) &&
      read(ViewTag,
           [&](ByteReader& r) {
             return r.I16(&e.CursorX) && r.I16(&e.CursorY) && r.I16(&e.ViewX) && r.I16(&e.ViewY) &&
                    r.I16(&e.Zoom);
           }) &&
      read(EditTag,
           [&](ByteReader& r) {
             BlockRect& b = e.Block;
             return r.I16(&e.MarkX) && r.I16(&e.MarkY) && r.I16(&b.Left) && r.I16(&b.Top) &&
                    r.I16(&b.Right) && r.I16(&b.Bottom) && r.Bool(&e.InsertMode) &&
                    r.Bool(&e.DeleteMode) && r.I16(&e.CircleStep);
           }) &&
      read(RandomTag,
           [&](ByteReader& r) {
             std::string text;
             // The length limit refuses an oversized text before it reaches the stream parser.
             if (!r.Text(&text, 64 * 1024)) return false;
             std::istringstream in(text);
             in >> e.random;
             return !in.fail();
           }) &&
      read(ColourTag,
           [&](ByteReader& r) {
             return r.U8(&e.ForeColour) && r.U8(&e.BackColour) && r.Raw(e.Palette) &&
                    r.Raw(e.SavedPalette) && r.Bool(&e.DefaultPaletteShown) &&
                    r.U8(&e.FrameColour) && r.U8(&e.TextColour) && r.Raw(e.ColourMarks) &&
                    r.I16(&e.ColourRangeLow) && r.I16(&e.ColourRangeHigh) &&
                    r.Bool(&e.PaletteFileError);
           }) &&
      read(KeyTag, [&](ByteReader& r) { return r.U8(&e.KeyChar) && r.U8(&e.KeyScan); }) &&
      read(SavedTag, [&](ByteReader& r) {
        return r.I16(&e.lastSaved.width) && r.I16(&e.lastSaved.height) &&
               r.Raw(e.lastSaved.image.bytes) && r.Raw(e.lastSaved.palette);
      });
  // The && chain stops at the first section that fails. ValidState waits until all are in, because
  // its limits join fields of different sections, such as the cursor and the picture size.
  if (!ok || !ValidState(e)) {
    if (why) *why = "the recovery file is damaged (it holds a state the editor cannot be in)";
    return false;
  }
  // Starts from an empty history with the same limits, so a record without one does not leave the
  // former steps attached to the restored picture.
  e.history = ChangeHistory(e.history.Limits());
  if (const auto body = sections.Find(HistoryTag)) {
    ByteReader r(*body);
    if (!ReadHistory(r, &e.history)) {
      if (why) *why = "the recovery file is damaged (its undo history)";
      return false;
    }
  }
  paletteCall->reset();
  if (const auto body = sections.Find(PaletteCallTag)) {
    PaletteEditorCall call;
    ByteReader r(*body);
    // The call is decoded into a local and assigned only when complete, so a damaged section
    // leaves `paletteCall` empty.
    if (!ReadPaletteCall(r, &call) || !r.AtEnd()) {
      if (why) *why = "the recovery file is damaged (its palette editor's state)";
      return false;
    }
    *paletteCall = call;
  }
  return true;
}

}  // namespace zorva
