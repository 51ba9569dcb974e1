// The file printer behind the spool: a job is in the file once the spool
// has printed it (a kill right afterwards loses nothing), piece by piece for
// a job larger than the spool; a signal that ends the program writes what
// the printer took first; and a file that cannot be written says so when
// its piece ends.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "../../src/platform/drucker.h"
#include "../../src/print/hintergrund.h"
#include "../../src/print/spool.h"
#include "../../src/shell/systemhaken.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

namespace {

class DruckDatei : public MitProgramm {
 protected:
  std::string datei;
  void SetUp() override {
    MitProgramm::SetUp();
    SPOOL_ST = 0;
    datei = neues_verzeichnis("druckdatei") + "/LPT1.OUT";
    ASSERT_EQ(drucker_einstellen("datei:" + datei), 1);
  }
  void TearDown() override {
    SPOOL_ST = 0;
    drucker_ende();
    MitProgramm::TearDown();
  }
};

// Runs `tun` in a child process that then ends by signal `sig`; 1 when it
// did end by that signal.
int im_kind_bis(int sig, const std::function<void()>& tun) {
  pid_t k = ::fork();
  if (k == 0) {
    tun();
    ::kill(::getpid(), sig);
    ::_exit(99);
  }
  int st = 0;
  ::waitpid(k, &st, 0);
  return WIFSIGNALED(st) && WTERMSIG(st) == sig;
}

void stueck(const std::string& text) { spool_text(text.data(), static_cast<unsigned>(text.size())); }

TEST_F(DruckDatei, EinGedruckterAuftragStehtAuchNachEinemKillInDerDatei) {
  // the spool idle again is "printed": a kill then loses nothing, for a job
  // of one piece and for one handed over in two (the producer waits between)
  std::string eins(500, 'a'), zwei(300, 'b');
  ASSERT_TRUE(im_kind_bis(SIGKILL, [&] {
    spool_start();
    stueck(eins);
    if (!spool_leeren()) ::_exit(98);  // the first piece, printed while the producer waits
    stueck(zwei);
    spool_abgabe();
    while (SPOOL_ST == 1) newfunc_1c();
  }));
  EXPECT_EQ(datei_lesen(datei), eins + zwei);
}

TEST_F(DruckDatei, EinSignalZumEndeSchreibtErstWasDerDruckerNahm) {
  // SIGTERM in the middle of a piece: the bytes the printer took are in the
  // file, the rest of the piece is not (the program ends)
  ASSERT_TRUE(im_kind_bis(SIGTERM, [&] {
    ::signal(SIGTERM, SIG_DFL);  // not the work directory's handler: the parent's directory stays
    hooks_einrichten();
    spool_start();
    stueck(std::string(1000, 'x'));
    spool_abgabe();
    for (int i = 0; i < 10; ++i) newfunc_1c();  // 10 ticks of 20 bytes
  }));
  EXPECT_EQ(datei_lesen(datei), std::string(200, 'x'));
}

TEST_F(DruckDatei, EinSchreibfehlerBeimEndeDesStuecksWirdGesagt) {
  ASSERT_EQ(drucker_einstellen("datei:/dev/full"), 1);
  spool_start();
  stueck("Tabelle\r\n\f");
  spool_abgabe();
  std::string zeile = meldungszeile([] {
    while (SPOOL_ST == 1) newfunc_1c();
  });
  EXPECT_EQ(zeile, " Druck nicht in full geschrieben: Datenträger voll" + std::string(30, ' '));
  EXPECT_EQ(SPOOL_ST, 0);
  char rest[128];
  EXPECT_EQ(drucker_meldung(rest, sizeof rest), 0);  // told, not kept for later
}

}  // namespace
