// The decisions that change a league's tables.
#include "entscheidungen.h"

#include <algorithm>
#include <map>

#include "../platform/cp437.h"
#include "schluesselzeilen.h"

namespace {

const char* const was = "Entscheidungen";

// A number of at most `stellen` digits in [von, bis].
bool zahl_von(const std::string& text, int von, int bis, int* n, size_t stellen = 2) {
  if (text.empty() || text.size() > stellen ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  *n = std::stoi(text);
  return *n >= von && *n <= bis;
}

bool datum_gut(const std::string& d) {
  int tag, monat, jahr;
  return d.size() == 10 && d[2] == '.' && d[5] == '.' && zahl_von(d.substr(0, 2), 1, 31, &tag) &&
         zahl_von(d.substr(3, 2), 1, 12, &monat) && zahl_von(d.substr(6, 4), 1900, 2099, &jahr, 4);
}

bool ergebnis_von(const std::string& text, int* a, int* b) {
  size_t d = text.find(':');
  return d != std::string::npos && zahl_von(ohne_rand(text.substr(0, d)), 0, 99, a) &&
         zahl_von(ohne_rand(text.substr(d + 1)), 0, 99, b);
}

// The fields of one decision's line: "key=value" parts cut at ";".
std::string felder_lesen(const std::string& wert, const std::string& fehler_in, std::map<std::string, std::string>* f) {
  for (const std::string& teil : zerlegt(wert, ';')) {
    size_t gleich = teil.find('=');
    if (gleich == std::string::npos) return fehler_in + "\"Feld=Wert\" erwartet";
    std::string k = ohne_rand(teil.substr(0, gleich));
    if (f->count(k)) return fehler_in + "Feld \"" + k + "\" doppelt";
    (*f)[k] = ohne_rand(teil.substr(gleich + 1));
  }
  return "";
}

// The decision of one line; "" or the message.
std::string entscheidung_lesen(const schluesselzeile& z, int teams, entscheidung* e) {
  std::string fehler_in = zeilenfehler(was, z.nr);
  if (z.schluessel == "abzug")
    e->art = entscheidungsart::abzug;
  else if (z.schluessel == "wertung")
    e->art = entscheidungsart::wertung;
  else if (z.schluessel == "rueckzug")
    e->art = entscheidungsart::rueckzug;
  else
    return fehler_in + "unbekannte Entscheidung \"" + z.schluessel + "\"";
  std::map<std::string, std::string> f;
  std::string fehler = felder_lesen(z.wert, fehler_in, &f);
  if (!fehler.empty()) return fehler;
  std::vector<std::string> erlaubt = {"datum", "grund"};
  auto pflicht = [&](const char* name, std::string* wert) {
    erlaubt.push_back(name);
    if (!f.count(name)) return false;
    *wert = f[name];
    return true;
  };
  std::string datum, grund, wert;
  if (!pflicht("datum", &datum) || !datum_gut(datum)) return fehler_in + "Datum TT.MM.JJJJ erwartet";
  e->datum = datum;
  e->grund = f.count("grund") ? f["grund"] : "";
  if (e->grund.size() > grund_max) return fehler_in + "der Grund ist länger als 40 Zeichen";
  int n = 0;
  std::string mannschaft_fehler = fehler_in + "Mannschaft 1 bis " + std::to_string(teams) + " erwartet";
  switch (e->art) {
    case entscheidungsart::abzug:
      if (!pflicht("mannschaft", &wert) || !zahl_von(wert, 1, teams, &n)) return mannschaft_fehler;
      e->mannschaft = n - 1;
      if (!pflicht("ab", &wert) || !zahl_von(wert, 1, 40, &n)) return fehler_in + "Spieltag 1 bis 40 erwartet";
      e->ab = n - 1;
      if (!pflicht("punkte", &wert) || !zahl_von(wert, 1, 99, &n)) return fehler_in + "Punkte 1 bis 99 erwartet";
      e->punkte = n;
      break;
    case entscheidungsart::wertung:
      if (!pflicht("spieltag", &wert) || !zahl_von(wert, 1, 40, &n)) return fehler_in + "Spieltag 1 bis 40 erwartet";
      e->spieltag = n - 1;
      if (!pflicht("paarung", &wert) || !zahl_von(wert, 1, 9, &n)) return fehler_in + "Paarung 1 bis 9 erwartet";
      e->paarung = n - 1;
      if (!pflicht("ergebnis", &wert) || !ergebnis_von(wert, &e->tore1, &e->tore2))
        return fehler_in + "Ergebnis wie 2:0 erwartet";
      break;
    case entscheidungsart::rueckzug:
      if (!pflicht("mannschaft", &wert) || !zahl_von(wert, 1, teams, &n)) return mannschaft_fehler;
      e->mannschaft = n - 1;
      if (!pflicht("ab", &wert) || !zahl_von(wert, 0, 40, &n)) return fehler_in + "Spieltag 0 bis 40 erwartet";
      e->ab = n - 1;
      e->tore1 = 2, e->tore2 = 0;
      if (pflicht("ergebnis", &wert) && !ergebnis_von(wert, &e->tore1, &e->tore2))
        return fehler_in + "Ergebnis wie 2:0 erwartet";
      break;
  }
  for (const auto& [k, v] : f)
    if (std::find(erlaubt.begin(), erlaubt.end(), k) == erlaubt.end()) return fehler_in + "unbekanntes Feld \"" + k + "\"";
  return "";
}

// The withdrawal of team t, or nullptr.
const entscheidung* rueckzug_von(int t, const std::vector<entscheidung>& liste) {
  for (const entscheidung& e : liste)
    if (e.art == entscheidungsart::rueckzug && e.mannschaft == t) return &e;
  return nullptr;
}

}  // namespace

std::string entscheidungen_lesen(const std::string& text, int teams, std::vector<entscheidung>* aus) {
  if (text.size() > entscheidungen_max_bytes) return "Entscheidungen: die Datei ist zu lang";
  std::vector<schluesselzeile> zeilen;
  std::string fehler = schluesselzeilen(text, was, &zeilen);
  if (!fehler.empty()) return fehler;
  if (zeilen.size() > entscheidungen_max) return "Entscheidungen: mehr als 60 Einträge";
  std::vector<entscheidung> neu;
  for (const schluesselzeile& z : zeilen) {
    entscheidung e;
    fehler = entscheidung_lesen(z, teams, &e);
    if (!fehler.empty()) return fehler;
    if (e.art == entscheidungsart::rueckzug && rueckzug_von(e.mannschaft, neu))
      return zeilenfehler(was, z.nr) + "die Mannschaft hat schon einen Rückzug";
    neu.push_back(e);
  }
  *aus = neu;
  return "";
}

std::string entscheidungen_text(const std::vector<entscheidung>& liste) {
  std::string t = "# Entscheidungen der Staffel\r\n";
  auto nr = [](int n) { return std::to_string(n + 1); };
  for (const entscheidung& e : liste) {
    std::string ergebnis = std::to_string(e.tore1) + ":" + std::to_string(e.tore2);
    switch (e.art) {
      case entscheidungsart::abzug:
        t += "abzug: datum=" + e.datum + "; ab=" + nr(e.ab) + "; mannschaft=" + nr(e.mannschaft) +
             "; punkte=" + std::to_string(e.punkte);
        break;
      case entscheidungsart::wertung:
        t += "wertung: datum=" + e.datum + "; spieltag=" + nr(e.spieltag) + "; paarung=" + nr(e.paarung) +
             "; ergebnis=" + ergebnis;
        break;
      case entscheidungsart::rueckzug:
        t += "rueckzug: datum=" + e.datum + "; mannschaft=" + nr(e.mannschaft) + "; ab=" + nr(e.ab) +
             "; ergebnis=" + ergebnis;
        break;
    }
    t += "; grund=" + e.grund + "\r\n";
  }
  return t;
}

std::vector<wertungsspiel> gewertete_spiele(const std::vector<wertungsspiel>& spiele, const std::vector<int>& slots,
                                            int nr, const std::vector<entscheidung>& liste) {
  std::vector<wertungsspiel> aus;
  for (size_t i = 0; i < spiele.size(); ++i) {
    wertungsspiel s = spiele[i];
    const entscheidung *rh = rueckzug_von(s.heim, liste), *rg = rueckzug_von(s.gast, liste);
    if ((rh && rh->ab < 0) || (rg && rg->ab < 0)) continue;  // struck
    bool gewertet = false;
    for (const entscheidung* r : {rh, rg})
      if (r && nr >= r->ab && !gewertet) {  // withdrawn: the opponent's win
        bool heim_weg = r == rh;
        s.tore_heim = heim_weg ? r->tore2 : r->tore1;
        s.tore_gast = heim_weg ? r->tore1 : r->tore2;
        gewertet = true;
      }
    if (!gewertet)
      for (const entscheidung& e : liste)
        if (e.art == entscheidungsart::wertung && e.spieltag == nr && i < slots.size() && e.paarung == slots[i]) {
          s.tore_heim = e.tore1;
          s.tore_gast = e.tore2;
        }
    aus.push_back(s);
  }
  return aus;
}

std::vector<entscheidung> nach_entfernen(const std::vector<entscheidung>& liste, int nr) {
  std::vector<entscheidung> aus;
  for (entscheidung e : liste) {
    if (e.art == entscheidungsart::wertung) {
      if (e.spieltag == nr) continue;
      if (e.spieltag > nr) --e.spieltag;
    } else if (e.ab > nr) {
      --e.ab;
    }
    aus.push_back(e);
  }
  return aus;
}

std::vector<entscheidung> nach_einfuegen(const std::vector<entscheidung>& liste, int nr) {
  constexpr int letzter = 39;  // the file counts match days 1 to 40
  std::vector<entscheidung> aus = liste;
  for (entscheidung& e : aus) {
    int& tag = e.art == entscheidungsart::wertung ? e.spieltag : e.ab;
    if (tag >= nr && tag < letzter) ++tag;
  }
  return aus;
}

bool ergebnis_ersetzt(int nr, int slot, int heim, int gast, const std::vector<entscheidung>& liste) {
  for (const entscheidung& e : liste) {
    if (e.art == entscheidungsart::wertung && e.spieltag == nr && e.paarung == slot) return true;
    if (e.art == entscheidungsart::rueckzug && (e.mannschaft == heim || e.mannschaft == gast) && nr >= e.ab) return true;
  }
  return false;
}

std::vector<int> abzuege_bis(int teams, int nr, const std::vector<entscheidung>& liste) {
  std::vector<int> a(static_cast<size_t>(teams), 0);
  for (const entscheidung& e : liste)
    if (e.art == entscheidungsart::abzug && e.ab <= nr && e.mannschaft < teams) a[static_cast<size_t>(e.mannschaft)] += e.punkte;
  return a;
}

std::vector<int> abzuege_ab(int teams, int nr, const std::vector<entscheidung>& liste) {
  std::vector<int> a(static_cast<size_t>(teams), 0);
  for (const entscheidung& e : liste)
    if (e.art == entscheidungsart::abzug && e.ab == nr && e.mannschaft < teams) a[static_cast<size_t>(e.mannschaft)] += e.punkte;
  return a;
}

int spieltag_der_entscheidung(const entscheidung& e) {
  if (e.art == entscheidungsart::wertung) return e.spieltag;
  return e.ab;
}

std::string spieltag_genannt(int nr, const std::string& name) {
  std::string platz = std::to_string(nr + 1) + ". Spieltag";
  if (name.empty() || name == platz) return platz;
  return platz + " »" + name + "«";
}

std::string entscheidung_text(const entscheidung& e, const std::vector<std::string>& namen, int heim, int gast,
                              const std::string& tagname) {
  auto name = [&](int t) {
    return t >= 0 && static_cast<size_t>(t) < namen.size() ? namen[static_cast<size_t>(t)] : "Mannschaft " + std::to_string(t + 1);
  };
  std::string grund = e.grund.empty() ? "" : " (" + cp437_zu_utf8(e.grund) + ")";
  std::string ergebnis = std::to_string(e.tore1) + ":" + std::to_string(e.tore2);
  switch (e.art) {
    case entscheidungsart::abzug:
      return name(e.mannschaft) + ": " + std::to_string(e.punkte) + (e.punkte == 1 ? " Punkt" : " Punkte") +
             " Abzug ab " + spieltag_genannt(e.ab, tagname) + grund;
    case entscheidungsart::wertung: {
      bool benannt = heim >= 0 && gast >= 0 && static_cast<size_t>(heim) < namen.size() &&
                     static_cast<size_t>(gast) < namen.size();
      std::string spiel = benannt ? name(heim) + " - " + name(gast) : std::to_string(e.paarung + 1) + ". Paarung";
      return spieltag_genannt(e.spieltag, tagname) + ", " + spiel + ": gewertet " + ergebnis + grund;
    }
    case entscheidungsart::rueckzug:
      if (e.ab < 0) return name(e.mannschaft) + ": zurückgezogen, alle Ergebnisse gestrichen" + grund;
      return name(e.mannschaft) + ": zurückgezogen, ab " + spieltag_genannt(e.ab, tagname) + " " + ergebnis +
             " für den Gegner" + grund;
  }
  return "";
}
