// The consistency check of a stored season.
#include "pruefung.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "../league/ligaregeln.h"
#include "../league/satz.h"
#include "../league/staffel.h"
#include "../matchday/saison.h"
#include "saisondaten.h"

namespace {

// The parts of a finding's text appended in their order: texts as they are, numbers as digits.
void anhaengen(std::string& z, std::string_view text) { z += text; }
void anhaengen(std::string& z, int n) {
  char ziffern[12];
  auto [ende, fehler] = std::to_chars(ziffern, ziffern + sizeof ziffern, n);
  z.append(ziffern, ende);
}

}  // namespace

const char* const pruefung_ohne_befund = "Keine Unstimmigkeiten gefunden.";

void befund_zeile_an(std::string& z, const befund& f) {
  size_t anfang = z.size();
  anhaengen(z, f.spieltag);
  z += ". Spieltag";
  // the stored name beside the number, as spieltag_bezeichnung gives it
  if (!f.name.empty() && std::string_view(z).substr(anfang) != f.name) {
    z += " »";
    z += f.name;
    z += "«";
  }
  if (f.paarung > 0) {
    z += ", Paarung ";
    anhaengen(z, f.paarung);
  }
  z += ": ";
  z += f.text;
}

std::string befund_zeile(const befund& f) {
  std::string z;
  befund_zeile_an(z, f);
  return z;
}

std::vector<befund> saison_pruefen(const saisonbild& b, int n, const std::vector<int>& spieler) {
  std::vector<befund> aus;
  // (home, away) -> the match day it was first met (0: not yet); the teams of
  // a pairing kopf_lesen passed lie in 0..n-1
  std::vector<int> getroffen(static_cast<size_t>(n > 0 ? n * n : 0), 0);
  std::vector<std::string> namen;  // the stored name of each match day read
  namen.reserve(static_cast<size_t>(b.anz));
  std::vector<int> paarung_von(static_cast<size_t>(n), 0);
  // the tables computed again from the results, as the program computes them
  saisonbild neu = b;
  tabellenregeln regeln = regeln_der_liga();
  regeln.teams = n;
  bool tabellen_pruefbar = tabellen_im_bild(neu, 0, regeln) != 0;
  for (int k = 0; k < b.anz; ++k) {
    const uint8_t* satz = b.daten.data() + static_cast<size_t>(k) * b.groesse;
    spieltag_kopf kopf;
    if (!kopf_lesen(satz, n, &kopf)) {
      namen.push_back("");
      aus.push_back({k + 1, 0, "der Datensatz ist beschädigt"});
      continue;
    }
    namen.push_back(feldtext(kopf.name, sizeof kopf.name));
    std::fill(paarung_von.begin(), paarung_von.end(), 0);
    for (int p = 0; p < kopf.anz_paar; ++p) {
      const manergb& m = kopf.paare[p];
      auto melde = [&](auto... teile) {
        std::string text;
        text.reserve(64);
        (anhaengen(text, teile), ...);
        aus.push_back({k + 1, p + 1, std::move(text), namen.back()});
      };
      for (int seite = 0; seite < 2; ++seite) {
        int t = seite ? m.mannr2 : m.mannr1;
        if (paarung_von[static_cast<size_t>(t)])
          melde("Mannschaft ", t + 1, " spielt schon in Paarung ", paarung_von[static_cast<size_t>(t)]);
        else
          paarung_von[static_cast<size_t>(t)] = p + 1;
      }
      int& zuerst = getroffen[static_cast<size_t>(m.mannr1 * n + m.mannr2)];
      if (zuerst)
        melde("dieselbe Paarung schon am ", spieltag_bezeichnung(zuerst, namen[static_cast<size_t>(zuerst) - 1]));
      else
        zuerst = k + 1;
      if ((m.hzeit_ergb1 >= 0 && m.hzeit_ergb1 > m.ergb1) || (m.hzeit_ergb2 >= 0 && m.hzeit_ergb2 > m.ergb2))
        melde("Halbzeit ", int{m.hzeit_ergb1}, ":", int{m.hzeit_ergb2}, " über dem Endstand ", int{m.ergb1}, ":",
              int{m.ergb2});
      for (int seite = 0; seite < 2; ++seite) {
        int block = seitenindex(p, seite), t = seite ? m.mannr2 : m.mannr1, tore = seite ? m.ergb2 : m.ergb1;
        std::string_view wer = seite ? "Gast" : "Heim";
        int eingetragen = 0;
        for (int e = 0; e <= max_torsch_eingnr; ++e) {
          torsch_str g = tor_lesen(satz + satz_tore_ab, block, e);
          if (g.tor_sch == -1) continue;
          ++eingetragen;
          int stand = torstand_wert(seite ? g.ergbzahl2 : g.ergbzahl1, sizeof g.ergbzahl1);
          if (stand >= 0 && stand != eingetragen)
            melde(wer, ": der Spielstand nach dem ", eingetragen, ". Tor zeigt ", stand);
          if (!spieler.empty() && (g.tor_sch < 0 || g.tor_sch >= spieler[static_cast<size_t>(t)]))
            melde(wer, ": Torschütze Nr. ", g.tor_sch + 1, " fehlt in der Spielerliste");
        }
        if (eingetragen > 0 && eingetragen != tore)
          melde(wer, ": ", eingetragen, " Torschützen für ", tore, " Tore");
        int vom_platz[max_verw_eingnr + 1];  // the players sent off so far in this game
        int verwiesen = 0;
        for (int e = 0; e <= max_verw_eingnr; ++e) {
          verw_str v = verwarnung_lesen(satz + satz_verw_ab, block, e);
          if (v.name == -1) continue;
          if (std::find(vom_platz, vom_platz + verwiesen, v.name) != vom_platz + verwiesen)
            melde(wer, ": Spieler Nr. ", v.name + 1, " nach seinem Platzverweis verwarnt");
          else if (v.rot == 1 || v.g_rot == 1)
            vom_platz[verwiesen++] = v.name;
          if (!spieler.empty() && (v.name < 0 || v.name >= spieler[static_cast<size_t>(t)]))
            melde(wer, ": verwarnter Spieler Nr. ", v.name + 1, " fehlt in der Spielerliste");
        }
      }
    }
    if (tabellen_pruefbar &&
        std::memcmp(satz + satz_spieltagteil, neu.daten.data() + static_cast<size_t>(k) * b.groesse + satz_spieltagteil,
                    satz_tabellenteil(n)) != 0)
      aus.push_back({k + 1, 0, "die gespeicherte Tabelle weicht von der aus den Ergebnissen berechneten ab", namen.back()});
  }
  return aus;
}
