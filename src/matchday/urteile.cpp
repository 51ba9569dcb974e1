// The decisions that change the tables: the dialog and their saving.
#include "urteile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/uhr.h"
#include "../rules/ligaregel.h"
#include "../ui/auswahl.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "../ui/zeileneingabe.h"
#include "saison.h"

namespace {

constexpr int erste_zl = 4, zeilen = 16;  // the list's rows in the window
constexpr int liste_sp = 4, liste_ende = 76;

void liste_zeigen(const std::vector<entscheidung>& liste, int gewaehlt, int oben) {
  for (int z = 0; z < zeilen; ++z) {
    int zl = erste_zl + z, i = oben + z;
    wr_char(zl, liste_sp - 1, 219, color6, liste_ende - liste_sp + 2);
    if (i >= static_cast<int>(liste.size())) continue;
    const entscheidung& e = liste[static_cast<size_t>(i)];
    std::string text;
    utf8_zu_cp437(std::to_string(i + 1) + ". " + e.datum + "  " + entscheidung_zeile(e), &text);
    wr_str(zl, liste_sp, liste_ende, i == gewaehlt ? color15 : color0, text.c_str());
  }
  if (liste.empty())
    wr_str(erste_zl, liste_sp, liste_ende, color0,
           entscheidungen_unlesbar() ? "Entscheidungsdatei nicht lesbar: Änderungen werden nicht gespeichert"_cp
                                     : "Keine Entscheidungen eingetragen");
}

// A field typed in the message row after `frage`, starting from what *wert
// holds; false after Esc.
bool feld_fragen(const char* frage, std::string* wert, int laenge) {
  static const char ende[] = {K_CR, K_ESC, 0};
  meldezeile_leeren();
  wr_str(mldg_zl, 1, 79, color0, frage);
  int sp = 2 + static_cast<int>(std::strlen(frage));
  char puffer[48] = "";
  std::snprintf(puffer, sizeof puffer, "%s", wert->c_str());
  wr_str(mldg_zl, sp, 79, color0, puffer);
  int k = string_inp(mldg_zl, sp, puffer, std::min(laenge, 46), 0, ende, color15);
  meldezeile_leeren();
  if (k == K_ESC) return false;
  *wert = puffer;
  return true;
}

// A team chosen by its letter on the league panel (A, B, ...) as the file's
// number ("1" ...); false after Esc or the message for a letter the league
// has no team for.
bool mannschaft_fragen(std::string* nummer) {
  std::string buchstabe;
  if (!feld_fragen("Mannschaft (Buchstabe):", &buchstabe, 1)) return false;
  int t = buchstabe.empty() ? -1 : (cp437_gross(static_cast<unsigned char>(buchstabe[0])) - 'A');
  if (t < 0 || t >= anzman) {
    std::string text = std::string("Mannschaft A bis ") + static_cast<char>('A' + anzman - 1) + " erwartet";
    pr_message(text.c_str());
    return false;
  }
  *nummer = std::to_string(t + 1);
  return true;
}

std::string heute() {
  uhr_datum_t d;
  uhr_datum(&d);
  char t[16];
  std::snprintf(t, sizeof t, "%02d.%02d.%04d", d.tag, d.monat, d.jahr);
  return t;
}

// The fields of a new decision of kind `art` asked one after the other, as
// the line the decisions file would hold; false after Esc.
bool felder_fragen(entscheidungsart art, std::string* zeile) {
  std::string mannschaft, ab, punkte, spieltag, paarung, ergebnis, datum = heute(), grund;
  switch (art) {
    case entscheidungsart::abzug:
      if (!mannschaft_fragen(&mannschaft) || !feld_fragen("Punkte abziehen:", &punkte, 2) ||
          !feld_fragen("Ab Spieltag:", &ab, 2))
        return false;
      *zeile = "abzug: ab=" + ab + "; mannschaft=" + mannschaft + "; punkte=" + punkte;
      break;
    case entscheidungsart::wertung:
      if (!feld_fragen("Spieltag:", &spieltag, 2) || !feld_fragen("Paarung (1-9):", &paarung, 1) ||
          !feld_fragen("Gewertet (z.B. 2:0, Heim zuerst):", &ergebnis, 5))
        return false;
      *zeile = "wertung: spieltag=" + spieltag + "; paarung=" + paarung + "; ergebnis=" + ergebnis;
      break;
    case entscheidungsart::rueckzug:
      ergebnis = "2:0";
      if (!mannschaft_fragen(&mannschaft) ||
          !feld_fragen("Ab Spieltag für den Gegner gewertet (0: alle Ergebnisse streichen):"_cp, &ab, 2) ||
          (ab != "0" && !feld_fragen("Gewertet für den Gegner:"_cp, &ergebnis, 5)))
        return false;
      *zeile = "rueckzug: mannschaft=" + mannschaft + "; ab=" + ab + "; ergebnis=" + ergebnis;
      break;
  }
  if (!feld_fragen("Datum der Entscheidung:", &datum, 10) || !feld_fragen("Grund:", &grund, grund_max)) return false;
  std::replace(grund.begin(), grund.end(), ';', ',');  // a ";" would end the field in the file
  *zeile += "; datum=" + datum + "; grund=" + grund;
  return true;
}

// Before a change is asked for: true when the rule files were read whole.
// While one could not be read nothing can be saved: the user is told and may
// have it read again; the dialog then shows the list it holds, and the change
// is to be asked for anew.
bool aenderbar() {
  if (!entscheidungen_unlesbar() && !profil_unlesbar()) return true;
  regeldateien_gelesen("Keine Änderung möglich"_cp, 1);
  return false;
}

// Asks and saves the list; true when saved, the list shown as it is now and said so.
bool speichern_fragen(const std::vector<entscheidung>& liste, int gewaehlt, int oben) {
  if (!frage_jn("Speichern und alle Tabellen neu berechnen ? (J/N)")) return false;
  meldezeile_leeren();
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  int gut = ligaentscheidungen_uebernehmen(liste);
  meldezeile_leeren();
  if (!gut) return false;
  liste_zeigen(liste, gewaehlt, oben);
  wr_str(mldg_zl, 1, 79, color0, "Entscheidungen gespeichert und alle Tabellen neu berechnet");
  delay(2000);
  meldezeile_leeren();
  return true;
}

}  // namespace

std::string entscheidung_aus_feldern(const std::string& zeile, entscheidung* e) {
  std::vector<entscheidung> eine;
  std::string fehler = entscheidungen_lesen(zeile, anzman, &eine);
  if (!fehler.empty()) {
    size_t p = fehler.find(": ");
    return p == std::string::npos ? fehler : fehler.substr(p + 2);
  }
  *e = eine.at(0);
  return "";
}

int ligaentscheidungen_uebernehmen(const std::vector<entscheidung>& liste) {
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

int urteile() {
  VWOPEN(fenster_urteile, text_urteile);
  std::vector<entscheidung> liste = ligaentscheidungen();
  int gewaehlt = 0, oben = 0, gespeichert = 0;
  for (;;) {
    liste = ligaentscheidungen();  // what is in force: saved, kept, or read again
    gewaehlt = std::clamp(gewaehlt, 0, std::max(0, static_cast<int>(liste.size()) - 1));
    oben = std::clamp(oben, std::max(0, gewaehlt - zeilen + 1), gewaehlt);
    liste_zeigen(liste, gewaehlt, oben);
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
      if (speichern_fragen(neu, std::min(gewaehlt, static_cast<int>(neu.size()) - 1), oben)) {
        liste = neu;
        gespeichert = 1;
      }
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
    int letzte = static_cast<int>(neu.size()) - 1;
    if (speichern_fragen(neu, letzte, std::max(oben, letzte - zeilen + 1))) {
      liste = neu;
      gewaehlt = static_cast<int>(liste.size()) - 1;
      gespeichert = 1;
    }
  }
  VWCLOSE(fenster_urteile);
  return gespeichert;
}
