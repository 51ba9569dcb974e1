// The order of a table under a rule profile.
#include "wertung.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

struct bilanz {
  int spiele = 0, siege = 0, punkte = 0, tore = 0, gegentore = 0, auswaertstore = 0;
};

// The figures of every team from the games between teams in `kreis` (all teams when it is empty).
std::vector<bilanz> bilanzen(int teams, const std::vector<wertungsspiel>& spiele, const std::vector<int>& kreis) {
  std::vector<bool> drin(static_cast<size_t>(teams), kreis.empty());
  for (int t : kreis) drin[static_cast<size_t>(t)] = true;
  std::vector<bilanz> b(static_cast<size_t>(teams));
  for (const wertungsspiel& s : spiele) {
    if (!drin[static_cast<size_t>(s.heim)] || !drin[static_cast<size_t>(s.gast)]) continue;
    bilanz &h = b[static_cast<size_t>(s.heim)], &g = b[static_cast<size_t>(s.gast)];
    ++h.spiele, ++g.spiele;
    h.tore += s.tore_heim, h.gegentore += s.tore_gast;
    g.tore += s.tore_gast, g.gegentore += s.tore_heim, g.auswaertstore += s.tore_gast;
    if (s.tore_heim > s.tore_gast) {
      h.punkte += 3, ++h.siege;
    } else if (s.tore_heim < s.tore_gast) {
      g.punkte += 3, ++g.siege;
    } else {
      ++h.punkte, ++g.punkte;
    }
  }
  return b;
}

// A value of a criterion: a fraction, so that points per game compare exactly; higher is better.
struct wert {
  long zaehler = 0, nenner = 1;
};
bool groesser(const wert& a, const wert& b) { return a.zaehler * b.nenner > b.zaehler * a.nenner; }
bool gleich(const wert& a, const wert& b) { return a.zaehler * b.nenner == b.zaehler * a.nenner; }

using rangschluessel = std::vector<wert>;  // compared one value after the other
bool besser(const rangschluessel& a, const rangschluessel& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (!gleich(a[i], b[i])) return groesser(a[i], b[i]);
  return false;
}

rangschluessel schluessel_von(kriterium k, const bilanz& b) {
  switch (k) {
    case kriterium::punkte: return {{b.punkte, 1}};
    case kriterium::tordifferenz: return {{b.tore - b.gegentore, 1}};
    case kriterium::tore: return {{b.tore, 1}};
    case kriterium::gegentore: return {{-b.gegentore, 1}};
    case kriterium::siege: return {{b.siege, 1}};
    case kriterium::auswaertstore: return {{b.auswaertstore, 1}};
    case kriterium::direkter_vergleich: return {{b.punkte, 1}, {b.tore - b.gegentore, 1}, {b.tore, 1}};
    case kriterium::dv_auswaertstore: return {{b.auswaertstore, 1}};
    case kriterium::punkte_pro_spiel: return {{b.punkte, std::max(b.spiele, 1)}};
  }
  return {};
}

bool im_kreis(kriterium k) { return k == kriterium::direkter_vergleich || k == kriterium::dv_auswaertstore; }

std::string mit_vorzeichen(int n) { return n > 0 ? "+" + std::to_string(n) : std::to_string(n); }

std::string pro_spiel(const bilanz& b) {
  char t[16];
  std::snprintf(t, sizeof t, "%.2f", b.spiele ? static_cast<double>(b.punkte) / b.spiele : 0.0);
  std::string s = t;
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

// What criterion k shows of team a above team b; `unter` names the places
// of a mini-table of three or more teams ("5, 6, 7"), empty for two.
std::string grund_text(kriterium k, const bilanz& a, const bilanz& b, const std::string& unter = "") {
  auto paar = [](const std::string& x, const std::string& y) { return x + ":" + y; };
  auto zahl = [](int n) { return std::to_string(n); };
  if (!unter.empty() && im_kreis(k)) {  // which teams the figures are among, then what parts them
    std::string vorn = "direkter Vergleich unter " + unter + ": ";
    if (k == kriterium::dv_auswaertstore)
      return vorn + "Auswärtstore " + paar(zahl(a.auswaertstore), zahl(b.auswaertstore));
    if (a.punkte != b.punkte) return vorn + "Punkte " + paar(zahl(a.punkte), zahl(b.punkte));
    if (a.tore - a.gegentore != b.tore - b.gegentore)
      return vorn + "Tordifferenz " + paar(mit_vorzeichen(a.tore - a.gegentore), mit_vorzeichen(b.tore - b.gegentore));
    return vorn + "Tore " + paar(zahl(a.tore), zahl(b.tore));
  }
  switch (k) {
    case kriterium::punkte: return "Punkte " + paar(zahl(a.punkte), zahl(b.punkte));
    case kriterium::tordifferenz:
      return "Tordifferenz " + paar(mit_vorzeichen(a.tore - a.gegentore), mit_vorzeichen(b.tore - b.gegentore));
    case kriterium::tore: return "Tore " + paar(zahl(a.tore), zahl(b.tore));
    case kriterium::gegentore: return "Gegentore " + paar(zahl(a.gegentore), zahl(b.gegentore));
    case kriterium::siege: return "Siege " + paar(zahl(a.siege), zahl(b.siege));
    case kriterium::auswaertstore: return "Auswärtstore " + paar(zahl(a.auswaertstore), zahl(b.auswaertstore));
    case kriterium::direkter_vergleich:
      if (a.punkte != b.punkte) return "direkter Vergleich " + paar(zahl(a.punkte), zahl(b.punkte));
      if (a.tore - a.gegentore != b.tore - b.gegentore)
        return "direkter Vergleich, Tordifferenz " +
               paar(mit_vorzeichen(a.tore - a.gegentore), mit_vorzeichen(b.tore - b.gegentore));
      return "direkter Vergleich, Tore " + paar(zahl(a.tore), zahl(b.tore));
    case kriterium::dv_auswaertstore:
      return "Auswärtstore im direkten Vergleich " + paar(zahl(a.auswaertstore), zahl(b.auswaertstore));
    case kriterium::punkte_pro_spiel: return "Punkte pro Spiel " + paar(pro_spiel(a), pro_spiel(b));
  }
  return "";
}

struct ordnung {
  int teams;
  const std::vector<wertungsspiel>& spiele;
  const wertungsprofil& profil;
  std::vector<bilanz> gesamt;  // every team over all games
  std::vector<std::string> gruende;  // by rank, filled as the order is made

  bool entscheidet(int von, int bis) const {  // places von..bis (1-based) hold a deciding one
    if (profil.entscheidende_plaetze.empty()) return true;
    for (int p : profil.entscheidende_plaetze)
      if (p >= von && p <= bis) return true;
    return false;
  }

  // The teams of `gruppe` (in their order before), level on every criterion
  // before kriterien[i], ordered from place `platz` on; appended to `aus`.
  void ordnen(std::vector<int> gruppe, const std::vector<kriterium>& kriterien, size_t i, int platz,
              std::vector<int>& aus) {
    if (gruppe.size() > 1 && &kriterien == &profil.kriterien &&
        !entscheidet(platz, platz + static_cast<int>(gruppe.size()) - 1)) {
      static const std::vector<kriterium> ohne = {kriterium::tordifferenz, kriterium::tore};
      ordnen(gruppe, ohne, 0, platz, aus);
      return;
    }
    if (gruppe.size() <= 1 || i >= kriterien.size()) {
      for (size_t j = 0; j < gruppe.size(); ++j) {
        if (j > 0) {
          int r = platz + static_cast<int>(j);
          gruende[static_cast<size_t>(r - 1)] =
              "Platz " + std::to_string(r - 1) + " und " + std::to_string(r) + ": " +
              (profil.gleichstand.empty() ? "in allen Kriterien gleich" : profil.gleichstand);
        }
        aus.push_back(gruppe[j]);
      }
      return;
    }
    kriterium k = kriterien[i];
    std::vector<bilanz> b = im_kreis(k) ? bilanzen(teams, spiele, gruppe) : gesamt;
    std::string unter;  // the places of a mini-table of three or more, named in its reasons
    if (im_kreis(k) && gruppe.size() > 2)
      for (size_t j = 0; j < gruppe.size(); ++j) unter += (j ? ", " : "") + std::to_string(platz + static_cast<int>(j));
    auto s = [&](int t) { return schluessel_von(k, b[static_cast<size_t>(t)]); };
    std::stable_sort(gruppe.begin(), gruppe.end(), [&](int x, int y) { return besser(s(x), s(y)); });
    std::vector<std::vector<int>> teile;
    for (int t : gruppe) {
      if (teile.empty() || besser(s(teile.back().back()), s(t))) teile.emplace_back();
      teile.back().push_back(t);
    }
    if (teile.size() == 1) {  // no split: the next criterion
      ordnen(gruppe, kriterien, i + 1, platz, aus);
      return;
    }
    int ab = platz;
    for (size_t j = 0; j < teile.size(); ++j) {
      size_t vorher = aus.size();
      // the games between the tied teams again for those they leave level, among themselves
      ordnen(teile[j], kriterien, k == kriterium::direkter_vergleich ? i : i + 1, ab, aus);
      if (j > 0) {
        int oben = aus[vorher - 1], unten = aus[vorher];
        if (gesamt[static_cast<size_t>(oben)].punkte == gesamt[static_cast<size_t>(unten)].punkte)
          gruende[static_cast<size_t>(ab - 1)] =
              "Platz " + std::to_string(ab - 1) + " vor " + std::to_string(ab) + ": " +
              grund_text(k, b[static_cast<size_t>(oben)], b[static_cast<size_t>(unten)], unter);
      }
      ab += static_cast<int>(teile[j].size());
    }
  }
};

}  // namespace

wertungsprofil standardprofil() {
  return {"Standard", {kriterium::punkte, kriterium::tordifferenz, kriterium::tore}, {}, ""};
}

const char* kriterium_text(kriterium k) {
  switch (k) {
    case kriterium::punkte: return "punkte";
    case kriterium::tordifferenz: return "tordifferenz";
    case kriterium::tore: return "tore";
    case kriterium::gegentore: return "gegentore";
    case kriterium::siege: return "siege";
    case kriterium::auswaertstore: return "auswaertstore";
    case kriterium::direkter_vergleich: return "direkter_vergleich";
    case kriterium::dv_auswaertstore: return "dv_auswaertstore";
    case kriterium::punkte_pro_spiel: return "punkte_pro_spiel";
  }
  return "";
}

wertungsergebnis rangfolge(int teams, const std::vector<wertungsspiel>& spiele, const std::vector<int>& vorher,
                           const wertungsprofil& profil, const std::vector<int>& abzug) {
  ordnung o{teams, spiele, profil, bilanzen(teams, spiele, {}), std::vector<std::string>(static_cast<size_t>(teams))};
  for (size_t t = 0; t < abzug.size() && t < o.gesamt.size(); ++t) o.gesamt[t].punkte -= abzug[t];
  wertungsergebnis e;
  o.ordnen(vorher, profil.kriterien, 0, 1, e.reihenfolge);
  // a reason belongs to the lower of two neighbours level on points
  e.gruende.assign(static_cast<size_t>(teams), "");
  for (int r = 1; r < teams; ++r) {
    int oben = e.reihenfolge[static_cast<size_t>(r - 1)], unten = e.reihenfolge[static_cast<size_t>(r)];
    if (o.gesamt[static_cast<size_t>(oben)].punkte == o.gesamt[static_cast<size_t>(unten)].punkte)
      e.gruende[static_cast<size_t>(r)] = o.gruende[static_cast<size_t>(r)];
  }
  return e;
}
