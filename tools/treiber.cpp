// Compiles a readable printer-driver source into the driver file the program
// loads (".PRN", 509 bytes), and writes the file naming the driver taken at
// start-up ("druck.cnf", 9 bytes):
//
//   treiber QUELLE.txt ZIEL.PRN
//   treiber --konfiguration NAME druck.cnf
//
// The source, UTF-8, one statement per line; blank lines and lines whose
// first non-blank character is '#' are comments:
//   beschreibung "TEXT"      the description: up to 30 characters of code
//                            page 437 (\" is a quote, \\ a backslash)
//   typ N                    1 graphics in bands of 8 dot rows, 2 in bands of
//                            24 dot rows, 3 as single raster rows
//   geometrie L1 Z1 L2 Z2    page length and printable lines (at 6 lines per
//                            inch, 1-999) on continuous paper, then on single
//                            sheets
//   slot N: WERT ...         the cells of slot N (0-38) from its first on;
//                            slots 17, 19 and 34 take up to twelve (they run
//                            on into 18, 20 and 35, which are not written on
//                            their own), every other slot up to six
// A WERT is one cell: a byte as decimal 0-255 or hex 0x00-0xFF, an ASCII
// control name (NUL ... US, SP, DEL; ESC is 27), a text in quotes giving one
// byte per character (printable ASCII: "&l" is 38 108), or # for a parameter
// cell, the number the program puts in when it sends the slot (at most one
// in slots 27, 28, 29 and 38, two in slot 30, none elsewhere). Slots 28 and
// 29 (the margins one by one, given both or neither) and slot 30 (both at
// once) exclude each other; slot 38 has a parameter cell exactly for type 3
// (the byte count of a raster row in digits). beschreibung, typ and geometrie
// come once each, every slot at most once; cells left unwritten are empty.
//
// The driver file: the description NUL-padded to 31 bytes, the 234 cells
// (6 per slot), the four geometry values and the type, each 16-bit
// little-endian; a byte cell holds its value, a parameter cell 999, an empty
// cell 1000. druck.cnf: the driver's base name (1-8 of A-Z, 0-9, _ and -)
// NUL-padded to 9 bytes.
//
// The output goes to a new file beside the target, renamed over it once
// written whole: a run that fails leaves the target as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../src/platform/cp437.h"

namespace {

constexpr int SLOTS = 39, ZELLEN = 6, BESCHREIBUNG = 30, DATEI_BYTES = 509;
constexpr int PARAMETER = 999, LEER = 1000;

const char* const steuernamen[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
                                     "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                     "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

const char* quelle = "";  // the source's name, for the messages

int fehler(int nr, const std::string& was) {
  std::fprintf(stderr, "%s:%d: %s\n", quelle, nr, was.c_str());
  return 1;
}

// A word of a line: a run of non-blanks, or a text in quotes (unescaped).
struct wort_t {
  std::string text;
  bool zitiert = false;
};

// Splits a line into words; false when a quote is not closed or runs on
// into a word.
bool zerlegen(const std::string& z, std::vector<wort_t>* woerter) {
  woerter->clear();
  size_t p = 0;
  while (true) {
    while (p < z.size() && (z[p] == ' ' || z[p] == '\t')) ++p;
    if (p == z.size()) return true;
    wort_t w;
    if (z[p] == '"') {
      w.zitiert = true;
      bool zu = false;
      for (++p; p < z.size(); ++p) {
        if (z[p] == '\\' && p + 1 < z.size() && (z[p + 1] == '"' || z[p + 1] == '\\')) {
          w.text += z[++p];
        } else if (z[p] == '"') {
          zu = true;
          ++p;
          break;
        } else {
          w.text += z[p];
        }
      }
      if (!zu || (p < z.size() && z[p] != ' ' && z[p] != '\t')) return false;
    } else {
      while (p < z.size() && z[p] != ' ' && z[p] != '\t') w.text += z[p++];
    }
    woerter->push_back(w);
  }
}

// A number of decimal (basis 10) or hex digits; values above 9999 read as
// 10000, out of every range here.
bool zahl_lesen(const std::string& s, int* wert, int basis = 10) {
  const char* ziffern = basis == 16 ? "0123456789abcdefABCDEF" : "0123456789";
  if (s.empty() || s.find_first_not_of(ziffern) != std::string::npos) return false;
  int v = 0;
  for (char c : s) {
    int d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    v = std::min(v * basis + d, 10000);
  }
  *wert = v;
  return true;
}

// Appends the cells a word stands for; the message when it is not understood.
std::string werte_lesen(const wort_t& w, std::vector<int>* zellen) {
  const std::string& s = w.text;
  if (w.zitiert) {
    if (s.empty()) return "leerer Text in Anfuehrungszeichen";
    for (unsigned char c : s) {
      if (c < 0x20 || c > 0x7E) return "im Text in Anfuehrungszeichen nur druckbare ASCII-Zeichen";
      zellen->push_back(c);
    }
    return "";
  }
  if (s == "#") {
    zellen->push_back(PARAMETER);
    return "";
  }
  for (int c = 0; c < 32; ++c)
    if (s == steuernamen[c]) {
      zellen->push_back(c);
      return "";
    }
  if (s == "SP" || s == "DEL") {
    zellen->push_back(s == "SP" ? 32 : 127);
    return "";
  }
  int v = 0;
  bool hex = s.size() > 2 && (s.rfind("0x", 0) == 0 || s.rfind("0X", 0) == 0);
  if (hex ? zahl_lesen(s.substr(2), &v, 16) : zahl_lesen(s, &v)) {
    if (v > 255) return "Wert ueber 255: " + s;
    zellen->push_back(v);
    return "";
  }
  return "unbekannter Wert: " + s + " (erwartet: 0-255, 0x00-0xFF, ESC und die anderen Steuerzeichen, \"TEXT\" oder #)";
}

int parameter_erlaubt(int slot) {
  if (slot == 27 || slot == 28 || slot == 29 || slot == 38) return 1;
  return slot == 30 ? 2 : 0;
}

void int16(std::string* aus, int v) {
  aus->push_back(static_cast<char>(v & 0xFF));
  aus->push_back(static_cast<char>((v >> 8) & 0xFF));
}

// Writes the bytes to a new file beside `ziel` and renames it over `ziel`.
int ganz_schreiben(const std::string& ziel, const std::string& bytes) {
  std::string neu = ziel + ".neu-XXXXXX";
  int fd = ::mkstemp(neu.data());
  if (fd < 0) {
    std::fprintf(stderr, "%s: nicht schreibbar\n", ziel.c_str());
    return 1;
  }
  mode_t maske = ::umask(0);  // the new file gets the rights an ordinary one would
  ::umask(maske);
  bool gut = ::fchmod(fd, 0666 & ~maske) == 0;
  for (size_t fertig = 0; gut && fertig < bytes.size();) {
    ssize_t w = ::write(fd, bytes.data() + fertig, bytes.size() - fertig);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) gut = false;
    else fertig += static_cast<size_t>(w);
  }
  if (::close(fd) != 0) gut = false;
  if (!gut || ::rename(neu.c_str(), ziel.c_str()) != 0) {
    ::unlink(neu.c_str());
    std::fprintf(stderr, "%s: nicht schreibbar\n", ziel.c_str());
    return 1;
  }
  return 0;
}

int konfiguration(const std::string& name, const std::string& ziel) {
  if (name.empty() || name.size() > 8 ||
      name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") != std::string::npos) {
    std::fprintf(stderr, "Treibername %s: 1 bis 8 Zeichen aus A-Z, 0-9, _ und - erwartet\n", name.c_str());
    return 1;
  }
  std::string bytes = name;
  bytes.resize(9, '\0');
  return ganz_schreiben(ziel, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--konfiguration") return konfiguration(argv[2], argv[3]);
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: treiber QUELLE.txt ZIEL.PRN\n        treiber --konfiguration NAME druck.cnf\n");
    return 2;
  }
  quelle = argv[1];
  std::ifstream ein(argv[1], std::ios::binary);
  if (!ein) {
    std::fprintf(stderr, "%s: nicht lesbar\n", argv[1]);
    return 1;
  }

  std::string beschreibung;  // CP437
  int typ = 0, geometrie[4] = {0, 0, 0, 0};
  int zeile_beschreibung = 0, zeile_typ = 0, zeile_geometrie = 0;
  std::vector<int> zellen(SLOTS * ZELLEN, LEER);
  std::vector<int> zeile_slot(SLOTS, 0);  // the line that wrote a slot, 0 for none
  std::vector<int> parameter_in(SLOTS, 0);
  int nr = 0;
  std::vector<wort_t> w;
  for (std::string z; std::getline(ein, z);) {
    ++nr;
    if (!z.empty() && z.back() == '\r') z.pop_back();
    size_t a = z.find_first_not_of(" \t");
    if (a == std::string::npos || z[a] == '#') continue;
    if (!zerlegen(z, &w)) return fehler(nr, "Anfuehrungszeichen nicht geschlossen oder Text ohne Abstand");
    std::string befehl = w[0].zitiert ? "" : w[0].text;
    if (befehl == "beschreibung") {
      if (zeile_beschreibung) return fehler(nr, "beschreibung doppelt");
      if (w.size() != 2 || !w[1].zitiert) return fehler(nr, "beschreibung \"TEXT\" erwartet");
      for (unsigned char c : w[1].text)
        if (c < 0x20 || c == 0x7F) return fehler(nr, "Steuerzeichen in der Beschreibung");
      if (!utf8_zu_cp437(w[1].text, &beschreibung)) return fehler(nr, "Zeichen ohne CP437-Form in der Beschreibung");
      if (beschreibung.empty()) return fehler(nr, "Beschreibung leer");
      if (static_cast<int>(beschreibung.size()) > BESCHREIBUNG)
        return fehler(nr, "Beschreibung laenger als 30 Zeichen");
      zeile_beschreibung = nr;
    } else if (befehl == "typ") {
      if (zeile_typ) return fehler(nr, "typ doppelt");
      if (w.size() != 2 || w[1].zitiert || !zahl_lesen(w[1].text, &typ) || typ < 1 || typ > 3)
        return fehler(nr, "typ 1, 2 oder 3 erwartet");
      zeile_typ = nr;
    } else if (befehl == "geometrie") {
      if (zeile_geometrie) return fehler(nr, "geometrie doppelt");
      bool gut = w.size() == 5;
      for (int i = 0; gut && i < 4; ++i)
        gut = !w[1 + i].zitiert && zahl_lesen(w[1 + i].text, &geometrie[i]) && geometrie[i] >= 1 && geometrie[i] <= 999;
      if (!gut) return fehler(nr, "geometrie mit vier Zahlen 1-999 erwartet (Laenge und Zeilen endlos, dann einzeln)");
      if (geometrie[1] > geometrie[0] || geometrie[3] > geometrie[2])
        return fehler(nr, "mehr druckbare Zeilen als die Seite lang ist");
      zeile_geometrie = nr;
    } else if (befehl == "slot") {
      int s = -1;
      std::string nummer = w.size() >= 2 && !w[1].zitiert ? w[1].text : "";
      if (nummer.size() < 2 || nummer.back() != ':' || !zahl_lesen(nummer.substr(0, nummer.size() - 1), &s))
        return fehler(nr, "slot N: WERTE erwartet");
      if (s > SLOTS - 1) return fehler(nr, "Slot " + nummer.substr(0, nummer.size() - 1) + ": Slots 0-38 erwartet");
      if (s == 18 || s == 20 || s == 35)
        return fehler(nr, "Slot " + std::to_string(s) + " ist die zweite Haelfte von Slot " + std::to_string(s - 1) +
                              ": die zwoelf Zellen dort angeben");
      if (zeile_slot[s]) return fehler(nr, "Slot " + std::to_string(s) + " doppelt");
      std::vector<int> werte;
      for (size_t i = 2; i < w.size(); ++i) {
        std::string was = werte_lesen(w[i], &werte);
        if (!was.empty()) return fehler(nr, was);
      }
      if (werte.empty()) return fehler(nr, "Slot ohne Werte");
      int platz = s == 17 || s == 19 || s == 34 ? 2 * ZELLEN : ZELLEN;
      if (static_cast<int>(werte.size()) > platz)
        return fehler(nr, "mehr als " + std::to_string(platz) + " Werte in Slot " + std::to_string(s) +
                              (platz == ZELLEN ? " (zwoelf nur in den Slots 17, 19 und 34)" : ""));
      for (int v : werte) parameter_in[s] += v == PARAMETER;
      if (parameter_in[s] > parameter_erlaubt(s))
        return fehler(nr, parameter_erlaubt(s) == 0
                              ? "Parameterzelle # nur in den Slots 27, 28, 29, 30 und 38"
                              : "zu viele Parameterzellen in Slot " + std::to_string(s) + " (hoechstens " +
                                    std::to_string(parameter_erlaubt(s)) + ")");
      for (size_t i = 0; i < werte.size(); ++i) zellen[s * ZELLEN + i] = werte[i];
      zeile_slot[s] = nr;
    } else {
      return fehler(nr, "unbekannte Zeile (erwartet: beschreibung, typ, geometrie, slot N: oder # Kommentar)");
    }
  }
  if (ein.bad()) {
    std::fprintf(stderr, "%s: nicht lesbar\n", argv[1]);
    return 1;
  }
  int ende = std::max(nr, 1);  // what is missing is reported at the last line
  if (!zeile_beschreibung) return fehler(ende, "beschreibung fehlt");
  if (!zeile_typ) return fehler(ende, "typ fehlt");
  if (!zeile_geometrie) return fehler(ende, "geometrie fehlt");
  if (zeile_slot[30] && (zeile_slot[28] || zeile_slot[29]))
    return fehler(zeile_slot[30], "Slot 30 setzt beide Raender: nicht zusammen mit Slot 28 oder 29");
  if (!zeile_slot[28] != !zeile_slot[29])
    return fehler(zeile_slot[28] + zeile_slot[29], "die Slots 28 und 29 nur zusammen (oder beide Raender in Slot 30)");
  if (zeile_slot[38] && typ == 3 && parameter_in[38] == 0)
    return fehler(zeile_slot[38], "Typ 3 braucht in Slot 38 die Parameterzelle # (Bytes je Rasterzeile)");
  if (zeile_slot[38] && typ != 3 && parameter_in[38] != 0)
    return fehler(zeile_slot[38],
                  "Slot 38 mit Parameterzelle nur fuer Typ 3 (Typ 1 und 2: Spaltenzahl als zwei Bytes)");

  std::string aus = beschreibung;
  aus.resize(31, '\0');
  for (int v : zellen) int16(&aus, v);
  for (int v : geometrie) int16(&aus, v);
  int16(&aus, typ);
  if (static_cast<int>(aus.size()) != DATEI_BYTES) {
    std::fprintf(stderr, "%s: interner Fehler, %zu statt 509 Bytes\n", argv[2], aus.size());
    return 1;
  }
  return ganz_schreiben(argv[2], aus);
}
