// Asks a window to close the way a window manager does when its close
// button is pressed: a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW.
//
//   fenster_schliessen FENSTER-ID
//
// The id is decimal or 0x-hex, as xdotool and xwininfo print it.
#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

bool x_fehler = false;

int fehler_merken(Display*, XErrorEvent*) {
  x_fehler = true;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: fenster_schliessen FENSTER-ID\n");
    return 2;
  }
  char* ende = nullptr;
  errno = 0;
  unsigned long id = std::strtoul(argv[1], &ende, 0);
  if (errno || ende == argv[1] || *ende || id == 0) {
    std::fprintf(stderr, "%s: keine Fensternummer\n", argv[1]);
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "kein X-Server erreichbar\n");
    return 1;
  }
  XSetErrorHandler(fehler_merken);
  Window w = static_cast<Window>(id);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XSync(d, False);
  XCloseDisplay(d);
  if (x_fehler) {
    std::fprintf(stderr, "Fenster %s: die Nachricht ging nicht hin\n", argv[1]);
    return 1;
  }
  return 0;
}
