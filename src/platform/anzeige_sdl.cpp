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
// Its divisions, in this order:
//   1. the window and the mouse pointer
//   2. where the surface goes, and showing it
//   3. keys and typed text
//   4. events and waiting
//   5. the backend: opening, closing, waiting, the bell
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "anzeige.h"
#include "anzeige_backend.h"
#include "cp437.h"
#include "grafik.h"
#include "maus.h"
#include "tastatur.h"
#include "uhr.h"

// ---- 1. the window and the mouse pointer

namespace {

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
std::string sdl_fehlertext;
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
  if (SDL_GetRendererOutputSize(maler, &w, &h) != 0) SDL_GetWindowSize(fenster, &w, &h);
  return ziel_in(w, h);
}

// The surface pixel under window point (x, y), held to the surface. The
// output may have more pixels than the window has points (a high-density
// display), so the point is first taken to output pixels.
void auf_flaeche(int x, int y, int* fx, int* fy) {
  int fw = 0, fh = 0, aw = 0, ah = 0;
  SDL_GetWindowSize(fenster, &fw, &fh);
  if (SDL_GetRendererOutputSize(maler, &aw, &ah) != 0 || fw <= 0 || fh <= 0) {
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
  SDL_UpdateTexture(textur, nullptr, pixel, GRAFIK_BREITE * 4);
  SDL_SetRenderDrawColor(maler, 0, 0, 0, 255);
  SDL_RenderClear(maler);
  SDL_Rect ziel = ziel_jetzt();
  SDL_RenderCopy(maler, textur, nullptr, &ziel);
  SDL_RenderPresent(maler);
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
  if (!(SDL_GetWindowFlags(fenster) & SDL_WINDOW_FULLSCREEN)) {
    int oben = 0, links = 0, unten = 0, rechts = 0;
    bool rahmen = SDL_GetWindowBordersSize(fenster, &oben, &links, &unten, &rechts) == 0 &&
                  (oben || links || unten || rechts);
    vorher_w = vorher_h = 0;
    SDL_Rect r;
    int d = SDL_GetWindowDisplayIndex(fenster);
    if (!rahmen && d >= 0 && SDL_GetDisplayBounds(d, &r) == 0) {
      SDL_GetWindowPosition(fenster, &vorher_x, &vorher_y);
      SDL_GetWindowSize(fenster, &vorher_w, &vorher_h);
      SDL_SetWindowPosition(fenster, r.x, r.y);
      SDL_SetWindowSize(fenster, r.w, r.h);
    }
    SDL_SetWindowFullscreen(fenster, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(fenster, 0);
    if (vorher_w > 0 && vorher_h > 0) {
      SDL_SetWindowSize(fenster, vorher_w, vorher_h);
      SDL_SetWindowPosition(fenster, vorher_x, vorher_y);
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
  if (alt_gedrueckt(SDL_GetModState()) || (SDL_GetModState() & KMOD_CTRL)) return;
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
  while (SDL_PollEvent(&e)) ereignis(e);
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
  if (SDL_WaitEventTimeout(&e, static_cast<int>(std::max(warte, 1u)))) ereignis(e);
}

// ---- 5. the backend: opening, closing, waiting, the bell

int zoom_waehlen() {
  if (anzeige_zoom > 0) return anzeige_zoom;
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(0, &r) != 0) return 1;
  int z = std::min((r.w - 16) / GRAFIK_BREITE, (r.h - 48) / GRAFIK_HOEHE);  // room for the frame
  return std::max(z, 1);
}

int oeffnen() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C and SIGTERM stay ours
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    sdl_fehlertext = SDL_GetError();
    return 0;
  }
  int z = zoom_waehlen();
  fenster = SDL_CreateWindow("SORVANTELMAKRIS", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, GRAFIK_BREITE * z,
                             GRAFIK_HOEHE * z, SDL_WINDOW_RESIZABLE);
  if (fenster) maler = SDL_CreateRenderer(fenster, -1, 0);
  if (maler)
    textur = SDL_CreateTexture(maler, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, GRAFIK_BREITE,
                               GRAFIK_HOEHE);
  if (!textur) {
    sdl_fehlertext = SDL_GetError();
    if (maler) SDL_DestroyRenderer(maler);
    if (fenster) SDL_DestroyWindow(fenster);
    maler = nullptr;
    fenster = nullptr;
    SDL_Quit();
    return 0;
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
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
  if (ton_geraet) SDL_CloseAudioDevice(ton_geraet);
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
  const char* gewaehlt = SDL_getenv("SDL_AUDIODRIVER");
  if (gewaehlt && *gewaehlt) return;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire", SDL_HINT_OVERRIDE);
}

void ton() {
  if (!fenster) return;
  if (!ton_versucht) {
    ton_versucht = true;
    ton_treiber_waehlen();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec wunsch{}, erhalten{};
      wunsch.freq = 22050;
      wunsch.format = AUDIO_S16SYS;
      wunsch.channels = 1;
      wunsch.samples = 512;
      ton_geraet = SDL_OpenAudioDevice(nullptr, 0, &wunsch, &erhalten, 0);
      if (ton_geraet) SDL_PauseAudioDevice(ton_geraet, 0);
    }
  }
  if (!ton_geraet || SDL_GetQueuedAudioSize(ton_geraet) > 0) return;
  static int16_t welle[22050 / 8];  // an eighth of a second at 880 Hz, square
  for (size_t i = 0; i < sizeof welle / sizeof welle[0]; ++i) welle[i] = (i / 12) % 2 ? 2500 : -2500;
  SDL_QueueAudio(ton_geraet, welle, sizeof welle);
}

const char* fehler() { return sdl_fehlertext.c_str(); }

const anzeige_backend anzeige_sdl = {oeffnen, schliessen, warten_auf_taste, verzoegern,
                                     nebenbei, ereignisse, ton,           fehler};

}  // namespace

void anzeige_fenster_waehlen() { anzeige_backend_setzen(&anzeige_sdl); }
