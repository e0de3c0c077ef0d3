// bare_window: the limit for a window's first frame. A client of Xlib alone that opens a
// window of the editor's default size, maps it and, on its first Expose, paints a whole frame
// of 32-bit pixels (made before the window is mapped) with one XPutImage; then it waits until
// it is ended. Whatever a program does beyond this to show its first frame is its own cost.
//
//   bare_window [WIDTH HEIGHT]      (960 720 unless told)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 960;
  const int height = argc > 2 ? std::atoi(argv[2]) : 720;
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy || width <= 0 || height <= 0) {
    std::fprintf(stderr, "bare_window: no X display or no size\n");
    return 2;
  }
  const int screen = DefaultScreen(dpy);
  if (DefaultDepth(dpy, screen) < 24) {
    std::fprintf(stderr, "bare_window: needs a 24-bit screen\n");
    return 2;
  }
  const Window window = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 0, 0, width, height, 0, 0,
                                            BlackPixel(dpy, screen));
  XSelectInput(dpy, window, ExposureMask);
  XStoreName(dpy, window, "bare_window");

  // A frame that is not of one colour (a uniform window does not count as painted): bands of
  // colour that change every few pixels, as a scaled picture does.
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t c = static_cast<uint32_t>((x / 3) ^ (y * 5 / 18));
      pixels[static_cast<size_t>(y) * width + x] = (c & 0xFF) << 16 | (c * 7 & 0xFF) << 8 | c * 13;
    }
  }
  XImage* image = XCreateImage(dpy, DefaultVisual(dpy, screen), DefaultDepth(dpy, screen), ZPixmap,
                               0, reinterpret_cast<char*>(pixels.data()), width, height, 32, 0);
  const GC gc = DefaultGC(dpy, screen);

  XMapWindow(dpy, window);
  for (;;) {
    XEvent ev;
    XNextEvent(dpy, &ev);
    if (ev.type == Expose && ev.xexpose.count == 0) {
      XPutImage(dpy, window, gc, image, 0, 0, 0, 0, width, height);
      XFlush(dpy);
    }
  }
}
