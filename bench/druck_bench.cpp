// Speed of printing all match days of a league of 18 teams and 40 match
// days into a file: from the F3 of the print dialog until the last byte has
// gone through an unthrottled port (the tick called back to back until the
// spool is empty, no waiting for the virtual clock) and the file is closed.
// Floor: reading the parts of the 40 match-day records the print takes
// (name, pairings, remarks: one pread each from the match-day file), then
// one write() of the whole job's bytes to the same file, made anew, and
// closing it.
// The same job as a PDF: the printer emulator reading the job's bytes and
// the PDF written; floor: only writing the pages the emulator gave through
// the same PDF library.
//
// The key's moment: the script lets one tick pass just before the F3, and
// the tick handler below notes the time of every tick that finds the spool
// idle. Before the key the spool is idle; from the hand-over on it is busy at
// every tick until the job is out, so the last note is the key's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../src/emulation/druckeremulator.h"
#include "../src/emulation/pdfdrucker.h"
#include "../src/league/dateien.h"
#include "../src/league/satz.h"
#include "../src/league/staffel.h"
#include "../src/platform/cp437.h"
#include "../src/platform/drucker.h"
#include "../src/platform/uhr.h"
#include "../src/print/alle_spieltage.h"
#include "../src/print/hintergrund.h"
#include "../src/print/spool.h"
#include "../src/print/treiber.h"
#include "../tests/liga_bau.h"
#include "../tests/testhilfe.h"
#include "messen.h"

using namespace liga_bau;

namespace {

constexpr int anz_tage = 40;

// No figure from a run that went wrong (exit, so that the temporary drive goes).
[[noreturn]] void aufgeben(const std::string& warum) {
  std::fprintf(stderr, "bench_druck: %s\n", warum.c_str());
  std::exit(1);
}

// A league of 18 teams with `tage` match days in C:\LAUF.*, loaded.
void liga(int tage) {
  datei_schreiben(laufwerk_c() + "/LAUF.STL", staffeldatei("Lauf", teams(18), "", tage));
  datei_schreiben(laufwerk_c() + "/LAUF.SPT", spieltagdatei(18, std::string(18, ' '), saison(18, tage)));
  datei_schreiben(laufwerk_c() + "/LAUF.SPR", spielerdatei(18));
  if (!load_stfl_pfad("C:\\LAUF.STL")) aufgeben("die Staffel lädt nicht");
}

double ms_zwischen(uhr_t::time_point von, uhr_t::time_point bis) {
  return std::chrono::duration<double, std::milli>(bis - von).count();
}

// A fresh, empty file behind the port; whatever was open before is closed first.
std::string neue_ausgabe(int nr) {
  drucker_ende();
  std::string pfad = neues_verzeichnis("druck" + std::to_string(nr)) + "/lpt";
  if (!drucker_einstellen("datei:" + pfad)) aufgeben("der Drucker nimmt " + pfad + " nicht");
  return pfad;
}

uhr_t::time_point letzter_leerlauf;  // the last tick that found the spool idle
bool leerlauf_gesehen = false;

void tick_mit_zeit() {
  if (SPOOL_ST == 0) {
    letzter_leerlauf = uhr_t::now();
    leerlauf_gesehen = true;
  }
  newfunc_1c();
}

// The print of all match days with its dialog ended by F3, and the tick fed
// back to back until the spool is empty; the port closed at the end. The
// milliseconds from the key to then.
double drucken() {
  leerlauf_gesehen = false;
  skript("warte 60\ntaste F3\n");  // at least one tick (every 55 ms) right before the key
  try {
    drck_alle_sptg();
  } catch (const skript_zu_ende&) {
    aufgeben("der Druck wartet auf eine Taste (eine Meldung statt des Drucks)");
  }
  if (SPOOL_ST != 1) aufgeben("der Auftrag wurde nicht übergeben");
  while (SPOOL_ST != 0) newfunc_1c();
  drucker_ende();
  auto ende = uhr_t::now();
  if (!leerlauf_gesehen) aufgeben("kein Tick vor der Taste");
  return ms_zwischen(letzter_leerlauf, ende);
}

// The job as it stands in the spool after the print: all of it when it came
// in one piece, which the check of the file below relies on.
std::string auftrag_im_spool() {
  return std::string(reinterpret_cast<const char*>(spool_ptr), spool_bytes());
}

// What reached the file must be the spool's job exactly; a print that lost
// or added bytes (or went out in pieces) gives no figure.
void pruefen(const std::string& pfad, const std::string& soll, const char* was) {
  std::string ist = datei_lesen(pfad);
  if (ist.size() != soll.size())
    aufgeben(std::string(was) + ": " + std::to_string(ist.size()) + " Bytes in der Datei, " +
             std::to_string(soll.size()) + " erwartet");
  if (ist != soll) aufgeben(std::string(was) + ": die Datei weicht vom Auftrag ab");
}

// How often a match day's name stands in the job ("1. Spieltag" not counted
// inside "11. Spieltag").
int vorkommen(const std::string& text, const std::string& name) {
  int n = 0;
  for (size_t ab = text.find(name); ab != std::string::npos; ab = text.find(name, ab + 1))
    if (ab == 0 || text[ab - 1] < '0' || text[ab - 1] > '9') ++n;
  return n;
}

// The floor: the printed part of every match-day record read from the
// match-day file at `spt` (teams of the league: n), then the job written to
// `pfad` in one write() and the file closed. The file must not be there.
void lesen_und_schreiben(const std::string& spt, int n, const std::string& pfad, const std::string& bytes) {
  static uint8_t satz[satz_tore_ab];
  int fd = ::open(spt.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) aufgeben(spt + " nicht lesbar");
  for (int k = 0; k < anz_tage; ++k)
    if (::pread(fd, satz, sizeof satz, static_cast<off_t>(k) * satz_groesse(n)) != static_cast<ssize_t>(sizeof satz))
      aufgeben(spt + ": Satz " + std::to_string(k) + " nicht lesbar");
  ::close(fd);
  benchmark::DoNotOptimize(satz);
  fd = ::open(pfad.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    aufgeben(pfad + " nicht schreibbar");
  ::close(fd);
}

void AlleSpieltageDrucken(benchmark::State& s) {
  programm_bereit();
  frisch();
  liga(anz_tage);
  // the delivered driver druck.cnf names, in the working directory as a user
  // has it, loaded as at the program's start: its control codes are part of the job
  for (const char* name : {"druck.cnf", "IBM.PRN"})
    datei_schreiben(laufwerk_c() + "/" + name, datei_lesen(std::string(TABELLE_DATEN) + "/" + name));
  try {
    if (!load_anf_treiber()) aufgeben("kein Druckertreiber");
  } catch (const skript_zu_ende&) {
    aufgeben("kein Druckertreiber (druck.cnf oder die .PRN-Datei fehlt)");
  }
  SPOOL_ST = 0;
  tick_handler vorher = tick_vektor_lesen();
  tick_vektor_setzen(tick_mit_zeit);
  int nr = 0;
  const std::string spt = laufwerk_c() + "/LAUF.SPT";

  // Once beforehand: the job's bytes, checked against the league so that a
  // print missing match days cannot give a pretty figure.
  std::string pfad = neue_ausgabe(nr++);
  drucken();
  std::string auftrag = auftrag_im_spool();
  pruefen(pfad, auftrag, "erster Druck");
  for (int t = 1; t <= anz_tage; ++t)
    if (vorkommen(auftrag, std::to_string(t) + ". Spieltag") != 1)
      aufgeben("der " + std::to_string(t) + ". Spieltag steht nicht genau einmal im Druck");

  std::vector<double> druck, boden;
  for (auto _ : s) {
    for (int i = 0; i < 30; ++i) {
      pfad = neue_ausgabe(nr++);
      druck.push_back(drucken());
      pruefen(pfad, auftrag, "Druck");
      if (auftrag_im_spool() != auftrag) aufgeben("ein Druck erzeugt einen anderen Auftrag");

      if (::unlink(pfad.c_str()) != 0) aufgeben(pfad + " lässt sich nicht löschen");
      boden.push_back(ms([&] { lesen_und_schreiben(spt, 18, pfad, auftrag); }));
      pruefen(pfad, auftrag, "nur lesen und schreiben");
    }
  }
  double d = median(druck), b = median(boden);
  s.counters["ms_drucken"] = d;
  s.counters["ms_lesen_und_schreiben"] = b;
  s.counters["bytes"] = static_cast<double>(auftrag.size());
  s.counters["verhaeltnis"] = d / b;
  tick_vektor_setzen(vorher);
  drucker_ende();
  SPOOL_ST = 0;
  stfl_flag = 0;
}
BENCHMARK(AlleSpieltageDrucken)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same job of all match days as a PDF: the printer emulator reading the
// IBM bytes and the PDF written, against only writing the pages the
// emulator gave through the same library (the text and its places already
// known). Pages per second of the whole.
void AlleSpieltageAlsPdf(benchmark::State& s) {
  programm_bereit();
  frisch();
  liga(anz_tage);
  for (const char* name : {"druck.cnf", "IBM.PRN"})
    datei_schreiben(laufwerk_c() + "/" + name, datei_lesen(std::string(TABELLE_DATEN) + "/" + name));
  if (!load_anf_treiber()) aufgeben("kein Druckertreiber");
  SPOOL_ST = 0;
  tick_handler vorher = tick_vektor_lesen();
  tick_vektor_setzen(tick_mit_zeit);
  neue_ausgabe(0);
  drucken();
  std::string auftrag = auftrag_im_spool();
  tick_vektor_setzen(vorher);
  SPOOL_ST = 0;
  stfl_flag = 0;

  std::string ziel = neues_verzeichnis("pdf") + "/alle.pdf";
  druckauftrag seiten;
  auto lesen = [&] {
    druckeremulator e(drucksprache::ibm);
    e.bytes(reinterpret_cast<const uint8_t*>(auftrag.data()), auftrag.size());
    seiten = e.ende();
  };
  lesen();
  if (seiten.seiten.size() < 2 || seiten.unbekannt != 0) aufgeben("der Auftrag gibt nicht die erwarteten Seiten");
  std::vector<double> ganz, boden;
  for (auto _ : s) {
    for (int i = 0; i < 10; ++i) {
      ganz.push_back(ms([&] {
        lesen();
        if (!pdf_schreiben(seiten, ziel, cp437_zu_utf8)) aufgeben("die PDF lässt sich nicht schreiben");
      }));
      boden.push_back(ms([&] {
        if (!pdf_schreiben(seiten, ziel, cp437_zu_utf8)) aufgeben("die PDF lässt sich nicht schreiben");
      }));
    }
  }
  double g = median(ganz), b = median(boden);
  s.counters["seiten"] = static_cast<double>(seiten.seiten.size());
  s.counters["ms_emulieren_und_schreiben"] = g;
  s.counters["ms_nur_schreiben"] = b;
  s.counters["seiten_je_sekunde"] = static_cast<double>(seiten.seiten.size()) * 1000.0 / g;
  s.counters["verhaeltnis"] = g / b;
}
BENCHMARK(AlleSpieltageAlsPdf)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
