// The open league's own rules: its rule profile and its decisions.
#include "ligaregeln.h"

#include <cstring>
#include <optional>

#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../rules/profildatei.h"
#include "../ui/meldungen.h"
#include "pfade.h"
#include "spieltagdatei.h"
#include "staffel.h"
#include "unlesbar.h"

namespace {

std::optional<wertungsprofil> profil_der_liga;
std::vector<entscheidung> entscheidungen_der_liga;

// A message of a rule file's reader (UTF-8) in the message row, then what holds instead.
void regelfehler(const std::string& text, const char* statt) {
  std::string cp;
  if (!utf8_zu_cp437(text, &cp)) cp = "Regeldatei beschädigt"_cp;
  pr_message(cp.c_str());
  pr_message(statt);
}

const char* const ohne_profil = "Es gilt die übliche Wertung: Punkte, Tordifferenz, Tore"_cp;
const char* const ohne_entscheidungen = "Es gelten die Ergebnisse, wie sie gespielt wurden";

// The text of a rule file beside the league (at most `max` bytes) into *text:
// 1; 0 when there is none; -1 after the message `was: ...` and `statt`.
int regeldatei_lesen(const char* name, unsigned max, const char* was, const char* statt, std::string* text) {
  dos_reste_entfernen(name);  // what a save stopped half-way left beside the file
  int h;
  if (!dos_oeffnen(name, DOS_LESEN, &h)) {
    if (sicher_fehlend(name)) return 0;
    regelfehler(std::string(was) + ": die Datei ist nicht lesbar", statt);
    return -1;
  }
  long laenge = 0;
  text->assign(max + 1, '\0');
  unsigned n = 0;
  int gut = dos_laenge(h, &laenge) && laenge <= static_cast<long>(max) &&
            dos_lesen(h, text->data(), static_cast<unsigned>(laenge), &n) && n == static_cast<unsigned>(laenge);
  dos_schliessen(h);
  if (!gut) {
    regelfehler(std::string(was) + (laenge > static_cast<long>(max) ? ": die Datei ist zu lang" : ": die Datei ist nicht lesbar"),
                statt);
    return -1;
  }
  text->resize(n);
  return 1;
}

// Reading a rule file again that could not be read: 1 when it now was.
int profil_neu_lesen(const char*) {
  ligaprofil_laden();
  return !profil_unlesbar();
}
int entscheidungen_neu_lesen(const char*) {
  ligaentscheidungen_laden();
  return !entscheidungen_unlesbar();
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
  std::string text;
  int r = regeldatei_lesen(name, profil_max_bytes, "Wertungsprofil", ohne_profil, &text);
  // One that cannot be read is kept until it reads again; one that is read
  // but damaged may be replaced by the profile the user chooses, which is
  // all it could hold.
  if (r < 0) {
    unlesbar_merken(name, "Profildatei", profil_neu_lesen);
    return;
  }
  ganz_gelesen(name);
  if (r == 0) return;
  wertungsprofil p;
  std::string fehler = profil_lesen(text, anzman, &p);
  if (!fehler.empty()) {
    regelfehler(fehler, ohne_profil);
    return;
  }
  profil_der_liga = p;
}

const std::vector<entscheidung>& ligaentscheidungen() { return entscheidungen_der_liga; }
void ligaentscheidungen_setzen(const std::vector<entscheidung>& liste) { entscheidungen_der_liga = liste; }
void entscheidungsdatei(char* name) { nebendatei(name, ".ENT"); }

void ligaentscheidungen_laden() {
  entscheidungen_der_liga.clear();
  char name[82];
  entscheidungsdatei(name);
  std::string text;
  int r = regeldatei_lesen(name, entscheidungen_max_bytes, "Entscheidungen", ohne_entscheidungen, &text);
  // A damaged one too is kept until it reads again: the list is dropped for
  // one bad line, and a decision saved over it would lose all the others.
  if (r < 0) {
    unlesbar_merken(name, "Entscheidungsdatei", entscheidungen_neu_lesen);
    return;
  }
  if (r == 0) {
    ganz_gelesen(name);
    return;
  }
  std::vector<entscheidung> liste;
  std::string fehler = entscheidungen_lesen(text, anzman, &liste);
  if (!fehler.empty()) {
    regelfehler(fehler, ohne_entscheidungen);
    unlesbar_merken(name, "Entscheidungsdatei", entscheidungen_neu_lesen);
    return;
  }
  ganz_gelesen(name);
  entscheidungen_der_liga = liste;
}

void ligaregeln_laden() {
  ligaprofil_laden();
  ligaentscheidungen_laden();
}

int entscheidungen_unlesbar() {
  char name[82];
  entscheidungsdatei(name);
  return ist_unlesbar(name);
}

int profil_unlesbar() {
  char name[82];
  profildatei(name);
  return ist_unlesbar(name);
}

int entscheidungen_gelesen(const char* was, int anbieten) {
  char name[82];
  entscheidungsdatei(name);
  return anbieten ? ersetzen_oder_lesen(name, was) : ersetzen_erlaubt(name, was);
}

int regeldateien_gelesen(const char* was, int anbieten) {
  char name[82];
  profildatei(name);
  if (!(anbieten ? ersetzen_oder_lesen(name, was) : ersetzen_erlaubt(name, was))) return 0;
  return entscheidungen_gelesen(was, anbieten);
}

tabellenregeln regeln_der_liga() {
  tabellenregeln r;
  r.teams = anzman;
  std::memcpy(r.marken, wertungs_v, sizeof r.marken);
  r.profil = profil_der_liga;
  r.entscheidungen = entscheidungen_der_liga;
  return r;
}

void spiele_anhaengen(const manergb* paare, int anz, int nr, std::vector<wertungsspiel>* aus, std::vector<int>* slots) {
  spiele_zaehlen(regeln_der_liga(), paare, anz, nr, aus, slots);
}

int gespeicherte_spiele(int bis, std::vector<wertungsspiel>* aus) {
  spieltagdatei_offen datei;
  for (int nr = 0; nr < bis && nr < anzsptg; ++nr) {
    spieltag_kopf k;
    if (!spieltagkopf_lesen(nr, &k)) return 0;
    spiele_anhaengen(k.paare, k.anz_paar, nr, aus);
  }
  return 1;
}

std::vector<std::string> profilgruende(bool vortag) {
  const wertungsprofil* p = ligaprofil();
  if (!p) return {};
  int nr = vortag ? akt_satznr - 1 : akt_satznr;  // the match day whose table is shown
  if (nr < 0 || nr > anzsptg) return {};
  std::vector<wertungsspiel> spiele;
  std::vector<int> vorher;
  if (!gespeicherte_spiele(nr, &spiele) || !rang_von(nr - 1, &vorher)) return {};
  if (!vortag) {
    spiele_anhaengen(sptginh, anz_paar, nr, &spiele);
  } else if (nr < anzsptg) {
    spieltag_kopf k;
    if (!spieltagkopf_lesen(nr, &k)) return {};
    spiele_anhaengen(k.paare, k.anz_paar, nr, &spiele);
  }
  return gruende_nach_profil(*p, spiele, vorher, vortag ? alt_teamnr : teamnr, nr);
}

std::vector<std::string> gruende_nach_profil(const wertungsprofil& p, const std::vector<wertungsspiel>& spiele,
                                             const std::vector<int>& vorher, const int* rang, int nr) {
  return gruende_unter_profil(anzman, p, entscheidungen_der_liga, spiele, vorher, rang, nr);
}


namespace {

// A text field of the league's files in UTF-8, without its padding.
std::string ohne_polster(const char* feld, size_t n) {
  std::string t(feld, strnlen(feld, n));
  t.erase(t.find_last_not_of(' ') + 1);
  return cp437_zu_utf8(t);
}

// What a decision's line tells of the match day it names: its stored name and pairings.
struct genannter_tag {
  bool da = false;  // stored, or the new match day being entered
  std::string name;
  manergb paare[9];
  int anz = 0;
};

genannter_tag tag_lesen(int nr) {
  genannter_tag t;
  if (nr >= anzsptg && nr == akt_satznr) {  // the new match day being entered
    t.name = ohne_polster(sptgb_v, sizeof sptgb_v);
    std::memcpy(t.paare, sptginh, sizeof t.paare);
    t.anz = anz_paar;
  } else {
    spieltag_kopf k;
    if (nr < 0 || nr >= anzsptg || !spieltagkopf_lesen(nr, &k)) return t;
    t.name = ohne_polster(k.name, sizeof k.name);
    std::memcpy(t.paare, k.paare, sizeof t.paare);
    t.anz = k.anz_paar;
  }
  t.da = true;
  return t;
}

// A decision's line with the teams of an awarded game (*heim, *gast: -1
// where its record or slot is not there) and its match day's name.
std::string zeile_mit_tag(const entscheidung& e, const std::vector<std::string>& namen, int* heim, int* gast) {
  genannter_tag t = tag_lesen(spieltag_der_entscheidung(e));
  *heim = *gast = -1;
  if (e.art == entscheidungsart::wertung && t.da && e.paarung < t.anz) {
    *heim = t.paare[e.paarung].mannr1;
    *gast = t.paare[e.paarung].mannr2;
  }
  return entscheidung_text(e, namen, *heim, *gast, t.name);
}

}  // namespace

std::vector<std::string> ligamannschaften() {
  std::vector<std::string> namen;
  for (int t = 0; t < anzman; ++t) namen.push_back(ohne_polster(maninh[t].feld, sizeof maninh[t].feld));
  return namen;
}

std::string spieltag_mit_namen(int nr) { return spieltag_genannt(nr, tag_lesen(nr).name); }

std::string entscheidung_zeile(const entscheidung& e) {
  int heim, gast;
  return zeile_mit_tag(e, ligamannschaften(), &heim, &gast);
}

void entscheidungen_im_spieltag(int nr, std::vector<std::string>* notizen, std::vector<bool>* betroffen) {
  betroffen->assign(static_cast<size_t>(anzman), false);
  std::vector<std::string> namen = ligamannschaften();
  auto markieren = [&](int t) {
    if (t >= 0 && t < anzman) (*betroffen)[static_cast<size_t>(t)] = true;
  };
  for (const entscheidung& e : entscheidungen_der_liga) {
    bool gilt = e.art == entscheidungsart::wertung ? e.spieltag <= nr : e.ab <= nr;  // struck (-1): from the first on
    if (!gilt) continue;
    int heim, gast;
    notizen->push_back(zeile_mit_tag(e, namen, &heim, &gast));
    if (e.art == entscheidungsart::wertung) {
      markieren(heim), markieren(gast);
    } else {
      markieren(e.mannschaft);
    }
  }
}

tabellenvermerke ligavermerke(bool vortag) {
  tabellenvermerke v;
  v.profil = ligaprofil() != nullptr;
  v.gruende = profilgruende(vortag);
  if (!entscheidungen_der_liga.empty())
    entscheidungen_im_spieltag(vortag ? akt_satznr - 1 : akt_satznr, &v.notizen, &v.betroffen);
  return v;
}
