// A rule file of the league (its decisions, its profile) that could not be
// read at load, each by one injected read error: nothing writes over it and
// nothing moves the decisions it holds. Saving decisions or a profile is
// refused while either file is unread (the season would be computed again
// without it); inserting and deleting a match day are refused while the
// decisions file is (its decisions name match days that would move); the
// loader does not offer to compute the tables again by rules it does not
// know. The dialogs say why and offer to read the file again; read again,
// everything works as ever. A damaged decisions file is kept the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/ligaregeln.h"
#include "../../src/league/staffel.h"
#include "../../src/matchday/einfuegen.h"
#include "../../src/matchday/loeschen.h"
#include "../../src/matchday/saison.h"
#include "../../src/matchday/urteile.h"
#include "../../src/matchday/wertungsregeln.h"
#include "../../src/platform/dos.h"
#include "../../src/platform/skript.h"
#include "../../src/rules/profildatei.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

const std::vector<spieltag> tage = saison(4, 3);

// A decision as the decisions file writes it (team and match day from 1).
entscheidung aus_zeile(const std::string& zeile) {
  std::vector<entscheidung> eine;
  std::string fehler = entscheidungen_lesen(zeile + "; datum=01.05.2026; grund=Test\r\n", 4, &eine);
  EXPECT_EQ(fehler, "") << zeile;
  return eine.empty() ? entscheidung{} : eine[0];
}

wertungsprofil profil(const char* name) {
  for (const wertungsprofil& p : mitgelieferte_profile())
    if (p.name == name) return p;
  ADD_FAILURE() << name;
  return {};
}

const std::vector<entscheidung> gespeichert = {aus_zeile("wertung: spieltag=2; paarung=2; ergebnis=2:0"),
                                              aus_zeile("abzug: ab=3; mannschaft=1; punkte=3")};
const entscheidung neuer_abzug = aus_zeile("abzug: ab=2; mannschaft=2; punkte=2");
const std::string hinweis_ent = " Entscheidungsdatei nicht lesbar: \xC3\x84nderungen werden nicht gespeichert";

bool hat(const std::vector<std::string>& texte, const std::string& t) {
  return std::find(texte.begin(), texte.end(), t) != texte.end();
}

class UnlesbareRegeln : public MitProgramm {
 protected:
  // A league of three match days whose decisions and profile are stored with
  // tables that follow them; then one of its rule files read again with a
  // read error (`welche`: ".ENT" or ".WRT").
  void ablegen(const char* welche) {
    dos_sperre_loesen();
    stfl_flag = 0;
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Regeln", teams(4), "", 3));
    datei_schreiben(c + "/LIGA.SPT", spieltagdatei(4, "    ", tage));
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(4));
    std::filesystem::remove(c + "/LIGA.ENT");
    std::filesystem::remove(c + "/LIGA.WRT");
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
    wertungsprofil p = profil("Direkter Vergleich zuerst");
    ASSERT_EQ(ligaprofil_uebernehmen(&p), 1);
    ASSERT_EQ(ligaentscheidungen_uebernehmen(gespeichert), 1);
    stl = datei("LIGA.STL"), spt = datei("LIGA.SPT"), ent = datei("LIGA.ENT"), wrt = datei("LIGA.WRT");
    dos_stoerung_setzen(DOS_STOER_LESEN, 1, 0);
    ladetexte = meldungsfolge([&] {
      if (std::string(welche) == ".ENT")
        ligaentscheidungen_laden();
      else
        ligaprofil_laden();
    });
    dos_stoerungen_aus();
  }
  std::string datei(const char* name) { return datei_lesen(c + "/" + name); }
  // The league's files as they were stored.
  void unveraendert(const char* was) {
    EXPECT_EQ(datei("LIGA.STL"), stl) << was;
    EXPECT_TRUE(datei("LIGA.SPT") == spt) << was;
    EXPECT_EQ(datei("LIGA.ENT"), ent) << was;
    EXPECT_EQ(datei("LIGA.WRT"), wrt) << was;
    EXPECT_EQ(anzsptg, 3) << was;
  }
  std::string stl, spt, ent, wrt;
  std::vector<std::string> ladetexte;
};

TEST_F(UnlesbareRegeln, EntscheidungenNichtLesbarNichtsUeberschriebenNichtsVerschoben) {
  ablegen(".ENT");
  ASSERT_EQ(ladetexte.size(), 2u);
  EXPECT_EQ(ladetexte[0], " Entscheidungen: die Datei ist nicht lesbar");
  EXPECT_EQ(ladetexte[1], " Es gelten die Ergebnisse, wie sie gespielt wurden");
  EXPECT_TRUE(ligaentscheidungen().empty());
  // a deduction saved: refused, the stored decisions stay
  std::vector<std::string> texte = meldungsfolge([] { EXPECT_EQ(ligaentscheidungen_uebernehmen({neuer_abzug}), 0); });
  EXPECT_EQ(texte, std::vector<std::string>{" Entscheidungen nicht gespeichert: Entscheidungsdatei nicht lesbar"});
  unveraendert("Abzug");
  // the profile changed: refused, for the season would be computed without the decisions
  wertungsprofil p = profil("Profibereich");
  texte = meldungsfolge([&] { EXPECT_EQ(ligaprofil_uebernehmen(&p), 0); });
  EXPECT_EQ(texte, std::vector<std::string>{" Wertungsregeln nicht gespeichert: Entscheidungsdatei nicht lesbar"});
  unveraendert("Profil");
  // a match day deleted: refused as a whole, the decisions would name the wrong days
  del_sptgnr = 0;
  texte = meldungsfolge([] { EXPECT_EQ(del_ausw_sptg(), 0); });
  EXPECT_TRUE(hat(texte, " Spieltage nicht gespeichert: Entscheidungsdatei nicht lesbar"));
  unveraendert("Löschen");
  // through the submenu's screens: said before anything is chosen or typed, N to reading it again
  struct weg {
    const char* was;
    int (*tun)();
  } wege[] = {{"Einfügen", insert_sptg}, {"Löschen", delete_sptg}};
  for (const weg& w : wege) {
    const char* was = w.was;
    skript("warte 2100\nschirm " + c + "/frage.txt\ntext n\n");
    texte = meldungsfolge([&] { EXPECT_EQ(w.tun(), 0) << was; });
    EXPECT_EQ(skript_rest(), 0) << was;
    ASSERT_FALSE(texte.empty()) << was;
    EXPECT_EQ(texte[0], std::string(" ") + was + " nicht m\xC3\xB6glich: Entscheidungsdatei nicht lesbar");
    auto z = textzeilen(datei(("frage.txt")));
    ASSERT_EQ(z.size(), 30u);
    EXPECT_EQ(z[29], gepolstert(" Entscheidungsdatei erneut lesen ? (J/N)", 80, ' ')) << was;
    unveraendert(was);
  }
  // the loader's check does not offer to compute the tables again without them
  skript("text j\n");
  dos_stoerung_setzen(DOS_STOER_LESEN, 2, 0);  // the profile's read, then the decisions'
  ligaregeln_laden();
  tabellen_nach_regeln_pruefen();
  dos_stoerungen_aus();
  EXPECT_EQ(skript_rest(), 1);
  unveraendert("Prüfung beim Laden");
  // read again through the submenu: the decisions are there, and they move with an insertion
  skript("text j\n");
  EXPECT_EQ(entscheidungen_gelesen("Einfügen nicht möglich", 1), 1);
  EXPECT_EQ(ligaentscheidungen(), gespeichert);
  del_sptgnr = 0;
  ASSERT_EQ(del_ausw_sptg(), 1);
  EXPECT_EQ(ligaentscheidungen(), (std::vector<entscheidung>{aus_zeile("wertung: spieltag=1; paarung=2; ergebnis=2:0"),
                                                            aus_zeile("abzug: ab=2; mannschaft=1; punkte=3")}));
  EXPECT_EQ(datei("LIGA.ENT"), entscheidungen_text(ligaentscheidungen()));
}

// The decisions dialog over an unread file: its list says so; F5 is refused
// before a field is asked, with the offer; N changes nothing, J reads the
// file, the list shows its decisions, and a deduction entered then is saved
// after them.
TEST_F(UnlesbareRegeln, DerDialogSagtEsUndLiestAufJ) {
  ablegen(".ENT");
  std::string s1 = c + "/u1.txt", s2 = c + "/u2.txt";
  dos_stoerung_setzen(DOS_STOER_LESEN, 1, 0);  // read again in vain the first time
  skript("schirm " + s1 + "\ntaste F5\ntext j\ntaste F5\ntext n\ntaste F5\ntext j\nschirm " + s2 +
         "\ntaste F5\ntext B\ntaste Enter\ntext 2\ntaste Enter\ntext 1\ntaste Enter\ntaste Enter\ntext Test\ntaste Enter\n"
         "text j\ntaste Esc\n");
  std::vector<std::string> texte = meldungsfolge([] { urteile(); });
  dos_stoerungen_aus();
  EXPECT_EQ(skript_rest(), 0);
  auto z1 = textzeilen(datei_lesen(s1)), z2 = textzeilen(datei_lesen(s2));
  ASSERT_EQ(z1.size(), 30u);
  ASSERT_EQ(z2.size(), 30u);
  EXPECT_EQ(zeichen_ab(z1[4], 3, static_cast<int>(zeichenzahl(hinweis_ent))), hinweis_ent);
  EXPECT_GE(std::count(texte.begin(), texte.end(), " Keine \xC3\x84nderung m\xC3\xB6glich: Entscheidungsdatei nicht lesbar"), 2);
  EXPECT_TRUE(hat(texte, " Entscheidungen: die Datei ist nicht lesbar"));  // read again in vain
  EXPECT_EQ(zeichen_ab(z2[4], 4, 3), "1. ");  // the stored decisions listed
  EXPECT_EQ(zeichen_ab(z2[5], 4, 3), "2. ");
  std::vector<entscheidung> danach = gespeichert;
  entscheidung neu = aus_zeile("abzug: ab=1; mannschaft=2; punkte=2");
  neu.datum = ligaentscheidungen().back().datum;
  danach.push_back(neu);
  EXPECT_EQ(ligaentscheidungen(), danach);
  EXPECT_EQ(datei("LIGA.ENT"), entscheidungen_text(danach));
}

TEST_F(UnlesbareRegeln, ProfilNichtLesbar) {
  ablegen(".WRT");
  ASSERT_EQ(ladetexte.size(), 2u);
  EXPECT_EQ(ladetexte[0], " Wertungsprofil: die Datei ist nicht lesbar");
  EXPECT_EQ(ligaprofil(), nullptr);
  wertungsprofil p = profil("Profibereich");
  std::vector<std::string> texte = meldungsfolge([&] { EXPECT_EQ(ligaprofil_uebernehmen(&p), 0); });
  EXPECT_EQ(texte, std::vector<std::string>{" Wertungsregeln nicht gespeichert: Profildatei nicht lesbar"});
  unveraendert("Profil");
  texte = meldungsfolge([] { EXPECT_EQ(ligaentscheidungen_uebernehmen({neuer_abzug}), 0); });
  EXPECT_EQ(texte, std::vector<std::string>{" Entscheidungen nicht gespeichert: Profildatei nicht lesbar"});
  unveraendert("Abzug");
  // the decisions file was read: inserting and deleting go on, ranked by the program's own rule meanwhile
  del_sptgnr = 2;
  EXPECT_EQ(del_ausw_sptg(), 1);
  EXPECT_EQ(datei("LIGA.WRT"), wrt);
  // the dialog: the choice refused with the offer; J reads the file, its profile is shown, nothing saved
  std::string s = c + "/w.txt";
  skript("taste Down\ntaste Enter\ntext j\nwarte 2100\nschirm " + s + "\ntaste Esc\n");
  texte = meldungsfolge([] { wertungsregeln(); });
  EXPECT_EQ(skript_rest(), 0);
  EXPECT_TRUE(hat(texte, " Wertungsregeln nicht gespeichert: Profildatei nicht lesbar"));
  EXPECT_TRUE(hat(texte, " Profildatei gelesen: bitte noch einmal w\xC3\xA4hlen"));
  ASSERT_NE(ligaprofil(), nullptr);
  EXPECT_EQ(ligaprofil()->name, "Direkter Vergleich zuerst");
  auto z = textzeilen(datei_lesen(s));
  ASSERT_EQ(z.size(), 30u);
  EXPECT_EQ(zeichen_ab(z[12], 22, 35), "Es gilt: Direkter Vergleich zuerst ");
  EXPECT_EQ(datei("LIGA.WRT"), wrt);
}

// A decisions file with a line the reader refuses drops every decision in
// it: one decision saved over it would lose all the others.
TEST_F(UnlesbareRegeln, BeschaedigteEntscheidungsdateiBleibt) {
  ablegen(".WRT");  // (the profile's read error does not matter here)
  ligaprofil_laden();
  const std::string kaputt = entscheidungen_text(gespeichert) + "abzug: datum=01.05.2026; ab=1; mannschaft=9; punkte=3\r\n";
  datei_schreiben(c + "/LIGA.ENT", kaputt);
  meldungsfolge([] { ligaentscheidungen_laden(); });
  EXPECT_TRUE(ligaentscheidungen().empty());
  std::vector<std::string> texte = meldungsfolge([] { EXPECT_EQ(ligaentscheidungen_uebernehmen({neuer_abzug}), 0); });
  EXPECT_EQ(texte, std::vector<std::string>{" Entscheidungen nicht gespeichert: Entscheidungsdatei nicht lesbar"});
  EXPECT_EQ(datei("LIGA.ENT"), kaputt);
  // mended by hand and read again: saved as ever
  datei_schreiben(c + "/LIGA.ENT", ent);
  ligaentscheidungen_laden();
  EXPECT_EQ(ligaentscheidungen_uebernehmen({neuer_abzug}), 1);
}

}  // namespace
