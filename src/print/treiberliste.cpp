// The list of driver files of every driver folder (a name once, from the
// first folder that has it): names and descriptions in scratch files of the
// work directory, sorted as the file selector sorts, 20 to a page; and the
// driver chosen from it loaded.
#include "treiberliste.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "../platform/dos.h"
#include "../ui/dateiwahl.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/mausbedienung.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "treiber.h"
#include "treiberorte.h"

namespace {

constexpr int max_treiber = 200;     // names the list takes
constexpr int beschr_satz = 46;      // a record of the description file
constexpr int erste_zl = 7, beschr_zl = 13, erste_sp = 6;
constexpr int je_seite = 20;

treiberort orte[max_treiberorte];  // the folders of the list being shown
int8_t ort_von[max_treiber];       // per record of the scratch files: its folder in orte

const char* beschr_datei() { return dos_arbeitsdatei("N_SPPL3"); }

void scratch_loeschen() {
  del_datei(namen_datei());
  del_datei(schluessel_datei());
  del_datei(beschr_datei());
}

int platz_zl(int p) { return erste_zl + p % 5; }
int platz_sp(int p) { return erste_sp + 16 * (p / 5); }

// Field `nr` (in sorted order) of a scratch file of records of `groesse` bytes.
void satz_holen(const char* datei, int nr, unsigned groesse, char* ziel) {
  std::memset(ziel, 0, groesse);
  int h;
  if (!dos_oeffnen(datei, DOS_LESEN, &h)) return;
  unsigned n = 0;
  dos_positionieren(h, static_cast<long>(dat_reihenfolge[nr]) * groesse, DOS_VOM_ANFANG, nullptr);
  dos_lesen(h, ziel, groesse, &n);
  dos_schliessen(h);
  ziel[groesse - 1] = 0;
}

void name_zeigen(int nr, int erster, int farbe) {
  char name[name_lgth];
  satz_holen(namen_datei(), nr, name_lgth, name);
  int p = nr - erster;
  wr_char(platz_zl(p), platz_sp(p), 219, color3, name_lgth);
  wr_str(platz_zl(p), platz_sp(p), name_lgth - 1, farbe, name);
}

void beschreibung_zeigen(int nr) {
  char text[beschr_satz];
  satz_holen(beschr_datei(), nr, beschr_satz, text);
  text[trb_inh_lgth - 1] = 0;
  wr_char(beschr_zl, erste_sp, 219, color3, trb_inh_lgth);
  wr_str(beschr_zl, erste_sp, trb_inh_lgth - 1, color0, text);
}

void seite_zeigen(int erster, int n) {
  del_scr(erste_zl, erste_zl + 4, erste_sp, erste_sp + 16 * 3 + name_lgth, color3);
  for (int nr = erster; nr < n && nr < erster + je_seite; ++nr) name_zeigen(nr, erster, color0);
}

void knoepfe() {
  struct { const char* text; int links, unten; } knopf[] = {
      {" Pg_down ", 40, 256}, {" Pg_up ", 140, 256}, {" Down ", 40, 288},
      {" Up ", 140, 288},     {" CR ", 40, 320},     {" Esc ", 140, 320},
  };
  for (auto& k : knopf) write_button8(k.links, k.unten, k.text, 1);
}

}  // namespace

int lies_trb_beschr(const char* name, char* text) {
  std::memset(text, 0, beschr_satz);
  int h;
  if (!dos_oeffnen(name, DOS_LESEN, &h)) {
    pr_error(dos_fehler);  // "Datei nicht gefunden", or what else kept it closed
    std::strcpy(text, "(nicht lesbar)");  // the list says so where its description would stand
    return 0;
  }
  unsigned n = 0;
  int gut = dos_lesen(h, text, trb_inh_lgth, &n);
  dos_schliessen(h);
  text[trb_inh_lgth - 1] = 0;
  if (!gut) {
    pr_message("Fehler beim Laden der Daten");
    std::strcpy(text, "(nicht lesbar)");
  }
  return gut;
}

int lies_dat2() {
  int h1, h2, h3;
  if (!dos_anlegen(namen_datei(), &h1)) {
    pr_message("Fehler beim Suchen der Dateien");
    return -1;
  }
  if (!dos_anlegen(schluessel_datei(), &h2)) {
    dos_schliessen(h1);
    pr_message("Fehler beim Suchen der Dateien");
    return -1;
  }
  if (!dos_anlegen(beschr_datei(), &h3)) {
    dos_schliessen(h1);
    dos_schliessen(h2);
    pr_message("Fehler beim Suchen der Dateien");
    return -1;
  }
  int anzahl = 0;
  bool gut = true;
  dos_dta* dta;
  read_dta(&dta);
  static char namen[max_treiber][name_lgth];  // taken so far: a name of a later folder is hidden by it
  int anz_orte = treiberorte(orte);
  for (int o = 0; o < anz_orte && gut; ++o) {
    const std::string ordner = orte[o].pfad;
    int r = get_first((ordner + "*.PRN").c_str());
    if (r != 0 && r != DOSF_KEINE_WEITEREN && r != DOSF_PFAD) {
      // a folder that cannot be listed is said, not passed over as empty
      std::string wer = ordner == "&:\\" ? "Eigener Treiberordner" : ordner == "%:\\" ? "Ordner der mitgelieferten Treiber"
                                                                          : "Treiberordner " + ordner;
      pr_message((wer + " nicht lesbar: " + meldung[r > max_mldgnr ? max_mldgnr : r]).c_str());
    }
    for (; r == 0 && anzahl < max_treiber && gut; r = get_next()) {
      bool schon = false;
      for (int i = 0; i < anzahl && !schon; ++i) schon = std::strcmp(namen[i], dta->name) == 0;
      if (schon) continue;
      char text[beschr_satz];
      lies_trb_beschr((ordner + dta->name).c_str(), text);
      unsigned n1 = 0, n2 = 0, n3 = 0;
      gut = dos_schreiben(h1, dta->name, name_lgth, &n1) && n1 == name_lgth &&
            dos_schreiben(h2, dta->name, vergl_vindex1, &n2) && n2 == vergl_vindex1 &&
            dos_schreiben(h3, text, beschr_satz, &n3) && n3 == beschr_satz;
      std::memcpy(namen[anzahl], dta->name, name_lgth);
      ort_von[anzahl++] = static_cast<int8_t>(o);
    }
  }
  dos_schliessen(h1);
  dos_schliessen(h2);
  dos_schliessen(h3);
  if (!gut) {
    pr_message("Fehler beim Suchen der Dateien");
    return -1;
  }
  if (anzahl >= max_treiber - 1) pr_message("Zuviele Dateien");
  if (anzahl > 0 && !sortiere_dateien(anzahl)) return -1;
  return anzahl;
}

int name_ausw2(int n, char* name, int* satz) {
  int erster = 0, nr = 0;
  seite_zeigen(erster, n);
  name_zeigen(nr, erster, color15);
  beschreibung_zeigen(nr);
  for (;;) {
    int c;
    InChar(&c);  // judged by the code alone
    int neu = nr;
    if (c == K_DOWN && nr + 1 < n && nr + 1 < erster + je_seite) neu = nr + 1;
    if (c == K_UP && nr > erster) neu = nr - 1;
    if ((c == K_PGDN && erster + je_seite < n) || (c == K_PGUP && erster > 0)) {
      erster += c == K_PGDN ? je_seite : -je_seite;
      seite_zeigen(erster, n);
      neu = nr = erster;
      name_zeigen(nr, erster, color15);
      beschreibung_zeigen(nr);
      continue;
    }
    if (c == K_CR) {
      satz_holen(namen_datei(), nr, name_lgth, name);
      if (satz) *satz = dat_reihenfolge[nr];
      return K_CR;
    }
    if (c == K_ESC) return K_ESC;
    if (neu != nr) {
      name_zeigen(nr, erster, color0);
      nr = neu;
      name_zeigen(nr, erster, color15);
      beschreibung_zeigen(nr);
    }
  }
}

int treiber_d_ausw(char* pfad) {
  pfad[0] = 0;
  int n = lies_dat2();
  if (n <= 0) {
    if (n == 0) {
      pr_message("Keine Druckertreiber gefunden");
      pr_message("Keine Treiber -Dateien gefunden");
    }
    scratch_loeschen();
    return 0;
  }
  int maus_vorher = MAUS_FLAG;
  MAUS_FLAG = MAUS_AUSWAHL;
  VWOPEN(fenster_treiberliste, text_treiberliste);
  knoepfe();
  if (maus_status) {
    mvlimit(242, 320);
    mhlimit(40, 236);
    mput(40, 242);
    mshow();
  }
  char name[name_lgth];
  int satz = 0;
  int r = name_ausw2(n, name, &satz);
  if (maus_status) mhide();
  VWCLOSE(fenster_treiberliste);
  MAUS_FLAG = maus_vorher;
  scratch_loeschen();
  if (r != K_CR) return K_ESC;
  std::snprintf(pfad, datlgth_treiber, "%s", (std::string(orte[ort_von[satz]].pfad) + name).c_str());
  return 1;
}

int load_ausw_treiber() {
  char pfad[datlgth_treiber] = "";
  if (treiber_d_ausw(pfad) != 1) return 0;
  // the chosen name with ".PRN", whatever it was listed as
  char* punkt = std::strrchr(pfad, '.');
  char* trenner = std::strrchr(pfad, '\\');
  if (punkt && (!trenner || punkt > trenner)) *punkt = 0;
  std::strncat(pfad, ".PRN", sizeof pfad - std::strlen(pfad) - 1);
  if (!treiber_lesen(pfad)) return 0;  // the driver in use stays
  conf_schreiben();
  return 1;
}
