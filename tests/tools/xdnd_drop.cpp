// A tool of the end-to-end scripts: drops files on an X window as a desktop's file manager
// does, by the XDND protocol (enter, position, drop; the data as text/uri-list through the
// XdndSelection; finished). xdotool has no drag and drop of its own.
//   xdnd_drop WINDOW FILE...   exit 0 once the window has taken the drop, 1 when it refused it
//                              or did not answer, 2 on a wrong call
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr long XdndVersion = 5;

// A file:// URI of an absolute path, with every byte beyond the unreserved ones as %XX.
std::string FileUri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const unsigned char c : path) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
        std::strchr("/-._~", c)) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri;
}

struct Dnd {
  Display* display;
  Window source, target;
  Atom enter, position, status, drop, finished, selection, uriList, actionCopy;
};

void Send(const Dnd& d, Atom type, long l1, long l2, long l3, long l4) {
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.display = d.display;
  ev.xclient.window = d.target;
  ev.xclient.message_type = type;
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(d.source);
  ev.xclient.data.l[1] = l1;
  ev.xclient.data.l[2] = l2;
  ev.xclient.data.l[3] = l3;
  ev.xclient.data.l[4] = l4;
  XSendEvent(d.display, d.target, False, NoEventMask, &ev);
  XFlush(d.display);
}

// The next event, or false after the time left.
bool NextEvent(Display* display, XEvent* ev, std::chrono::steady_clock::time_point deadline) {
  while (!XPending(display)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{XConnectionNumber(display), POLLIN, 0};
    poll(&p, 1, static_cast<int>(left.count()));
  }
  XNextEvent(display, ev);
  return true;
}

// Hands the URI list to the window that asks for the selection.
void AnswerRequest(const Dnd& d, const XSelectionRequestEvent& req, const std::string& data) {
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.display = d.display;
  reply.xselection.requestor = req.requestor;
  reply.xselection.selection = req.selection;
  reply.xselection.target = req.target;
  reply.xselection.time = req.time;
  reply.xselection.property = None;
  if (req.target == d.uriList && req.property != None) {
    XChangeProperty(d.display, req.requestor, req.property, d.uriList, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()),
                    static_cast<int>(data.size()));
    reply.xselection.property = req.property;
  }
  XSendEvent(d.display, req.requestor, False, NoEventMask, &reply);
  XFlush(d.display);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: xdnd_drop WINDOW FILE...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xdnd_drop: cannot open the display\n");
    return 2;
  }
  Dnd d{};
  d.display = display;
  d.target = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  d.source = XCreateSimpleWindow(display, XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  d.enter = XInternAtom(display, "XdndEnter", False);
  d.position = XInternAtom(display, "XdndPosition", False);
  d.status = XInternAtom(display, "XdndStatus", False);
  d.drop = XInternAtom(display, "XdndDrop", False);
  d.finished = XInternAtom(display, "XdndFinished", False);
  d.selection = XInternAtom(display, "XdndSelection", False);
  d.uriList = XInternAtom(display, "text/uri-list", False);
  d.actionCopy = XInternAtom(display, "XdndActionCopy", False);

  std::string data;
  for (int i = 2; i < argc; ++i) data += FileUri(argv[i]) + "\r\n";
  XSetSelectionOwner(display, d.selection, d.source, CurrentTime);

  // Where the pointer would be: the middle of the window, in root coordinates.
  XWindowAttributes at{};
  XGetWindowAttributes(display, d.target, &at);
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display, d.target, XDefaultRootWindow(display), at.width / 2, at.height / 2,
                        &x, &y, &child);

  Send(d, d.enter, XdndVersion << 24, static_cast<long>(d.uriList), 0, 0);
  Send(d, d.position, 0, (static_cast<long>(x) << 16) | y, CurrentTime,
       static_cast<long>(d.actionCopy));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool dropped = false;
  XEvent ev;
  while (NextEvent(display, &ev, deadline)) {
    if (ev.type == SelectionRequest) {
      AnswerRequest(d, ev.xselectionrequest, data);
    } else if (ev.type == ClientMessage && ev.xclient.message_type == d.status && !dropped) {
      if (!(ev.xclient.data.l[1] & 1)) {
        std::fprintf(stderr, "xdnd_drop: the window does not accept the files\n");
        return 1;
      }
      Send(d, d.drop, 0, CurrentTime, 0, 0);
      dropped = true;
    } else if (ev.type == ClientMessage && ev.xclient.message_type == d.finished) {
      XCloseDisplay(display);
      return 0;
    }
  }
  std::fprintf(stderr, "xdnd_drop: no answer from the window\n");
  return 1;
}
