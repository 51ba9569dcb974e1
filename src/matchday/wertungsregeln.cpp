// Choosing the league's rule profile.
#include "wertungsregeln.h"

#include <optional>
#include <string>
#include <vector>

#include "../league/ligaregeln.h"
#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/uhr.h"
#include "../rules/profildatei.h"
#include "../ui/auswahl.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/textschirm.h"
#include "../ui/zeileneingabe.h"
#include "saison.h"

namespace {

constexpr int zeile_jetzt = 12;  // the row that names the profile in force

// The menu's items by the identity the chooser reports: the program's own
// rule, the shipped profiles in the order mitgelieferte_profile gives them,
// the places the rule decides, back.
constexpr int profil_ueblich = '1', profil_profibereich = '2', profil_direkter_vergleich = '3',
              profil_ohne_tordifferenz = '4', profil_punkte_pro_spiel = '5', profil_plaetze = '6',
              profil_zurueck = '7';

u_ch profilmenue[] = {
    {profil_ueblich, "Übliche Wertung"_cp, 15, 2, 22, 1, 30, 'W', 'w'},
    {profil_profibereich, "Profibereich", 12, 3, 22, 1, 22, 'P', 'p'},
    {profil_direkter_vergleich, "Direkter Vergleich zuerst", 25, 4, 22, 1, 22, 'D', 'd'},
    {profil_ohne_tordifferenz, "Ohne Tordifferenz", 17, 5, 22, 1, 22, 'O', 'o'},
    {profil_punkte_pro_spiel, "Punkte pro Spiel", 16, 6, 22, 1, 33, 'S', 's'},
    {profil_plaetze, "Nur entscheidende Plätze"_cp, 24, 8, 22, 1, 26, 'e', 'e'},
    {profil_zurueck, "Zurück"_cp, 6, 10, 22, 1, 22, 'Z', 'z'},
    {0, nullptr, 0, 0, 0, 0, 0, 0, 0},
};
const char* const hilfen[] = {
    "Punkte, Tordifferenz, Tore; Gleiche behalten ihren Platz (ohne Profildatei)",
    "Punkte, Tordiff., Tore, direkter Vergleich, dessen Auswärtstore, Auswärtstore"_cp,
    "Punkte, direkter Vergleich, Tordifferenz, Tore; sonst Entscheidungsspiel",
    "Punkte, direkter Vergleich, Tore; sonst Entscheidungsspiel",
    "Punkte pro Spiel, Tordifferenz, Tore; sonst Los (abgebrochene Saison)",
    "Die Regel nur für die Plätze, die Meister, Auf- und Abstieg entscheiden",
    "Zurück"_cp,
};

void jetzt_zeigen() {
  const wertungsprofil* p = ligaprofil();
  std::string zeile = "Es gilt: " + (p ? p->name : std::string("Übliche Wertung"_cp));
  wr_char(zeile_jetzt, 21, 219, color6, 44);
  wr_str(zeile_jetzt, 22, 64, color0, zeile.c_str());
  std::string plaetze;
  if (p && !p->entscheidende_plaetze.empty()) {
    plaetze = "nur für Plätze "_cp;
    for (size_t i = 0; i < p->entscheidende_plaetze.size(); ++i)
      plaetze += (i ? "," : "") + std::to_string(p->entscheidende_plaetze[i]);
  }
  wr_char(zeile_jetzt + 1, 21, 219, color6, 44);
  wr_str(zeile_jetzt + 1, 22, 64, color0, plaetze.c_str());
}

// The places typed in the message row ("1,2,15,16"; empty: all), read as the
// profile file reads them; false after Esc or the message for a place the
// league does not have.
bool plaetze_fragen(std::vector<int>* plaetze) {
  static const char ende[] = {K_CR, K_ESC, 0};
  meldezeile_leeren();
  wr_str(mldg_zl, 1, 79, color0, "Entscheidende Plätze (z.B. 1,2,15,16; leer: alle):"_cp);
  char eingabe[41] = "";
  int k = string_inp(mldg_zl, 52, eingabe, 26, 0, ende, color15);
  meldezeile_leeren();
  if (k == K_ESC) return false;
  wertungsprofil p;
  std::string fehler = profil_lesen(std::string("kriterien: punkte\nplaetze: ") + eingabe, anzman, &p);
  if (!fehler.empty()) {
    std::string cp;
    pr_message(utf8_zu_cp437(fehler.substr(fehler.find(": ") + 2), &cp) ? cp.c_str() : "Ungültige Plätze"_cp);
    return false;
  }
  *plaetze = p.entscheidende_plaetze;
  return true;
}

// The profile chosen with item sel in the menu (nullptr for the program's own rule).
std::optional<wertungsprofil> gewaehlt(int sel) {
  if (sel == profil_ueblich) return std::nullopt;
  return mitgelieferte_profile()[static_cast<size_t>(sel - profil_profibereich)];
}

// Asks, saves and says so; the window is open. true when saved. While a
// rule file could not be read nothing is saved: the user is told and may
// have it read again; a profile file read so is the one in force then,
// shown, and the choice is to be made again.
bool uebernehmen_fragen(const wertungsprofil* p) {
  int ungelesen = profil_unlesbar();
  if (!regeldateien_gelesen("Wertungsregeln nicht gespeichert", 1)) return false;
  if (ungelesen) {
    jetzt_zeigen();
    pr_message("Profildatei gelesen: bitte noch einmal wählen"_cp);
    return false;
  }
  std::string frage = "\"" + (p ? p->name : std::string("Übliche Wertung"_cp)) + "\" speichern, Tabellen neu berechnen ? (J/N)";
  if (!frage_jn(frage.c_str())) return false;
  meldezeile_leeren();
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  int gut = ligaprofil_uebernehmen(p);
  meldezeile_leeren();
  if (!gut) return false;
  jetzt_zeigen();
  wr_str(mldg_zl, 1, 79, color0, "Wertungsregeln gespeichert und alle Tabellen neu berechnet");
  delay(2000);
  meldezeile_leeren();
  return true;
}

}  // namespace

int ligaprofil_uebernehmen(const wertungsprofil* p) {
  std::optional<wertungsprofil> alt;
  if (ligaprofil()) alt = *ligaprofil();
  ligaprofil_setzen(p);
  char name[82];
  profildatei(name);
  std::string text = p ? profildatei_text(*p) : "";
  if (!saison_mit_regeldatei(name, p ? &text : nullptr)) {
    ligaprofil_setzen(alt ? &*alt : nullptr);
    return 0;
  }
  return 1;
}

int wertungsregeln() {
  VWOPEN(fenster_wertungsregeln, text_wertungsregeln);
  jetzt_zeigen();
  int sel = profil_ueblich, gespeichert = 0;
  for (;;) {
    int code = ausw_menue2(profilmenue, &sel, 6, hilfen);
    if (code == K_ESC) break;
    if (code == K_F1) {
      fenster_bis_taste(fenster_regeln_hilfe, text_regeln_hilfe);
      continue;
    }
    if (code != K_CR) continue;
    if (sel == profil_zurueck) break;
    if (sel == profil_plaetze) {
      const wertungsprofil* jetzt = ligaprofil();
      if (!jetzt) {
        pr_message("Erst eine Regel wählen: die übliche Wertung gilt für alle Plätze"_cp);
        continue;
      }
      wertungsprofil neu = *jetzt;
      if (plaetze_fragen(&neu.entscheidende_plaetze) && uebernehmen_fragen(&neu)) gespeichert = 1;
    } else {
      std::optional<wertungsprofil> neu = gewaehlt(sel);
      if (uebernehmen_fragen(neu ? &*neu : nullptr)) gespeichert = 1;
    }
  }
  VWCLOSE(fenster_wertungsregeln);
  return gespeichert;
}
