// Parsing and running the headless script.
#include "skript.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "anzeige.h"
#include "bild.h"
#include "cp437.h"
#include "drucker.h"
#include "maus.h"
#include "schirmleser.h"
#include "tastatur.h"
#include "uhr.h"

namespace {

enum class art { taste, abbruch, maus, klick, warte, vergehen, drucker, bild, schirm, schliessen, ende };

struct aktion {
  art a = art::ende;
  int zeile = 0;          // line number in the script, for messages
  uint16_t wort = 0;  // key word (taste)
  long mal = 1;       // presses still to come (taste)
  int x = 0, y = 0;   // pixel (maus, klick)
  bool rechts = false;
  unsigned ms = 0;
  std::string text;   // file name or printer state
};

aktion neu(art a, int zeile, uint16_t wort = 0) {
  aktion ak;
  ak.a = a;
  ak.zeile = zeile;
  ak.wort = wort;
  return ak;
}

std::vector<aktion> aktionen;
size_t naechste = 0;

// A `vergehen` under way: the lines after it wait until the virtual clock
// has reached `vergehen_bis` and a later wait point comes.
bool vergehen_laeuft = false;
uint64_t vergehen_bis = 0;

bool beobachtung(art a) { return a == art::bild || a == art::schirm || a == art::drucker; }

int fehler(int zeile, const std::string& was) {
  std::fprintf(stderr, "tabelle: Skript Zeile %d: %s\n", zeile, was.c_str());
  return 0;
}

// Key word of a key name of the `taste` line; 0 for an unknown name.
uint16_t tastenwort(const std::string& name, bool* abbruch) {
  struct { const char* n; uint16_t w; } feste[] = {
      {"Enter", TASTE_ENTER}, {"Esc", TASTE_ESC},     {"Tab", TASTE_TAB},   {"ShiftTab", TASTE_SHIFT_TAB},
      {"BS", TASTE_BS},       {"Up", TASTE_UP},       {"Down", TASTE_DOWN}, {"Left", TASTE_LEFT},
      {"Right", TASTE_RIGHT}, {"PgUp", TASTE_PGUP},   {"PgDn", TASTE_PGDN}, {"Home", TASTE_HOME},
      {"End", TASTE_END},     {"Ins", TASTE_INS},     {"Del", TASTE_DEL},   {"Alt-1", TASTE_ALT_1},
      {"Alt-2", TASTE_ALT_2},
  };
  *abbruch = false;
  auto gleich = [](const std::string& a, const char* b) {
    std::string x = a, y = b;
    for (char& c : x) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : y) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return x == y;
  };
  for (auto& f : feste)
    if (gleich(name, f.n)) return f.w;
  if (gleich(name, "Ctrl-C")) {
    *abbruch = true;
    return 1;
  }
  if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
    char* ende;
    long n = std::strtol(name.c_str() + 1, &ende, 10);
    if (*ende == 0 && n >= 1 && n <= 10) return taste_f(static_cast<int>(n));
  }
  if (name.size() == 5 && gleich(name.substr(0, 4), "Alt-")) return taste_alt(name[4]);
  return 0;
}

bool zahl(const std::string& s, long min, long max, long* wert) {
  if (s.empty()) return false;
  char* ende;
  long n = std::strtol(s.c_str(), &ende, 10);
  if (*ende != 0 || n < min || n > max) return false;
  *wert = n;
  return true;
}

int zeile_lesen(const std::string& roh, int nr) {
  std::string z = roh;
  if (!z.empty() && z.back() == '\r') z.pop_back();
  size_t anfang = z.find_first_not_of(" \t");
  if (anfang == std::string::npos || z[anfang] == '#') return 1;
  z = z.substr(anfang);
  std::string befehl = z.substr(0, z.find(' '));
  if (befehl == "text") {
    std::string text = z.size() > 5 ? z.substr(5) : "";
    for (size_t p = 0; p < text.size();) {
      int c = unicode_zu_cp437(utf8_lesen(text, p));
      if (c < 0x20 || c == 0x7F) return fehler(nr, "Zeichen ohne Taste in: " + text);
      aktionen.push_back(neu(art::taste, nr, static_cast<uint16_t>(c)));
    }
    return 1;
  }
  std::istringstream w(z);
  std::vector<std::string> teile;
  for (std::string t; w >> t;) teile.push_back(t);
  long a = 0, b = 0;
  size_t n = teile.size();
  if (befehl == "taste" && (n == 2 || n == 3)) {
    bool abbruch;
    uint16_t wort = tastenwort(teile[1], &abbruch);
    long mal = 1;
    if (!wort) return fehler(nr, "unbekannte Taste: " + teile[1]);
    if (n == 3 && !zahl(teile[2], 1, 1000000000, &mal))
      return fehler(nr, "Anzahl 1-1000000000 erwartet: " + teile[2]);
    aktion ak = neu(abbruch ? art::abbruch : art::taste, nr, wort);
    ak.mal = mal;  // one entry however many presses: a large count costs no memory
    aktionen.push_back(ak);
    return 1;
  }
  if ((befehl == "maus" && n == 3) || (befehl == "klick" && (n == 3 || (n == 4 && teile[3] == "rechts")))) {
    if (!zahl(teile[1], 0, 639, &a) || !zahl(teile[2], 0, 479, &b))
      return fehler(nr, "Punkt x 0-639, y 0-479 erwartet");
    aktion ak = neu(befehl == "maus" ? art::maus : art::klick, nr);
    ak.x = static_cast<int>(a);
    ak.y = static_cast<int>(b);
    ak.rechts = n == 4;
    aktionen.push_back(ak);
    return 1;
  }
  if ((befehl == "warte" || befehl == "vergehen") && n == 2) {
    if (!zahl(teile[1], 0, 86400000, &a)) return fehler(nr, "Millisekunden erwartet: " + teile[1]);
    aktion ak = neu(befehl == "warte" ? art::warte : art::vergehen, nr);
    ak.ms = static_cast<unsigned>(a);
    aktionen.push_back(ak);
    return 1;
  }
  if (befehl == "drucker" && n >= 2 && n <= 5) {
    // ZUSTAND or belegt N, then optionally "nach N": after N more bytes taken
    int m = n;
    if (n >= 4 && teile[n - 2] == "nach" && zahl(teile[n - 1], 1, 100000000, &a)) m = n - 2;
    bool gut = m == 2 ? (teile[1] == "bereit" || teile[1] == "offline" || teile[1] == "papier" || teile[1] == "fehler")
                      : m == 3 && teile[1] == "belegt" && zahl(teile[2], 0, 1000000, &a);
    if (!gut) return fehler(nr, "Druckerzustand bereit, offline, papier, fehler oder belegt N erwartet, wahlweise mit nach N");
    std::string zustand = teile[1];
    for (size_t i = 2; i < n; ++i) zustand += " " + teile[i];
    aktion ak = neu(art::drucker, nr);
    ak.text = zustand;
    aktionen.push_back(ak);
    return 1;
  }
  if ((befehl == "bild" || befehl == "schirm") && n >= 2) {
    aktion ak = neu(befehl == "bild" ? art::bild : art::schirm, nr);
    ak.text = z.substr(befehl.size() + 1);
    aktionen.push_back(ak);
    return 1;
  }
  if ((befehl == "ende" || befehl == "schliessen") && n == 1) {
    aktionen.push_back(neu(befehl == "ende" ? art::ende : art::schliessen, nr));
    return 1;
  }
  return fehler(nr, "unbekannte Zeile: " + z);
}

void ausfuehren(const aktion& a) {
  switch (a.a) {
    case art::bild:
      if (!bild_schreiben(a.text)) {
        fehler(a.zeile, "Bild nicht schreibbar: " + a.text);
        std::exit(2);
      }
      break;
    case art::schirm:
      if (!schirm_schreiben(a.text)) {
        fehler(a.zeile, "Schirmtext nicht schreibbar: " + a.text);
        std::exit(2);
      }
      break;
    case art::drucker:
      drucker_sim_zustand(a.text);
      break;
    default:
      break;
  }
}

}  // namespace

int skript_laden_text(const std::string& text) {
  aktionen.clear();
  naechste = 0;
  vergehen_laeuft = false;
  std::istringstream ein(text);
  int nr = 0;
  for (std::string z; std::getline(ein, z);)
    if (!zeile_lesen(z, ++nr)) return 0;
  return 1;
}

int skript_laden_datei(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  if (!f) {
    std::fprintf(stderr, "tabelle: Skript nicht lesbar: %s\n", pfad.c_str());
    return 0;
  }
  std::ostringstream s;
  s << f.rdbuf();
  return skript_laden_text(s.str());
}

void skript_beobachten() {
  for (;;) {
    if (vergehen_laeuft) {
      if (uhr_jetzt_us() < vergehen_bis) return;
      vergehen_laeuft = false;
    }
    if (naechste >= aktionen.size()) return;
    const aktion& a = aktionen[naechste];
    if (a.a == art::vergehen) {
      // its time counts from this wait point on, through the program's own
      // pauses; what follows it runs at a later one (`vergehen 0`: the next)
      ++naechste;
      vergehen_laeuft = true;
      vergehen_bis = uhr_jetzt_us() + static_cast<uint64_t>(a.ms) * 1000;
      return;
    }
    if (!beobachtung(a.a)) return;
    ausfuehren(aktionen[naechste++]);
  }
}

void skript_taste_abwarten() {
  for (;;) {
    if (vergehen_laeuft) {
      // the program waits for a key: what is left of the time passes here
      if (uhr_jetzt_us() < vergehen_bis) uhr_virtuell_bis(vergehen_bis);
      vergehen_laeuft = false;
      continue;
    }
    if (naechste >= aktionen.size()) anzeige_beenden(0);
    aktion& a = aktionen[naechste];
    bool noch_mal = (a.a == art::taste || a.a == art::abbruch) && --a.mal > 0;
    if (!noch_mal) ++naechste;
    switch (a.a) {
      case art::taste:
        tastatur_ablegen(a.wort);
        return;
      case art::abbruch:
        tastatur_break();
        break;
      case art::schliessen:
        anzeige_schliessen_gewuenscht();
        break;
      case art::maus:
        maus_bewegt_nach(a.x, a.y);
        break;
      case art::klick:
        maus_bewegt_nach(a.x, a.y);
        maus_knopf(a.rechts ? 1 : 0, 1);
        maus_knopf(a.rechts ? 1 : 0, 0);
        break;
      case art::warte:
      case art::vergehen:  // at a key wait both let the time pass here
        uhr_virtuell_bis(uhr_jetzt_us() + static_cast<uint64_t>(a.ms) * 1000);
        break;
      case art::ende:
        anzeige_beenden(0);
      default:
        ausfuehren(a);
        break;
    }
    if (tastatur_anzahl() > 0) return;
  }
}

int skript_rest() {
  long rest = 0;
  for (size_t i = naechste; i < aktionen.size(); ++i) rest += aktionen[i].mal;
  return static_cast<int>(rest);
}
