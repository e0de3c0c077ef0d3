/*
 * Passes notices to the host and remembers in noticeShown whether one must be taken back.
 */
#include "editor/device/notice.h"

#include "editor/device/host.h"

namespace zorva {

void ShowNotice(Editor& e, std::string_view notice) {
  e.host.ShowNotice(notice);
  e.noticeShown = !notice.empty();
}

void EndNotice(Editor& e) {
  if (!e.noticeShown) return;
  e.host.ShowNotice({});
  e.noticeShown = false;
}

}  // namespace zorva
