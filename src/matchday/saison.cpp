// The tables of the match days computed again in the image of the match-day file.
#include "saison.h"

#include <cstring>
#include <optional>

#include "../league/ligaregeln.h"
#include "../league/satz.h"
#include "../league/spieltagdatei.h"
#include "../league/staffel.h"
#include "../platform/plattform.h"
#include "../ui/auswahl.h"
#include "../ui/fenster.h"
#include "tabelle.h"

int tabellen_im_bild(saisonbild& b, int ab, const tabellenregeln& r, std::optional<tabellenstand>* zuletzt) {
  const int n = r.teams;
  tabellenstand stand = leerer_stand();
  if (ab > 0 && ab <= b.anz) {
    tabellenstand vortag = leerer_stand();
    if (!tabelle_lesen(b.satz(ab - 1) + satz_spieltagteil, n, vortag.tab, vortag.rang)) {
      satz_beschaedigt(ab - 1);
      return 0;
    }
    for (int t = 0; t < n; ++t) {
      stand.tab[t] = vortag.tab[t];
      stand.rang[t] = vortag.rang[t];
    }
  }
  // the season's counted games before the record computed: a rule profile ranks by them
  std::vector<wertungsspiel> spiele;
  for (int nr = r.profil ? 0 : ab; nr < b.anz; ++nr) {
    uint8_t* satz = b.satz(nr);
    spieltag_kopf k;
    if (!kopf_lesen(satz, n, &k)) {
      satz_beschaedigt(nr);
      return 0;
    }
    if (nr < ab) {
      spiele_zaehlen(r, k.paare, k.anz_paar, nr, &spiele);
      continue;
    }
    // each record starts from the table and ranking stored before it; its place fields stay as stored
    stand = tabelle_rechnen(stand, k.paare, k.anz_paar, nr, r, &spiele);
    for (int t = 0; t < n; ++t) stand.tab[t].pltz = platz_lesen(satz + satz_spieltagteil, t);
    tabelle_schreiben(satz + satz_spieltagteil, n, stand.tab, stand.rang);
    if (zuletzt) *zuletzt = stand;
  }
  return 1;
}

int tabellen_im_bild(saisonbild& b, int ab) {
  std::optional<tabellenstand> zuletzt;
  int gut = tabellen_im_bild(b, ab, regeln_der_liga(), &zuletzt);
  // The working table and ranking become those of the last match day
  // computed, as a rewrite of the season has always left them: the home and
  // away tables shown next start from that order, and a match day entered
  // next carries its place fields.
  if (zuletzt) {
    for (int t = 0; t < anzman; ++t) sptgtab[t] = zuletzt->tab[t];
    std::memcpy(teamnr, zuletzt->rang, sizeof teamnr);
    rangzeiger_setzen();
  }
  return gut;
}

int tabellen_nachrechnen(int ab) {
  if (ab < 0 || ab >= anzsptg) return 1;
  saisonbild b;
  if (!saison_lesen(&b) || !tabellen_im_bild(b, ab) || !saison_schreiben(b)) return 0;
  p_scrinh();
  return 1;
}

int saison_mit_regeldatei(const char* name, const std::string* text) {
  // A rule file that could not be read is not written over, and the season
  // is not computed again without it.
  char entscheidungen[82];
  entscheidungsdatei(entscheidungen);
  const char* was = std::strcmp(name, entscheidungen) == 0 ? "Entscheidungen nicht gespeichert" : "Wertungsregeln nicht gespeichert";
  if (!regeldateien_gelesen(was, 0)) return 0;
  saisonbild b;
  if (!saison_lesen(&b) || !tabellen_im_bild(b, 0)) return 0;
  dos_ersatz datei{name, text ? text->data() : nullptr, text ? static_cast<unsigned>(text->size()) : 0};
  if (!saison_schreiben(b, &datei)) return 0;
  p_scrinh();
  return 1;
}

int saison_mit_entscheidungen_schreiben(const saisonbild& b, const std::vector<entscheidung>& vorher) {
  // Decisions that could not be read cannot be moved with their match days:
  // the season stays as it is rather than have them name the wrong days.
  if (!entscheidungen_gelesen("Spieltage nicht gespeichert", 0)) return 0;
  const std::vector<entscheidung>& jetzt = ligaentscheidungen();
  if (vorher.empty() && jetzt.empty()) return saison_schreiben(b);
  char name[82];
  entscheidungsdatei(name);
  std::string text = entscheidungen_text(jetzt);
  dos_ersatz datei{name, jetzt.empty() ? nullptr : text.data(), static_cast<unsigned>(text.size())};
  return saison_schreiben(b, &datei);
}

void tabellen_nach_regeln_pruefen() {
  if ((!ligaprofil() && ligaentscheidungen().empty()) || plattform_nur_pruefen() || plattform_nur_export()) return;
  if (profil_unlesbar() || entscheidungen_unlesbar()) return;  // rules not all known: nothing to compute by
  saisonbild b;
  if (!saison_lesen(&b)) return;
  const std::vector<uint8_t> gespeichert = b.daten;
  if (!tabellen_im_bild(b, 0, regeln_der_liga()) || b.daten == gespeichert) return;
  if (frage_jn("Die Tabellen folgen nicht den Regeln der Staffel: neu berechnen ? (J/N)")) saison_schreiben(b);
}
