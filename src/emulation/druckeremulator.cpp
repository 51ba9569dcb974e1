// The printer emulator: a byte stream in, pages of text runs and dot bands
// out.
//
// Its divisions, in this order:
//   1. set-up and the byte loop
//   2. text, lines and pages
//   3. graphics
//   4. the IBM and ESC/P commands
//   5. the PCL commands
#include "druckeremulator.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr long zoll = emu_dpi;
constexpr size_t max_grafik_bytes = 3 * 65535;  // the longest band a command can announce

int wort(const uint8_t* p) { return p[0] | (p[1] << 8); }

constexpr long nadel_grundlinie = 20 * zoll / 180;  // the needle printers' first base line below the top of form
constexpr long pcl_rand_unten = zoll / 2;           // PCL's text ends this far above the page's end
constexpr long unten_grenze = a4_hoehe - emu_seitenrand;

}  // namespace

druckbereich druckbereich_von(drucksprache sprache) {
  if (sprache == drucksprache::pcl) return {71 * zoll / 300, std::min(2409 * zoll / 300, a4_breite - emu_seitenrand), zoll / 2};
  return {zoll / 4, std::min(zoll / 4 + 8 * zoll, a4_breite - emu_seitenrand), zoll / 3};
}

// The font's advance is 1233/2048 of its size, its ascent 1901/2048 and its
// descent 483/2048: above the base line 1.55 advances (1.6 taken), below
// 0.4; super- and subscript are smaller but moved up or down, double height
// doubles both.
long textlauf_oberlaenge(const textlauf& t) {
  long vorschub = t.breit ? t.schritt / 2 : t.schritt;
  return vorschub * 8 / 5 * (t.doppelt_hoch ? 2 : 1);
}

long textlauf_unterlaenge(const textlauf& t) {
  long vorschub = t.breit ? t.schritt / 2 : t.schritt;
  return vorschub * (t.tiefgestellt ? 1 : 2) / (t.tiefgestellt ? 2 : 5) * (t.doppelt_hoch ? 2 : 1);
}

// ---- 1. set-up and the byte loop

druckeremulator::druckeremulator(drucksprache sprache) : sprache_(sprache), bereich_(druckbereich_von(sprache)) {
  grundstellung();
}

void druckeremulator::grundstellung() {
  z_ = zustand{};
  z_.seitenlaenge = sprache_ == drucksprache::pcl ? 66 * zoll / 6 : 12 * zoll;
  z_.seitenlaenge = std::min(z_.seitenlaenge, a4_hoehe);
  z_.oben = bereich_.oben;
  z_.x = linker_rand();
  z_.y = erste_grundlinie();
  // raster rows sent without a start of raster graphics go to the left edge of the page
  z_.raster_x = bereich_.links;
  z_.raster_y = z_.oben;
}

long druckeremulator::erste_grundlinie() const {
  return z_.oben + (sprache_ == drucksprache::pcl ? z_.zeilenabstand * 3 / 4 : nadel_grundlinie);
}

// The last base line of a page: where the page length (PCL: its text) ends,
// and never nearer the sheet's bottom than its blank strip.
long druckeremulator::seitenende() const {
  long ende = sprache_ == drucksprache::pcl ? z_.seitenlaenge - pcl_rand_unten : z_.oben + z_.seitenlaenge;
  return std::min(ende, unten_grenze);
}

long druckeremulator::x_im_bereich(long x) const { return std::clamp(x, bereich_.links, bereich_.rechts); }

void druckeremulator::bytes(const uint8_t* daten, size_t n) {
  puffer_.append(reinterpret_cast<const char*>(daten), n);
  verarbeiten();
}

void druckeremulator::verarbeiten() {
  for (;;) {
    size_t rest = puffer_.size() - pos_;
    if (rest == 0) break;
    size_t genommen = befehl(reinterpret_cast<const uint8_t*>(puffer_.data()) + pos_, rest);
    if (genommen == 0) break;  // a command waits for its remaining bytes
    pos_ += genommen;
  }
  if (pos_ > 4096 || pos_ == puffer_.size()) {
    puffer_.erase(0, pos_);
    pos_ = 0;
  }
}

druckauftrag druckeremulator::ende() {
  puffer_.clear();
  pos_ = 0;
  if (!seite_.texte.empty() || !seite_.bilder.empty()) auftrag_.seiten.push_back(std::move(seite_));
  seite_ = druckseite{};
  druckauftrag fertig = std::move(auftrag_);
  auftrag_ = druckauftrag{};
  grundstellung();
  return fertig;
}

size_t druckeremulator::befehl(const uint8_t* p, size_t n) {
  uint8_t c = p[0];
  if (c == 27) return sprache_ == drucksprache::pcl ? pcl(p, n) : escp(p, n);
  switch (c) {
    case 13: z_.x = linker_rand(); return 1;
    case 10: zeilenvorschub(z_.zeilenabstand); return 1;
    case 12: seitenvorschub(); return 1;
    case 8: z_.x = std::max(linker_rand(), z_.x - zeichenbreite()); return 1;
    case 9: {  // tab stops every 8 columns from column 0
      long tab = 8 * (zoll / z_.cpi);
      z_.x = std::min(rechter_rand(), bereich_.links + ((z_.x - bereich_.links) / tab + 1) * tab);
      return 1;
    }
    case 0: case 7: case 17: case 19: case 24: case 127: return 1;  // nothing to print
    default: break;
  }
  if (sprache_ != drucksprache::pcl) {
    switch (c) {
      case 14: z_.breit_zeile = true; return 1;   // SO: wide up to the line's end
      case 20: z_.breit_zeile = false; return 1;  // DC4
      case 15: z_.schmal = true; return 1;        // SI: condensed
      case 18:                                    // DC2: condensed off (10 cpi on the IBM set)
        z_.schmal = false;
        if (sprache_ == drucksprache::ibm) z_.cpi = 10;
        return 1;
      default: break;
    }
  }
  if (c < 32) {
    ++auftrag_.unbekannt;
    return 1;
  }
  zeichen(c);
  return 1;
}

// ---- 2. text, lines and pages

long druckeremulator::zeichenbreite() const {
  long w = z_.schmal ? zoll * 10 / 171 : zoll / z_.cpi;  // condensed: 17.1 characters an inch
  if (z_.breit || z_.breit_zeile) w *= 2;
  return std::max(w, 1L);
}

// Margins count columns of 1/10 inch from column 0; none reaches past the
// print line.
long druckeremulator::linker_rand() const {
  return std::min(bereich_.links + static_cast<long>(z_.rand_links) * (zoll / 10), bereich_.rechts - 1);
}

long druckeremulator::rechter_rand() const {
  if (z_.rand_rechts <= 0) return bereich_.rechts;
  return std::clamp(bereich_.links + static_cast<long>(z_.rand_rechts) * (zoll / 10), linker_rand() + 1,
                    bereich_.rechts);
}

void druckeremulator::zeichen(uint8_t c) {
  long w = zeichenbreite();
  if (z_.x + w > rechter_rand()) {  // the printer wraps at the right margin
    z_.x = linker_rand();
    zeilenvorschub(z_.zeilenabstand);
  }
  // margins narrower than the character: it goes where it fits on the line
  if (z_.x + w > bereich_.rechts) z_.x = std::max(bereich_.links, bereich_.rechts - w);
  bool fett = z_.fett || z_.doppeldruck, breit = z_.breit || z_.breit_zeile;
  {
    // a character beyond the printable area is lost, as on the printer
    textlauf probe;
    probe.schritt = w;
    probe.breit = breit;
    probe.doppelt_hoch = z_.doppelt_hoch;
    probe.tiefgestellt = z_.tiefgestellt;
    if (z_.x < bereich_.links || z_.x + w > bereich_.rechts || z_.y - textlauf_oberlaenge(probe) < emu_seitenrand ||
        z_.y + textlauf_unterlaenge(probe) > unten_grenze) {
      ++auftrag_.ausserhalb;
      z_.x += w;
      return;
    }
  }
  textlauf* lauf = seite_.texte.empty() ? nullptr : &seite_.texte.back();
  if (!lauf || lauf->y != z_.y || lauf->x + lauf->schritt * static_cast<long>(lauf->text.size()) != z_.x ||
      lauf->schritt != w || lauf->fett != fett || lauf->unterstrichen != z_.unterstrichen || lauf->breit != breit ||
      lauf->doppelt_hoch != z_.doppelt_hoch || lauf->hochgestellt != z_.hochgestellt ||
      lauf->tiefgestellt != z_.tiefgestellt || lauf->schoenschrift != z_.schoenschrift) {
    textlauf neu;
    neu.x = z_.x;
    neu.y = z_.y;
    neu.schritt = w;
    neu.hoehe = std::clamp(z_.zeilenabstand, 30L, zoll);
    neu.fett = fett;
    neu.unterstrichen = z_.unterstrichen;
    neu.breit = breit;
    neu.doppelt_hoch = z_.doppelt_hoch;
    neu.hochgestellt = z_.hochgestellt;
    neu.tiefgestellt = z_.tiefgestellt;
    neu.schoenschrift = z_.schoenschrift;
    seite_.texte.push_back(neu);
    lauf = &seite_.texte.back();
  }
  lauf->text += static_cast<char>(c);
  z_.x += w;
}

void druckeremulator::zeilenvorschub(long abstand) {
  z_.breit_zeile = false;
  z_.y += std::max(abstand, 0L);
  if (z_.y > seitenende()) seitenvorschub();
}

void druckeremulator::seitenvorschub() {
  auftrag_.seiten.push_back(std::move(seite_));
  seite_ = druckseite{};
  z_.y = erste_grundlinie();
  z_.x = linker_rand();
  z_.raster_y = z_.oben;
  z_.raster_zeilen = 0;
}

// ---- 3. graphics

// A band of `spalten` columns of `nadeln` dots (8 or 24), each column one
// byte per 8 dots, the top dot in the high bit.
// Dot rows from `oben` at dpi rows an inch: the first and the end of those
// that lie on the printable part of the sheet (none when first == end).
void druckeremulator::zeilen_im_bereich(long oben, int zeilen, int dpi, int* erste, int* ende) const {
  *erste = 0;
  while (*erste < zeilen && oben + *erste * zoll / dpi < emu_seitenrand) ++*erste;
  *ende = zeilen;
  while (*ende > *erste && oben + *ende * zoll / dpi > unten_grenze) --*ende;
}

void druckeremulator::grafik(int spalten, int dpi, int nadeln, const uint8_t* daten) {
  int bytes_je_spalte = nadeln / 8;
  long breite = static_cast<long>(spalten) * zoll / dpi;
  int sichtbar = spalten;
  if (z_.x + breite > bereich_.rechts) sichtbar = static_cast<int>(std::max(0L, (bereich_.rechts - z_.x) * dpi / zoll));
  long oben = z_.y - z_.zeilenabstand;  // the band hangs from the line above the base line
  int dpi_y = nadeln == 24 ? 180 : 72, erste = 0, ende = 0;
  zeilen_im_bereich(oben, nadeln, dpi_y, &erste, &ende);
  auftrag_.ausserhalb += (spalten - sichtbar) + (nadeln - (ende - erste));
  if (sichtbar > 0 && ende > erste) {
    punktbild b;
    b.x = z_.x;
    b.y = oben + erste * zoll / dpi_y;
    b.spalten = sichtbar;
    b.zeilen = ende - erste;
    b.dpi_x = dpi;
    b.dpi_y = dpi_y;
    b.punkte.assign(static_cast<size_t>(sichtbar) * b.zeilen, 0);
    for (int s = 0; s < sichtbar; ++s)
      for (int r = erste; r < ende; ++r)
        if (daten[s * bytes_je_spalte + r / 8] & (0x80 >> (r % 8)))
          b.punkte[static_cast<size_t>(r - erste) * sichtbar + s] = 1;
    seite_.bilder.push_back(std::move(b));
  }
  z_.x = std::min(bereich_.rechts, z_.x + breite);
}

// One PCL raster row of n bytes at the raster position, 8 dots a byte.
void druckeremulator::rasterzeile(const uint8_t* daten, size_t n) {
  int dpi = z_.raster_dpi;
  long platz = std::max(0L, (bereich_.rechts - z_.raster_x) * dpi / zoll);
  int spalten = static_cast<int>(std::min<long>(static_cast<long>(n) * 8, platz));
  if (z_.raster_zeile_y() + zoll / dpi > seitenende()) seitenvorschub();
  int erste = 0, ende = 0;
  zeilen_im_bereich(z_.raster_zeile_y(), 1, dpi, &erste, &ende);
  if (ende == erste) spalten = 0;
  if (static_cast<long>(n) * 8 > spalten) ++auftrag_.ausserhalb;
  if (spalten > 0) {
    punktbild b;
    b.x = z_.raster_x;
    b.y = z_.raster_zeile_y();
    b.spalten = spalten;
    b.zeilen = 1;
    b.dpi_x = b.dpi_y = dpi;
    b.punkte.assign(static_cast<size_t>(spalten), 0);
    for (int s = 0; s < spalten; ++s)
      if (daten[s / 8] & (0x80 >> (s % 8))) b.punkte[static_cast<size_t>(s)] = 1;
    seite_.bilder.push_back(std::move(b));
  }
  ++z_.raster_zeilen;  // counted, so that 150 or 300 rows an inch do not drift
}

// ---- 4. the IBM and ESC/P commands

size_t druckeremulator::escp(const uint8_t* p, size_t n) {
  if (n < 2) return 0;
  const bool ibm = sprache_ == drucksprache::ibm, nadeln24 = sprache_ == drucksprache::escp24;
  uint8_t c = p[1];
  auto an = [](uint8_t v) { return (v & 1) != 0; };  // n as 0/1 or as '0'/'1'
  // commands with one parameter byte
  auto mit_eins = [&](auto tun) -> size_t {
    if (n < 3) return 0;
    tun(p[2]);
    return 3;
  };
  // graphics: n1 n2 then the columns
  auto bild = [&](size_t kopf, int dpi, int nadeln) -> size_t {
    if (n < kopf + 2) return 0;
    int spalten = wort(p + kopf);
    size_t daten = static_cast<size_t>(spalten) * (nadeln / 8);
    if (n < kopf + 2 + daten) return 0;
    grafik(spalten, dpi, nadeln, p + kopf + 2);
    return kopf + 2 + daten;
  };
  switch (c) {
    case '@': grundstellung(); return 2;
    case 'E': z_.fett = true; return 2;
    case 'F': z_.fett = false; return 2;
    case 'G': z_.doppeldruck = true; return 2;
    case 'H': z_.doppeldruck = false; return 2;
    case '-': return mit_eins([&](uint8_t v) { z_.unterstrichen = an(v); });
    case 'W': return mit_eins([&](uint8_t v) { z_.breit = an(v); });
    case 'w': return mit_eins([&](uint8_t v) { z_.doppelt_hoch = an(v); });
    case 'S': return mit_eins([&](uint8_t v) {
        z_.hochgestellt = !an(v);
        z_.tiefgestellt = an(v);
      });
    case 'T': z_.hochgestellt = z_.tiefgestellt = false; return 2;
    case 'x': return mit_eins([&](uint8_t v) { z_.schoenschrift = an(v); });
    case 'P': z_.cpi = 10; z_.schmal = false; return 2;
    case 'M': z_.cpi = 12; z_.schmal = false; return 2;
    case 'g': z_.cpi = 15; z_.schmal = false; return 2;
    case ':': z_.cpi = 12; z_.schmal = false; return 2;  // IBM: 12 cpi
    case 15: z_.schmal = true; return 2;
    case 14: z_.breit_zeile = true; return 2;
    case '0': z_.zeilenabstand = zoll / 8; return 2;
    case '1': z_.zeilenabstand = zoll * 7 / 72; return 2;
    case '2': z_.zeilenabstand = ibm ? z_.ibm_abstand : zoll / 6; return 2;
    case '3': return mit_eins([&](uint8_t v) { z_.zeilenabstand = v * zoll / (nadeln24 ? 180 : 216); });
    case 'A': return mit_eins([&](uint8_t v) {
        long a = v * zoll / (nadeln24 ? 60 : 72);
        if (ibm) z_.ibm_abstand = a;  // taken by ESC 2
        else z_.zeilenabstand = a;
      });
    case '+': return mit_eins([&](uint8_t v) { z_.zeilenabstand = v * zoll / 360; });
    case 'J': return mit_eins([&](uint8_t v) { zeilenvorschub(v * zoll / (nadeln24 ? 180 : 216)); });
    case 'C':
      if (n < 3) return 0;
      if (p[2] == 0) {  // in inches
        if (n < 4) return 0;
        z_.seitenlaenge = std::clamp(static_cast<long>(p[3]) * zoll, zoll / 6, a4_hoehe);
        return 4;
      }
      z_.seitenlaenge = std::clamp(static_cast<long>(p[2]) * z_.zeilenabstand, zoll / 6, a4_hoehe);
      return 3;
    case 'l': return mit_eins([&](uint8_t v) { z_.rand_links = v; z_.x = std::max(z_.x, linker_rand()); });
    case 'Q': return mit_eins([&](uint8_t v) { z_.rand_rechts = v; });
    case 'X':
      if (ibm) {  // left and right margin in columns
        if (n < 4) return 0;
        if (p[2]) z_.rand_links = p[2] - 1;
        if (p[3]) z_.rand_rechts = p[3];
        return 4;
      }
      if (n < 5) return 0;  // ESC/P2: pitch and point size
      ++auftrag_.unbekannt;
      return 5;
    case '$':
      if (n < 4) return 0;
      z_.x = x_im_bereich(linker_rand() + wort(p + 2) * zoll / 60);
      return 4;
    case '\\':
      if (n < 4) return 0;
      z_.x = x_im_bereich(z_.x + static_cast<int16_t>(wort(p + 2)) * zoll / (nadeln24 ? 180 : 120));
      return 4;
    case 'K': return bild(2, 60, 8);
    case 'L': return bild(2, 120, 8);
    case 'Y': return bild(2, 120, 8);
    case 'Z': return bild(2, 240, 8);
    case '*': {
      if (n < 3) return 0;
      static const int dpi8[8] = {60, 120, 120, 240, 80, 72, 90, 144};
      uint8_t m = p[2];
      if (m < 8) return bild(3, dpi8[m], 8);
      switch (m) {
        case 32: return bild(3, 60, 24);
        case 33: return bild(3, 120, 24);
        case 38: return bild(3, 90, 24);
        case 39: return bild(3, 180, 24);
        case 40: return bild(3, 360, 24);
        default: break;
      }
      // an unknown density: 24 dots if its number says so, else 8
      ++auftrag_.unbekannt;
      return m >= 32 ? bild(3, 180, 24) : bild(3, 60, 8);
    }
    case '^': {  // 9-pin: two bytes a column
      if (n < 5) return 0;
      size_t daten = static_cast<size_t>(wort(p + 3)) * 2;
      if (n < 5 + daten) return 0;
      ++auftrag_.unbekannt;
      return 5 + daten;
    }
    case '[': {  // IBM: ESC [ letter n1 n2 and n bytes
      if (n < 5) return 0;
      size_t laenge = static_cast<size_t>(wort(p + 3));
      if (n < 5 + laenge) return 0;
      const uint8_t* d = p + 5;
      if (p[2] == '@' && laenge >= 4) {  // height and width
        z_.doppelt_hoch = (d[2] & 0x0F) == 2;
        z_.breit = (d[3] & 0x0F) == 2;
      } else if (p[2] != 'K') {  // K: the printer's initial state, nothing to lay out
        ++auftrag_.unbekannt;
      }
      return 5 + laenge;
    }
    case '(': {  // ESC ( letter nL nH and its bytes
      if (n < 5) return 0;
      size_t laenge = static_cast<size_t>(wort(p + 3));
      if (n < 5 + laenge) return 0;
      ++auftrag_.unbekannt;
      return 5 + laenge;
    }
    case 'D': case 'B': {  // tab stops, up to a NUL
      const uint8_t* ende = static_cast<const uint8_t*>(std::memchr(p + 2, 0, n - 2));
      if (!ende) return n - 2 > 64 ? n : 0;  // no printer takes more than 32 stops
      return static_cast<size_t>(ende - p) + 1;
    }
    case '!': return mit_eins([&](uint8_t v) {  // master select
        z_.cpi = (v & 1) ? 12 : 10;
        z_.schmal = (v & 4) != 0;
        z_.fett = (v & 8) != 0;
        z_.doppeldruck = (v & 16) != 0;
        z_.breit = (v & 32) != 0;
        z_.unterstrichen = (v & 128) != 0;
      });
    case 'I': return mit_eins([&](uint8_t v) { z_.schoenschrift = (v & 2) != 0; });  // IBM print quality
    case '4': case '5': case '6': case '7': case '8': case '9': case '<': case 'O':
      return 2;  // italic, character sets, paper-end sensor, one-way printing: nothing to lay out
    case 'R':
      if (ibm) return 2;  // the tab stops back to their places
      return mit_eins([](uint8_t) {});  // the national character set
    case 't': return mit_eins([](uint8_t) {});  // the character table: the text is code page 437 already
    case 'U': case 's': case 'p': case 'k': case 'N': case 'a': case 'r': case 'q': case 25: case '_': case 'j':
    case 'e': case 'f': case 'm': case 'n':
      if (n < 3) return 0;
      ++auftrag_.unbekannt;
      return 3;
    default:
      ++auftrag_.unbekannt;
      return 2;
  }
}

// ---- 5. the PCL commands

// ESC E, and the parameterized ESC x y #z ... #Z: a group, values each with
// a letter (lower case: more follow, upper case: the last); a W or a
// transfer command takes the value's bytes as its data.
size_t druckeremulator::pcl(const uint8_t* p, size_t n) {
  if (n < 2) return 0;
  uint8_t par = p[1];
  if (par == 'E') {
    grundstellung();
    return 2;
  }
  if (par < 33 || par > 47) {  // a two-character command
    ++auftrag_.unbekannt;
    return 2;
  }
  if (n < 3) return 0;
  char gruppe = static_cast<char>(p[2]);
  size_t i = 3;
  if (gruppe < 96 || gruppe > 126) {  // e.g. ESC ( 10U: the group is the value itself
    gruppe = 0;
    i = 2;
  }
  for (;;) {
    // the value: sign, digits, and a fraction that only the whole part counts of
    long wert = 0;
    bool hat_wert = false, minus = false, bruch = false;
    size_t anfang = i;
    while (i < n && (std::isdigit(p[i]) || p[i] == '+' || p[i] == '-' || p[i] == '.')) {
      if (p[i] == '-') minus = true;
      if (p[i] == '.') bruch = true;
      if (std::isdigit(p[i]) && !bruch && wert < 100000000) wert = wert * 10 + (p[i] - '0');
      hat_wert = hat_wert || std::isdigit(p[i]);
      ++i;
      if (i - anfang > 32) break;  // no value has that many characters
    }
    if (i >= n) return 0;
    uint8_t schluss = p[i++];
    if (minus) wert = -wert;
    bool letzter = schluss >= 64 && schluss <= 94;
    char art = static_cast<char>(std::toupper(schluss));
    if (!((schluss >= 64 && schluss <= 94) || (schluss >= 96 && schluss <= 126))) {
      ++auftrag_.unbekannt;  // not a parameter letter: the command ends here
      return i;
    }
    size_t daten = 0;
    size_t r = pcl_befehl(gruppe, art, wert, hat_wert, static_cast<char>(par), p + i, n - i, &daten);
    if (r == 0) return 0;  // its data have not all come
    i += daten;
    if (letzter) return i;
  }
}

// One value of a PCL command: par the parameter character, gruppe the group
// (0 for none), art the letter in upper case. 1, or 0 while its data bytes
// are still missing; *daten the bytes of data it took.
size_t druckeremulator::pcl_befehl(char gruppe, char art, long wert, bool hat_wert, char par, const uint8_t* rest,
                                   size_t n, size_t* daten) {
  *daten = 0;
  auto bekannt = [&](bool ja) {
    if (!ja) ++auftrag_.unbekannt;
  };
  if (par == '*' && gruppe == 'b' && art == 'W') {  // a raster row
    size_t laenge = static_cast<size_t>(std::clamp(wert, 0L, static_cast<long>(max_grafik_bytes)));
    if (n < laenge) return 0;
    rasterzeile(rest, laenge);
    *daten = laenge;
    return 1;
  }
  if (art == 'W') {  // any other transfer: its bytes are skipped
    size_t laenge = static_cast<size_t>(std::clamp(wert, 0L, static_cast<long>(max_grafik_bytes)));
    if (n < laenge) return 0;
    *daten = laenge;
    ++auftrag_.unbekannt;
    return 1;
  }
  if (par == '&' && gruppe == 'l') {
    switch (art) {
      case 'P': z_.seitenlaenge = std::clamp(wert * z_.zeilenabstand, zoll / 6, a4_hoehe); return 1;
      case 'D': if (wert > 0) z_.zeilenabstand = zoll / std::min(wert, 48L); return 1;
      case 'C': z_.zeilenabstand = std::clamp(wert * zoll / 48, 0L, zoll); return 1;
      case 'E': z_.oben = std::clamp(wert * z_.zeilenabstand, 0L, a4_hoehe / 2); return 1;  // from the page's top
      default: bekannt(art == 'O' || art == 'F' || art == 'A' || art == 'H' || art == 'L' || art == 'X'); return 1;
    }
  }
  if (par == '&' && gruppe == 'a') {
    switch (art) {
      case 'L': z_.rand_links = static_cast<int>(std::clamp(wert, 0L, 200L)); return 1;
      case 'M': z_.rand_rechts = static_cast<int>(std::clamp(wert + 1, 0L, 200L)); return 1;
      // columns, decipoints (1/720 inch) and dots from the logical page's left edge;
      // rows from the first line, decipoints and dots from the top margin
      case 'C': z_.x = x_im_bereich(bereich_.links + std::clamp(wert, 0L, 10000L) * zeichenbreite()); return 1;
      case 'R': z_.y = std::clamp(erste_grundlinie() + std::clamp(wert, 0L, 10000L) * z_.zeilenabstand, 0L, a4_hoehe); return 1;
      case 'H': z_.x = x_im_bereich(bereich_.links + std::clamp(wert, 0L, a4_breite)); return 1;
      case 'V': z_.y = std::clamp(z_.oben + wert, 0L, a4_hoehe); return 1;
      default: bekannt(false); return 1;
    }
  }
  if (par == '&' && gruppe == 'd') {
    if (art == 'D') z_.unterstrichen = true;
    else if (art == '@') z_.unterstrichen = false;
    else bekannt(false);
    return 1;
  }
  if (par == '&' && gruppe == 'k') {
    if (art == 'S') {
      z_.schmal = wert == 2;
      z_.cpi = wert == 4 ? 12 : 10;
    } else {
      bekannt(art == 'G');
    }
    return 1;
  }
  if (par == '(' && gruppe == 's') {
    switch (art) {
      case 'H':
        if (wert >= 16) z_.schmal = true;
        else {
          z_.schmal = false;
          z_.cpi = wert >= 12 ? 12 : 10;
        }
        return 1;
      case 'B': z_.fett = wert >= 1; return 1;
      case 'V': z_.doppelt_hoch = wert >= 20; return 1;
      case 'S': bekannt(true); return 1;  // style: upright or italic
      default: bekannt(art == 'P' || art == 'T' || art == 'Q'); return 1;
    }
  }
  if (par == '(' && gruppe == 0) return bekannt(art == 'U'), 1;  // the symbol set
  if (par == '*' && gruppe == 't' && art == 'R') {
    if (wert >= 75 && wert <= 600 && !z_.raster) z_.raster_dpi = static_cast<int>(wert);  // not while rows are sent
    return 1;
  }
  if (par == '*' && gruppe == 'r') {
    if (art == 'A') {
      z_.raster = true;
      z_.raster_x = wert == 1 ? z_.x : bereich_.links;
      z_.raster_y = z_.y - z_.zeilenabstand;
      z_.raster_zeilen = 0;
    } else if (art == 'B' || art == 'C') {
      if (z_.raster) z_.y = std::max(z_.y, z_.raster_zeile_y() + z_.zeilenabstand);
      z_.raster = false;
    } else {
      bekannt(art == 'S' || art == 'T' || art == 'F');
    }
    return 1;
  }
  if (par == '*' && gruppe == 'p') {  // cursor in dots (300 an inch)
    if (art == 'X') z_.x = x_im_bereich(bereich_.links + std::clamp(wert, 0L, 100000L) * zoll / 300);
    else if (art == 'Y') z_.y = std::clamp(z_.oben + wert * zoll / 300, 0L, a4_hoehe);
    else bekannt(false);
    return 1;
  }
  (void)hat_wert;
  bekannt(false);
  return 1;
}
