// What the host asks of the page's script (page.js), one call each: the only place where C++
// meets the page's JavaScript in this direction.
#pragma once

#include <cstdint>
#include <string_view>

namespace zorva::web {

// Gives the browser its thread until the page wakes the editor (an input or size event), or
// until timeoutMs have passed (negative: no limit). `idle` tells the page that the editor
// waits for input with none queued. wakeable false sleeps the whole time, events or not.
void PageSleep(int timeoutMs, bool idle, bool wakeable);
// Rows [firstRow, endRow) of the picture (width x height RGBA pixels) onto the canvas, which
// takes that size first when it has another.
void PagePresent(const uint32_t* pixels, int width, int height, int scale, bool square,
                 int firstRow, int endRow);
void PageTitle(std::string_view fileName);
void PageNotice(std::string_view notice);
void PagePointerShown(bool shown);
// The stored files have changed: keep them in the browser's storage, show the new list.
void PageFilesChanged();
// The host the page hands its events to (nullptr: none any more).
void PageAttach(void* host);
void PageEnded();

}  // namespace zorva::web
