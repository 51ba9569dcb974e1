// The decisions that change the tables: the dialog and their saving.
//
// Its divisions, in this order:
//   1. the window, the list and the texts
//   2. asking a decision's fields
//   3. changing and saving the list
//   4. the dialog
#include "urteile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "../league/ligaregeln.h"
#include "../league/spieltagdatei.h"
#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/uhr.h"
#include "../ui/auswahl.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "../ui/zeileneingabe.h"
#include "saison.h"
#include "tabellenfenster.h"

// ---- 1. the window, the list and the texts

namespace {

// The window's rows 4 to 19 hold the list, columns 4 to 76. While a decision
// is entered they hold what was chosen so far (from row 4), and from row 10
// a caption and below it the teams, a match day's pairings or the decision
// to be saved.
constexpr int erste_zl = 4, sichtbare_zln = 16, letzte_zl = erste_zl + sichtbare_zln - 1;
constexpr int liste_sp = 4, breite = 73;
constexpr int titel_zl = 10;
constexpr int einzug = 4;  // the rows a line continues on begin under its text

void zeilen_leeren(int von, int bis) {
  for (int zl = von; zl <= bis; ++zl) wr_char(zl, liste_sp - 1, 219, color6, breite + 2);
}

void zeile_schreiben(int zl, int sp, int n, int farbe, const std::string& cp) {
  if (n > 0) wr_str(zl, sp, n - 1, farbe, cp.c_str());
}

// A text (UTF-8) in code page 437, broken at its blanks into the list's
// lines, those after the first indented by `vorn` blanks.
std::vector<std::string> listenzeilen(const std::string& utf8, int vorn) {
  std::string cp;
  if (!utf8_zu_cp437(utf8, &cp)) cp = "?";
  return ::umbrochen(cp, breite, static_cast<size_t>(vorn));
}

// Each decision of the list as its lines: number, date and text, continued under the text.
std::vector<std::vector<std::string>> eintraege(const std::vector<entscheidung>& liste) {
  std::vector<std::vector<std::string>> aus;
  for (size_t i = 0; i < liste.size(); ++i)
    aus.push_back(
        listenzeilen(std::to_string(i + 1) + ". " + liste[i].datum + "  " + entscheidung_zeile(liste[i]), einzug));
  return aus;
}

// The first entry shown so that the chosen one stands whole in the list's rows.
int erster_gezeigter(const std::vector<std::vector<std::string>>& e, int gewaehlt, int oben) {
  if (gewaehlt < oben) return gewaehlt;
  auto hoehe = [&](int von) {
    int n = 0;
    for (int i = von; i <= gewaehlt; ++i) n += static_cast<int>(e[static_cast<size_t>(i)].size());
    return n;
  };
  while (oben < gewaehlt && hoehe(oben) > sichtbare_zln) ++oben;
  return oben;
}

void liste_zeigen(const std::vector<std::vector<std::string>>& e, int gewaehlt, int oben) {
  zeilen_leeren(erste_zl, letzte_zl);
  if (e.empty())
    wr_str(erste_zl, liste_sp, breite - 1, color0,
           entscheidungen_unlesbar() ? "Entscheidungsdatei nicht lesbar: Änderungen werden nicht gespeichert"_cp
                                     : "Keine Entscheidungen eingetragen");
  int zl = erste_zl;
  for (int i = oben; i < static_cast<int>(e.size()) && zl <= letzte_zl; ++i)
    for (const std::string& z : e[static_cast<size_t>(i)])
      if (zl <= letzte_zl) zeile_schreiben(zl++, liste_sp, breite, i == gewaehlt ? color15 : color0, z);
}

// The caption `titel` (UTF-8) in row `ab` (row 10 unless given), and below
// it `zeilen_utf8`, in columns of `spalte` characters when they do not fit
// one below the other.
void hilfe_zeigen(const std::string& titel, const std::vector<std::string>& zeilen_utf8, int spalte = breite,
                  int ab = titel_zl) {
  zeilen_leeren(ab, letzte_zl);
  std::string cp;
  utf8_zu_cp437(titel, &cp);
  zeile_schreiben(ab, liste_sp, breite, color15, cp);
  const int je_spalte = letzte_zl - ab;
  for (size_t i = 0; i < zeilen_utf8.size(); ++i) {
    int zl = ab + 1 + static_cast<int>(i) % je_spalte, sp = liste_sp + spalte * (static_cast<int>(i) / je_spalte);
    if (sp >= liste_sp + breite) break;
    utf8_zu_cp437(zeilen_utf8[i], &cp);
    zeile_schreiben(zl, sp, std::min(spalte - 1, liste_sp + breite - sp), color0, cp);
  }
}

// Below the caption in row `ab`, a decision's text broken over the rows.
void text_zeigen(const std::string& titel, const std::string& text, int ab) {
  std::vector<std::string> z;
  for (const std::string& t : listenzeilen(text, einzug)) z.push_back(cp437_zu_utf8(t));
  hilfe_zeigen(titel, z, breite, ab);
}

// ---- 2. asking a decision's fields

// What was chosen for the decision being entered, one line each from row 4 on (UTF-8).
struct auswahl_bisher {
  std::vector<std::string> zeilen;
  void dazu(const std::string& z) {
    zeilen.push_back(z);
    std::string cp;
    utf8_zu_cp437(z, &cp);
    int zl = erste_zl + static_cast<int>(zeilen.size()) - 1;
    if (zl < titel_zl) zeile_schreiben(zl, liste_sp, breite, color0, cp);
  }
};

// A field typed in the message row after `frage`, starting from what *wert
// holds; false after Esc.
bool feld_fragen(const char* frage, std::string* wert, int laenge) {
  static const char ende[] = {K_CR, K_ESC, 0};
  meldezeile_leeren();
  wr_str(mldg_zl, 1, 79, color0, frage);
  // The question starts at column 1 and one cell stays free after it. strlen counts bytes, so a
  // question with umlauts must already be in code page 437, where a byte is a column.
  int sp = 2 + static_cast<int>(std::strlen(frage));
  char puffer[48] = "";
  // The input runs on a copy, so after Esc *wert keeps what it held. The field length is capped at
  // 46 to leave room in the 48 bytes.
  std::snprintf(puffer, sizeof puffer, "%s", wert->c_str());
  wr_str(mldg_zl, sp, 79, color0, puffer);
  int k = string_inp(mldg_zl, sp, puffer, std::min(laenge, 46), 0, ende, color15);
  meldezeile_leeren();
  if (k == K_ESC) return false;
  *wert = puffer;
  return true;
}

// The number a field holds, or -1 when it holds none of at most two digits.
int zahl_im_feld(const std::string& t) {
  if (t.empty() || t.size() > 2 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stoi(t);
}

// A team's letter (A, B, ...) and name.
std::string mit_buchstabe(int t, const std::vector<std::string>& namen) {
  return std::string(1, static_cast<char>('A' + t)) + "  " + namen[static_cast<size_t>(t)];
}

// A team chosen by its letter (A, B, ...), the teams shown with theirs, as
// the file's number ("1" ...) and named in *bisher; false after Esc or the
// message for a letter the league has no team for.
bool mannschaft_fragen(std::string* nummer, auswahl_bisher* bisher) {
  std::vector<std::string> namen = ligamannschaften(), liste;
  for (int t = 0; t < anzman; ++t) liste.push_back(mit_buchstabe(t, namen));
  hilfe_zeigen("Die Mannschaften:", liste, 36);
  std::string buchstabe;
  bool gut = feld_fragen("Mannschaft (Buchstabe):", &buchstabe, 1);
  zeilen_leeren(titel_zl, letzte_zl);
  if (!gut) return false;
  int t = buchstabe.empty() ? -1 : (cp437_gross(static_cast<unsigned char>(buchstabe[0])) - 'A');
  if (t < 0 || t >= anzman) {
    std::string text = std::string("Mannschaft A bis ") + static_cast<char>('A' + anzman - 1) + " erwartet";
    pr_message(text.c_str());
    return false;
  }
  *nummer = std::to_string(t + 1);
  bisher->dazu("Mannschaft: " + mit_buchstabe(t, namen));
  return true;
}

// A match day typed as its number, named in *bisher after `was` (UTF-8) by
// its stored name; `null` (UTF-8, or nullptr) is the line for 0.
bool spieltag_fragen(const char* frage, const std::string& was, const char* null, std::string* nummer,
                     auswahl_bisher* bisher) {
  hilfe_zeigen(anzsptg == 0   ? "Noch kein Spieltag gespeichert"
               : anzsptg == 1 ? "Gespeichert ist der 1. Spieltag"
                              : "Gespeichert sind die Spieltage 1 bis " + std::to_string(anzsptg),
               {});
  bool gut = feld_fragen(frage, nummer, 2);
  zeilen_leeren(titel_zl, letzte_zl);
  if (!gut) return false;
  int n = zahl_im_feld(*nummer);
  if (n == 0 && null) {
    bisher->dazu(null);
    return true;
  }
  std::string genannt = n >= 1 && n <= anzsptg ? spieltag_mit_namen(n - 1) : cp437_zu_utf8(*nummer);
  if (n > anzsptg && n <= max_sptg) genannt += ". Spieltag (noch nicht gespeichert)";
  bisher->dazu(was + ": " + genannt);
  return true;
}

// A pairing of match day `tag` (the number typed) chosen by its place, its
// pairings shown, named in *bisher by its teams and result.
bool paarung_fragen(const std::string& tag, std::string* nummer, auswahl_bisher* bisher) {
  int nr = zahl_im_feld(tag) - 1;
  spieltag_kopf k{};
  bool da = nr >= 0 && nr < anzsptg && spieltagkopf_lesen(nr, &k);
  std::vector<std::string> namen = ligamannschaften(), liste;
  auto spiel = [&](const manergb& m) {
    auto name = [&](int t) { return t >= 0 && t < anzman ? namen[static_cast<size_t>(t)] : std::string("?"); };
    return name(m.mannr1) + " - " + name(m.mannr2) + "  " + std::to_string(m.ergb1) + ":" + std::to_string(m.ergb2);
  };
  for (int i = 0; da && i < k.anz_paar; ++i) liste.push_back(std::to_string(i + 1) + ". " + spiel(k.paare[i]));
  hilfe_zeigen(da ? "Die Paarungen am " + spieltag_mit_namen(nr) + ":" : "Dieser Spieltag ist nicht gespeichert",
               liste);
  bool gut = feld_fragen("Paarung (1-9):", nummer, 1);
  zeilen_leeren(titel_zl, letzte_zl);
  if (!gut) return false;
  int p = zahl_im_feld(*nummer) - 1;
  bisher->dazu("Paarung: " + *nummer + (da && p >= 0 && p < k.anz_paar ? "  " + spiel(k.paare[p]) : ""));
  return true;
}

std::string heute() {
  uhr_datum_t d;
  uhr_datum(&d);
  char t[16];
  std::snprintf(t, sizeof t, "%02d.%02d.%04d", d.tag, d.monat, d.jahr);
  return t;
}

// A field asked with `frage` and echoed after `was` (UTF-8) in *bisher.
bool wert_fragen(const char* frage, const std::string& was, std::string* wert, int laenge, auswahl_bisher* bisher) {
  if (!feld_fragen(frage, wert, laenge)) return false;
  bisher->dazu(was + ": " + cp437_zu_utf8(*wert));
  return true;
}

// The fields of a new decision of kind `art` asked one after the other, each
// choice named above as it is made, as the line the decisions file would
// hold; false after Esc.
bool felder_fragen(entscheidungsart art, std::string* zeile) {
  std::string mannschaft, ab, punkte, spieltag, paarung, ergebnis, datum = heute(), grund;
  zeilen_leeren(erste_zl, letzte_zl);
  auswahl_bisher bisher;
  switch (art) {
    case entscheidungsart::abzug:
      bisher.dazu("Neu: Punktabzug");
      if (!mannschaft_fragen(&mannschaft, &bisher) || !wert_fragen("Punkte abziehen:", "Punkte", &punkte, 2, &bisher) ||
          !spieltag_fragen("Ab Spieltag:", "Abzug ab", nullptr, &ab, &bisher))
        return false;
      *zeile = "abzug: ab=" + ab + "; mannschaft=" + mannschaft + "; punkte=" + punkte;
      break;
    case entscheidungsart::wertung:
      bisher.dazu("Neu: Spielwertung");
      if (!spieltag_fragen("Spieltag:", "Spieltag", nullptr, &spieltag, &bisher) ||
          !paarung_fragen(spieltag, &paarung, &bisher) ||
          !wert_fragen("Gewertet (z.B. 2:0, Heim zuerst):", "Gewertet", &ergebnis, 5, &bisher))
        return false;
      *zeile = "wertung: spieltag=" + spieltag + "; paarung=" + paarung + "; ergebnis=" + ergebnis;
      break;
    case entscheidungsart::rueckzug:
      bisher.dazu("Neu: Rückzug");
      ergebnis = "2:0";
      if (!mannschaft_fragen(&mannschaft, &bisher) ||
          !spieltag_fragen("Ab Spieltag für den Gegner gewertet (0: alle Ergebnisse streichen):"_cp,
                           "Für den Gegner gewertet ab", "Alle Ergebnisse gestrichen", &ab, &bisher) ||
          (ab != "0" &&
           !wert_fragen("Gewertet für den Gegner:"_cp, "Gewertet für den Gegner", &ergebnis, 5, &bisher)))
        return false;
      *zeile = "rueckzug: mannschaft=" + mannschaft + "; ab=" + ab + "; ergebnis=" + ergebnis;
      break;
  }
  if (!wert_fragen("Datum der Entscheidung:", "Datum", &datum, 10, &bisher) ||
      !wert_fragen("Grund:", "Grund", &grund, grund_max, &bisher))
    return false;
  std::replace(grund.begin(), grund.end(), ';', ',');  // a ";" would end the field in the file
  *zeile += "; datum=" + datum + "; grund=" + grund;
  return true;
}

// ---- 3. changing and saving the list

// Before a change is asked for: true when the rule files were read whole.
// While one could not be read nothing can be saved: the user is told and may
// have it read again; the dialog then shows the list it holds, and the change
// is to be asked for anew.
bool aenderbar() {
  if (!entscheidungen_unlesbar() && !profil_unlesbar()) return true;
  regeldateien_gelesen("Keine Änderung möglich"_cp, 1);
  return false;
}

// The decision `e` in full below `titel` (UTF-8, in row `ab`), then the
// question; true when the list `liste` is saved.
bool speichern_fragen(const std::vector<entscheidung>& liste, const std::string& titel, const entscheidung& e, int ab) {
  text_zeigen(titel, e.datum + "  " + entscheidung_zeile(e), ab);
  if (!frage_jn("Speichern und alle Tabellen neu berechnen ? (J/N)")) return false;
  meldezeile_leeren();
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  int gut = ligaentscheidungen_uebernehmen(liste);
  meldezeile_leeren();
  return gut != 0;
}

}  // namespace

std::string entscheidung_aus_feldern(const std::string& zeile, entscheidung* e) {
  std::vector<entscheidung> eine;
  // The typed line goes through the same reader as the decisions file, so both obey the same
  // rules. An empty return means success, and only then is *e written.
  std::string fehler = entscheidungen_lesen(zeile, anzman, &eine);
  if (!fehler.empty()) {
    // Cuts the reader's message after its first ": ", so that only the part behind it reaches the
    // dialog; a message without one is returned whole.
    size_t p = fehler.find(": ");
    return p == std::string::npos ? fehler : fehler.substr(p + 2);
  }
  *e = eine.at(0);
  return "";
}

int ligaentscheidungen_uebernehmen(const std::vector<entscheidung>& liste) {
  // The new list is in force while saison_mit_regeldatei runs, and the previous one is put back if
  // that fails. An empty list is passed as nullptr instead of a text.
  std::vector<entscheidung> alt = ligaentscheidungen();
  ligaentscheidungen_setzen(liste);
  char name[82];
  entscheidungsdatei(name);
  std::string text = entscheidungen_text(liste);
  if (!saison_mit_regeldatei(name, liste.empty() ? nullptr : &text)) {
    ligaentscheidungen_setzen(alt);
    return 0;
  }
  return 1;
}

// ---- 4. the dialog

int urteile() {
  VWOPEN(fenster_urteile, text_urteile);
  std::vector<entscheidung> liste = ligaentscheidungen();
  std::vector<std::vector<std::string>> zeilen_der_liste = eintraege(liste);
  int gewaehlt = 0, oben = 0, gespeichert = 0;
  // the list saved: shown as it is now, and said so
  auto gilt_jetzt = [&](const std::vector<entscheidung>& neu, int neu_gewaehlt) {
    liste = neu;
    zeilen_der_liste = eintraege(liste);
    gespeichert = 1;
    gewaehlt = std::clamp(neu_gewaehlt, 0, std::max(0, static_cast<int>(liste.size()) - 1));
    oben = erster_gezeigter(zeilen_der_liste, gewaehlt, std::min(oben, gewaehlt));
    liste_zeigen(zeilen_der_liste, gewaehlt, oben);
    wr_str(mldg_zl, 1, 79, color0, "Entscheidungen gespeichert und alle Tabellen neu berechnet");
    delay(2000);
    meldezeile_leeren();
  };
  for (;;) {
    liste = ligaentscheidungen();  // what is in force: saved, kept, or read again
    zeilen_der_liste = eintraege(liste);
    gewaehlt = std::clamp(gewaehlt, 0, std::max(0, static_cast<int>(liste.size()) - 1));
    oben = erster_gezeigter(zeilen_der_liste, gewaehlt, std::min(oben, gewaehlt));
    liste_zeigen(zeilen_der_liste, gewaehlt, oben);
    int c;
    if (InChar(&c) == 1) continue;
    if (c == K_ESC) break;
    if (c == K_F1) {
      fenster_bis_taste(fenster_urteile_hilfe, text_urteile_hilfe);
      continue;
    }
    if (c == K_UP || c == K_DOWN) {
      gewaehlt += c == K_UP ? -1 : 1;
      continue;
    }
    if (c == K_DEL && !liste.empty() && aenderbar()) {
      std::vector<entscheidung> neu = liste;
      neu.erase(neu.begin() + gewaehlt);
      zeilen_leeren(erste_zl, letzte_zl);
      if (speichern_fragen(neu, "Wird gelöscht:", liste[static_cast<size_t>(gewaehlt)], erste_zl))
        gilt_jetzt(neu, gewaehlt);
      continue;
    }
    if (c != K_F5 && c != K_F6 && c != K_F7) continue;
    if (!aenderbar()) continue;
    if (liste.size() >= entscheidungen_max) {
      pr_message("Nicht mehr als 60 Entscheidungen");
      continue;
    }
    entscheidungsart art = c == K_F5 ? entscheidungsart::abzug : c == K_F6 ? entscheidungsart::wertung : entscheidungsart::rueckzug;
    std::string zeile;
    if (!felder_fragen(art, &zeile)) continue;
    entscheidung e;
    std::string fehler = entscheidung_aus_feldern(zeile, &e);
    if (fehler.empty() && art == entscheidungsart::rueckzug)
      for (const entscheidung& d : liste)
        if (d.art == entscheidungsart::rueckzug && d.mannschaft == e.mannschaft) fehler = "Die Mannschaft hat schon einen Rückzug";
    if (!fehler.empty()) {
      std::string cp;
      pr_message(utf8_zu_cp437(fehler, &cp) ? cp.c_str() : "Eingabe ungültig"_cp);
      continue;
    }
    std::vector<entscheidung> neu = liste;
    neu.push_back(e);
    if (speichern_fragen(neu, "Wird gespeichert:", e, titel_zl)) gilt_jetzt(neu, static_cast<int>(neu.size()) - 1);
  }
  VWCLOSE(fenster_urteile);
  return gespeichert;
}
