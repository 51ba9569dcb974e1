// The tables of the match days computed again in the image of the match-day file.
#include "saison.h"

#include <cstring>

#include "../league/dateien.h"
#include "../league/satz.h"
#include "../league/staffel.h"
#include "../rules/ligaregel.h"
#include "../platform/plattform.h"
#include "../ui/auswahl.h"
#include "../ui/fenster.h"
#include "tabelle.h"

int tabellen_im_bild(saisonbild& b, int ab) {
  tabelle_nullen(alttab);
  for (int t = 0; t < 18; ++t) alt_teamnr[t] = t;
  tabstr tab[18];
  int rang[18];
  if (ab > 0 && ab <= b.anz) {
    if (!tabelle_lesen(b.satz(ab - 1) + satz_spieltagteil, anzman, tab, rang)) {
      satz_beschaedigt(ab - 1);
      return 0;
    }
    for (int t = 0; t < anzman; ++t) {
      alttab[t] = tab[t];
      alt_teamnr[t] = rang[t];
    }
  }
  // the season's counted games before the record computed: a rule profile ranks by them
  std::vector<wertungsspiel> spiele;
  for (int nr = ligaprofil() ? 0 : ab; nr < b.anz; ++nr) {
    uint8_t* satz = b.satz(nr);
    spieltag_kopf k;
    if (!kopf_lesen(satz, anzman, &k)) {
      satz_beschaedigt(nr);
      return 0;
    }
    if (nr < ab) {
      spiele_anhaengen(k.paare, k.anz_paar, nr, &spiele);
      continue;
    }
    kopf_uebernehmen(k);
    for (int t = 0; t < anzman; ++t) sptgtab[t].pltz = wort_lesen(satz + satz_spieltagteil + 18 * t);
    vortagsrang_uebernehmen();  // each record starts from the ranking stored before it
    tabelle_des_spieltags(nr, &spiele);
    tabelle_schreiben(satz + satz_spieltagteil, anzman, sptgtab, teamnr);
    for (int t = 0; t < anzman; ++t) {
      alttab[t] = sptgtab[t];
      alt_teamnr[t] = teamnr[t];
    }
  }
  rangzeiger_setzen();
  return 1;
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

namespace {

// The working variables tabellen_im_bild uses on its way, kept and put back.
class arbeitsstand_halten {
 public:
  arbeitsstand_halten() { kopieren(true); }
  ~arbeitsstand_halten() { kopieren(false); }
  arbeitsstand_halten(const arbeitsstand_halten&) = delete;
  arbeitsstand_halten& operator=(const arbeitsstand_halten&) = delete;

 private:
  char name_[sizeof sptgb_v];
  int anz_paar_;
  manergb paare_[9];
  tabstr tab_[18], alttab_[18];
  int rang_[18], altrang_[18];
  void kopieren(bool sichern) {
    auto je = [sichern](auto& gesichert, auto& global) {
      if (sichern)
        std::memcpy(&gesichert, &global, sizeof global);
      else
        std::memcpy(&global, &gesichert, sizeof global);
    };
    je(name_, sptgb_v);
    je(anz_paar_, anz_paar);
    je(paare_, sptginh);
    je(tab_, sptgtab);
    je(alttab_, alttab);
    je(rang_, teamnr);
    je(altrang_, alt_teamnr);
    if (!sichern) rangzeiger_setzen();
  }
};

}  // namespace

void regeln_laden_und_pruefen() {
  ligaregeln_laden();
  if ((!ligaprofil() && ligaentscheidungen().empty()) || plattform_nur_pruefen() || plattform_nur_export()) return;
  if (profil_unlesbar() || entscheidungen_unlesbar()) return;  // rules not all known: nothing to compute by
  arbeitsstand_halten halten;
  saisonbild b;
  if (!saison_lesen(&b)) return;
  const std::vector<uint8_t> gespeichert = b.daten;
  if (!tabellen_im_bild(b, 0) || b.daten == gespeichert) return;
  if (frage_jn("Die Tabellen folgen nicht den Regeln der Staffel: neu berechnen ? (J/N)")) saison_schreiben(b);
}
