// The program's own texts where they were once misspelled, as the user
// reads them on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/staffel.h"
#include "../../src/platform/dos.h"
#include "../../src/print/treiber.h"
#include "../../src/print/treibereditor.h"
#include "../../src/shell/untermenues.h"
#include "../../src/ui/textschirm.h"
#include "../../src/views/torgrafiken.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

class Schreibweisen : public MitProgramm {
 protected:
  void SetUp() override {
    MitProgramm::SetUp();
    dos_verzeichnis_wechseln("C:\\");
    del_scr(0, 29, 0, 79, color15);  // the main screen's white rows, where black text can be read
  }
  // Row 29 as it stands at the first key wait of `tun`.
  std::string meldezeile_bei_der_ersten_taste(const std::string& tasten, const std::function<void()>& tun) {
    std::string pfad = c + "/zeile.txt";
    std::filesystem::remove(pfad);
    skript("schirm " + pfad + "\n" + tasten);
    tun();
    std::vector<std::string> s = textzeilen(datei_lesen(pfad));
    return s.size() == 30 ? s[29] : "<kein Schirm>";
  }
};

TEST_F(Schreibweisen, HilfezeileDesDruckmenues) {
  stfl_flag = 1;
  std::string z = meldezeile_bei_der_ersten_taste("text z\n", druck_menue);
  EXPECT_EQ(zeichen_ab(z, 0, 37), " Alle eingegebenen Spieltage drucken ");
}

TEST_F(Schreibweisen, MannschaftWaehlenFuerDieToreNachMinuten) {
  datei_schreiben(c + "/LIGA.STL", staffeldatei("Minuten", teams(4), "", 1));
  datei_schreiben(c + "/LIGA.SPT", spieltagdatei(4, "    ", {{"", "", "", {{0, 1, 1, 0}}}}));
  datei_schreiben(c + "/LIGA.SPR", spielerdatei(4));
  ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
  std::string z = meldezeile_bei_der_ersten_taste("taste Ins\ntaste Esc\n", tore_in_min);
  // the key buttons stand at columns 1, 10 and 47 of the row, unchanged
  EXPECT_EQ(zeichen_ab(z, 20, 26), "=Mannschaftname auswählen.");
  EXPECT_EQ(zeichen_ab(z, 55, 13), "=Ende Auswahl");
}

TEST_F(Schreibweisen, EinTreiberAufVollerPlatte) {
  std::filesystem::copy_file(std::string(TABELLE_DATEN) + "/IBM.PRN", c + "/IBM.PRN",
                             std::filesystem::copy_options::overwrite_existing);
  datei_schreiben(c + "/druck.cnf", std::string("IBM\0\0\0\0\0\0", 9));
  ASSERT_EQ(load_anf_treiber(), 1);
  skript("taste F3\n");
  dos_stoerung_setzen(DOS_STOER_VOLL, 2, 0);  // druck.cnf first, then the driver
  int r = -1;
  std::vector<std::string> texte = meldungsfolge([&] { r = save_treiber(1); });
  dos_stoerungen_aus();
  EXPECT_EQ(r, 0);
  EXPECT_NE(std::find(texte.begin(), texte.end(), " Fehler beim Abspeichern der Daten"), texte.end());
}

}  // namespace
