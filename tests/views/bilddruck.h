// The graphics print of a view as the tests expect it, built here from the
// screen's pixels: what the screen held while the picture printed, taken at
// a tick of the print, and the byte stream a printer of type 1 must receive
// for a rectangle of it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "../../src/platform/uhr.h"
#include "../punktmuster.h"
#include "../testhilfe.h"
#include "../treiberdatei.h"

// The screen while the picture prints ("Bei der Arbeit..." in the message
// row): its pixels and its text, caught at the first tick of the print.
struct beim_druck {
  std::vector<uint8_t> px;
  std::vector<std::string> text;
};

// Runs `tun` with the tick watching for the print; the screen caught.
template <class F>
beim_druck druck_beobachten(F tun) {
  static beim_druck* fang = nullptr;
  static tick_handler vorher = nullptr;
  beim_druck b;
  fang = &b;
  vorher = tick_vektor_lesen();
  tick_vektor_setzen([] {
    if (vorher) vorher();
    if (fang && fang->px.empty() && schirmzeile(29).find("Bei der Arbeit...") != std::string::npos) {
      fang->px = flaeche();
      for (int zl = 0; zl < 30; ++zl) fang->text.push_back(schirmzeile(zl));
    }
  });
  struct zurueck {  // also when tun ends by the script running out
    ~zurueck() {
      tick_vektor_setzen(vorher);
      fang = nullptr;
    }
  } z;
  tun();
  return b;
}

// The print of the screen rectangle (x1, y1) - (x2, y2), one and a half dot
// columns a pixel and a dot row a pixel, on a printer of type 1 whose driver
// has no resolution slot: the driver's set-up, then bands of three passes of
// 8 dot rows (rows below the rectangle print nothing), then CR and a form feed.
inline std::string bild_soll(const treiberdatei& t, const std::vector<uint8_t>& px, int x1, int y1, int x2, int y2) {
  const int spalten = (x2 - x1) * 15 / 10;
  const int teilbaender = (y2 - y1 + 1 + 7) / 8, baender = (teilbaender + 2) / 3;
  std::string kopf = t.slot(38) + std::string{static_cast<char>(spalten & 0xFF), static_cast<char>(spalten >> 8)};
  std::string s = t.slot(1) + t.slot(36) + "\x18" + t.slot(37);
  for (int b = 0; b < baender; ++b)
    for (int tb = 0; tb < 3; ++tb) {
      s += kopf;
      for (int i = 0; i < spalten; ++i) {
        int x = x1 + 10 * i / 15, byte = 0;
        for (int j = 0; j < 8; ++j) {
          int y = y1 + 24 * b + 8 * tb + j;
          if (y <= y2 && MUSTER[px[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)] & 15][j] & (0x80 >> (i % 8)))
            byte |= 0x80 >> j;
        }
        s += static_cast<char>(byte);
      }
      s += "\r\n";
    }
  return s + "\r\x0C";
}

// Where two print streams part, for a message that does not print them whole.
inline size_t erste_abweichung(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}
