// The file selector and the directory search it uses.
//
// Its divisions, in this order:
//   1. directory search
//   2. the file list on the screen
//   3. reading and sorting the names
//   4. the choice and the selector
#include "dateiwahl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "../platform/cp437.h"
#include "fenster.h"
#include "knoepfe.h"
#include "mausbedienung.h"
#include "meldungen.h"
#include "tasten.h"
#include "tasteneingabe.h"
#include "textschirm.h"
#include "zeileneingabe.h"

// Lets the user pick a file in a window with a path field and a paged list of names. lies_dat
// searches the directory, writes names and short keys as parallel records to two scratch files,
// has sortiere_dateien work out the order and shows the first page. The names stay on disk:
// dat_reihenfolge turns a sorted position into a record number whenever a name is read. datei_ausw
// moves between the path field and name_ausw and deletes the scratch files at the end. name_ausw
// relies on the page bounds and the order that lies_dat leaves behind.
char pfad_name[2][82];
char p_name[82];
const char ext_v[2][6] = {"*.STL", "*.BRF"};
int gr_vindex = -1;
int o_vindex = 0, u_vindex = -1;
int16_t dat_reihenfolge[max_name_nr + 1];

namespace {

dos_dta such_dta;  // the transfer area of the directory search

}  // namespace

const char* namen_datei() { return dos_arbeitsdatei("N_SPPL1"); }
const char* schluessel_datei() { return dos_arbeitsdatei("N_SPPL2"); }

// ---- 1. directory search

void read_dta(dos_dta** dta) { *dta = &such_dta; }

// A hit gives 0, a miss the code in dos_fehler. The entry found lies in such_dta only until the
// next search call, so its name has to be used before get_next.
int get_first(const char* maske) { return dos_suche_erste(maske, 0, &such_dta) ? 0 : dos_fehler; }

int get_next() { return dos_suche_naechste(&such_dta) ? 0 : dos_fehler; }

void del_datei(const char* name) { dos_loeschen(name); }

// The string from dos_verzeichnis has no drive or leading backslash, so both are put in front
// here.
void first_dat_dir() {
  int lw = dos_laufwerk();
  char vz[65] = "";
  dos_verzeichnis(lw, vz);
  for (char* p : {pfad_name[0], pfad_name[1], p_name}) std::snprintf(p, 82, "%c:\\%s", 'A' + lw, vz);
}

// ---- 2. the file list on the screen

namespace {

// Column and row of list place p (0-19): five rows, then the next column block.
int platz_zl(int p) { return dat_anfzl + p % 5; }
// Place 7, for example, is row 5 + 7 % 5 = 7 and column 6 + 16 * (7 / 5) = 22.
int platz_sp(int p) { return dat_anfsp + 16 * (p / 5); }

void plaetze_leeren() {
  for (int p = 0; p <= gr_name_nr; ++p) wr_char(platz_zl(p), platz_sp(p), 219, color3, name_lgth);
}

// The name at sorted position pos, read from the name file.
void name_lesen(int h, int pos, char* name) {
  unsigned n = 0;
  // The buffer is zeroed first, so a failed or short read gives an empty or cut name and not stray
  // bytes.
  std::memset(name, 0, name_lgth);
  dos_positionieren(h, static_cast<long>(dat_reihenfolge[pos]) * name_lgth, DOS_VOM_ANFANG, nullptr);
  dos_lesen(h, name, name_lgth, &n);
  name[name_lgth - 1] = 0;
}

void name_zeigen(int h, int pos, int farbe) {
  char name[name_lgth];
  name_lesen(h, pos, name);
  // Only positions from o_vindex to u_vindex have a place on the page.
  int p = pos - o_vindex;
  wr_str(platz_zl(p), platz_sp(p), name_lgth - 1, farbe, name);
}

// Shows the names from sorted position erste on (up to 20) and sets the page bounds.
void liste_zeigen(int h, int erste) {
  plaetze_leeren();
  o_vindex = erste;
  // With 27 names gr_vindex is 26, so the page starting at 20 ends at min(39, 26) = 26. With no
  // names u_vindex becomes -1 and the loop below does not run.
  u_vindex = std::min(erste + gr_name_nr, gr_vindex);
  for (int pos = o_vindex; pos <= u_vindex; ++pos) name_zeigen(h, pos, color0);
}

// The path with a backslash at its end, in at most groesse bytes.
void mit_backslash(char* ziel, const char* pfad, size_t groesse) {
  // Two bytes are held back for the added backslash and the NUL. An empty path becomes a single
  // backslash.
  size_t n = std::min(std::strlen(pfad), groesse - 2);
  std::memmove(ziel, pfad, n);
  if (n == 0 || ziel[n - 1] != '\\') ziel[n++] = '\\';
  ziel[n] = 0;
}

// Appends the 13-byte name and its 6-byte key of the name just found.
int namen_anhaengen(int h1, int h2) {
  dos_dta* dta;
  read_dta(&dta);
  unsigned n1 = 0, n2 = 0;
  // Both files get one record per name, so record n of one belongs to record n of the other; the
  // sort orders record numbers by key and name_lesen uses the same numbers for the names.
  return dos_schreiben(h1, dta->name, name_lgth, &n1) && n1 == name_lgth &&
         dos_schreiben(h2, dta->name, vergl_vindex1, &n2) && n2 == vergl_vindex1;
}

}  // namespace

// ---- 3. reading and sorting the names

void lies_dat(int dflag) {
  int h1, h2;
  if (!dos_anlegen(namen_datei(), &h1)) {
    pr_message("Fehler beim Suchen der Dateien");
    return;
  }
  if (!dos_anlegen(schluessel_datei(), &h2)) {
    dos_schliessen(h1);
    pr_message("Fehler beim Suchen der Dateien");
    return;
  }
  char maske[100];
  mit_backslash(maske, pfad_name[dflag], sizeof maske);
  std::strncat(maske, ext_v[dflag], sizeof maske - std::strlen(maske) - 1);
  save_zl1();
  int anzahl = 0;
  bool geschrieben = true;
  int erste = get_first(maske);
  for (int r = erste; r == 0 && anzahl <= max_name_nr; r = get_next()) {
    if (!(geschrieben = namen_anhaengen(h1, h2))) break;
    ++anzahl;
  }
  load_zl1();
  dos_schliessen(h1);
  dos_schliessen(h2);
  if (!geschrieben) {
    pr_message("Fehler beim Suchen der Dateien");
    return;
  }
  // A folder that could not be listed is not an empty one: the user is told why.
  if (erste != 0 && erste != DOSF_KEINE_WEITEREN) {
    char text[96];
    std::snprintf(text, sizeof text, "Ordner nicht lesbar: %s", fehlertext(erste));
    pr_message(text);
  }
  if (anzahl > max_name_nr) pr_message("Zuviele Dateien");
  gr_vindex = anzahl - 1;
  sortiere_dateien(anzahl);
  int h;
  if (!dos_oeffnen(namen_datei(), DOS_LESEN, &h)) return;
  liste_zeigen(h, 0);
  dos_schliessen(h);
}

// A strict "greater" test decided by the first differing byte. Swapping the arguments of equal
// keys gives 0 both ways, and the scans of the sort stop on that.
int namen_vergl(const unsigned char* a, const unsigned char* b) {
  int i = 0;
  while (i < vergl_vindex1 && a[i] == b[i]) ++i;
  if (i == vergl_vindex1) return 0;  // equal keys: not greater
  // CP437 letters with a diacritic and the letter each sorts right after
  static const unsigned char mit[] = {0x84, 0x81, 0x82, 0x8A, 0x94, 0x8E, 0x99, 0x9A, 0xE1};
  static const unsigned char basis[] = {'a', 'u', 'e', 'e', 'o', 'A', 'O', 'U', 's'};
  auto grundbuchstabe = [](unsigned char c) -> int {
    for (size_t k = 0; k < sizeof mit; ++k)
      if (mit[k] == c) return basis[k];
    return -1;
  };
  // 0x84 against 'b': its base 'a' is below 'b', so the result is 0 and it sorts before 'b'.
  // Against 'a' the test 'a' <= 'a' gives 1, so it comes after 'a'.
  unsigned char x = a[i], y = b[i];
  if (x > y) {
    if (x <= 'z') return 1;
    int l = grundbuchstabe(x);
    return l < 0 ? 1 : y <= l;
  }
  // Here x is the smaller byte. It can still sort later if y is a letter with a diacritic: 'b'
  // against 0x84 gives 1, as 'b' is above the base 'a'.
  if (y <= 'z') return 0;
  int l = grundbuchstabe(y);
  return l < 0 ? 0 : !(x <= l);
}

// Only the record numbers in dat_reihenfolge are moved; the two scratch files keep the order of
// the search. With no names the loops do nothing and the result is 1.
int sortiere_dateien(int anz_dnamen) {
  int h;
  if (!dos_oeffnen(schluessel_datei(), DOS_LESEN, &h)) {
    pr_message("Datei nicht gefunden");
    return 0;
  }
  auto schluessel = [h](int nr, unsigned char* k) {  // keys are read when needed, never kept
    unsigned n = 0;
    std::memset(k, 0, vergl_vindex1);
    dos_positionieren(h, static_cast<long>(nr) * vergl_vindex1, DOS_VOM_ANFANG, nullptr);
    dos_lesen(h, k, vergl_vindex1, &n);
  };
  int16_t* ord = dat_reihenfolge;
  for (int i = 0; i < anz_dnamen; ++i) ord[i] = static_cast<int16_t>(i);
  // A partition sort with a stack of pending ranges; going on with the smaller
  // part keeps the stack below log2(500) + 1 places.
  struct bereich {
    int von, bis;
  } stapel[49];
  int oben = 0, von = 0, bis = anz_dnamen - 1;
  unsigned char teiler[vergl_vindex1], k[vergl_vindex1];
  for (;;) {
    while (von < bis) {
      // The pivot is kept as key bytes, not as a position, because the swaps below can move its
      // entry.
      schluessel(ord[(von + bis) / 2], teiler);
      int i = von, j = bis;
      while (i <= j) {
        // Both scans stop at a key equal to the pivot, and the bounds keep i and j inside the
        // range.
        for (; i < bis; ++i) {
          schluessel(ord[i], k);
          if (!namen_vergl(teiler, k)) break;
        }
        for (; j > von; --j) {
          schluessel(ord[j], k);
          if (!namen_vergl(k, teiler)) break;
        }
        if (i <= j) std::swap(ord[i++], ord[j--]);
      }
      // The larger part goes on the stack and the smaller one is sorted next. Parts of fewer than
      // two entries are not stored.
      if (j - von < bis - i) {
        if (i < bis && oben < 49) stapel[oben++] = {i, bis};
        bis = j;
      } else {
        if (von < j && oben < 49) stapel[oben++] = {von, j};
        von = i;
      }
    }
    if (oben == 0) break;
    --oben;
    von = stapel[oben].von;
    bis = stapel[oben].bis;
  }
  wr_char(mldg_zl, 1, 219, color15, 40);
  dos_schliessen(h);
  return 1;
}

// ---- 4. the choice and the selector

int name_ausw(char* dname, int dflag) {
  int h;
  if (!dos_oeffnen(namen_datei(), DOS_LESEN, &h)) {
    pr_message("Fehler beim Suchen der Dateien");
    return 0;
  }
  int pos = o_vindex, ergebnis = 0;
  name_zeigen(h, pos, color15);
  while (!ergebnis) {
    int c;
    InChar(&c);  // judged by the code alone
    switch (c) {
      case K_UP:
      case K_DOWN: {
        int neu = c == K_UP ? pos - 1 : pos + 1;
        // The arrows stop at the edges of the page; only the page keys change it.
        if (neu < o_vindex || neu > u_vindex) break;
        name_zeigen(h, pos, color0);
        pos = neu;
        name_zeigen(h, pos, color15);
        break;
      }
      case K_PGDN:
      case K_PGUP: {
        // From a page starting at 20, page up gives 20 - 20 = 0; page down goes on right after the
        // last name shown.
        int erste = c == K_PGDN ? u_vindex + 1 : o_vindex - (gr_name_nr + 1);
        if ((c == K_PGDN && u_vindex >= gr_vindex) || (c == K_PGUP && o_vindex == 0)) break;
        liste_zeigen(h, std::max(erste, 0));
        pos = o_vindex;
        name_zeigen(h, pos, color15);
        break;
      }
      case K_CR: {
        char name[name_lgth];
        name_lesen(h, pos, name);
        // The limits match a dname of datlgth + 13 = 64 bytes: 50 path characters, the backslash,
        // 12 name characters and the NUL.
        mit_backslash(dname, pfad_name[dflag], datlgth + 13);
        std::strncat(dname, name, datlgth + 12 - std::strlen(dname));
        ergebnis = K_CR;
        break;
      }
      case K_SHTAB:
        name_zeigen(h, pos, color0);
        ergebnis = K_SHTAB;
        break;
      case K_ESC:
        ergebnis = K_ESC;
        break;
      default:
        break;
    }
  }
  dos_schliessen(h);
  return ergebnis;
}

namespace {

void knoepfe_der_auswahl() {
  struct { const char* text; int links, unten; } knopf[] = {
      {" Tab ", 40, 224},  {" Tab_back ", 140, 224}, {" Pg_down ", 40, 256}, {" Pg_up ", 140, 256},
      {" Down ", 40, 288}, {" Up ", 140, 288},       {" CR ", 40, 320},      {" Esc ", 140, 320},
  };
  for (auto& k : knopf) write_button8(k.links, k.unten, k.text, 1);
}

}  // namespace

int datei_ausw(char* dname, int dflag) {
  static const char pfad_tasten[] = {K_ESC, K_CR, K_TAB, K_SHTAB, 0};
  MAUS_FLAG = MAUS_AUSWAHL;
  VWOPEN(fenster_dateiwahl, text_dateiwahl);
  knoepfe_der_auswahl();
  wr_str(3, 12, 79, color0, pfad_name[dflag]);
  lies_dat(dflag);
  if (maus_status) {
    // The pointer is held to x 40-236 and y 210-320, the part of the window where the buttons are.
    mvlimit(210, 320);
    mhlimit(40, 236);
    mput(40, 210);
    mshow();
  }
  int ergebnis = 0;
  while (!ergebnis) {
    // The list is already on show while the path is edited. Shift-Tab also ends the input, but no
    // branch below takes it, so the field is simply edited again.
    int k = string_inp(3, 12, pfad_name[dflag], datlgth - 1, 0, pfad_tasten, color3);
    if (k == K_ESC) {
      ergebnis = K_ESC;
    } else if (k == K_TAB || k == K_CR) {
      // p_name takes over the path each time it is confirmed, before the directory is read again.
      std::memcpy(p_name, pfad_name[dflag], sizeof p_name);
      lies_dat(dflag);
      if (gr_vindex < 0) continue;  // nothing found: back to the path
      int r = name_ausw(dname, dflag);
      if (r == K_CR) ergebnis = 1;
      else if (r != K_SHTAB) ergebnis = K_ESC;  // Escape, or the list could not be read
    }
  }
  if (maus_status) mhide();
  VWCLOSE(fenster_dateiwahl);
  // The scratch files are needed until here, since name_ausw reads each name from disk.
  del_datei(namen_datei());
  del_datei(schluessel_datei());
  return ergebnis;
}
