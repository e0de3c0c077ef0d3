// Time of one full redraw of the editor screen (RedrawScreen) at a zoom, measured in process on
// the emulated screen with a host that is never asked for anything.
#pragma once

#include <chrono>
#include <cstdint>

#include "dosfs/file_service.h"
#include "editor/core/editor.h"
#include "editor/device/host.h"
#include "editor/screen/redraw.h"

namespace zorva::bench {

class QuietHost : public Host {
 public:
  void AttachScreen(const Vga&) override {}
  bool KeyWaiting() override { return false; }
  KeyPair ReadKey() override { return {}; }
  uint8_t ShiftFlags() override { return 0; }
  bool ResetMouse() override { return false; }
  MouseReading ReadMouse() override { return {}; }
  void WaitRetrace() override {}
  void Delay(int) override {}
  uint32_t ClockSeed() override { return 1; }
};

class NoFiles : public dosfs::FileService {
 public:
  std::unique_ptr<dosfs::InputFile> OpenRead(std::string_view, int*) override { return nullptr; }
  std::unique_ptr<dosfs::OutputFile> Create(std::string_view, int*) override { return nullptr; }
  std::vector<std::string> FindFiles(std::string_view) override { return {}; }
  bool FileExists(std::string_view) override { return false; }
};

// Microseconds per RedrawScreen of a full-size 161x161 picture of varied colours.
inline double RedrawMicroseconds(int zoom, int rounds) {
  QuietHost host;
  NoFiles files;
  auto e = std::make_unique<Editor>(host, files);
  e->ImageWidth = e->ImageHeight = MaxSide;
  e->Zoom = static_cast<int16_t>(zoom);
  for (int i = 0; i < ImageBytes; ++i) e->Image.bytes[i] = static_cast<uint8_t>(i * 7);
  RedrawScreen(*e);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) RedrawScreen(*e);
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / rounds;
}

}  // namespace zorva::bench
