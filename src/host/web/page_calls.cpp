#include "host/web/page_calls.h"

#include <emscripten/emscripten.h>

#include <string>

// Each call goes to the page object page.js puts on the module (Module.zorvaPage).

// The sleep is an import Asyncify unwinds the editor's stack for: the promise resolves when
// the page wakes it, and the editor continues where it waited.
EM_ASYNC_JS(void, zorva_page_sleep, (int timeoutMs, int idle, int wakeable),
            { await Module.zorvaPage.sleep(timeoutMs, idle != 0, wakeable != 0); });

EM_JS(void, zorva_page_present,
      (const uint32_t* pixels, int width, int height, int scale, int square, int firstRow,
       int endRow),
      { Module.zorvaPage.present(pixels, width, height, scale, square != 0, firstRow, endRow); });

EM_JS(void, zorva_page_title, (const char* name), { Module.zorvaPage.title(UTF8ToString(name)); });

EM_JS(void, zorva_page_notice, (const char* notice),
      { Module.zorvaPage.notice(UTF8ToString(notice)); });

EM_JS(void, zorva_page_pointer, (int shown), { Module.zorvaPage.pointer(shown != 0); });

EM_JS(void, zorva_page_files_changed, (), { Module.zorvaPage.filesChanged(); });

EM_JS(void, zorva_page_attach, (void* host), { Module.zorvaPage.attach(host); });

EM_JS(void, zorva_page_ended, (), { Module.zorvaPage.ended(); });

namespace zorva::web {

void PageSleep(int timeoutMs, bool idle, bool wakeable) {
  zorva_page_sleep(timeoutMs, idle ? 1 : 0, wakeable ? 1 : 0);
}

void PagePresent(const uint32_t* pixels, int width, int height, int scale, bool square,
                 int firstRow, int endRow) {
  zorva_page_present(pixels, width, height, scale, square ? 1 : 0, firstRow, endRow);
}

void PageTitle(std::string_view fileName) { zorva_page_title(std::string(fileName).c_str()); }

void PageNotice(std::string_view notice) { zorva_page_notice(std::string(notice).c_str()); }

void PagePointerShown(bool shown) { zorva_page_pointer(shown ? 1 : 0); }

void PageFilesChanged() { zorva_page_files_changed(); }

void PageAttach(void* host) { zorva_page_attach(host); }

void PageEnded() { zorva_page_ended(); }

}  // namespace zorva::web
