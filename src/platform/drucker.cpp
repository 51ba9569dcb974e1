// The LPT1 backends.
//
// Its divisions, in this order:
//   1. the printer's state and its messages
//   2. the file printer
//   3. the command printer
//   4. the PDF printer
//   5. the port: target, status, bytes, the simulated printer, the tick
#include "drucker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include "../emulation/pdfdrucker.h"
#include "cp437.h"
#include "dos.h"
#include "uhr.h"

// ---- 1. the printer's state and its messages

namespace {

enum class ausgabeart { datei, befehl, pdf, sim };
ausgabeart druckerausgabe = ausgabeart::datei;
std::string ziel;             // file path or command
std::vector<unsigned char> auftrag;  // pending job (befehl, pdf)
uint64_t letztes_byte_us = 0;
drucksprache pdf_sprache = drucksprache::ibm;
int pdf_auftraege = 0;         // jobs written as PDF in this run

int sim_status = DRUCKER_FREI | DRUCKER_GEWAEHLT;
int sim_belegt = 0;            // status reads still busy
int sim_nach = 0;              // bytes still taken before sim_spaeter takes effect (0: nothing pending)
std::string sim_spaeter;       // the state that comes then

// The file of the file printer (and of the simulated one): the bytes it
// took wait here until they are written, at the latest at the next tick and
// before a piece of the spool counts as printed. Kept in plain arrays, so
// that a signal handler that ends the program may write them too.
constexpr size_t puffer_groesse = 65536;
char datei_pfad[4096] = "";
volatile int datei_fd = -1;
unsigned char puffer[puffer_groesse];
volatile size_t belegt = 0;        // bytes in puffer
volatile size_t geschrieben = 0;   // of those, already in the file
int datei_fehler = 0;              // errno of the write that failed; the printer is not ready while it lasts
std::string offene_meldung;               // a failure not yet told (CP437), "" for none

// The name a message gives a host file: its last part, at most 24 characters.
std::string kurzname(const std::string& pfad) {
  std::string name = pfad.substr(pfad.rfind('/') == std::string::npos ? 0 : pfad.rfind('/') + 1), cp;
  utf8_zu_cp437(name, &cp);
  return cp.size() > 24 ? cp.substr(0, 21) + "..." : cp;
}

const char* grund(int e) {
  switch (e) {
    case EACCES: case EPERM: return "keine Schreibrechte";
    case EROFS: return "schreibgeschützt"_cp;
    case ENOSPC: case EDQUOT: return "Datenträger voll"_cp;
    case ENOENT: case ENOTDIR: return "Ordner fehlt";
    case EISDIR: return "ist ein Ordner";
    case EIO: return "Ein-/Ausgabefehler";
    case ELIBACC: return "PDF-Bibliothek fehlt";  // cairo not loadable
    default: return "Schreibfehler";
  }
}

// "Druck nicht in LPT1.OUT geschrieben: Datenträger voll"
void melden(const char* vorher, const std::string& pfad, const char* nachher, int e) {
  offene_meldung = std::string(vorher) + kurzname(pfad) + nachher + ": " + grund(e);
}

std::string standard_datei() { return dos_host_laufwerk('C') + "/LPT1.OUT"; }

// ---- 2. the file printer

// The termination signals are held off while the file is written, so that
// their handler never writes the same bytes a second time.
struct signale_halten {
  sigset_t vorher;
  signale_halten() {
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGTERM);
    sigaddset(&s, SIGHUP);
    ::sigprocmask(SIG_BLOCK, &s, &vorher);
  }
  ~signale_halten() { ::sigprocmask(SIG_SETMASK, &vorher, nullptr); }
};

// Writes bytes from..belegt with system calls only; 0 with errno.
int puffer_schreiben() {
  if (datei_fd < 0) datei_fd = ::open(datei_pfad, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (datei_fd < 0) return 0;
  while (geschrieben < belegt) {
    ssize_t w = ::write(datei_fd, puffer + geschrieben, belegt - geschrieben);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      if (w == 0) errno = ENOSPC;
      return 0;
    }
    geschrieben = geschrieben + static_cast<size_t>(w);
  }
  belegt = 0;
  geschrieben = 0;
  return 1;
}

// The file printer's bytes into its file; after a failure they are lost,
// the printer is not ready and the message waits to be told.
int datei_abgeben() {
  if (belegt == 0) return datei_fehler == 0;
  signale_halten halten;
  if (puffer_schreiben()) return 1;
  datei_fehler = errno;
  melden("Druck nicht in ", datei_pfad, " geschrieben", datei_fehler);
  belegt = 0;
  geschrieben = 0;
  if (datei_fd >= 0) ::close(datei_fd);
  datei_fd = -1;
  return 0;
}

// After a failure: whether the file takes bytes again (it opens for
// appending, and a full disk has room again).
void datei_pruefen() {
  int fd = ::open(datei_pfad, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return;
  struct statvfs st;
  bool voll = (datei_fehler == ENOSPC || datei_fehler == EDQUOT) && ::fstatvfs(fd, &st) == 0 && st.f_bavail == 0;
  ::close(fd);
  if (!voll) datei_fehler = 0;
}

// The file printer's file, once its first byte comes: the one named, else LPT1.OUT of drive C.
void datei_pfad_setzen() {
  if (!datei_pfad[0]) std::snprintf(datei_pfad, sizeof datei_pfad, "%s", (ziel.empty() ? standard_datei() : ziel).c_str());
}

// 1 when the byte was taken (0 when a full buffer could not be written).
int in_datei(unsigned char c) {
  datei_pfad_setzen();
  if (belegt == puffer_groesse && !datei_abgeben()) return 0;
  puffer[belegt] = c;
  belegt = belegt + 1;
  uhr_geraet_setzen(drucker_takt);  // written at the next tick at the latest
  return 1;
}

// A run of bytes into the buffer, written to the file each time it is full;
// the bytes taken, fewer than n when a full buffer could not be written.
unsigned folge_in_datei(const unsigned char* bytes, unsigned n) {
  datei_pfad_setzen();
  unsigned fertig = 0;
  while (fertig < n) {
    if (belegt == puffer_groesse && !datei_abgeben()) break;
    size_t stueck = std::min(static_cast<size_t>(n - fertig), puffer_groesse - belegt);
    std::memcpy(puffer + belegt, bytes + fertig, stueck);
    belegt = belegt + stueck;
    fertig += static_cast<unsigned>(stueck);
  }
  if (fertig > 0) uhr_geraet_setzen(drucker_takt);  // written at the next tick at the latest
  return fertig;
}

// ---- 3. the command printer

// The job goes to the command's standard input; the command runs in the
// shell because running what the user configured there is the point.
void auftrag_abgeben() {
  if (auftrag.empty()) return;
  std::fflush(nullptr);
  int rohr[2];
  if (::pipe(rohr) != 0) {
    offene_meldung = "Druckbefehl nicht gestartet";
    auftrag.clear();
    return;
  }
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
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) break;
      fertig += static_cast<size_t>(w);
    }
    ::close(rohr[1]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    ::signal(SIGPIPE, alt);
    if (fertig < auftrag.size() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      offene_meldung = "Druckbefehl meldet einen Fehler (Status " +
                std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)) + ")";
  } else {
    ::close(rohr[1]);
    offene_meldung = "Druckbefehl nicht gestartet";
  }
  auftrag.clear();
}

// ---- 4. the PDF printer

bool ist_ordner(const std::string& pfad) {
  struct stat st;
  return ::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool vorhanden(const std::string& pfad) {
  struct stat st;
  return ::stat(pfad.c_str(), &st) == 0;
}

// The name a PDF file gets: NAME.pdf for NAME without that extension.
std::string mit_pdf(const std::string& pfad) {
  size_t n = pfad.size();
  bool hat = n >= 4 && pfad[n - 4] == '.' && (pfad[n - 3] | 0x20) == 'p' && (pfad[n - 2] | 0x20) == 'd' &&
             (pfad[n - 1] | 0x20) == 'f';
  return hat ? pfad : pfad + ".pdf";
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
  std::string datei = mit_pdf(ziel);
  if (pdf_auftraege == 1) return datei;
  return datei.substr(0, datei.size() - 4) + "-" + std::to_string(pdf_auftraege) + datei.substr(datei.size() - 4);
}

// The job laid out by the emulator and written as a PDF; a PDF that cannot
// be written is told at once.
void auftrag_als_pdf() {
  if (auftrag.empty()) return;
  druckeremulator e(pdf_sprache);
  e.bytes(auftrag.data(), auftrag.size());
  auftrag.clear();
  std::string pfad = pdf_ziel();
  int fehler = 0;
  if (!pdf_schreiben(e.ende(), pfad, cp437_zu_utf8, &fehler)) melden("PDF ", pfad, " nicht geschrieben", fehler);
}

void auftrag_fertig() {
  if (druckerausgabe == ausgabeart::befehl) auftrag_abgeben();
  if (druckerausgabe == ausgabeart::pdf) auftrag_als_pdf();
}

}  // namespace

// ---- 5. the port: target, status, bytes, the simulated printer, the tick

void drucker_sprache_setzen(drucksprache sprache) { pdf_sprache = sprache; }

int drucker_einstellen(const std::string& a) {
  drucker_ende();  // what went to the old target is handed over there
  std::string alt_ziel = ziel;
  ausgabeart alt = druckerausgabe;
  if (a.rfind("datei:", 0) == 0 && a.size() > 6) {
    druckerausgabe = ausgabeart::datei;
    ziel = a.substr(6);
  } else if (a.rfind("befehl:", 0) == 0 && a.size() > 7) {
    druckerausgabe = ausgabeart::befehl;
    ziel = a.substr(7);
  } else if (a.rfind("pdf:", 0) == 0 && a.size() > 4) {
    druckerausgabe = ausgabeart::pdf;
    ziel = a.substr(4);
    pdf_auftraege = 0;
    // NAME/ is a folder, made when it is missing
    if (ziel.back() == '/' && !ist_ordner(ziel)) {
      std::string weg;
      for (size_t i = 0; i < ziel.size(); ++i) {
        weg += ziel[i];
        if (ziel[i] == '/' && i > 0) ::mkdir(weg.c_str(), 0777);
      }
    }
  } else if (a == "sim") {
    druckerausgabe = ausgabeart::sim;
    ziel.clear();
  } else if (a.rfind("sim:", 0) == 0 && a.size() > 4) {
    druckerausgabe = ausgabeart::sim;
    ziel = a.substr(4);
  } else {
    ziel = alt_ziel;
    druckerausgabe = alt;
    return 0;
  }
  datei_pfad[0] = 0;
  datei_fehler = 0;
  offene_meldung.clear();
  uhr_geraet_setzen(drucker_takt);  // a job of a command or a PDF ends after two quiet seconds
  return 1;
}

int drucker_status() {
  if (druckerausgabe == ausgabeart::datei || druckerausgabe == ausgabeart::sim) {
    if (datei_fehler) datei_pruefen();
    if (datei_fehler) return DRUCKER_GEWAEHLT | DRUCKER_EA_FEHLER;
  }
  if (druckerausgabe != ausgabeart::sim) return DRUCKER_FREI | DRUCKER_GEWAEHLT;
  if (sim_belegt > 0) {
    --sim_belegt;
    return DRUCKER_GEWAEHLT;
  }
  return sim_status;
}

int drucker_zeichen(unsigned char c) {
  switch (druckerausgabe) {
    case ausgabeart::datei:
      if (datei_fehler || !in_datei(c)) return drucker_status() | DRUCKER_ZEITLIMIT;
      break;
    case ausgabeart::befehl:
    case ausgabeart::pdf:
      auftrag.push_back(c);
      letztes_byte_us = uhr_jetzt_us();
      break;
    case ausgabeart::sim: {
      int s = drucker_status();
      bool nimmt = (s & DRUCKER_FREI) && (s & DRUCKER_GEWAEHLT) && !(s & (DRUCKER_PAPIER | DRUCKER_EA_FEHLER));
      if (!nimmt || !in_datei(c)) return drucker_status() | DRUCKER_ZEITLIMIT;
      if (sim_nach > 0 && --sim_nach == 0) drucker_sim_zustand(sim_spaeter);
      break;
    }
  }
  return drucker_status();
}

int drucker_zeichen_folge(const unsigned char* bytes, unsigned n, unsigned* genommen) {
  *genommen = 0;
  if (n == 0) return drucker_status();
  switch (druckerausgabe) {
    case ausgabeart::datei:
      if (datei_fehler) break;  // nothing is taken: the byte's own path says so
      *genommen = folge_in_datei(bytes, n);
      return *genommen < n ? drucker_status() | DRUCKER_ZEITLIMIT : drucker_status();
    case ausgabeart::befehl:
    case ausgabeart::pdf:
      auftrag.insert(auftrag.end(), bytes, bytes + n);
      letztes_byte_us = uhr_jetzt_us();
      *genommen = n;
      return drucker_status();
    case ausgabeart::sim:
      break;
  }
  int s = 0;
  for (unsigned i = 0; i < n; ++i) {
    s = drucker_zeichen(bytes[i]);
    if (!(s & DRUCKER_ZEITLIMIT)) ++*genommen;
    if ((s & (DRUCKER_ZEITLIMIT | DRUCKER_EA_FEHLER | DRUCKER_PAPIER)) || !(s & DRUCKER_GEWAEHLT)) break;
  }
  return s;
}

int drucker_abgeben() {
  if (druckerausgabe == ausgabeart::datei || druckerausgabe == ausgabeart::sim) return datei_abgeben();
  return 1;
}

int drucker_meldung(char* text, unsigned groesse) {
  if (offene_meldung.empty() || groesse == 0) return 0;
  std::snprintf(text, groesse, "%s", offene_meldung.c_str());
  offene_meldung.clear();
  return 1;
}

void drucker_notabgabe() {
  if (belegt == 0 || !datei_pfad[0]) return;
  int gespeichert = errno;
  puffer_schreiben();
  errno = gespeichert;
}

int drucker_sim_zustand(const std::string& z) {
  size_t nach = z.find(" nach ");
  if (nach != std::string::npos) {
    std::string spaeter = z.substr(0, nach), zahl = z.substr(nach + 6);
    if (zahl.empty() || zahl.size() > 9 || zahl.find_first_not_of("0123456789") != std::string::npos) return 0;
    int n = std::stoi(zahl);
    if (n < 1) return 0;
    // checked now, taken when the printer has taken n more bytes
    int status = sim_status, belegt_vorher = sim_belegt;
    if (!drucker_sim_zustand(spaeter)) return 0;
    sim_status = status;
    sim_belegt = belegt_vorher;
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
  if (belegt > 0) datei_abgeben();
  if (!auftrag.empty() && uhr_jetzt_us() - letztes_byte_us >= 2000000) auftrag_fertig();
}

void drucker_ende() {
  auftrag_fertig();
  datei_abgeben();
  // at the program's end there is no screen to tell it on any more
  if (!offene_meldung.empty()) std::fprintf(stderr, "tabelle: %s\n", cp437_zu_utf8(offene_meldung).c_str());
  if (datei_fd >= 0) ::close(datei_fd);
  datei_fd = -1;
}
