#include "editor/files/load_notice.h"

#include "dosfs/file_service.h"

namespace zorva {

namespace {

// Asked only after a load failed, so the open's error tells a missing file from one that
// is there but cannot be read.
bool Missing(Editor& e, std::string_view name) {
  int error = dosfs::error::None;
  if (e.files.OpenRead(name, &error)) return false;
  return error == dosfs::error::FileNotFound || error == dosfs::error::PathNotFound;
}

}  // namespace

std::string UnreadFileNotice(Editor& e, std::string_view name, LoadPlace place) {
  const std::string file(name);
  std::string what;
  if (!e.loadRefusal.empty()) {
    what = e.loadRefusal;
  } else if (Missing(e, name)) {
    // The name stays the save name, at start-up and at a prompt alike.
    switch (place) {
      case LoadPlace::StartUp:
        return file + ": no such file; a new picture";
      case LoadPlace::Prompt:
        return file + ": no such file; nothing loaded, a save writes it";
      case LoadPlace::Drop:
        return file + ": no such file; nothing opened";
    }
  } else {
    what = file + " cannot be read as a picture";
  }
  switch (place) {
    case LoadPlace::StartUp:
      return what + "; the picture starts empty";
    case LoadPlace::Prompt:
      return what + "; nothing loaded";
    case LoadPlace::Drop:
      break;
  }
  return what + "; nothing opened";
}

}  // namespace zorva
