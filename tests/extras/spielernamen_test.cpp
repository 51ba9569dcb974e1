// The player file when it cannot be made: nothing is left behind, the user
// is told why, and the entry screen starts with an empty list. When it is
// there but cannot be read: the entry screen does not open (one name saved
// would replace the team's whole list), the user may have it read again, and
// no save replaces it. Saving writes the whole file anew: stopped at any
// step or failing, the old file stays whole, and a stop's leftover goes.
#include "../../src/extras/spielernamen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../../src/league/staffel.h"
#include "../../src/league/unlesbar.h"
#include "../../src/platform/dos.h"
#include "../../src/platform/skript.h"
#include "../abbruch.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

class Spielerdatei : public MitProgramm {
 protected:
  void SetUp() override {
    MitProgramm::SetUp();
    std::filesystem::remove(c + "/LIGA.SPR");
    liga_offen("C:\\LIGA.STL", 3);
    // another team's list is in memory
    std::memset(splrinh, ' ', sizeof splrinh);
    std::memcpy(splrinh[0].feld, "Voriger", 7);
    anzsplr = 1;
  }
  std::string spr() { return c + "/LIGA.SPR"; }
  // The entry screen run through `tasten`, which must be used up.
  void eingabe(const std::string& tasten) {
    skript(tasten);
    neue_splr(splrinh);
    EXPECT_EQ(skript_rest(), 0);
  }
  std::vector<std::string> reste() { return neu_reste(c); }
};

std::vector<std::string> namen(const std::string& vorn, int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back(vorn + std::to_string(i));
  return v;
}

TEST_F(Spielerdatei, NichtAnzulegenHeisstFehlschlagMitGrund) {
  struct fall {
    const char* was;
    int art, nach, dauerhaft;
    const char* meldung;
  } faelle[] = {
      {"nicht anzulegen", DOS_STOER_OEFFNEN, 2, 0, " Spielerdatei nicht angelegt: Datei nicht gefunden"},
      {"Schreibfehler beim Anlegen", DOS_STOER_SCHREIBEN, 1, 0, " Spielerdatei nicht angelegt: Ungenügend Speicherplatz"},
      {"volle Platte", DOS_STOER_VOLL, 1, 0, " Spielerdatei nicht angelegt: Ungenügend Speicherplatz"},
  };
  for (const fall& f : faelle) {
    dos_stoerung_setzen(f.art, f.nach, f.dauerhaft);
    int r = -1;
    std::string z = meldungszeile([&] { r = l_splr_dat(1); });
    dos_stoerungen_aus();
    EXPECT_EQ(r, 0) << f.was;
    EXPECT_EQ(z.substr(0, std::strlen(f.meldung)), f.meldung) << f.was << ": " << z;
    EXPECT_FALSE(std::filesystem::exists(c + "/LIGA.SPR")) << f.was;  // no half-made file stays
    EXPECT_EQ(anzsplr, 1) << f.was;                                    // the list in memory as it was
    EXPECT_EQ(std::string(splrinh[0].feld, 7), "Voriger") << f.was;
  }
  // without a fault the file is made: every team a record of 842 bytes
  ASSERT_EQ(l_splr_dat(2), 1);
  EXPECT_EQ(anzsplr, 0);
  EXPECT_EQ(datei_lesen(c + "/LIGA.SPR"), spielerdatei(3));
}

TEST_F(Spielerdatei, EineDieDaIstAberNichtAufgehtWirdNieNeuAngelegt) {
  // Every team's names are in the file: a failed open must not blank it.
  std::string namen = spielersatz({"Anna", "Berta"}) + spielersatz({"Carl"}) + spielersatz({});
  struct fall {
    const char* was;
    int art, dauerhaft;
    const char* meldung;
  } faelle[] = {
      {"Öffnen scheitert einmal", DOS_STOER_OEFFNEN, 0, " Spielerdatei nicht lesbar: Datei nicht gefunden"},
      {"Gerät nicht bereit", DOS_STOER_GERAET, 1, " Spielerdatei nicht lesbar: Laufwerk nicht bereit"},
  };
  for (const fall& f : faelle) {
    datei_schreiben(c + "/LIGA.SPR", namen);
    dos_stoerung_setzen(f.art, 1, f.dauerhaft);
    int r = -1;
    auto texte = meldungsfolge([&] { r = l_splr_dat(1); });
    dos_stoerungen_aus();
    EXPECT_EQ(r, 0) << f.was;
    EXPECT_EQ(texte, std::vector<std::string>{f.meldung}) << f.was;
    EXPECT_EQ(datei_lesen(c + "/LIGA.SPR"), namen) << f.was;  // nothing written
    EXPECT_EQ(anzsplr, 1) << f.was;                            // the list in memory as it was
  }
  ASSERT_EQ(l_splr_dat(0), 1);  // and it reads again once the fault is gone
  EXPECT_EQ(anzsplr, 2);
}

TEST_F(Spielerdatei, DerEingabeschirmZeigtDannEineLeereListe) {
  dos_stoerung_setzen(DOS_STOER_OEFFNEN, 2, 0);  // the file is missing, and making it fails
  skript("taste Enter\nschirm " + c + "/s.txt\ntaste Esc\ntext j\n");
  neue_splr(splrinh);
  dos_stoerungen_aus();
  auto s = textzeilen(datei_lesen(c + "/s.txt"));
  ASSERT_EQ(s.size(), 30u);
  EXPECT_EQ(zeichen_ab(s[11], 59, 20).substr(1), std::string(19, ' '));  // no "Voriger" (the cursor is on the first cell)
  EXPECT_EQ(anzsplr, 0);
}

// One EIO while team B's list is read: the entry screen does not open over
// an empty list, the file stays; the offer to read it again, and on J the
// thirteen names are there and one more is added after them.
TEST_F(Spielerdatei, UnlesbarOeffnetKeineLeereListe) {
  const auto dreizehn = namen("Stamm ", 13);
  const std::string alt = spielersatz({"Anna", "Berta"}) + spielersatz(dreizehn) + spielersatz({});
  datei_schreiben(spr(), alt);
  const std::string schirm = c + "/unlesbar.txt";
  dos_stoerung_setzen(DOS_STOER_LESEN, 1, 0);
  auto texte = meldungsfolge([&] { eingabe("taste PgDn\ntaste Enter\nwarte 4200\nschirm " + schirm + "\ntext n\n"); });
  dos_stoerungen_aus();
  ASSERT_EQ(texte.size(), 3u);
  EXPECT_EQ(texte[0].substr(0, 28), " Spielerdatei nicht lesbar: ");
  EXPECT_EQ(texte[1], " Spielerdatei nicht lesbar: \xC3\x84nderungen werden nicht gespeichert");
  EXPECT_EQ(texte[2], " Spielerdatei erneut lesen ? (J/N)");
  auto z = textzeilen(datei_lesen(schirm));
  ASSERT_EQ(z.size(), 30u);
  EXPECT_EQ(z[29], gepolstert(" Spielerdatei erneut lesen ? (J/N)", 80, ' '));
  EXPECT_EQ(zeichen_ab(z[9], 55, 22), "                      ");  // no list window
  EXPECT_EQ(datei_lesen(spr()), alt);
  // nor does a save replace it
  std::memset(splrinh, ' ', sizeof splrinh);
  std::memcpy(splrinh[0].feld, "Einer", 5);
  anzsplr = 1;
  texte = meldungsfolge([&] { EXPECT_EQ(spielerliste_speichern(1), 0); });
  EXPECT_EQ(texte, std::vector<std::string>{" Spielernamen nicht gespeichert: Spielerdatei nicht lesbar"});
  EXPECT_EQ(datei_lesen(spr()), alt);
  // the fault once more, then J: read again, the list opens with its names
  dos_stoerung_setzen(DOS_STOER_LESEN, 1, 0);
  eingabe("taste PgDn\ntaste Enter\nwarte 4200\ntext j\nschirm " + schirm + "\ntaste Down 13\ntext Neu\ntaste F5\ntext j\n");
  dos_stoerungen_aus();
  z = textzeilen(datei_lesen(schirm));
  ASSERT_EQ(z.size(), 30u);
  EXPECT_EQ(zeichen_ab(z[11], 59, 7), "Stamm 1");
  auto mit = dreizehn;
  mit.push_back("Neu");
  EXPECT_EQ(datei_lesen(spr()), spielersatz({"Anna", "Berta"}) + spielersatz(mit) + spielersatz({}));
  EXPECT_EQ(ist_unlesbar("C:\\LIGA.SPR"), 0);
}

// Saving team B's list: the other records as the disk holds them at that
// moment (another team's record changed since is kept, missing records are
// empty ones), or on any failure the old file whole and the reason.
TEST_F(Spielerdatei, SpeichernSchreibtDieGanzeDateiNeu) {
  const std::string a = spielersatz({"Anna"}), b = spielersatz({"Bert"}), neu_b = spielersatz({"Bert", "Neu"});
  auto laden_und_tippen = [&] {
    EXPECT_EQ(l_splr_dat(1), 1);
    std::memcpy(splrinh[1].feld, "Neu", 3);
    splrinh[1].feld[20] = 0;  // as the line editor leaves a field it edited
    anzsplr = 2;
  };
  // another program changed another team's record after the list was
  // loaded: nothing is written over it; once the league is loaded anew, the
  // save keeps that record (and makes the missing third one an empty one)
  datei_schreiben(spr(), a + b);
  laden_und_tippen();
  datei_schreiben(spr(), spielersatz({"Anna", "Anders"}) + b);
  EXPECT_EQ(spielerliste_speichern(1), 0);
  EXPECT_EQ(datei_lesen(spr()), spielersatz({"Anna", "Anders"}) + b);
  dos_staende_vergessen();
  laden_und_tippen();
  EXPECT_EQ(spielerliste_speichern(1), 1);
  EXPECT_EQ(datei_lesen(spr()), spielersatz({"Anna", "Anders"}) + neu_b);
  const std::string alt = a + b + spielersatz({});
  struct fall {
    const char* was;
    int art, nach, dauerhaft;
    const char* meldung;
    bool unlesbar;  // the file is kept from being replaced afterwards
  } faelle[] = {
      {"Schreibfehler", DOS_STOER_SCHREIBEN, 1, 0, " Spielernamen nicht gespeichert: ", false},
      {"volle Platte", DOS_STOER_VOLL, 1, 0, " Spielernamen nicht gespeichert: Ungen\xC3\xBCgend Speicherplatz", false},
      {"nicht anzulegen", DOS_STOER_OEFFNEN, 2, 0, " Spielernamen nicht gespeichert: ", false},
      {"die Datei nicht zu lesen", DOS_STOER_LESEN, 1, 0, " Spielernamen nicht gespeichert: ", true},
      {"Gerät nicht bereit", DOS_STOER_GERAET, 1, 1, " Spielernamen nicht gespeichert: ", true},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    datei_schreiben(spr(), alt);
    dos_staende_vergessen();  // the file as the test made it, not changed by another program
    laden_und_tippen();
    dos_stoerung_setzen(f.art, f.nach, f.dauerhaft);
    int r = -1;
    auto texte = meldungsfolge([&] { r = spielerliste_speichern(1); });
    dos_stoerungen_aus();
    EXPECT_EQ(r, 0);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].substr(0, std::strlen(f.meldung)), f.meldung);
    EXPECT_EQ(datei_lesen(spr()), alt);
    EXPECT_EQ(reste(), std::vector<std::string>{});
    EXPECT_EQ(ist_unlesbar("C:\\LIGA.SPR"), f.unlesbar ? 1 : 0);
    EXPECT_EQ(spielerliste_speichern(1), f.unlesbar ? 0 : 1);  // without the fault
    laden_und_tippen();  // a whole read lets it be replaced again
    EXPECT_EQ(spielerliste_speichern(1), 1);
    EXPECT_EQ(datei_lesen(spr()), a + neu_b + spielersatz({}));
  }
}

// Stopped at any step of the save (as a kill or a power cut would stop it):
// the next run finds the old file or the new one, never one torn, and what
// the stop left beside it goes when a list is next read.
TEST_F(Spielerdatei, NachJedemSchrittDesSpeichernsAltOderNeu) {
  const std::string alt = spielersatz({"Anna"}) + spielersatz(namen("B", 13)) + spielersatz({});
  const std::string neu = spielersatz({"Anna"}) + spielersatz(namen("B", 14)) + spielersatz({});
  int altes = 0, neues = 0;
  bei_jedem_schritt_anhalten(
      [&] {
        datei_schreiben(spr(), alt);
        ASSERT_EQ(l_splr_dat(1), 1);
        std::memcpy(splrinh[13].feld, "B14", 3);
        splrinh[13].feld[20] = 0;
        anzsplr = 14;
      },
      [] { return spielerliste_speichern(1); },
      [&](int n) {
        std::string d = datei_lesen(spr());
        EXPECT_TRUE(d == alt || d == neu) << "beim " << n << ". Schritt angehalten";
        altes += d == alt;
        neues += d == neu;
        ASSERT_EQ(l_splr_dat(0), 1);
        EXPECT_EQ(reste(), std::vector<std::string>{}) << n;  // what the stop left beside it is gone
      });
  EXPECT_EQ(datei_lesen(spr()), neu);  // the run that was not stopped
  EXPECT_GT(altes, 0);
  EXPECT_GT(neues, 0);
}

TEST(Spielername, AusserhalbDerListeLeer) {
  std::memset(splrinh, ' ', sizeof splrinh);
  std::memcpy(splrinh[39].feld, "Geist", 5);
  std::memcpy(splrinh[4].feld, "Fuenf", 5);
  anzsplr = 5;
  struct { int index; const char* name; } faelle[] = {
      {4, "Fuenf"}, {5, ""}, {39, ""}, {-1, ""}, {40, ""}, {32767, ""},
  };
  for (auto f : faelle)
    EXPECT_EQ(std::string(spielername(f.index), 20), gepolstert(f.name, 20, ' ')) << f.index;
}

}  // namespace
