// Any sections in a recovery record, behind a right magic, version and checksum (the fuzzer
// would never get past the checksum on its own): no crash while restoring; a record that is
// accepted describes a state the editor can run on (a few keys through the whole editor, the
// palette editor's visit and steps through the undo history included), and written again and read
// back it is the same state. Input: the record's sections, as they follow the version.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/editor.h"
#include "editor/device/scan_codes.h"
#include "editor/files/byte_record.h"
#include "editor/files/recovery_record.h"
#include "editor/session/editor_loop.h"
#include "editor/session/startup.h"
#include "fuzz_check.h"
#include "support/memory_files.h"
#include "support/test_host.h"

using fuzz::Check;
using zorva::testing::MemoryFiles;
using zorva::testing::TestHost;

namespace {

constexpr char Magic[] = "zorva recovery\n";  // and its terminating zero

std::vector<uint8_t> Record(const uint8_t* data, size_t size) {
  zorva::ByteWriter w;
  w.Raw(std::span(reinterpret_cast<const uint8_t*>(Magic), sizeof Magic));
  w.U32(1);
  w.Raw(std::span(data, size));
  w.U32(zorva::Crc32(w.Bytes()));
  return std::move(w.Bytes());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> record = Record(data, size);
  TestHost host;
  MemoryFiles files;
  zorva::Editor e(host, files);
  std::optional<zorva::PaletteEditorCall> call;
  std::string why;
  if (!zorva::RestoreRecovery(record, e, &call, &why)) {
    Check(!why.empty());
    return 0;
  }
  e.openPaletteCall = call ? &*call : nullptr;
  const std::vector<uint8_t> again = zorva::RecoveryBytes(e, 0);
  e.openPaletteCall = nullptr;
  TestHost otherHost;
  zorva::Editor other(otherHost, files);
  std::optional<zorva::PaletteEditorCall> otherCall;
  Check(zorva::RestoreRecovery(again, other, &otherCall, &why));
  other.openPaletteCall = otherCall ? &*otherCall : nullptr;
  Check(zorva::RecoveryBytes(other, 0) == again);
  other.openPaletteCall = nullptr;

  namespace scan = zorva::scan;
  for (zorva::KeyPair k :
       {zorva::KeyPair{0, scan::Right}, zorva::KeyPair{'x', scan::X}, zorva::KeyPair{0, scan::Del},
        zorva::KeyPair{0, scan::Ins}, zorva::KeyPair{zorva::ch::Tab, scan::Tab},
        zorva::KeyPair{0, scan::F2}, zorva::KeyPair{'f', scan::F}, zorva::KeyPair{0, scan::AltF9},
        zorva::KeyPair{zorva::ch::CtrlZ, scan::Z}, zorva::KeyPair{zorva::ch::CtrlZ, scan::Z},
        zorva::KeyPair{zorva::ch::CtrlY, scan::Y}})
    host.Type(k.ch, k.scan);
  try {
    zorva::StartRecoveredEditor(e);
    zorva::ContinueEditorLoop(e, call);
  } catch (const zorva::HostInputEnded&) {
  }
  Check(e.ImageWidth >= 1 && e.ImageWidth <= zorva::MaxSide);
  return 0;
}
