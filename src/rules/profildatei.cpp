// Reading and writing a rule profile.
#include "profildatei.h"

#include <algorithm>
#include <cstdlib>

#include "schluesselzeilen.h"

namespace {

constexpr kriterium alle_kriterien[] = {kriterium::punkte,        kriterium::tordifferenz,       kriterium::tore,
                                        kriterium::gegentore,     kriterium::siege,              kriterium::auswaertstore,
                                        kriterium::direkter_vergleich, kriterium::dv_auswaertstore,
                                        kriterium::punkte_pro_spiel};

bool kriterium_von(const std::string& name, kriterium* k) {
  for (kriterium c : alle_kriterien)
    if (name == kriterium_text(c)) {
      *k = c;
      return true;
    }
  return false;
}

// A place number of one or two digits, 1 to teams.
bool platz_von(const std::string& text, int teams, int* platz) {
  if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  *platz = std::atoi(text.c_str());
  return *platz >= 1 && *platz <= teams;
}

}  // namespace

std::string profil_lesen(const std::string& text, int teams, wertungsprofil* p) {
  if (text.size() > profil_max_bytes) return "Wertungsprofil: die Datei ist zu lang";
  std::vector<schluesselzeile> zeilen;
  std::string fehler = schluesselzeilen(text, "Wertungsprofil", &zeilen);
  if (!fehler.empty()) return fehler;
  wertungsprofil neu;
  bool mit_kriterien = false;
  for (const auto& [nr, schluessel, wert] : zeilen) {
    std::string fehler_in = zeilenfehler("Wertungsprofil", nr);
    if (schluessel == "name") {
      if (wert.size() > profil_name_max) return fehler_in + "der Name ist länger als 40 Zeichen";
      neu.name = wert;
    } else if (schluessel == "kriterien") {
      neu.kriterien.clear();
      for (const std::string& n : zerlegt(wert, ',')) {
        kriterium k;
        if (!kriterium_von(n, &k)) return fehler_in + "unbekanntes Kriterium \"" + n + "\"";
        if (std::find(neu.kriterien.begin(), neu.kriterien.end(), k) != neu.kriterien.end())
          return fehler_in + "Kriterium \"" + n + "\" doppelt";
        neu.kriterien.push_back(k);
      }
      mit_kriterien = true;
    } else if (schluessel == "plaetze") {
      neu.entscheidende_plaetze.clear();
      if (!wert.empty())
        for (const std::string& n : zerlegt(wert, ',')) {
          int platz;
          if (!platz_von(n, teams, &platz))
            return fehler_in + "Platz \"" + n + "\" gibt es nicht (1 bis " + std::to_string(teams) + ")";
          if (std::find(neu.entscheidende_plaetze.begin(), neu.entscheidende_plaetze.end(), platz) !=
              neu.entscheidende_plaetze.end())
            return fehler_in + "Platz " + n + " doppelt";
          neu.entscheidende_plaetze.push_back(platz);
        }
    } else if (schluessel == "gleichstand") {
      if (wert != "" && wert != "Entscheidungsspiel" && wert != "Los")
        return fehler_in + "\"Entscheidungsspiel\" oder \"Los\" erwartet";
      neu.gleichstand = wert;
    } else {
      return fehler_in + "unbekannter Eintrag \"" + schluessel + "\"";
    }
  }
  if (!mit_kriterien) return "Wertungsprofil: keine Kriterien";
  *p = neu;
  return "";
}

std::string profil_text(const wertungsprofil& p) {
  std::string t = "name: " + p.name + "\r\nkriterien: ";
  for (size_t i = 0; i < p.kriterien.size(); ++i) t += (i ? ", " : "") + std::string(kriterium_text(p.kriterien[i]));
  t += "\r\n";
  if (!p.entscheidende_plaetze.empty()) {
    t += "plaetze: ";
    for (size_t i = 0; i < p.entscheidende_plaetze.size(); ++i)
      t += (i ? ", " : "") + std::to_string(p.entscheidende_plaetze[i]);
    t += "\r\n";
  }
  if (!p.gleichstand.empty()) t += "gleichstand: " + p.gleichstand + "\r\n";
  return t;
}

std::string profildatei_text(const wertungsprofil& p) {
  return "# Wertungsprofil der Staffel\r\n" + profil_text(p);
}

std::vector<wertungsprofil> mitgelieferte_profile() {
  using k = kriterium;
  return {
      {"Profibereich",
       {k::punkte, k::tordifferenz, k::tore, k::direkter_vergleich, k::dv_auswaertstore, k::auswaertstore},
       {},
       "Entscheidungsspiel"},
      {"Direkter Vergleich zuerst", {k::punkte, k::direkter_vergleich, k::tordifferenz, k::tore}, {}, "Entscheidungsspiel"},
      {"Ohne Tordifferenz", {k::punkte, k::direkter_vergleich, k::tore}, {}, "Entscheidungsspiel"},
      {"Punkte pro Spiel", {k::punkte_pro_spiel, k::tordifferenz, k::tore}, {}, "Los"},
  };
}
