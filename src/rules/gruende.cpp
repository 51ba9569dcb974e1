// The reasons of a table's ties, and their short form.
#include "gruende.h"

#include <utility>

namespace {

std::string mit_vorzeichen(int n) { return n > 0 ? "+" + std::to_string(n) : std::to_string(n); }

}  // namespace

std::vector<std::string> gruende_der_reihe(const std::vector<tabellenwerte>& reihe) {
  std::vector<std::string> gruende(reihe.size());
  for (size_t r = 1; r < reihe.size(); ++r) {
    const tabellenwerte &oben = reihe[r - 1], &unten = reihe[r];
    if (oben.punkte != unten.punkte) continue;
    int td_oben = oben.tore - oben.gegentore, td_unten = unten.tore - unten.gegentore;
    std::string platz = "Platz " + std::to_string(r), darunter = std::to_string(r + 1) + ": ";
    if (td_oben != td_unten)
      gruende[r] = platz + " vor " + darunter + "Tordifferenz " + mit_vorzeichen(td_oben) + ":" + mit_vorzeichen(td_unten);
    else if (oben.tore != unten.tore)
      gruende[r] = platz + " vor " + darunter + "Tore " + std::to_string(oben.tore) + ":" + std::to_string(unten.tore);
    else
      gruende[r] = platz + " und " + darunter + "in allen Kriterien gleich";
  }
  return gruende;
}

namespace {

// A mini-table of three or more named by the first and last of its places:
// "direkter Vergleich unter 5, 6, 7: Tore 2:1" as "dV5-7 Tore 2:1".
void dreiervergleich_kuerzen(std::string* g) {
  static const std::string unter = "direkter Vergleich unter ";
  size_t p = g->find(unter);
  if (p == std::string::npos) return;
  size_t liste = p + unter.size(), ende = g->find(": ", liste);
  if (ende == std::string::npos) return;
  std::string plaetze = g->substr(liste, ende - liste);
  size_t letzte = plaetze.rfind(", ");
  std::string von_bis = plaetze.substr(0, plaetze.find(','));
  if (letzte != std::string::npos) von_bis += "-" + plaetze.substr(letzte + 2);
  std::string rest = g->substr(ende + 2);
  static const std::pair<const char*, const char*> was[] = {
      {"Punkte ", ""}, {"Tordifferenz ", "TD "}, {"Auswärtstore ", "Ausw. "}};
  for (auto [lang, kurz] : was)
    if (rest.rfind(lang, 0) == 0) {
      rest = kurz + rest.substr(std::string(lang).size());
      break;
    }
  *g = g->substr(0, p) + "dV" + von_bis + " " + rest;
}

}  // namespace

std::string kurzer_grund(const std::string& grund) {
  if (grund.rfind("Platz ", 0) != 0) return grund.substr(0, 19);
  std::string g = grund.substr(6);
  dreiervergleich_kuerzen(&g);
  static const std::pair<const char*, const char*> kuerzer[] = {
      {" vor ", "/"},
      {" und ", "/"},
      {": ", " "},
      {"in allen Kriterien gleich", "gleich"},
      {"Auswärtstore im direkten Vergleich", "dir.V.Ausw."},
      {"direkter Vergleich, Tordifferenz", "dir.V.TD"},
      {"direkter Vergleich, Tore", "dir.V.Tore"},
      {"direkter Vergleich", "dir.V."},
      {"Tordifferenz", "TD"},
      {"Gegentore", "Gegent."},
      {"Auswärtstore", "Ausw.tore"},
      {"Punkte pro Spiel", "P/Sp"},
      {"Entscheidungsspiel", "Entsch.spiel"},
  };
  for (auto [lang, kurz] : kuerzer) {
    size_t p = g.find(lang);
    if (p != std::string::npos) g.replace(p, std::string(lang).size(), kurz);
  }
  // 19 characters, not bytes: an umlaut of UTF-8 is one character
  size_t zeichen = 0, i = 0;
  for (; i < g.size() && zeichen < 19; ++i)
    if ((static_cast<unsigned char>(g[i]) & 0xC0) != 0x80) ++zeichen;
  while (i < g.size() && (static_cast<unsigned char>(g[i]) & 0xC0) == 0x80) ++i;
  return g.substr(0, i);
}
