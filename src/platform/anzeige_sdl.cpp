// The window backend on SDL2: the surface scaled by an integer zoom in a
// window titled SORVANTELMAKRIS, Alt-Enter for full screen, keys turned into
// PC key words, the mouse fed to the mouse driver and its pointer drawn over
// the picture, the bell as a short tone.
//
// The picture's place in the window is worked out here on every present from
// the renderer's real output size (centred at the largest whole zoom that
// fits, or scaled down keeping its shape where even zoom 1 does not), and
// mouse positions are taken back through the same place to surface pixels.
//
// SDL is not linked: the library is loaded when the window opens, so that a
// run without a window (a script, a check, an export) never maps it nor the
// display and sound libraries it brings.
//
// Its divisions, in this order:
//   0. SDL, loaded when the window opens
//   1. the window and the mouse pointer
//   2. where the surface goes, and showing it
//   3. keys and typed text
//   4. events and waiting
//   5. the renderer: a hardware one where the display has one
//   6. the backend: opening, closing, waiting, the bell
#include <SDL.h>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "anzeige.h"
#include "anzeige_backend.h"
#include "cp437.h"
#include "grafik.h"
#include "maus.h"
#include "tastatur.h"
#include "uhr.h"

// ---- 0. SDL, loaded when the window opens

namespace {

// The library's name as its package installs it (the run-time package, not
// the development one, which alone has libSDL2.so).
constexpr const char* sdl_datei = "libSDL2-2.0.so.0";

// Every SDL function the backend calls, each with the type the header gives it.
#define SDL_FUNKTIONEN(F)                                                                                       \
  F(CloseAudioDevice) F(CreateRenderer) F(CreateTexture) F(CreateWindow) F(DestroyRenderer) F(DestroyWindow)    \
  F(GetDisplayBounds) F(GetDisplayUsableBounds) F(GetError) F(GetModState) F(GetQueuedAudioSize)                \
  F(GetRendererInfo) F(GetRendererOutputSize) F(GetWindowBordersSize) F(GetWindowDisplayIndex) F(GetWindowFlags) \
  F(GetWindowPosition) F(GetWindowSize) F(GL_GetProcAddress) F(Init) F(InitSubSystem) F(OpenAudioDevice)        \
  F(PauseAudioDevice) F(PollEvent) F(QueueAudio) F(Quit) F(RenderClear) F(RenderCopy) F(RenderPresent)          \
  F(SetHint) F(SetHintWithPriority) F(SetRenderDrawColor) F(SetWindowFullscreen) F(SetWindowPosition)           \
  F(SetWindowSize) F(ShowCursor) F(StartTextInput) F(UpdateTexture) F(WaitEventTimeout)

struct sdl_tabelle {
#define SDL_FELD(name) decltype(&SDL_##name) name = nullptr;
  SDL_FUNKTIONEN(SDL_FELD)
#undef SDL_FELD
};

sdl_tabelle sdl;
std::string sdl_fehlertext;

// Loads SDL and fills the table, once; 0 with sdl_fehlertext telling why.
int sdl_laden() {
  static int geladen = -1;
  if (geladen >= 0) return geladen;
  geladen = 0;
  void* bibliothek = ::dlopen(sdl_datei, RTLD_NOW | RTLD_LOCAL);
  if (!bibliothek) {
    const char* grund = ::dlerror();
    sdl_fehlertext = std::string("Fensterbibliothek ") + sdl_datei + " nicht ladbar (Paket libsdl2-2.0-0): " +
                     (grund ? grund : "unbekannter Fehler");
    return 0;
  }
  // The library stays loaded until the process ends: its threads and
  // handlers may run up to the last moment.
#define SDL_HOLEN(name)                                                                                   \
  sdl.name = reinterpret_cast<decltype(sdl.name)>(::dlsym(bibliothek, "SDL_" #name));                     \
  if (!sdl.name) {                                                                                        \
    sdl_fehlertext = std::string("Fensterbibliothek ") + sdl_datei + " unvollständig: SDL_" #name " fehlt"; \
    return 0;                                                                                             \
  }
  SDL_FUNKTIONEN(SDL_HOLEN)
#undef SDL_HOLEN
  geladen = 1;
  return 1;
}

// ---- 1. the window and the mouse pointer

SDL_Window* fenster = nullptr;
SDL_Renderer* maler = nullptr;
SDL_Texture* textur = nullptr;
SDL_AudioDeviceID ton_geraet = 0;
bool ton_versucht = false;
int vorher_x = 0, vorher_y = 0, vorher_w = 0, vorher_h = 0;  // the window before we laid it over the display
bool schliessen_gewuenscht = false;
bool neu_zeichnen = true;
unsigned gezeigter_stand = 0;
int gezeigt_x = -1, gezeigt_y = -1, gezeigt_sichtbar = -1;
uint64_t zuletzt_gezeigt_us = 0;
uint32_t pixel[GRAFIK_HOEHE * GRAFIK_BREITE];

// The mouse pointer: X outline, . fill.
const char* const zeiger[] = {
    "X",           "XX",          "X.X",         "X..X",        "X...X",       "X....X",
    "X.....X",     "X......X",    "X.......X",   "X........X",  "X.....XXXXX", "X..X..X",
    "X.X X..X",    "XX  X..X",    "X    X..X",   "     X..X",   "      XX",
};

// ---- 2. where the surface goes, and showing it

// Where the surface goes in an output of w x h pixels.
SDL_Rect ziel_in(int w, int h) {
  int z = std::min(w / GRAFIK_BREITE, h / GRAFIK_HOEHE);
  int zw = GRAFIK_BREITE * z, zh = GRAFIK_HOEHE * z;
  if (z < 1) {  // smaller than the surface: as large as fits, in the surface's shape
    if (static_cast<long>(w) * GRAFIK_HOEHE <= static_cast<long>(h) * GRAFIK_BREITE) {
      zw = std::max(w, 0);
      zh = static_cast<int>(static_cast<long>(zw) * GRAFIK_HOEHE / GRAFIK_BREITE);
    } else {
      zh = std::max(h, 0);
      zw = static_cast<int>(static_cast<long>(zh) * GRAFIK_BREITE / GRAFIK_HOEHE);
    }
  }
  return SDL_Rect{(w - zw) / 2, (h - zh) / 2, zw, zh};
}

SDL_Rect ziel_jetzt() {
  int w = 0, h = 0;
  if (sdl.GetRendererOutputSize(maler, &w, &h) != 0) sdl.GetWindowSize(fenster, &w, &h);
  return ziel_in(w, h);
}

// The surface pixel under window point (x, y), held to the surface. The
// output may have more pixels than the window has points (a high-density
// display), so the point is first taken to output pixels.
void auf_flaeche(int x, int y, int* fx, int* fy) {
  int fw = 0, fh = 0, aw = 0, ah = 0;
  sdl.GetWindowSize(fenster, &fw, &fh);
  if (sdl.GetRendererOutputSize(maler, &aw, &ah) != 0 || fw <= 0 || fh <= 0) {
    aw = fw = std::max(fw, 1);
    ah = fh = std::max(fh, 1);
  }
  SDL_Rect z = ziel_in(aw, ah);
  long px = static_cast<long>(x) * aw / fw - z.x, py = static_cast<long>(y) * ah / fh - z.y;
  long sx = z.w > 0 ? (px >= 0 ? px * GRAFIK_BREITE / z.w : -1) : 0;
  long sy = z.h > 0 ? (py >= 0 ? py * GRAFIK_HOEHE / z.h : -1) : 0;
  *fx = static_cast<int>(std::clamp<long>(sx, 0, GRAFIK_BREITE - 1));
  *fy = static_cast<int>(std::clamp<long>(sy, 0, GRAFIK_HOEHE - 1));
}

void zeigen(bool sofort) {
  if (!fenster) return;
  int mx, my;
  maus_zeiger_ort(&mx, &my);
  int sichtbar = maus_zeiger_sichtbar();
  bool maus_anders = sichtbar != gezeigt_sichtbar || (sichtbar && (mx != gezeigt_x || my != gezeigt_y));
  if (!neu_zeichnen && !maus_anders && gezeigter_stand == grafik_stand) return;
  uint64_t jetzt = uhr_jetzt_us();
  if (!sofort && jetzt - zuletzt_gezeigt_us < 15000) return;  // busy waits redraw at about 60 Hz
  for (int y = 0; y < GRAFIK_HOEHE; ++y)
    for (int x = 0; x < GRAFIK_BREITE; ++x)
      pixel[y * GRAFIK_BREITE + x] = 0xFF000000u | grafik_palette[grafik_flaeche[y][x]];
  if (sichtbar) {
    for (int j = 0; j < static_cast<int>(sizeof zeiger / sizeof zeiger[0]); ++j)
      for (int k = 0; zeiger[j][k]; ++k) {
        int x = mx + k, y = my + j;
        if (zeiger[j][k] == ' ' || x >= GRAFIK_BREITE || y >= GRAFIK_HOEHE) continue;
        pixel[y * GRAFIK_BREITE + x] = zeiger[j][k] == 'X' ? 0xFF000000u : 0xFFFFFFFFu;
      }
  }
  sdl.UpdateTexture(textur, nullptr, pixel, GRAFIK_BREITE * 4);
  sdl.SetRenderDrawColor(maler, 0, 0, 0, 255);
  sdl.RenderClear(maler);
  SDL_Rect ziel = ziel_jetzt();
  sdl.RenderCopy(maler, textur, nullptr, &ziel);
  sdl.RenderPresent(maler);
  gezeigter_stand = grafik_stand;
  gezeigt_x = mx;
  gezeigt_y = my;
  gezeigt_sichtbar = sichtbar;
  neu_zeichnen = false;
  zuletzt_gezeigt_us = jetzt;
}

// ---- 3. keys and typed text

// The key word of a pressed key that does not come as text; 0 for none.
uint16_t sondertaste(const SDL_Keysym& k) {
  bool shift = k.mod & KMOD_SHIFT;
  bool ziffernblock_ziffern = k.mod & KMOD_NUM;
  switch (k.sym) {
    case SDLK_BACKSPACE: return TASTE_BS;
    case SDLK_TAB: return shift ? TASTE_SHIFT_TAB : TASTE_TAB;
    case SDLK_RETURN: case SDLK_KP_ENTER: return TASTE_ENTER;
    case SDLK_ESCAPE: return TASTE_ESC;
    case SDLK_HOME: return TASTE_HOME;
    case SDLK_UP: return TASTE_UP;
    case SDLK_PAGEUP: return TASTE_PGUP;
    case SDLK_LEFT: return TASTE_LEFT;
    case SDLK_RIGHT: return TASTE_RIGHT;
    case SDLK_END: return TASTE_END;
    case SDLK_DOWN: return TASTE_DOWN;
    case SDLK_PAGEDOWN: return TASTE_PGDN;
    case SDLK_INSERT: return TASTE_INS;
    case SDLK_DELETE: return TASTE_DEL;
    case SDLK_F11: return 0x8500;
    case SDLK_F12: return 0x8600;
    default: break;
  }
  if (k.sym >= SDLK_F1 && k.sym <= SDLK_F10) return taste_f(static_cast<int>(k.sym - SDLK_F1) + 1);
  if (!ziffernblock_ziffern) {  // the number pad's cursor keys when Num Lock is off
    switch (k.sym) {
      case SDLK_KP_7: return TASTE_HOME;
      case SDLK_KP_8: return TASTE_UP;
      case SDLK_KP_9: return TASTE_PGUP;
      case SDLK_KP_4: return TASTE_LEFT;
      case SDLK_KP_6: return TASTE_RIGHT;
      case SDLK_KP_1: return TASTE_END;
      case SDLK_KP_2: return TASTE_DOWN;
      case SDLK_KP_3: return TASTE_PGDN;
      case SDLK_KP_0: return TASTE_INS;
      case SDLK_KP_PERIOD: return TASTE_DEL;
      default: break;
    }
  }
  return 0;
}

bool alt_gedrueckt(uint16_t mod) { return (mod & KMOD_LALT) && !(mod & KMOD_MODE); }

// Alt-Enter. Full screen is asked of the window manager. Where there is
// none (nothing draws a frame round the window), nobody answers and the
// window would keep its size while SDL takes it for the display's; so then
// the window is first laid over the whole display by itself, and on the way
// back it gets its old place and size again.
void vollbild_umschalten() {
  if (!(sdl.GetWindowFlags(fenster) & SDL_WINDOW_FULLSCREEN)) {
    int oben = 0, links = 0, unten = 0, rechts = 0;
    bool rahmen = sdl.GetWindowBordersSize(fenster, &oben, &links, &unten, &rechts) == 0 &&
                  (oben || links || unten || rechts);
    vorher_w = vorher_h = 0;
    SDL_Rect r;
    int d = sdl.GetWindowDisplayIndex(fenster);
    if (!rahmen && d >= 0 && sdl.GetDisplayBounds(d, &r) == 0) {
      sdl.GetWindowPosition(fenster, &vorher_x, &vorher_y);
      sdl.GetWindowSize(fenster, &vorher_w, &vorher_h);
      sdl.SetWindowPosition(fenster, r.x, r.y);
      sdl.SetWindowSize(fenster, r.w, r.h);
    }
    sdl.SetWindowFullscreen(fenster, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    sdl.SetWindowFullscreen(fenster, 0);
    if (vorher_w > 0 && vorher_h > 0) {
      sdl.SetWindowSize(fenster, vorher_w, vorher_h);
      sdl.SetWindowPosition(fenster, vorher_x, vorher_y);
    }
    vorher_w = vorher_h = 0;
  }
  neu_zeichnen = true;
}

void taste(const SDL_KeyboardEvent& e) {
  const SDL_Keysym& k = e.keysym;
  if ((k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER) && (k.mod & KMOD_ALT)) {
    if (!e.repeat) vollbild_umschalten();
    return;
  }
  if (k.sym == SDLK_PAUSE || ((k.mod & KMOD_CTRL) && k.sym == SDLK_c)) {
    tastatur_break();  // Ctrl-C and Ctrl-Break do nothing but call the hook
    return;
  }
  if (alt_gedrueckt(k.mod)) {
    // Alt + the key labelled with a letter: that letter's key on the US layout.
    if (k.sym >= SDLK_a && k.sym <= SDLK_z) {
      tastatur_ablegen(taste_alt(static_cast<char>('a' + (k.sym - SDLK_a))));
      return;
    }
    if (k.sym >= SDLK_1 && k.sym <= SDLK_9) {
      tastatur_ablegen(static_cast<uint16_t>((120 + (k.sym - SDLK_1)) << 8));
      return;
    }
    if (k.sym == SDLK_0) {
      tastatur_ablegen(0x8100);
      return;
    }
  }
  if (k.mod & KMOD_CTRL) return;
  uint16_t w = sondertaste(k);
  if (w) tastatur_ablegen(w);
}

void text(const char* utf8) {
  if (alt_gedrueckt(sdl.GetModState()) || (sdl.GetModState() & KMOD_CTRL)) return;
  std::string s(utf8);
  for (size_t p = 0; p < s.size();) {
    int c = unicode_zu_cp437(utf8_lesen(s, p));
    if (c >= 0x20 && c != 0x7F) tastatur_ablegen(static_cast<uint16_t>(c));
  }
}

// ---- 4. events and waiting

void ereignis(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      schliessen_gewuenscht = true;
      break;
    case SDL_WINDOWEVENT:
      neu_zeichnen = true;
      break;
    case SDL_KEYDOWN:
      taste(e.key);
      break;
    case SDL_TEXTINPUT:
      text(e.text.text);
      break;
    case SDL_MOUSEMOTION: {
      int x, y;
      auf_flaeche(e.motion.x, e.motion.y, &x, &y);
      maus_bewegt_nach(x, y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
      int x, y;
      auf_flaeche(e.button.x, e.button.y, &x, &y);
      maus_bewegt_nach(x, y);
      maus_knopf(e.button.button == SDL_BUTTON_LEFT ? 0 : 1, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    default:
      break;
  }
}

void holen() {
  if (!fenster) return;
  SDL_Event e;
  while (sdl.PollEvent(&e)) ereignis(e);
}

// Waits for an event or until the next tick is due, at most `ms`.
void schlafen(unsigned ms) {
  uint64_t jetzt = uhr_jetzt_us(), tick = uhr_naechster_tick_us();
  uint64_t bis_tick = tick > jetzt ? (tick - jetzt + 999) / 1000 : 0;
  unsigned warte = static_cast<unsigned>(std::min<uint64_t>(ms, bis_tick));
  if (!fenster) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(warte, 1u)));
    return;
  }
  SDL_Event e;
  if (sdl.WaitEventTimeout(&e, static_cast<int>(std::max(warte, 1u)))) ereignis(e);
}

// ---- 5. the renderer: a hardware one where the display has one

// A GL that draws on the processor although SDL counts it accelerated:
// Mesa's software rasterizers, which bring a compiler and a thread per core
// (about a hundred megabytes for a picture of 640 x 480).
bool gl_in_software(const char* gl) {
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
    if (std::strstr(gl, name)) return true;
  return false;
}

// Whether the machine has a graphics device at all: without one every GL is
// a software one, and there is nothing to try.
bool grafikgeraet_da() {
  if (::access("/dev/nvidiactl", F_OK) == 0) return true;
  DIR* d = ::opendir("/dev/dri");
  if (!d) return false;
  bool da = false;
  while (dirent* e = ::readdir(d))
    if (std::strncmp(e->d_name, "card", 4) == 0 || std::strncmp(e->d_name, "renderD", 7) == 0) da = true;
  ::closedir(d);
  return da;
}

// In the child: '1' when the display's accelerated renderer draws in
// hardware, else '0'.
char renderer_pruefen_im_kind() {
  if (sdl.Init(SDL_INIT_VIDEO) != 0) return '0';
  SDL_Window* w = sdl.CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = w ? sdl.CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_RendererInfo info;
  if (!r || sdl.GetRendererInfo(r, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return '0';
  if (std::strncmp(info.name, "opengl", 6) != 0) return '1';  // opengl, opengles2: ask the GL
  using gl_text = const unsigned char* (*)(unsigned);
  auto gl_string = reinterpret_cast<gl_text>(sdl.GL_GetProcAddress("glGetString"));
  const unsigned char* name = gl_string ? gl_string(0x1F01) : nullptr;  // GL_RENDERER
  return name && !gl_in_software(reinterpret_cast<const char*>(name)) ? '1' : '0';
}

// Whether the display has an accelerated renderer that draws in hardware.
// It is tried in a child process, so that the GL libraries, their threads
// and their memory go with it when the answer is no; an answer that does
// not come within three seconds is a no.
bool hardware_renderer_da() {
  if (!grafikgeraet_da()) return false;
  int rohr[2];
  if (::pipe(rohr) != 0) return false;
  std::fflush(nullptr);
  pid_t kind = ::fork();
  if (kind < 0) {
    ::close(rohr[0]);
    ::close(rohr[1]);
    return false;
  }
  if (kind == 0) {
    ::close(rohr[0]);
    int leer = ::open("/dev/null", O_WRONLY);  // what the GL libraries complain of is not the user's
    if (leer >= 0) ::dup2(leer, 2);
    char antwort = renderer_pruefen_im_kind();
    ssize_t n = ::write(rohr[1], &antwort, 1);
    ::_exit(n == 1 ? 0 : 1);
  }
  ::close(rohr[1]);
  char antwort = '0';
  pollfd p{rohr[0], POLLIN, 0};
  uint64_t bis = uhr_jetzt_us() + 3000000;
  for (;;) {
    uint64_t jetzt = uhr_jetzt_us();
    int r = jetzt < bis ? ::poll(&p, 1, static_cast<int>((bis - jetzt + 999) / 1000)) : 0;
    if (r < 0 && errno == EINTR) continue;
    if (r != 1 || ::read(rohr[0], &antwort, 1) != 1) antwort = '0';
    break;
  }
  ::close(rohr[0]);
  ::kill(kind, SIGKILL);  // it has answered or is too late
  while (::waitpid(kind, nullptr, 0) < 0 && errno == EINTR) {
  }
  return antwort == '1';
}

// How the window's renderer is chosen: by the user in SDL_RENDER_DRIVER
// (SDL's own hint), an accelerated one where it draws in hardware, else
// SDL's software renderer, which puts the picture straight into the
// window's memory (one thread, a few megabytes; see oeffnen).
enum class malerwahl { nutzer, hardware, software };

malerwahl maler_waehlen() {
  const char* gewaehlt = std::getenv("SDL_RENDER_DRIVER");
  if (gewaehlt && *gewaehlt) return malerwahl::nutzer;
  return hardware_renderer_da() ? malerwahl::hardware : malerwahl::software;
}

SDL_Renderer* maler_erzeugen(SDL_Window* w, malerwahl wahl) {
  if (wahl == malerwahl::nutzer) return sdl.CreateRenderer(w, -1, 0);
  if (wahl == malerwahl::hardware)
    if (SDL_Renderer* r = sdl.CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED)) return r;
  return sdl.CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
}

// ---- 6. the backend: opening, closing, waiting, the bell

int zoom_waehlen() {
  if (anzeige_zoom > 0) return anzeige_zoom;
  SDL_Rect r;
  if (sdl.GetDisplayUsableBounds(0, &r) != 0) return 1;
  int z = std::min((r.w - 16) / GRAFIK_BREITE, (r.h - 48) / GRAFIK_HOEHE);  // room for the frame
  return std::max(z, 1);
}

int oeffnen() {
  if (!sdl_laden()) return 0;
  sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C and SIGTERM stay ours
  // The software renderer's window surface straight in the window, not
  // through a GL texture (SDL_FRAMEBUFFER_ACCELERATION in the environment
  // still decides otherwise).
  sdl.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  malerwahl wahl = maler_waehlen();  // before SDL starts here, while the process has one thread to fork
  if (sdl.Init(SDL_INIT_VIDEO) != 0) {
    sdl_fehlertext = sdl.GetError();
    return 0;
  }
  int z = zoom_waehlen();
  fenster = sdl.CreateWindow("SORVANTELMAKRIS", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, GRAFIK_BREITE * z,
                             GRAFIK_HOEHE * z, SDL_WINDOW_RESIZABLE);
  if (fenster) maler = maler_erzeugen(fenster, wahl);
  if (maler)
    textur = sdl.CreateTexture(maler, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, GRAFIK_BREITE,
                               GRAFIK_HOEHE);
  if (!textur) {
    sdl_fehlertext = sdl.GetError();
    if (maler) sdl.DestroyRenderer(maler);
    if (fenster) sdl.DestroyWindow(fenster);
    maler = nullptr;
    fenster = nullptr;
    sdl.Quit();
    return 0;
  }
  sdl.ShowCursor(SDL_DISABLE);
  sdl.StartTextInput();
  neu_zeichnen = true;
  zeigen(true);
  return 1;
}

// Called once, at the program's end, just before the process exits. The
// sound stops here; the window and the video system go with the process.
// SDL wakes its event wait by a message to the window sent over a second
// connection to the X server, and the server may take the last such message
// after a destroy that came over the first connection: the error it then
// answers reaches Xlib's handler when SDL closes that connection, which ends
// the process with status 1 instead of the program's own. When the process
// ends, the server destroys the window itself and no error reaches anyone.
void schliessen() {
  if (!fenster) return;
  if (ton_geraet) sdl.CloseAudioDevice(ton_geraet);
  ton_geraet = 0;
}

void warten_auf_taste() {
  for (;;) {
    holen();
    uhr_ticks_ausliefern();
    if (tastatur_anzahl() > 0) break;
    if (schliessen_gewuenscht) {
      schliessen_gewuenscht = false;
      anzeige_schliessen_gewuenscht();
      continue;
    }
    zeigen(true);
    schlafen(55);
  }
  zeigen(true);
}

void verzoegern(unsigned ms) {
  uint64_t ziel = uhr_jetzt_us() + static_cast<uint64_t>(ms) * 1000;
  zeigen(true);
  for (;;) {
    holen();
    uhr_ticks_ausliefern();
    zeigen(true);
    uint64_t jetzt = uhr_jetzt_us();
    if (jetzt >= ziel) break;
    schlafen(static_cast<unsigned>((ziel - jetzt + 999) / 1000));
  }
}

void nebenbei() {
  holen();
  uhr_ticks_ausliefern();
  zeigen(false);
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void ereignisse() { holen(); }

// The sound drivers tried for the bell unless the user names one in
// SDL_AUDIODRIVER (alsa, say): only the sound servers, in SDL's own order.
// They give up without a word where no server runs; ALSA on its own prints
// a screenful of errors on the terminal on a machine without a sound card.
void ton_treiber_waehlen() {
  const char* gewaehlt = std::getenv("SDL_AUDIODRIVER");
  if (gewaehlt && *gewaehlt) return;
  sdl.SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire", SDL_HINT_OVERRIDE);
}

void ton() {
  if (!fenster) return;
  if (!ton_versucht) {
    ton_versucht = true;
    ton_treiber_waehlen();
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec wunsch{}, erhalten{};
      wunsch.freq = 22050;
      wunsch.format = AUDIO_S16SYS;
      wunsch.channels = 1;
      wunsch.samples = 512;
      ton_geraet = sdl.OpenAudioDevice(nullptr, 0, &wunsch, &erhalten, 0);
      if (ton_geraet) sdl.PauseAudioDevice(ton_geraet, 0);
    }
  }
  if (!ton_geraet || sdl.GetQueuedAudioSize(ton_geraet) > 0) return;
  static int16_t welle[22050 / 8];  // an eighth of a second at 880 Hz, square
  for (size_t i = 0; i < sizeof welle / sizeof welle[0]; ++i) welle[i] = (i / 12) % 2 ? 2500 : -2500;
  sdl.QueueAudio(ton_geraet, welle, sizeof welle);
}

const char* fehler() { return sdl_fehlertext.c_str(); }

const anzeige_backend anzeige_sdl = {oeffnen, schliessen, warten_auf_taste, verzoegern,
                                     nebenbei, ereignisse, ton,           fehler};

}  // namespace

void anzeige_fenster_waehlen() { anzeige_backend_setzen(&anzeige_sdl); }
