// The JSON file of the season export.
#include "json.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Writes JSON straight into the file's output. A list or object of scalars only
// stands on one line ("flat"); any other one member by member, each on a
// line of its own indented by two blanks a level. Whether a container is
// flat is known where it is opened: an object by its kind, a list by what it
// holds (a list of objects or lists is flat only when empty).
class json_aus {
 public:
  explicit json_aus(host_ausgabe& aus) : aus_(aus) {}

  void auf(char klammer, bool flach) {
    aus_.an(klammer);
    ebenen_.push_back({klammer == '{' ? '}' : ']', flach, true});
  }
  void zu() {
    const ebene e = ebenen_.back();
    ebenen_.pop_back();
    if (!e.flach) einruecken("\n");
    aus_.an(e.zu);
  }
  // The start of the next member: what separates it from the one before,
  // then its key when the container is an object.
  json_aus& glied(std::string_view schluessel = {}) {
    ebene& e = ebenen_.back();
    size_t tiefe = 2 * ebenen_.size();
    char* p = aus_.platz(2 + tiefe + schluessel.size() + 4);  // the keys are short ASCII words
    if (e.flach) {
      if (!e.erstes) {
        *p++ = ',';
        *p++ = ' ';
      }
    } else {
      if (!e.erstes) *p++ = ',';
      *p++ = '\n';
      std::memset(p, ' ', tiefe);
      p += tiefe;
    }
    e.erstes = false;
    if (!schluessel.empty()) {
      *p++ = '"';
      std::memcpy(p, schluessel.data(), schluessel.size());
      p += schluessel.size();
      std::memcpy(p, "\": ", 3);
      p += 3;
    }
    aus_.bis(p);
    return *this;
  }

  void zahl(int n) { aus_.zahl(n); }
  void null() { aus_.an("null", 4); }
  // A value that may not have been entered (-1): null then.
  void eingetragen(int n) { n == -1 ? null() : zahl(n); }
  void wahrheit(bool b) { b ? aus_.an("true", 4) : aus_.an("false", 5); }

  // A string in double quotes: '"' and '\' escaped by a backslash, the
  // control characters as \u00XX; every other byte (UTF-8 included) as it is.
  void text(std::string_view s) {
    aus_.an('"');
    size_t von = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(s[i]);
      if (c != '"' && c != '\\' && c >= 0x20) continue;
      aus_.an(s.data() + von, i - von);
      if (c == '"' || c == '\\') {
        const char paar[2] = {'\\', static_cast<char>(c)};
        aus_.an(paar, 2);
      } else {
        static const char hex[] = "0123456789ABCDEF";
        const char folge[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
        aus_.an(folge, 6);
      }
      von = i + 1;
    }
    aus_.an(s.data() + von, s.size() - von);
    aus_.an('"');
  }

 private:
  struct ebene {
    char zu;
    bool flach, erstes;
  };
  // `davor`, then the line's indent: two blanks a level.
  void einruecken(std::string_view davor) {
    static const char blanks[] = "                                ";
    aus_.an(davor);
    for (size_t n = 2 * ebenen_.size(); n > 0;) {
      size_t k = n < sizeof blanks - 1 ? n : sizeof blanks - 1;
      aus_.an(blanks, k);
      n -= k;
    }
  }
  host_ausgabe& aus_;
  std::vector<ebene> ebenen_;
};

// A list: the elements written by `schreiben`, each as one member; `flach`
// as the list's elements make it.
template <class T, class F>
void liste(json_aus& j, const std::vector<T>& elemente, bool flach, F schreiben) {
  j.auf('[', flach);
  for (const T& e : elemente) schreiben(j.glied(), e);
  j.zu();
}
template <class T, class F>
void liste_von_objekten(json_aus& j, const std::vector<T>& elemente, F schreiben) {
  liste(j, elemente, elemente.empty(), schreiben);
}
void texte(json_aus& j, const std::vector<std::string>& t) {
  liste(j, t, true, [](json_aus& k, const std::string& s) { k.text(s); });
}

void zeile(json_aus& j, const ex_zeile& z) {
  j.auf('{', true);
  j.glied("team").zahl(z.team);
  j.glied("platz").zahl(z.platz);
  j.glied("spiele").zahl(z.spiele);
  j.glied("siege").zahl(z.siege);
  j.glied("unentschieden").zahl(z.unentschieden);
  j.glied("niederlagen").zahl(z.niederlagen);
  j.glied("tore").zahl(z.tore);
  j.glied("gegentore").zahl(z.gegentore);
  j.glied("pluspunkte").zahl(z.pluspunkte);
  j.glied("minuspunkte").zahl(z.minuspunkte);
  j.glied("grund").text(z.grund);
  j.zu();
}
void tabelle(json_aus& j, const std::vector<ex_zeile>& zeilen) { liste_von_objekten(j, zeilen, zeile); }

void tor(json_aus& j, const ex_tor& t) {
  j.auf('{', true);
  j.glied("spieler").zahl(t.spieler);
  j.glied("name").text(t.name);
  j.glied("minute").text(t.minute);
  j.glied("stand_heim").eingetragen(t.stand_heim);
  j.glied("stand_gast").eingetragen(t.stand_gast);
  j.glied("art").eingetragen(t.art);
  j.glied("art_text").text(t.art_text);
  j.zu();
}

void karte(json_aus& j, const ex_karte& k) {
  j.auf('{', true);
  j.glied("spieler").zahl(k.spieler);
  j.glied("name").text(k.name);
  j.glied("gelb").wahrheit(k.gelb);
  j.glied("zeitstrafe").wahrheit(k.zeitstrafe);
  j.glied("gelb_rot").wahrheit(k.gelb_rot);
  j.glied("rot").wahrheit(k.rot);
  j.zu();
}

void spiel(json_aus& j, const ex_spiel& s) {
  j.auf('{', false);
  j.glied("heim").zahl(s.heim);
  j.glied("gast").zahl(s.gast);
  j.glied("tore_heim").eingetragen(s.tore_heim);
  j.glied("tore_gast").eingetragen(s.tore_gast);
  j.glied("halb_heim").eingetragen(s.halb_heim);
  j.glied("halb_gast").eingetragen(s.halb_gast);
  liste_von_objekten(j.glied("tore_heim_liste"), s.tore_heim_liste, tor);
  liste_von_objekten(j.glied("tore_gast_liste"), s.tore_gast_liste, tor);
  liste_von_objekten(j.glied("karten_heim"), s.karten_heim, karte);
  liste_von_objekten(j.glied("karten_gast"), s.karten_gast, karte);
  j.zu();
}

void spieltag(json_aus& j, const ex_spieltag& t) {
  j.auf('{', false);
  j.glied("nr").zahl(t.nr);
  j.glied("name").text(t.name);
  liste_von_objekten(j.glied("spiele"), t.spiele, spiel);
  j.glied("bemerkung1").text(t.bemerkung1);
  j.glied("bemerkung2").text(t.bemerkung2);
  tabelle(j.glied("tabelle"), t.tabelle);
  texte(j.glied("entscheidungen"), t.entscheidungen);
  j.zu();
}

void entscheidung_schreiben(json_aus& j, const ex_entscheidung& e) {
  auto oder_null = [&j](bool da, int n) { da ? j.zahl(n) : j.null(); };
  bool wertung = e.art == "wertung";
  j.auf('{', true);
  j.glied("art").text(e.art);
  j.glied("datum").text(e.datum);
  j.glied("text").text(e.text);
  j.glied("grund").text(e.grund);
  j.glied("mannschaft");
  oder_null(e.mannschaft >= 0, e.mannschaft);
  j.glied("punkte");
  oder_null(e.art == "abzug", e.punkte);
  j.glied("ab_spieltag");
  oder_null(!wertung, e.ab_spieltag);
  j.glied("spieltag");
  oder_null(wertung, e.spieltag);
  j.glied("paarung");
  oder_null(wertung, e.paarung);
  j.glied("ergebnis");
  e.ergebnis.empty() ? j.null() : j.text(e.ergebnis);
  auto name_oder_null = [&j](const std::optional<std::string>& name) { name ? j.text(*name) : j.null(); };
  j.glied("ab_spieltag_name");
  name_oder_null(e.ab_spieltag_name);
  j.glied("spieltag_name");
  name_oder_null(e.spieltag_name);
  j.zu();
}

void mannschaft(json_aus& j, const ex_mannschaft& m) {
  j.auf('{', false);
  j.glied("name").text(m.name);
  j.glied("zaehlt").wahrheit(m.zaehlt);
  texte(j.glied("spieler"), m.spieler);
  j.zu();
}

void torschuetze(json_aus& j, const ex_torschuetze& z) {
  j.auf('{', true);
  j.glied("team").zahl(z.team);
  j.glied("spieler").zahl(z.spieler);
  j.glied("name").text(z.name);
  j.glied("tore").zahl(z.tore);
  j.zu();
}

void saison(json_aus& j, const saison_export& s) {
  j.auf('{', false);
  j.glied("format").text("tabelle-saison");
  j.glied("version").zahl(1);
  j.glied("staffel").text(s.staffel);
  liste_von_objekten(j.glied("mannschaften"), s.mannschaften, mannschaft);
  liste_von_objekten(j.glied("spieltage"), s.spieltage, spieltag);
  tabelle(j.glied("heimtabelle"), s.heimtabelle);
  tabelle(j.glied("auswaertstabelle"), s.auswaertstabelle);
  tabelle(j.glied("hinrunde"), s.hinrunde);
  tabelle(j.glied("rueckrunde"), s.rueckrunde);
  texte(j.glied("form"), s.form);
  liste_von_objekten(j.glied("plaetze"), s.plaetze, [](json_aus& k, const std::vector<int>& p) {
    liste(k, p, true, [](json_aus& l, int platz) { l.zahl(platz); });
  });
  liste_von_objekten(j.glied("torschuetzen"), s.torschuetzen, torschuetze);
  liste_von_objekten(j.glied("entscheidungen"), s.entscheidungen, entscheidung_schreiben);
  j.zu();
}

}  // namespace

void json_schreiben(const saison_export& s, host_ausgabe& aus) {
  json_aus j(aus);
  saison(j, s);
  aus.an('\n');
}

ex_erzeugnis json_erzeugnis(const saison_export& s) {
  return {"saison.json", [&s](host_ausgabe& aus) { json_schreiben(s, aus); }};
}

ex_datei json_datei(const saison_export& s) {
  // room for the whole file at once: a goal or caution takes about 150 bytes, a table row 200
  size_t eintraege = s.torschuetzen.size() + 4 * s.mannschaften.size();
  for (const ex_spieltag& t : s.spieltage) {
    eintraege += t.tabelle.size() + t.spiele.size();
    for (const ex_spiel& p : t.spiele)
      eintraege += p.tore_heim_liste.size() + p.tore_gast_liste.size() + p.karten_heim.size() + p.karten_gast.size();
  }
  return host_datei_machen(json_erzeugnis(s), 65536 + 200 * eintraege);
}
