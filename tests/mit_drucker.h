// The base of the tests that print: MitProgramm with drive C: current, the
// spool idle and the simulated printer ready, writing what it takes into
// `aus`; a delivered driver made the active one (IBM until a test takes
// another: without a driver nothing is printed); and the bytes of a job once
// the tick has fed the spool to the printer.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../src/platform/dos.h"
#include "../src/platform/drucker.h"
#include "../src/print/hintergrund.h"
#include "../src/print/spool.h"
#include "../src/print/treiber.h"
#include "mit_programm.h"
#include "testhilfe.h"

class MitDrucker : public MitProgramm {
 protected:
  std::string aus;  // the printer's bytes
  void SetUp() override {
    MitProgramm::SetUp();
    dos_verzeichnis_wechseln("C:\\");
    SPOOL_ST = 0;
    aus = neues_verzeichnis(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "/lpt";
    ASSERT_EQ(drucker_einstellen("sim:" + aus), 1);
    drucker_sim_zustand("bereit");
    treiber("IBM");
  }
  void TearDown() override {
    SPOOL_ST = 0;
    drucker_sim_zustand("bereit");
    drucker_ende();
    MitProgramm::TearDown();
  }
  // The delivered driver NAME.PRN, named in druck.cnf and loaded as at start-up.
  void treiber(const char* name) {
    std::filesystem::copy_file(std::string(TABELLE_DATEN) + "/" + name + ".PRN", c + "/" + name + ".PRN",
                               std::filesystem::copy_options::overwrite_existing);
    datei_schreiben(c + "/druck.cnf", (std::string(name) + std::string(9, '\0')).substr(0, 9));
    ASSERT_EQ(load_anf_treiber(), 1);
  }
  // Runs the tick until the spool is printed (or gives up after `ticks`),
  // then what the printer took.
  std::string gedruckt(int ticks = 2000000) {
    for (int i = 0; i < ticks && SPOOL_ST == 1; ++i) newfunc_1c();
    drucker_ende();
    return std::filesystem::exists(aus) ? datei_lesen(aus) : "";
  }
};
