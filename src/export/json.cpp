// The JSON file of the season export.
#include "json.h"

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A JSON value before it is written: a scalar already in its JSON form, or a
// list or an object of values (an object's keys beside its values). The
// members are shared, so that building a value of values copies no subtree.
struct jwert {
  enum { skalar, liste, objekt } art = skalar;
  std::string text;
  std::shared_ptr<std::vector<std::string>> schluessel;
  std::shared_ptr<std::vector<jwert>> werte;
};

// A string in double quotes: '"' and '\' escaped by a backslash, the control
// characters as \u00XX; every other byte (UTF-8 included) as it is.
void json_text_an(const std::string& s, std::string& aus) {
  aus += '"';
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      aus += '\\';
      aus += static_cast<char>(c);
    } else if (c < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04X", c);
      aus += code;
    } else {
      aus += static_cast<char>(c);
    }
  }
  aus += '"';
}

std::string json_text(const std::string& s) {
  std::string aus;
  json_text_an(s, aus);
  return aus;
}

jwert skalar(std::string text) { return {jwert::skalar, std::move(text), nullptr, nullptr}; }
jwert text(const std::string& s) { return skalar(json_text(s)); }
jwert zahl(int n) { return skalar(std::to_string(n)); }
// A value that may not have been entered (-1): null then.
jwert null() { return skalar("null"); }
jwert eingetragen(int n) { return n == -1 ? null() : zahl(n); }
jwert wahrheit(bool b) { return skalar(b ? "true" : "false"); }

jwert objekt(std::initializer_list<std::pair<const char*, jwert>> glieder) {
  jwert o{jwert::objekt, "", std::make_shared<std::vector<std::string>>(), std::make_shared<std::vector<jwert>>()};
  o.schluessel->reserve(glieder.size());
  o.werte->reserve(glieder.size());
  for (const auto& [k, w] : glieder) {
    o.schluessel->push_back(k);
    o.werte->push_back(w);
  }
  return o;
}

template <class T, class F>
jwert liste(const std::vector<T>& elemente, F wert_von) {
  jwert l{jwert::liste, "", nullptr, std::make_shared<std::vector<jwert>>()};
  l.werte->reserve(elemente.size());
  for (const T& e : elemente) l.werte->push_back(wert_von(e));
  return l;
}

// A list or object of scalars only on one line, any other one member by
// member, each on a line of its own indented by two blanks a level.
void schreiben(const jwert& w, int tiefe, std::string& aus) {
  if (w.art == jwert::skalar) {
    aus += w.text;
    return;
  }
  const bool ist_objekt = w.art == jwert::objekt;
  const std::vector<jwert>& werte = *w.werte;
  bool flach = true;
  for (const jwert& e : werte) flach = flach && e.art == jwert::skalar;
  aus += ist_objekt ? '{' : '[';
  for (size_t i = 0; i < werte.size(); ++i) {
    if (flach) {
      if (i) aus += ", ";
    } else {
      aus += i ? ",\n" : "\n";
      aus.append(2 * static_cast<size_t>(tiefe + 1), ' ');
    }
    if (ist_objekt) {
      json_text_an((*w.schluessel)[i], aus);
      aus += ": ";
    }
    schreiben(werte[i], tiefe + 1, aus);
  }
  if (!flach) {
    aus += '\n';
    aus.append(2 * static_cast<size_t>(tiefe), ' ');
  }
  aus += ist_objekt ? '}' : ']';
}

jwert zeile(const ex_zeile& z) {
  return objekt({{"team", zahl(z.team)},
                 {"platz", zahl(z.platz)},
                 {"spiele", zahl(z.spiele)},
                 {"siege", zahl(z.siege)},
                 {"unentschieden", zahl(z.unentschieden)},
                 {"niederlagen", zahl(z.niederlagen)},
                 {"tore", zahl(z.tore)},
                 {"gegentore", zahl(z.gegentore)},
                 {"pluspunkte", zahl(z.pluspunkte)},
                 {"minuspunkte", zahl(z.minuspunkte)},
                 {"grund", text(z.grund)}});
}

jwert tor(const ex_tor& t) {
  return objekt({{"spieler", zahl(t.spieler)},
                 {"name", text(t.name)},
                 {"minute", text(t.minute)},
                 {"stand_heim", eingetragen(t.stand_heim)},
                 {"stand_gast", eingetragen(t.stand_gast)},
                 {"art", eingetragen(t.art)},
                 {"art_text", text(t.art_text)}});
}

jwert karte(const ex_karte& k) {
  return objekt({{"spieler", zahl(k.spieler)},
                 {"name", text(k.name)},
                 {"gelb", wahrheit(k.gelb)},
                 {"zeitstrafe", wahrheit(k.zeitstrafe)},
                 {"gelb_rot", wahrheit(k.gelb_rot)},
                 {"rot", wahrheit(k.rot)}});
}

jwert spiel(const ex_spiel& s) {
  return objekt({{"heim", zahl(s.heim)},
                 {"gast", zahl(s.gast)},
                 {"tore_heim", eingetragen(s.tore_heim)},
                 {"tore_gast", eingetragen(s.tore_gast)},
                 {"halb_heim", eingetragen(s.halb_heim)},
                 {"halb_gast", eingetragen(s.halb_gast)},
                 {"tore_heim_liste", liste(s.tore_heim_liste, tor)},
                 {"tore_gast_liste", liste(s.tore_gast_liste, tor)},
                 {"karten_heim", liste(s.karten_heim, karte)},
                 {"karten_gast", liste(s.karten_gast, karte)}});
}

jwert spieltag(const ex_spieltag& t) {
  return objekt({{"nr", zahl(t.nr)},
                 {"name", text(t.name)},
                 {"spiele", liste(t.spiele, spiel)},
                 {"bemerkung1", text(t.bemerkung1)},
                 {"bemerkung2", text(t.bemerkung2)},
                 {"tabelle", liste(t.tabelle, zeile)},
                 {"entscheidungen", liste(t.entscheidungen, text)}});
}

jwert entscheidung(const ex_entscheidung& e) {
  auto oder_null = [](bool da, int n) { return da ? zahl(n) : null(); };
  bool wertung = e.art == "wertung";
  return objekt({{"art", text(e.art)},
                 {"datum", text(e.datum)},
                 {"text", text(e.text)},
                 {"grund", text(e.grund)},
                 {"mannschaft", oder_null(e.mannschaft >= 0, e.mannschaft)},
                 {"punkte", oder_null(e.art == "abzug", e.punkte)},
                 {"ab_spieltag", oder_null(!wertung, e.ab_spieltag)},
                 {"spieltag", oder_null(wertung, e.spieltag)},
                 {"paarung", oder_null(wertung, e.paarung)},
                 {"ergebnis", e.ergebnis.empty() ? null() : text(e.ergebnis)}});
}

jwert mannschaft(const ex_mannschaft& m) {
  return objekt({{"name", text(m.name)}, {"zaehlt", wahrheit(m.zaehlt)}, {"spieler", liste(m.spieler, text)}});
}

jwert torschuetze(const ex_torschuetze& z) {
  return objekt({{"team", zahl(z.team)}, {"spieler", zahl(z.spieler)}, {"name", text(z.name)}, {"tore", zahl(z.tore)}});
}

jwert saison(const saison_export& s) {
  return objekt({{"format", text("tabelle-saison")},
                 {"version", zahl(1)},
                 {"staffel", text(s.staffel)},
                 {"mannschaften", liste(s.mannschaften, mannschaft)},
                 {"spieltage", liste(s.spieltage, spieltag)},
                 {"heimtabelle", liste(s.heimtabelle, zeile)},
                 {"auswaertstabelle", liste(s.auswaertstabelle, zeile)},
                 {"hinrunde", liste(s.hinrunde, zeile)},
                 {"rueckrunde", liste(s.rueckrunde, zeile)},
                 {"form", liste(s.form, text)},
                 {"plaetze", liste(s.plaetze, [](const std::vector<int>& p) { return liste(p, zahl); })},
                 {"torschuetzen", liste(s.torschuetzen, torschuetze)},
                 {"entscheidungen", liste(s.entscheidungen, entscheidung)}});
}

}  // namespace

ex_datei json_datei(const saison_export& s) {
  std::string aus;
  aus.reserve(1 << 20);
  schreiben(saison(s), 0, aus);
  aus += '\n';
  return {"saison.json", std::move(aus)};
}
