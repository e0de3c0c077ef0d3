#include "editor/device/notice.h"

#include "editor/device/host.h"

namespace zorva {

void ShowNotice(Editor& e, std::string_view notice) {
  e.host.ShowNotice(notice);
  e.NoticeShown = !notice.empty();
}

void EndNotice(Editor& e) {
  if (!e.NoticeShown) return;
  e.host.ShowNotice({});
  e.NoticeShown = false;
}

}  // namespace zorva
