// What an X error does to zorva. Xlib's own handler prints the error and ends the program with
// exit code 1, whatever the error. Two things make that wrong for an editor: an error while it
// runs (a window manager's frame already gone, say) would lose the unsaved picture, and closing
// the window always races with SDL's own wake-up messages to it. SDL_WaitEvent wakes itself by
// sending a ClientMessage to the window through a second display connection, and nothing
// orders that connection against the one that destroys the window: the last wake-up can reach
// the server after the window is gone, and its BadWindow is read when SDL closes the connection.
#pragma once

namespace zorva::sdl {

// Sets the handler for the whole process (Xlib has one, not one per connection); call it before
// SDL opens its display connections, so SDL's own handler hands errors on to this one. While
// running, an error is reported on standard error and the editor carries on.
void InstallX11ErrorHandler();

// From here on the window is being closed: errors are the replies to requests that were on the
// way to it, and are dropped silently.
void X11ShutdownBegins();

// When the connection to the display itself breaks (the X server ended), Xlib ends the program
// once its handler returns; call it after SDL has opened its display. lost(context) runs first,
// on the thread that found the break, then the program ends with exit code 1.
void InstallX11ConnectionLostHandler(void (*lost)(void*), void* context);

}  // namespace zorva::sdl
