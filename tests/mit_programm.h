// The base of the tests that run program code in this process: the program
// ready, a fresh screen and keyboard, c the host path of drive C:; afterwards
// no fault injected, no league open and its lock let go.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "../src/league/staffel.h"
#include "../src/league/tafel.h"
#include "../src/platform/dos.h"
#include "testhilfe.h"

class MitProgramm : public ::testing::Test {
 protected:
  std::string c;
  void SetUp() override {
    programm_bereit();
    frisch();
    c = laufwerk_c();
  }
  void TearDown() override {
    dos_stoerungen_aus();
    dos_sperre_loesen();
    stfl_flag = 0;
  }
  // A league of n teams named Team A, Team B ... taken as open from `pfad`
  // (a DOS path; nothing is read).
  void liga_offen(const char* pfad, int n) {
    del_sptg();
    std::strcpy(stflname, pfad);
    anzman = n;
    for (int i = 0; i < n; ++i) std::snprintf(maninh[i].feld, sizeof maninh[i].feld, "Team %-13c", 'A' + i);
    stfl_flag = 1;
  }
};
