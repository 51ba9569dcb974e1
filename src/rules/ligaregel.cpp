// The open league's rule profile.
#include "ligaregel.h"

#include <optional>

#include "../league/dateien.h"
#include "../league/pfade.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../ui/meldungen.h"
#include "profildatei.h"

namespace {

std::optional<wertungsprofil> profil_der_liga;

// A message of the profile reader (UTF-8) in the message row, then what holds instead.
void profilfehler(const std::string& text) {
  std::string cp;
  if (!utf8_zu_cp437(text, &cp)) cp = "Wertungsprofil beschädigt"_cp;
  pr_message(cp.c_str());
  pr_message("Es gilt die übliche Wertung: Punkte, Tordifferenz, Tore"_cp);
}

// The ranking of stored match day nr (team-number order before the first); 0 after the message.
int rang_von(int nr, std::vector<int>* rang) {
  rang->resize(static_cast<size_t>(anzman));
  for (int r = 0; r < anzman; ++r) (*rang)[static_cast<size_t>(r)] = r;
  if (nr < 0) return 1;
  tabstr tab[18];
  int r18[18];
  if (!spieltagtabelle_lesen(nr, tab, r18)) return 0;
  for (int r = 0; r < anzman; ++r) (*rang)[static_cast<size_t>(r)] = r18[r];
  return 1;
}

}  // namespace

const wertungsprofil* ligaprofil() { return profil_der_liga ? &*profil_der_liga : nullptr; }

void ligaprofil_setzen(const wertungsprofil* p) {
  if (p)
    profil_der_liga = *p;
  else
    profil_der_liga.reset();
}

void profildatei(char* name) { nebendatei(name, ".WRT"); }

void ligaprofil_laden() {
  profil_der_liga.reset();
  char name[82];
  profildatei(name);
  dos_reste_entfernen(name);  // what a save stopped half-way left beside the file
  int h;
  if (!dos_oeffnen(name, DOS_LESEN, &h)) {
    if (!sicher_fehlend(name)) profilfehler("Wertungsprofil: die Datei ist nicht lesbar");
    return;
  }
  long laenge = 0;
  std::string text(profil_max_bytes + 1, '\0');
  unsigned n = 0;
  int gut = dos_laenge(h, &laenge) && laenge <= static_cast<long>(profil_max_bytes) &&
            dos_lesen(h, text.data(), static_cast<unsigned>(laenge), &n) && n == static_cast<unsigned>(laenge);
  dos_schliessen(h);
  if (!gut) {
    profilfehler(laenge > static_cast<long>(profil_max_bytes) ? "Wertungsprofil: die Datei ist zu lang"
                                                              : "Wertungsprofil: die Datei ist nicht lesbar");
    return;
  }
  text.resize(n);
  wertungsprofil p;
  std::string fehler = profil_lesen(text, anzman, &p);
  if (!fehler.empty()) {
    profilfehler(fehler);
    return;
  }
  profil_der_liga = p;
}

std::string profildatei_text(const wertungsprofil& p) {
  return "# Wertungsprofil der Staffel\r\n" + profil_text(p);
}

void spiele_anhaengen(const manergb* paare, int anz, std::vector<wertungsspiel>* aus) {
  for (int i = 0; i < anz && i <= max_paar; ++i) {
    const manergb& m = paare[i];
    if (m.mannr1 < 0 || m.mannr1 >= anzman || m.mannr2 < 0 || m.mannr2 >= anzman) continue;
    if (wertungs_v[m.mannr1] == '*' || wertungs_v[m.mannr2] == '*') continue;
    aus->push_back({m.mannr1, m.mannr2, m.ergb1, m.ergb2});
  }
}

int gespeicherte_spiele(int bis, std::vector<wertungsspiel>* aus) {
  spieltagdatei_offen datei;
  for (int nr = 0; nr < bis && nr < anzsptg; ++nr) {
    spieltag_kopf k;
    if (!spieltagkopf_lesen(nr, &k)) return 0;
    spiele_anhaengen(k.paare, k.anz_paar, aus);
  }
  return 1;
}

void nach_profil_ordnen(const wertungsprofil& p, const std::vector<wertungsspiel>& spiele) {
  std::vector<int> vorher(alt_teamnr, alt_teamnr + anzman);
  wertungsergebnis e = rangfolge(anzman, spiele, vorher, p);
  for (int r = 0; r < anzman; ++r) {
    teamnr[r] = e.reihenfolge[static_cast<size_t>(r)];
    tabptr[r] = &sptgtab[teamnr[r]];
  }
}

std::vector<std::string> profilgruende(bool vortag) {
  const wertungsprofil* p = ligaprofil();
  if (!p) return {};
  int nr = vortag ? akt_satznr - 1 : akt_satznr;  // the match day whose table is shown
  if (nr < 0 || nr > anzsptg) return {};
  std::vector<wertungsspiel> spiele;
  std::vector<int> vorher;
  if (!gespeicherte_spiele(nr, &spiele) || !rang_von(nr - 1, &vorher)) return {};
  if (!vortag) spiele_anhaengen(sptginh, anz_paar, &spiele);
  else if (nr < anzsptg) {
    spieltag_kopf k;
    if (!spieltagkopf_lesen(nr, &k)) return {};
    spiele_anhaengen(k.paare, k.anz_paar, &spiele);
  }
  return gruende_nach_profil(*p, spiele, vorher, vortag ? alt_teamnr : teamnr);
}

std::vector<std::string> gruende_nach_profil(const wertungsprofil& p, const std::vector<wertungsspiel>& spiele,
                                             const std::vector<int>& vorher, const int* rang) {
  wertungsergebnis e = rangfolge(anzman, spiele, vorher, p);
  for (int r = 0; r < anzman; ++r)
    if (e.reihenfolge[static_cast<size_t>(r)] != rang[r]) return {};
  return e.gruende;
}
