// What the printer emulator promises of every job, whatever the stream:
// each text run and each dot band lies on the A4 sheet with the blank strip
// of emu_seitenrand along every edge kept free, and a band holds the dots it
// says it has. The fuzz target and the unit tests ask the same.
#pragma once
#include <string>

#include "../../src/emulation/druckeremulator.h"

// "" when the job keeps the promise, else what broke it first.
inline std::string blatt_verletzt(const druckauftrag& a) {
  const long links = emu_seitenrand, rechts = a4_breite - emu_seitenrand;
  const long oben = emu_seitenrand, unten = a4_hoehe - emu_seitenrand;
  for (size_t s = 0; s < a.seiten.size(); ++s) {
    const std::string wo = "Seite " + std::to_string(s + 1) + ": ";
    for (const textlauf& t : a.seiten[s].texte) {
      long ende = t.x + t.schritt * static_cast<long>(t.text.size());
      if (t.schritt < 1 || t.x < links || ende > rechts)
        return wo + "Text quer " + std::to_string(t.x) + " bis " + std::to_string(ende);
      if (t.y - textlauf_oberlaenge(t) < oben || t.y + textlauf_unterlaenge(t) > unten)
        return wo + "Text hoch auf " + std::to_string(t.y);
    }
    for (const punktbild& b : a.seiten[s].bilder) {
      if (b.spalten < 1 || b.zeilen < 1 || b.dpi_x < 1 || b.dpi_y < 1 ||
          b.punkte.size() != static_cast<size_t>(b.spalten) * static_cast<size_t>(b.zeilen))
        return wo + "Punktbild ohne seine Punkte";
      long ende_x = b.x + static_cast<long>(b.spalten) * emu_dpi / b.dpi_x;
      long ende_y = b.y + static_cast<long>(b.zeilen) * emu_dpi / b.dpi_y;
      if (b.x < links || ende_x > rechts || b.y < oben || ende_y > unten)
        return wo + "Punktbild " + std::to_string(b.x) + "," + std::to_string(b.y) + " bis " + std::to_string(ende_x) +
               "," + std::to_string(ende_y);
    }
  }
  return "";
}
