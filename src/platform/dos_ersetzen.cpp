// Files replaced whole: new contents written beside the old files and put
// in their place only when all are whole, the plan that lets a stopped
// replacement of several files be completed, the undoing of one that fails
// on the way, new files made together (a new league); the guard that
// remembers every file of the user's as this program read or wrote it; the
// save lock of a folder and the readers' lock; the read-only use.
//
// Its divisions, in this order:
//   1. what a file holds: its length and checksum
//   2. the guard
//   3. the save lock and the readers' lock
//   4. writing new files
//   5. the plan
//   6. what dos_dateien.cpp asks
//   7. the interface
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dos_intern.h"

namespace dos_intern {

bool nur_lesen = false;

}  // namespace dos_intern

using namespace dos_intern;

namespace {

// ---- 1. what a file holds: its length and checksum

struct stand {
  bool da = false;      // the file is there
  uint64_t laenge = 0;  // its length
  uint64_t pruef = 0;   // the checksum of its bytes (FNV-1a, 64 bits)
  bool operator==(const stand& o) const { return da == o.da && (!da || (laenge == o.laenge && pruef == o.pruef)); }
  bool operator!=(const stand& o) const { return !(*this == o); }
};

uint64_t pruefsumme(const char* p, size_t n) {
  uint64_t h = 14695981039346656037ULL;
  for (size_t i = 0; i < n; ++i) {
    h ^= static_cast<unsigned char>(p[i]);
    h *= 1099511628211ULL;
  }
  return h;
}

stand stand_von(const std::string& inhalt) {
  return {true, inhalt.size(), pruefsumme(inhalt.data(), inhalt.size())};
}

std::string ordner_von(const std::string& pfad) { return pfad.substr(0, pfad.rfind('/') + 1); }
std::string name_in(const std::string& pfad) { return pfad.substr(pfad.rfind('/') + 1); }

// Everything an open file holds from its start; false with errno.
bool fd_ganz_lesen(int fd, std::string* inhalt) {
  inhalt->clear();
  char puffer[65536];
  for (off_t ab = 0;;) {
    ssize_t r = ::pread(fd, puffer, sizeof puffer, ab);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) return true;
    inhalt->append(puffer, static_cast<size_t>(r));
    ab += r;
  }
}

// What host file p holds now (and its bytes, when asked); 1, or 0 with dos_fehler.
int stand_lesen(const std::string& p, stand* s, std::string* inhalt = nullptr) {
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      *s = stand{};
      if (inhalt) inhalt->clear();
      return 1;
    }
    return aus_errno(errno);
  }
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return fehlschlag(DOSF_ZUGRIFF);
  }
  std::string bytes;
  bool gut = fd_ganz_lesen(fd, &bytes);
  int e = errno;
  ::close(fd);
  if (!gut) return aus_errno(e);
  *s = stand_von(bytes);
  if (inhalt) *inhalt = std::move(bytes);
  return 1;
}

// ---- 2. the guard

// Each file of the user's as this program first read it or last wrote it,
// by its folder and DOS name (so that "liga.adr" made by another program
// is the LIGA.ADR this one found missing).
std::map<std::string, stand> bekannt;

std::string schluessel(const std::string& host) {
  std::string name = name_in(host), form = dos_form(name.c_str());
  return ordner_von(host) + (form.empty() ? name : form);
}

void merken(const std::string& host, const stand& s) { bekannt[schluessel(host)] = s; }

// ---- 3. the save lock and the readers' lock

struct ordnersperre {
  int fd;    // the folder, locked; -1 where it cannot be locked
  int zahl;  // how many of this program's calls hold it
};
std::map<std::string, ordnersperre> sperren;  // by folder
int lese_fd = -1;                             // the folder a reader holds, or -1
// Folders where a replacement stopped half-way and its plan waits for the
// next load: nothing more is saved there until then.
std::set<std::string> offene_ordner;

int ordner_oeffnen(const std::string& ordner) {
  return ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

sicherung_hook sicherung = nullptr;

// ---- 4. writing new files

// The new content of host file `ziel` written into a file of its own beside
// it (*neu), on the disk; nothing is left of it after a failure.
int neben_schreiben(const std::string& ziel, const void* daten, unsigned n, std::string* neu) {
  if (stoert(DOS_STOER_OEFFNEN)) return fehlschlag(stoer_fehler(DOS_STOER_OEFFNEN));
  *neu = ziel + ".neu-XXXXXX";
  int fd = ::mkstemp(neu->data());
  if (fd < 0) {
    int e = errno;
    neu->clear();
    return aus_errno(e);
  }
  auto aufgeben = [&](int e, bool gestoert) {
    ::close(fd);
    ::unlink(neu->c_str());
    neu->clear();
    return gestoert ? fehlschlag(e) : aus_errno(e);
  };
  abbruchpunkt();
  if (stoert(DOS_STOER_SCHREIBEN)) return aufgeben(stoer_fehler(DOS_STOER_SCHREIBEN), true);
  if (stoert(DOS_STOER_VOLL) || platte_ist_voll()) return aufgeben(DOSF_SPEICHER, true);
  const char* q = static_cast<const char*>(daten);
  for (unsigned fertig = 0; fertig < n;) {
    ssize_t w = ::write(fd, q + fertig, n - fertig);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return aufgeben(w < 0 ? errno : ENOSPC, false);
    fertig += static_cast<unsigned>(w);
    abbruchpunkt();
  }
  // the old file's permissions, or those a new file gets
  struct stat alt;
  mode_t modus = 0;
  if (::stat(ziel.c_str(), &alt) == 0) {
    modus = alt.st_mode & 07777;
  } else {
    mode_t maske = ::umask(0);
    ::umask(maske);
    modus = 0666 & ~maske;
  }
  if (::fchmod(fd, modus) != 0) return aufgeben(errno, false);
  if (stoert(DOS_STOER_SICHERN)) return aufgeben(stoer_fehler(DOS_STOER_SICHERN), true);
  if (::fsync(fd) != 0) return aufgeben(errno, false);
  abbruchpunkt();
  bool zu_gestoert = stoert(DOS_STOER_SCHLIESSEN);
  if (::close(fd) != 0 || zu_gestoert) {
    int e = zu_gestoert ? stoer_fehler(DOS_STOER_SCHLIESSEN) : errno;
    ::unlink(neu->c_str());
    neu->clear();
    return zu_gestoert ? fehlschlag(e) : aus_errno(e);
  }
  return 1;
}

// ---- 5. the plan

// One file of a replacement: its new file (empty for a file removed), the
// file it replaces, what each holds.
struct eintrag {
  std::string neu;
  std::string ziel;
  stand neu_stand;  // what the file holds once replaced (da false: removed)
  stand alt_stand;  // what it held before
};

// The plan of a replacement of several files lies beside the first file:
// one line a file, "NEU <tab> ZIEL <tab> LÄNGE:SUMME <tab> LÄNGE:SUMME" (the
// new and the old content, "-" for none), and "ende" once it is whole.
std::string plan_von(const std::string& erstes) { return erstes + ".neu-plan"; }

std::string stand_text(const stand& s) {
  if (!s.da) return "-";
  char t[48];
  std::snprintf(t, sizeof t, "%" PRIu64 ":%016" PRIx64, s.laenge, s.pruef);
  return t;
}

bool stand_aus_text(const std::string& t, stand* s) {
  if (t == "-") {
    *s = stand{};
    return true;
  }
  size_t doppel = t.find(':');
  if (doppel == std::string::npos || doppel == 0 || t.size() - doppel - 1 != 16) return false;
  char* ende = nullptr;
  errno = 0;
  uint64_t laenge = std::strtoull(t.c_str(), &ende, 10);
  if (errno || ende != t.c_str() + doppel) return false;
  uint64_t pruef = std::strtoull(t.c_str() + doppel + 1, &ende, 16);
  if (errno || *ende) return false;
  *s = stand{true, laenge, pruef};
  return true;
}

std::string plan_text(const std::vector<eintrag>& e) {
  std::string text;
  for (const eintrag& x : e)
    text += (x.neu.empty() ? "-" : name_in(x.neu)) + "\t" + name_in(x.ziel) + "\t" + stand_text(x.neu_stand) + "\t" +
            stand_text(x.alt_stand) + "\n";
  return text + "ende\n";
}

// The plan of host file `plan` in `ordner`; *ganz when it was written whole
// (a plan cut short, or of any other form, is not). 1, or 0 with dos_fehler
// when it cannot be read; *da 0 when there is none.
int plan_lesen(const std::string& plan, std::vector<eintrag>* e, bool* ganz, bool* da) {
  e->clear();
  *ganz = false;
  *da = false;
  int fd = ::open(plan.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? 1 : aus_errno(errno);
  *da = true;
  std::string text;
  bool gut = fd_ganz_lesen(fd, &text);
  int fehler = errno;
  ::close(fd);
  if (!gut) return aus_errno(fehler);
  const std::string ordner = ordner_von(plan);
  for (size_t ab = 0; ab < text.size();) {
    size_t ende = text.find('\n', ab);
    if (ende == std::string::npos) return 1;
    std::string zeile = text.substr(ab, ende - ab);
    ab = ende + 1;
    if (zeile == "ende") {
      *ganz = ab == text.size() && !e->empty();
      return 1;
    }
    std::vector<std::string> feld;
    for (size_t a = 0;;) {
      size_t b = zeile.find('\t', a);
      feld.push_back(zeile.substr(a, b == std::string::npos ? std::string::npos : b - a));
      if (b == std::string::npos) break;
      a = b + 1;
    }
    eintrag x;
    // only names in this folder, as the plan was written
    if (feld.size() != 4 || feld[0].empty() || feld[1].empty() || feld[0].find('/') != std::string::npos ||
        feld[1].find('/') != std::string::npos || feld[1] == "." || feld[1] == ".." ||
        !stand_aus_text(feld[2], &x.neu_stand) || !stand_aus_text(feld[3], &x.alt_stand) ||
        (feld[0] == "-") != !x.neu_stand.da)
      return 1;
    x.neu = feld[0] == "-" ? "" : ordner + feld[0];
    x.ziel = ordner + feld[1];
    e->push_back(x);
  }
  return 1;
}

// The plan written beside its first file and on the disk (over one that is
// there: in one step); 1, or 0 with dos_fehler and no plan changed.
int plan_schreiben(const std::string& plan, const std::vector<eintrag>& e) {
  std::string text = plan_text(e), neu;
  // written beside the first file as its new files are, so that a stop leaves what dos_reste_entfernen clears
  if (!neben_schreiben(e[0].ziel, text.data(), static_cast<unsigned>(text.size()), &neu)) return 0;
  if (::rename(neu.c_str(), plan.c_str()) != 0) {
    int fehler = errno;
    ::unlink(neu.c_str());
    return aus_errno(fehler);
  }
  if (!ordner_sichern(plan)) {  // a plan that may not be on the disk is no plan
    int fehler = dos_fehler;
    ::unlink(plan.c_str());
    return fehlschlag(fehler);
  }
  return 1;
}

// One file's step: its new file in its place, or it removed; 1, or 0 with dos_fehler.
int schritt(const eintrag& x) {
  if (stoert(DOS_STOER_ERSETZEN)) return fehlschlag(stoer_fehler(DOS_STOER_ERSETZEN));
  if (x.neu.empty()) {
    if (::unlink(x.ziel.c_str()) == 0 || errno == ENOENT) return 1;
  } else if (::rename(x.neu.c_str(), x.ziel.c_str()) == 0) {
    return 1;
  }
  return aus_errno(errno);
}

void neue_entfernen(const std::vector<eintrag>& e, size_t ab) {
  for (size_t i = ab; i < e.size(); ++i)
    if (!e[i].neu.empty()) ::unlink(e[i].neu.c_str());
}

// The folders of these files flushed to the disk; 0 with the first failure's error.
int ordner_alle_sichern(const std::vector<eintrag>& e) {
  std::set<std::string> ordner;
  int fehler = 0;
  for (const eintrag& x : e)
    if (ordner.insert(ordner_von(x.ziel)).second && !ordner_sichern(x.ziel) && !fehler) fehler = dos_fehler;
  return fehler;
}

// The files a failed step had already replaced (the steps before `bis`)
// given their old contents again: with a plan, first a plan for that (over
// the forward one), so that a stop on the way still ends with the old files.
// 1 when every file is old again; 0 when the plan of the way back stays for
// the next load (*zurueck_geplant) or the forward plan does (the new
// contents still beside their files for it).
int zuruecknehmen(const std::vector<eintrag>& e, size_t bis, const std::vector<std::string>& alt_inhalt,
                  const std::string& plan, bool* zurueck_geplant) {
  *zurueck_geplant = false;
  std::vector<eintrag> zurueck;
  bool gut = true;
  for (size_t j = 0; j < bis && gut; ++j) {
    eintrag r{"", e[j].ziel, e[j].alt_stand, e[j].neu_stand};
    if (e[j].alt_stand.da) {
      const std::string& inhalt = alt_inhalt[j];
      gut = neben_schreiben(e[j].ziel, inhalt.data(), static_cast<unsigned>(inhalt.size()), &r.neu) == 1;
    }
    if (gut) zurueck.push_back(r);
  }
  if (gut && !zurueck.empty() && !plan.empty()) gut = plan_schreiben(plan, zurueck) == 1;
  if (!gut) {
    neue_entfernen(zurueck, 0);
    if (plan.empty()) neue_entfernen(e, bis);
    return 0;  // with a plan, it stays with the new files it names: the next load completes the change
  }
  neue_entfernen(e, bis);  // the new files not used
  *zurueck_geplant = !plan.empty() && !zurueck.empty();
  for (size_t j = 0; j < zurueck.size(); ++j) {
    if (!schritt(zurueck[j])) {
      // with its plan on the disk, the rest of the way back waits for the next load
      if (!*zurueck_geplant) neue_entfernen(zurueck, j);
      return 0;
    }
    abbruchpunkt();
  }
  ordner_alle_sichern(zurueck);
  if (!plan.empty()) {
    ::unlink(plan.c_str());
    ordner_sichern(plan);
  }
  *zurueck_geplant = false;
  return 1;
}

// The save locks of a replacement's folders, let go however it ends.
class sperren_halten {
 public:
  ~sperren_halten() {
    for (const std::string& d : dateien_) speichersperre_lassen(d);
  }
  int nehmen(const std::string& datei) {
    for (const std::string& d : dateien_)
      if (ordner_von(d) == ordner_von(datei)) return 1;
    if (!speichersperre_nehmen(datei)) return 0;
    dateien_.push_back(datei);
    return 1;
  }

 private:
  std::vector<std::string> dateien_;
};

// A replacement under way: its files, which of them lie on a user's drive,
// what they held before, the save locks of their folders.
struct vorhaben {
  std::vector<eintrag> e;
  std::vector<bool> nutzer;
  std::vector<std::string> alt_inhalt;
  sperren_halten halten;
};

// The targets of a replacement resolved, what they hold now read, the guard
// asked and the folders locked; 1, or 0 with dos_fehler.
int vorbereiten(const dos_ersatz* dateien, int anz, vorhaben* v) {
  v->e.assign(static_cast<size_t>(anz), eintrag{});
  v->nutzer.assign(static_cast<size_t>(anz), false);
  v->alt_inhalt.assign(static_cast<size_t>(anz), std::string{});
  for (size_t i = 0; i < v->e.size(); ++i) {
    int lw = -1;
    if (!aufloesen(dateien[i].pfad, true, &v->e[i].ziel, &lw)) return 0;
    v->nutzer[i] = nutzer_laufwerk(lw);
    if (v->nutzer[i] && nur_lesen) return fehlschlag(DOSF_SCHREIBSCHUTZ);
  }
  for (size_t i = 0; i < v->e.size(); ++i)
    if (v->nutzer[i] && !v->halten.nehmen(v->e[i].ziel)) return 0;
  for (size_t i = 0; i < v->e.size(); ++i) {
    eintrag& x = v->e[i];
    if (!stand_lesen(x.ziel, &x.alt_stand, &v->alt_inhalt[i])) return 0;
    auto alt = bekannt.find(schluessel(x.ziel));
    if (v->nutzer[i] && alt != bekannt.end() && alt->second != x.alt_stand) return fehlschlag(DOSF_GEAENDERT);
    if (dateien[i].daten)
      x.neu_stand = stand_von(std::string(static_cast<const char*>(dateien[i].daten), dateien[i].n));
  }
  return 1;
}

// Every new content into a file of its own beside its old one, on the disk;
// 1, or 0 with dos_fehler and none of them left.
int alle_neben_schreiben(const dos_ersatz* dateien, std::vector<eintrag>* e) {
  for (size_t i = 0; i < e->size(); ++i) {
    if (!dateien[i].daten) continue;
    if (!neben_schreiben((*e)[i].ziel, dateien[i].daten, dateien[i].n, &(*e)[i].neu)) {
      int fehler = dos_fehler;
      neue_entfernen(*e, 0);
      return fehlschlag(fehler);
    }
  }
  return 1;
}

// A file marked read-only among those to be replaced or removed (the folder
// being writable, as making the new files has shown): 0 with DOSF_NUR_LESBAR.
int keine_nur_lesbaren(const std::vector<eintrag>& e, const std::vector<bool>& nutzer) {
  for (size_t i = 0; i < e.size(); ++i)
    if (nutzer[i] && e[i].alt_stand.da && nur_lesbar_markiert(e[i].ziel)) {
      neue_entfernen(e, 0);
      return fehlschlag(DOSF_NUR_LESBAR);
    }
  return 1;
}

// What every replacement starts with: the files resolved, read, guarded
// and locked, and the new contents beside them (with `nur_neue`, the last
// one must not be there); 1, or 0 with dos_fehler and nothing changed.
int beginnen(const dos_ersatz* dateien, int anz, bool nur_neue, vorhaben* v) {
  if (!vorbereiten(dateien, anz, v)) return 0;
  if (nur_neue && v->e.back().alt_stand.da) return fehlschlag(DOSF_ZUGRIFF);  // the name is taken
  return alle_neben_schreiben(dateien, &v->e) && keine_nur_lesbaren(v->e, v->nutzer);
}

// The guard's memory of the files of the user's: what they hold now (`alt`
// the old contents, else the new), or forgotten when that is not known.
void vorhaben_merken(const vorhaben& v, bool alt, bool unbekannt = false) {
  for (size_t i = 0; i < v.e.size(); ++i) {
    if (!v.nutzer[i]) continue;
    if (unbekannt)
      bekannt.erase(schluessel(v.e[i].ziel));
    else
      merken(v.e[i].ziel, alt ? v.e[i].alt_stand : v.e[i].neu_stand);
  }
}

// renameat2 with RENAME_NOREPLACE where the host has it, else a link, else
// a rename after looking: `neu` given the name `ziel` only when none has it.
int benennen_ohne_ersetzen(const std::string& neu, const std::string& ziel) {
  if (stoert(DOS_STOER_ERSETZEN)) return fehlschlag(stoer_fehler(DOS_STOER_ERSETZEN));
  if (::renameat2(AT_FDCWD, neu.c_str(), AT_FDCWD, ziel.c_str(), RENAME_NOREPLACE) == 0) return 1;
  if (errno == EEXIST) return fehlschlag(DOSF_ZUGRIFF);
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return aus_errno(errno);
  if (::link(neu.c_str(), ziel.c_str()) == 0) {
    ::unlink(neu.c_str());
    return 1;
  }
  if (errno == EEXIST) return fehlschlag(DOSF_ZUGRIFF);
  struct stat st;
  if (::lstat(ziel.c_str(), &st) == 0) return fehlschlag(DOSF_ZUGRIFF);
  if (::rename(neu.c_str(), ziel.c_str()) != 0) return aus_errno(errno);
  return 1;
}

}  // namespace

// ---- 6. what dos_dateien.cpp asks

namespace dos_intern {

void stand_beim_oeffnen(const std::string& host, int fd) {
  if (nur_lesen) return;  // nothing is written in read-only use: no state is ever asked for
  std::string k = schluessel(host), inhalt;
  if (bekannt.count(k)) return;
  if (fd_ganz_lesen(fd, &inhalt)) bekannt[k] = stand_von(inhalt);  // unread, it stays unknown
}

void stand_fehlt(const std::string& host) { bekannt.emplace(schluessel(host), stand{}); }

void stand_vergessen(const std::string& host) { bekannt.erase(schluessel(host)); }

void stand_nach_schreiben(const std::string& host, int fd) {
  std::string inhalt;
  if (fd_ganz_lesen(fd, &inhalt))
    merken(host, stand_von(inhalt));
  else
    stand_vergessen(host);  // not known now: the next read tells
}

int stand_pruefen(const std::string& host) {
  auto alt = bekannt.find(schluessel(host));
  if (alt == bekannt.end()) return 1;
  stand jetzt;
  if (!stand_lesen(host, &jetzt)) return 0;
  if (jetzt != alt->second) return fehlschlag(DOSF_GEAENDERT);
  return 1;
}

bool nur_lesbar_markiert(const std::string& host) {
  struct stat st;
  return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

int speichersperre_nehmen(const std::string& datei) {
  std::string ordner = ordner_von(datei);
  if (offene_ordner.count(ordner)) return fehlschlag(DOSF_UNVOLLENDET);
  auto da = sperren.find(ordner);
  if (da != sperren.end()) {
    ++da->second.zahl;
    return 1;
  }
  int fd = ordner_oeffnen(ordner);
  // A reader finishes in moments: a save waits up to two seconds for it.
  for (int versuch = 0; fd >= 0; ++versuch) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {  // a folder that knows no locks: the guard still checks
      ::close(fd);
      fd = -1;
      break;
    }
    if (versuch >= 100) {
      ::close(fd);
      return fehlschlag(DOSF_GETEILT);
    }
    struct timespec pause = {0, 20 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
  }
  sperren[ordner] = ordnersperre{fd, 1};
  return 1;
}

void speichersperre_lassen(const std::string& datei) {
  auto da = sperren.find(ordner_von(datei));
  if (da == sperren.end() || --da->second.zahl > 0) return;
  if (da->second.fd >= 0) ::close(da->second.fd);
  sperren.erase(da);
}

void lesesperre_loesen() {
  if (lese_fd >= 0) ::close(lese_fd);
  lese_fd = -1;
}

bool ordner_sichern(const std::string& datei) {
  if (stoert(DOS_STOER_SICHERN)) return fehlschlag(stoer_fehler(DOS_STOER_SICHERN));
  int dfd = ordner_oeffnen(ordner_von(datei));
  if (dfd < 0) return aus_errno(errno);
  int r = ::fsync(dfd), e = errno;
  ::close(dfd);
  if (r != 0 && e != EINVAL) return aus_errno(e);  // EINVAL: a file system that cannot flush a folder
  return true;
}

void sicherung_melden(int fehler) {
  if (sicherung) sicherung(fehler);
}

}  // namespace dos_intern

// ---- 7. the interface

int dos_ganz_ersetzen(const char* pfad, const void* daten, unsigned n) {
  dos_ersatz e{pfad, daten, n};
  return dos_alle_ersetzen(&e, 1);
}

int dos_alle_ersetzen(const dos_ersatz* dateien, int anz) {
  if (geraet_stoert()) return geraet_fehler();
  if (anz <= 0) return 1;
  vorhaben v;
  if (!beginnen(dateien, anz, false, &v)) return 0;
  std::vector<eintrag>& e = v.e;
  // Of several files in one folder the plan is on the disk first: a program
  // stopped while they replace their old ones has them all replaced when the
  // folder is next opened (dos_ersetzen_vollenden).
  bool ein_ordner = true;
  for (const eintrag& x : e) ein_ordner = ein_ordner && ordner_von(x.ziel) == ordner_von(e[0].ziel);
  std::string plan = anz > 1 && ein_ordner ? plan_von(e[0].ziel) : "";
  if (!plan.empty() && !plan_schreiben(plan, e)) {
    int fehler = dos_fehler;
    neue_entfernen(e, 0);
    return fehlschlag(fehler);
  }
  abbruchpunkt();
  for (size_t i = 0; i < e.size(); ++i) {
    if (schritt(e[i])) {
      abbruchpunkt();
      continue;
    }
    // Undone: the user is told it failed, and so it stays.
    int fehler = dos_fehler;
    bool zurueck_geplant = false;
    if (zuruecknehmen(e, i, v.alt_inhalt, plan, &zurueck_geplant)) {
      vorhaben_merken(v, true);
      return fehlschlag(fehler);
    }
    // Neither way could be gone to its end now: the plan on the disk
    // (back to the old files, or forward to the new ones) completes it at
    // the next load, and nothing more is saved in this folder until then.
    vorhaben_merken(v, false, true);
    if (plan.empty()) return fehlschlag(fehler);  // several folders: no plan was made
    offene_ordner.insert(ordner_von(plan));
    return fehlschlag(zurueck_geplant ? fehler : DOSF_UNVOLLENDET);
  }
  int nicht_gesichert = ordner_alle_sichern(e);
  if (!plan.empty()) {
    ::unlink(plan.c_str());
    if (!ordner_sichern(plan) && !nicht_gesichert) nicht_gesichert = dos_fehler;
  }
  vorhaben_merken(v, false);
  if (nicht_gesichert) sicherung_melden(nicht_gesichert);
  return 1;
}

int dos_neu_anlegen(const dos_ersatz* dateien, int anz) {
  if (geraet_stoert()) return geraet_fehler();
  if (anz <= 0) return 1;
  vorhaben v;
  if (!beginnen(dateien, anz, true, &v)) return 0;
  std::vector<eintrag>& e = v.e;
  for (size_t i = 0; i < e.size(); ++i) {
    bool letzte = i + 1 == e.size();
    if (letzte ? benennen_ohne_ersetzen(e[i].neu, e[i].ziel) : schritt(e[i])) {
      abbruchpunkt();
      continue;
    }
    // none of them stays: those already named were made just now
    int fehler = dos_fehler;
    for (size_t j = 0; j < i; ++j) ::unlink(e[j].ziel.c_str());
    neue_entfernen(e, i);
    ordner_alle_sichern(e);
    vorhaben_merken(v, false, true);
    return fehlschlag(fehler);
  }
  int nicht_gesichert = ordner_alle_sichern(e);
  vorhaben_merken(v, false);
  if (nicht_gesichert) sicherung_melden(nicht_gesichert);
  return 1;
}

int dos_plan_offen(const char* erstes, int* offen) {
  *offen = 0;
  if (geraet_stoert()) return geraet_fehler();
  std::string ziel;
  if (!aufloesen(erstes, true, &ziel)) return 0;
  struct stat st;
  if (::stat(plan_von(ziel).c_str(), &st) == 0) {
    *offen = 1;
    return 1;
  }
  if (errno == ENOENT) return 1;
  return aus_errno(errno);
}

int dos_ersetzen_vollenden(const char* erstes) {
  if (geraet_stoert()) return geraet_fehler();
  std::string ziel;
  if (!aufloesen(erstes, true, &ziel)) return 0;
  std::string plan = plan_von(ziel);
  std::vector<eintrag> e;
  bool ganz = false, da = false;
  if (!plan_lesen(plan, &e, &ganz, &da)) return 0;
  if (!da) return 1;  // the usual case: nothing was left half-done
  if (nur_lesen) return fehlschlag(DOSF_SCHREIBSCHUTZ);
  // Completed only when every file is still the old or the new one, and
  // each new file still waits whole beside an old one.
  bool passt = ganz;
  std::vector<bool> offen(e.size(), false);
  for (size_t i = 0; i < e.size() && passt; ++i) {
    stand jetzt;
    if (!stand_lesen(e[i].ziel, &jetzt)) return 0;
    if (jetzt == e[i].neu_stand) continue;
    stand neu;
    passt = jetzt == e[i].alt_stand && (e[i].neu.empty() || (stand_lesen(e[i].neu, &neu) && neu == e[i].neu_stand));
    offen[i] = passt;
  }
  if (passt) {
    for (size_t i = 0; i < e.size(); ++i)
      if (offen[i] && !schritt(e[i])) return 0;  // the plan stays: a later load tries again
    ordner_alle_sichern(e);
  }
  // A plan not written whole was stopped before any file was replaced; one
  // whose files have changed since is not this program's to carry out: its
  // new files go, the files stay as they are.
  if (ganz)
    for (size_t i = 0; i < e.size(); ++i)
      if (!e[i].neu.empty()) ::unlink(e[i].neu.c_str());
  ::unlink(plan.c_str());
  ordner_sichern(plan);
  for (const eintrag& x : e) stand_vergessen(x.ziel);
  offene_ordner.erase(ordner_von(plan));
  return 1;
}

int dos_reste_entfernen(const char* pfad) {
  if (geraet_stoert()) return geraet_fehler();
  if (std::strpbrk(pfad, "*?")) {
    // by the DOS form of the name before ".neu-": the leftovers of every file the mask takes
    dospfad p;
    std::string ordner;
    if (!zerlegen(pfad, &p, true) || p.teile.empty() || !verzeichnis_finden(p, &ordner)) return 0;
    if (nur_lesen) return 1;
    DIR* d = ::opendir(ordner.c_str());
    if (!d) return aus_errno(errno);
    while (dirent* e = ::readdir(d)) {
      std::string name = e->d_name;
      size_t neu = name.rfind(".neu-");
      if (neu == std::string::npos || neu == 0 || name.size() != neu + 11) continue;
      std::string form = dos_form(name.substr(0, neu).c_str()), kurz;
      if (!form.empty() && name83(form, &kurz, false) && kurz == form && passt(form, p.teile.back()))
        ::unlink((ordner + "/" + name).c_str());
    }
    ::closedir(d);
    return 1;
  }
  std::string ziel;
  if (!aufloesen(pfad, true, &ziel)) return 0;
  if (nur_lesen) return 1;  // left for the program that writes the league
  size_t schnitt = ziel.rfind('/');
  std::string ordner = ziel.substr(0, schnitt + 1), anfang = ziel.substr(schnitt + 1) + ".neu-";
  DIR* d = ::opendir(ordner.empty() ? "." : ordner.c_str());
  if (!d) return aus_errno(errno);
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name.size() == anfang.size() + 6 && name.compare(0, anfang.size(), anfang) == 0)
      ::unlink((ordner + name).c_str());
  }
  ::closedir(d);
  return 1;
}

void dos_staende_vergessen() { bekannt.clear(); }

int dos_unveraendert(const char* pfad) {
  if (geraet_stoert()) return geraet_fehler();
  std::string host;
  if (!aufloesen(pfad, true, &host)) return 0;
  return stand_pruefen(host);
}

int dos_lesesperre(const char* pfad) {
  lesesperre_loesen();
  if (geraet_stoert()) return geraet_fehler();
  std::string host;
  if (!aufloesen(pfad, false, &host)) return 0;
  int fd = ordner_oeffnen(ordner_von(host));
  if (fd < 0) return 1;  // a folder that cannot be opened cannot be locked: the reads tell
  int r;
  do r = ::flock(fd, LOCK_SH | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r != 0) {
    int e = errno;
    ::close(fd);
    return e == EWOULDBLOCK ? fehlschlag(DOSF_GETEILT) : 1;
  }
  lese_fd = fd;
  return 1;
}

void dos_nur_lesen_setzen(int an) { nur_lesen = an != 0; }
int dos_nur_lesen() { return nur_lesen; }

void dos_sicherung_melden_setzen(sicherung_hook h) { sicherung = h; }
