// The season of the loaded league gathered as plain values.
#include "saisondaten.h"

#include <cstring>
#include <utility>
#include <vector>

#include "../league/ligaregeln.h"
#include "../league/saisonbild.h"
#include "../league/satz.h"
#include "../league/pfade.h"
#include "../league/spieler.h"
#include "../league/spieltagdatei.h"
#include "../league/staffel.h"
#include "../matchday/bilanzen.h"
#include "../matchday/saisonwerte.h"
#include "../matchday/tore_verwarnungen.h"
#include "../matchday/torzahlen.h"
#include "../matchday/verlauf.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../rules/gruende.h"
#include "../ui/dateifehler.h"
#include "../ui/meldungen.h"
#include "../rules/entscheidungen.h"

namespace {
constexpr bool ascii_wie_cp437() {
  for (int c = 0x20; c < 0x7F; ++c)
    if (cp437_tabelle[c] != c) return false;
  return true;
}
static_assert(ascii_wie_cp437(), "printable ASCII is the same in code page 437");
}  // namespace

std::string feldtext(const char* feld, size_t n) {
  size_t ende = strnlen(feld, n), anfang = 0;
  while (anfang < ende && feld[anfang] == ' ') ++anfang;
  while (ende > anfang && feld[ende - 1] == ' ') --ende;
  bool einfach = true;  // printable ASCII, which code page 437 and UTF-8 write alike
  for (size_t i = anfang; i < ende && einfach; ++i) einfach = feld[i] >= 0x20 && feld[i] < 0x7F;
  if (einfach) return std::string(feld + anfang, ende - anfang);
  return cp437_zu_utf8(std::string(feld + anfang, ende - anfang));
}

std::string spieltag_bezeichnung(int nr, const std::string& name) { return spieltag_genannt(nr - 1, name); }

int spielerlisten_der_staffel(std::vector<std::vector<std::string>>* listen, bool* fehlt) {
  *fehlt = false;
  int gut = spielerlisten_lesen(listen);
  if (gut == 1) return 1;
  if (gut < 0) {
    pr_message("Spielerdatei beschädigt: nicht alle Namen lesbar"_cp);
    return 0;
  }
  char name[82];
  nebendatei(name, ".SPR");
  if (sicher_fehlend(name)) {
    *fehlt = true;
    return 1;
  }
  dos_fehler_mit("Spielerdatei nicht lesbar");
  return 0;
}

namespace {

std::string text(const char* feld, size_t n) { return feldtext(feld, n); }

// The name a goal or caution shows for index i of a team's list, as the scorer lists name it.
std::string spielername_von(const ex_mannschaft& m, int i) {
  if (i < 0 || i >= 40) return "Unbekannter Spieler";
  if (i < static_cast<int>(m.spieler.size()) && !m.spieler[static_cast<size_t>(i)].empty())
    return m.spieler[static_cast<size_t>(i)];
  return "(Spieler " + std::to_string(i + 1) + ")";
}

std::vector<ex_tor> tore_von(const uint8_t* satz, int block, const ex_mannschaft& m) {
  std::vector<ex_tor> aus;
  for (int e = 0; e <= max_torsch_eingnr; ++e) {
    torsch_str t = tor_lesen(satz + satz_tore_ab, block, e);
    if (t.tor_sch == -1) continue;  // every other entry counts, also after a gap
    ex_tor g;
    g.spieler = t.tor_sch;
    g.name = spielername_von(m, t.tor_sch);
    g.minute = text(t.in_minute, sizeof t.in_minute);
    g.stand_heim = torstand_wert(t.ergbzahl1, sizeof t.ergbzahl1);
    g.stand_gast = torstand_wert(t.ergbzahl2, sizeof t.ergbzahl2);
    g.art = t.torart >= 0 && t.torart < 5 ? t.torart : -1;
    if (g.art >= 0) g.art_text = text(torart_v[g.art], sizeof torart_v[g.art]);
    aus.push_back(std::move(g));
  }
  return aus;
}

std::vector<ex_karte> karten_von(const uint8_t* satz, int block, const ex_mannschaft& m) {
  std::vector<ex_karte> aus;
  for (int e = 0; e <= max_verw_eingnr; ++e) {
    verw_str v = verwarnung_lesen(satz + satz_verw_ab, block, e);
    if (v.name == -1) continue;
    aus.push_back({v.name, spielername_von(m, v.name), v.gelb == 1, v.min == 1, v.g_rot == 1, v.rot == 1});
  }
  return aus;
}

ex_zeile zeile_von(const tabstr& t, int team, int platz) {
  return {team, platz, t.games, t.win, t.unent, t.lost, t.plgoal, t.nggoal, t.plpoint, t.ngpoint, ""};
}

// Each row level on points with the one above says why it stands below.
void gruende_setzen(std::vector<ex_zeile>& tabelle) {
  std::vector<tabellenwerte> reihe;
  for (const ex_zeile& z : tabelle) reihe.push_back({z.pluspunkte, z.tore, z.gegentore});
  std::vector<std::string> gruende = gruende_der_reihe(reihe);
  for (size_t r = 0; r < tabelle.size(); ++r) tabelle[r].grund = gruende[r];
}

std::vector<ex_zeile> rangliste(const tabellenstand& s) {
  std::vector<ex_zeile> aus;
  for (int r = 0; r < anzman; ++r) aus.push_back(zeile_von(s.tab[s.rang[r]], s.rang[r], r + 1));
  gruende_setzen(aus);
  return aus;
}

// What a rule profile's reasons need from the match days before: their
// counted games and the ranking of the last one.
struct profilstand {
  std::vector<wertungsspiel> spiele;
  std::vector<int> vorher;
};

int spieltag_sammeln(const uint8_t* satz, int k, profilstand* stand, saison_export* aus) {
  spieltag_kopf kopf;
  tabstr tab[18];
  int rang[18];
  if (!kopf_lesen(satz, anzman, &kopf) || !tabelle_lesen(satz + satz_spieltagteil, anzman, tab, rang)) {
    satz_beschaedigt(k);
    return 0;
  }
  ex_spieltag tag;
  tag.nr = k + 1;
  tag.spiele.reserve(static_cast<size_t>(kopf.anz_paar));
  tag.tabelle.reserve(static_cast<size_t>(anzman));
  tag.name = text(kopf.name, sizeof kopf.name);
  for (int p = 0; p < kopf.anz_paar; ++p) {
    const manergb& m = kopf.paare[p];
    const ex_mannschaft &heim = aus->mannschaften[static_cast<size_t>(m.mannr1)],
                        &gast = aus->mannschaften[static_cast<size_t>(m.mannr2)];
    ex_spiel s;
    s.heim = m.mannr1;
    s.gast = m.mannr2;
    s.tore_heim = m.ergb1;
    s.tore_gast = m.ergb2;
    s.halb_heim = m.hzeit_ergb1;
    s.halb_gast = m.hzeit_ergb2;
    s.tore_heim_liste = tore_von(satz, seitenindex(p, 0), heim);
    s.tore_gast_liste = tore_von(satz, seitenindex(p, 1), gast);
    s.karten_heim = karten_von(satz, seitenindex(p, 0), heim);
    s.karten_gast = karten_von(satz, seitenindex(p, 1), gast);
    tag.spiele.push_back(std::move(s));
  }
  char bem1[38], bem2[49];
  bemerkungen_lesen(satz, bem1, bem2);
  tag.bemerkung1 = text(bem1, bem_lgth[0]);
  tag.bemerkung2 = text(bem2, bem_lgth[1]);
  for (int r = 0; r < anzman; ++r) tag.tabelle.push_back(zeile_von(tab[rang[r]], rang[r], r + 1));
  gruende_setzen(tag.tabelle);
  if (!ligaentscheidungen().empty()) {
    std::vector<bool> betroffen;
    std::vector<std::string> zeilen;
    entscheidungen_im_spieltag(k, &zeilen, &betroffen);
    tag.entscheidungen = std::move(zeilen);
    for (ex_zeile& z : tag.tabelle) z.entschieden = betroffen[static_cast<size_t>(z.team)];
  }
  if (const wertungsprofil* p = ligaprofil()) {  // the league's own rule explains its ties
    spiele_anhaengen(kopf.paare, kopf.anz_paar, k, &stand->spiele);
    std::vector<std::string> g = gruende_nach_profil(*p, stand->spiele, stand->vorher, rang, k);
    for (size_t r = 0; r < g.size() && r < tag.tabelle.size(); ++r) tag.tabelle[r].grund = g[r];
    stand->vorher.assign(rang, rang + anzman);
  }
  aus->spieltage.push_back(std::move(tag));
  return 1;
}

// The stored name of match day nr (1-based), none for one the season does not have.
std::optional<std::string> name_von(const saison_export& s, int nr) {
  if (nr < 1 || nr > static_cast<int>(s.spieltage.size())) return std::nullopt;
  return s.spieltage[static_cast<size_t>(nr) - 1].name;
}

// The league's scorer list, counted as the scorer lists count it
// (torschuetzen_zaehlen) over the goals of the image: no file is read again
// for it, for a read that fails here could not be told from a player who
// scored nothing.
int torschuetzen_sammeln(const saisonbild& b, saison_export* aus) {
  std::vector<spieltagstore> tage;
  if (!tore_im_bild(b, anzman, &tage)) return 0;
  for (const torschuetzenzahl& z : torschuetzen_zaehlen(tage, anzman, -1, ligaentscheidungen()))
    aus->torschuetzen.push_back(
        {z.team, z.spieler, spielername_von(aus->mannschaften[static_cast<size_t>(z.team)], z.spieler), z.tore});
  return 1;
}

// After the match days: the names of those the decisions name are known then.
void entscheidungen_sammeln(saison_export* aus) {
  for (const entscheidung& e : ligaentscheidungen()) {
    ex_entscheidung x;
    x.datum = e.datum;
    x.text = entscheidung_zeile(e);
    x.grund = text(e.grund.data(), e.grund.size());
    std::string ergebnis = std::to_string(e.tore1) + ":" + std::to_string(e.tore2);
    switch (e.art) {
      case entscheidungsart::abzug:
        x.art = "abzug", x.mannschaft = e.mannschaft, x.punkte = e.punkte, x.ab_spieltag = e.ab + 1;
        break;
      case entscheidungsart::wertung:
        x.art = "wertung", x.spieltag = e.spieltag + 1, x.paarung = e.paarung + 1, x.ergebnis = ergebnis;
        break;
      case entscheidungsart::rueckzug:
        x.art = "rueckzug", x.mannschaft = e.mannschaft, x.ab_spieltag = e.ab + 1, x.ergebnis = ergebnis;
        break;
    }
    if (!x.ergebnis.empty()) x.tore1 = e.tore1, x.tore2 = e.tore2;
    x.ab_spieltag_name = name_von(*aus, x.ab_spieltag);
    x.spieltag_name = name_von(*aus, x.spieltag);
    aus->entscheidungen.push_back(std::move(x));
  }
}

}  // namespace

int saison_sammeln(const saisonbild& b, saison_export* aus) {
  *aus = {};
  aus->staffel = text(stflb_v, sizeof stflb_v);
  std::vector<std::vector<std::string>> listen;
  // without a player file every scorer is "(Spieler N)"; one that cannot be read gives no season
  if (!spielerlisten_der_staffel(&listen, &aus->ohne_spielerdatei)) return 0;
  for (int t = 0; t < anzman; ++t) {
    ex_mannschaft m{text(maninh[t].feld, sizeof maninh[t].feld), wertungs_v[t] != '*', {}};
    if (static_cast<size_t>(t) < listen.size())
      for (const std::string& n : listen[static_cast<size_t>(t)]) m.spieler.push_back(text(n.data(), n.size()));
    aus->mannschaften.push_back(std::move(m));
  }
  profilstand stand;
  for (int t = 0; t < anzman; ++t) stand.vorher.push_back(t);
  aus->spieltage.reserve(static_cast<size_t>(b.anz));
  for (int k = 0; k < b.anz; ++k)
    if (!spieltag_sammeln(b.daten.data() + static_cast<size_t>(k) * b.groesse, k, &stand, aus)) return 0;
  entscheidungen_sammeln(aus);
  if (b.anz == 0) return 1;
  // What the statistics compute, by the program's own computations over the
  // season's heads (each record was checked above): the home and away tables
  // start from the ranking the league was loaded with, as the views do.
  std::vector<spieltag_kopf> koepfe;
  if (!koepfe_im_bild(b, anzman, &koepfe)) return 0;
  for (bool heim : {true, false})
    (heim ? aus->heimtabelle : aus->auswaertstabelle) = rangliste(bilanz_der_saison(koepfe, anzman, teamnr, heim));
  const tabellenregeln regeln = regeln_der_liga();
  for (bool erste : {true, false}) {
    int tage = 0;
    tabellenstand s = halbserie_der_saison(koepfe, regeln, erste, &tage);
    if (!erste && tage == 0) break;  // no two teams have met a second time
    (erste ? aus->hinrunde : aus->rueckrunde) = rangliste(s);
  }
  std::vector<std::vector<int>> raenge;
  if (!raenge_im_bild(b, anzman, &raenge)) return 0;
  aus->plaetze = plaetze_der_saison(raenge, anzman);
  aus->form = form_der_saison(koepfe, anzman);
  return torschuetzen_sammeln(b, aus);
}
