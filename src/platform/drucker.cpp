// The LPT1 backends.
#include "drucker.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <vector>

#include "dos.h"
#include "pdfdrucker.h"
#include "uhr.h"

namespace {

enum class art { datei, befehl, pdf, sim };
art backend = art::datei;
std::string ziel;             // file path or command
bool ziel_gewaehlt = false;
FILE* datei = nullptr;        // the open file (datei and sim)
std::vector<unsigned char> auftrag;  // pending job (befehl, pdf)
uint64_t letztes_byte_us = 0;
drucksprache pdf_sprache = drucksprache::ibm;
int pdf_auftraege = 0;         // jobs written as PDF in this run
bool pdf_fehler = false;       // the last PDF could not be written: reported by the next status read

int sim_status = DRUCKER_FREI | DRUCKER_GEWAEHLT;
int sim_belegt = 0;            // status reads still busy
int sim_nach = 0;              // bytes still taken before sim_spaeter takes effect (0: nothing pending)
std::string sim_spaeter;       // the state that comes then

std::string standard_datei() { return dos_host_laufwerk('C') + "/LPT1.OUT"; }

void in_datei(unsigned char c) {
  if (!datei) {
    datei = std::fopen((ziel.empty() ? standard_datei() : ziel).c_str(), "ab");
    if (!datei) return;
  }
  std::fputc(c, datei);
}

// The job goes to the command's standard input; the command runs in the
// shell because running what the user configured there is the point.
void auftrag_abgeben() {
  if (auftrag.empty()) return;
  std::fflush(nullptr);
  int rohr[2];
  if (::pipe(rohr) != 0) return;
  pid_t kind = ::fork();
  if (kind == 0) {
    ::dup2(rohr[0], 0);
    ::close(rohr[0]);
    ::close(rohr[1]);
    ::execl("/bin/sh", "sh", "-c", ziel.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(rohr[0]);
  if (kind > 0) {
    auto alt = ::signal(SIGPIPE, SIG_IGN);
    size_t fertig = 0;
    while (fertig < auftrag.size()) {
      ssize_t w = ::write(rohr[1], auftrag.data() + fertig, auftrag.size() - fertig);
      if (w <= 0) break;
      fertig += static_cast<size_t>(w);
    }
    ::close(rohr[1]);
    ::waitpid(kind, nullptr, 0);
    ::signal(SIGPIPE, alt);
  } else {
    ::close(rohr[1]);
  }
  auftrag.clear();
}

bool ist_ordner(const std::string& pfad) {
  struct stat st;
  return ::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool vorhanden(const std::string& pfad) {
  struct stat st;
  return ::stat(pfad.c_str(), &st) == 0;
}

// Where the next job goes: in a folder a name from the program's date and
// time (with "-2" ... when that is taken), else the file name given, from
// the second job on with "-2", "-3" ... before its extension.
std::string pdf_ziel() {
  ++pdf_auftraege;
  std::string stamm = ziel, endung;
  if (ist_ordner(ziel)) {
    uhr_datum_t d;
    uhr_zeit_t z;
    uhr_datum(&d);
    uhr_zeit(&z);
    char name[40];
    std::snprintf(name, sizeof name, "/%04d-%02d-%02d_%02d-%02d-%02d", d.jahr, d.monat, d.tag, z.stunde, z.minute,
                  z.sekunde);
    stamm = ziel + name;
    endung = ".pdf";
    std::string pfad = stamm + endung;
    for (int n = 2; vorhanden(pfad) && n < 10000; ++n) pfad = stamm + "-" + std::to_string(n) + endung;
    return pfad;
  }
  if (pdf_auftraege == 1) return ziel;
  size_t punkt = ziel.rfind('.'), trenner = ziel.rfind('/');
  if (punkt != std::string::npos && (trenner == std::string::npos || punkt > trenner)) {
    stamm = ziel.substr(0, punkt);
    endung = ziel.substr(punkt);
  }
  return stamm + "-" + std::to_string(pdf_auftraege) + endung;
}

// The job laid out by the emulator and written as a PDF.
void auftrag_als_pdf() {
  if (auftrag.empty()) return;
  druckeremulator e(pdf_sprache);
  e.bytes(auftrag.data(), auftrag.size());
  auftrag.clear();
  if (!pdf_schreiben(e.ende(), pdf_ziel())) pdf_fehler = true;
}

void auftrag_fertig() {
  if (backend == art::befehl) auftrag_abgeben();
  if (backend == art::pdf) auftrag_als_pdf();
}

}  // namespace

void drucker_sprache_setzen(drucksprache sprache) { pdf_sprache = sprache; }

int drucker_einstellen(const std::string& a) {
  drucker_ende();  // what went to the old target is handed over there
  ziel_gewaehlt = true;
  if (a.rfind("datei:", 0) == 0 && a.size() > 6) {
    backend = art::datei;
    ziel = a.substr(6);
  } else if (a.rfind("befehl:", 0) == 0 && a.size() > 7) {
    backend = art::befehl;
    ziel = a.substr(7);
    uhr_geraet_setzen(drucker_takt);  // a job ends after two quiet seconds
  } else if (a.rfind("pdf:", 0) == 0 && a.size() > 4) {
    backend = art::pdf;
    ziel = a.substr(4);
    pdf_auftraege = 0;
    uhr_geraet_setzen(drucker_takt);
  } else if (a == "sim") {
    backend = art::sim;
    ziel.clear();
  } else if (a.rfind("sim:", 0) == 0 && a.size() > 4) {
    backend = art::sim;
    ziel = a.substr(4);
  } else {
    return 0;
  }
  return 1;
}

int drucker_status() {
  if (backend == art::pdf && pdf_fehler) {
    pdf_fehler = false;
    return DRUCKER_GEWAEHLT | DRUCKER_EA_FEHLER;
  }
  if (backend != art::sim) return DRUCKER_FREI | DRUCKER_GEWAEHLT;
  if (sim_belegt > 0) {
    --sim_belegt;
    return DRUCKER_GEWAEHLT;
  }
  return sim_status;
}

int drucker_zeichen(unsigned char c) {
  switch (backend) {
    case art::datei:
      in_datei(c);
      break;
    case art::befehl:
    case art::pdf:
      auftrag.push_back(c);
      letztes_byte_us = uhr_jetzt_us();
      break;
    case art::sim: {
      int s = drucker_status();
      bool nimmt = (s & DRUCKER_FREI) && (s & DRUCKER_GEWAEHLT) && !(s & (DRUCKER_PAPIER | DRUCKER_EA_FEHLER));
      if (!nimmt) return s | DRUCKER_ZEITLIMIT;
      in_datei(c);
      if (sim_nach > 0 && --sim_nach == 0) drucker_sim_zustand(sim_spaeter);
      break;
    }
  }
  return drucker_status();
}

int drucker_sim_zustand(const std::string& z) {
  size_t nach = z.find(" nach ");
  if (nach != std::string::npos) {
    std::string spaeter = z.substr(0, nach), zahl = z.substr(nach + 6);
    if (zahl.empty() || zahl.size() > 9 || zahl.find_first_not_of("0123456789") != std::string::npos) return 0;
    int n = std::stoi(zahl);
    if (n < 1) return 0;
    // checked now, taken when the printer has taken n more bytes
    int status = sim_status, belegt = sim_belegt;
    if (!drucker_sim_zustand(spaeter)) return 0;
    sim_status = status;
    sim_belegt = belegt;
    sim_spaeter = spaeter;
    sim_nach = n;
    return 1;
  }
  sim_nach = 0;
  if (z == "bereit") {
    sim_status = DRUCKER_FREI | DRUCKER_GEWAEHLT;
  } else if (z == "offline") {
    sim_status = DRUCKER_EA_FEHLER;  // not selected, error line active
  } else if (z == "papier") {
    sim_status = DRUCKER_PAPIER | DRUCKER_GEWAEHLT | DRUCKER_EA_FEHLER;
  } else if (z == "fehler") {
    sim_status = DRUCKER_GEWAEHLT | DRUCKER_EA_FEHLER;
  } else if (z.rfind("belegt ", 0) == 0) {
    int n = 0;
    if (std::sscanf(z.c_str() + 7, "%d", &n) != 1 || n < 0) return 0;
    sim_belegt = n;
  } else {
    return 0;
  }
  if (z.rfind("belegt ", 0) != 0) sim_belegt = 0;
  return 1;
}

void drucker_takt() {
  if (!auftrag.empty() && uhr_jetzt_us() - letztes_byte_us >= 2000000) auftrag_fertig();
}

void drucker_ende() {
  auftrag_fertig();
  if (datei) {
    std::fclose(datei);
    datei = nullptr;
  }
}
