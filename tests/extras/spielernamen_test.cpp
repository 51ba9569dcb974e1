// The player file when it cannot be made: nothing is left behind, the user
// is told why, and the entry screen starts with an empty list.
#include "../../src/extras/spielernamen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "../../src/league/staffel.h"
#include "../../src/platform/dos.h"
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
};

TEST_F(Spielerdatei, NichtAnzulegenHeisstFehlschlagMitGrund) {
  struct fall {
    const char* was;
    int art, nach, dauerhaft;
    const char* meldung;
  } faelle[] = {
      {"nicht anzulegen", DOS_STOER_OEFFNEN, 2, 0, " Spielerdatei nicht angelegt: Datei nicht gefunden"},
      {"Schreibfehler beim Anlegen", DOS_STOER_SCHREIBEN, 2, 0, " Ungenügend Speicherplatz"},
      {"volle Platte", DOS_STOER_VOLL, 1, 0, " Ungenügend Speicherplatz"},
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
