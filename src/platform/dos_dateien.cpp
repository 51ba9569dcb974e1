// Files: the handle table of 15 handles, open, create, read (text mode drops
// CR and stops at Ctrl-Z), write, seek, length, close, delete, rename, make a
// directory, and the one advisory lock of an open league.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dos_intern.h"

using namespace dos_intern;

namespace {

constexpr int MAX_HANDLES = 20;  // DOS's handle table; 0-4 are the standard devices
constexpr int ERSTER_HANDLE = 5;

struct offene_datei {
  int fd = -1;
  bool text = false;
  bool text_ende = false;  // a Ctrl-Z ended the text
};
offene_datei handles[MAX_HANDLES];

int sperre_fd = -1;  // the file whose lock this program holds, or -1

int handle_nehmen(int fd, bool text) {
  for (int h = ERSTER_HANDLE; h < MAX_HANDLES; ++h)
    if (handles[h].fd < 0) {
      handles[h] = offene_datei{fd, text, false};
      return h;
    }
  ::close(fd);
  return -1;
}

offene_datei* handle_pruefen(int h) {
  if (h < ERSTER_HANDLE || h >= MAX_HANDLES || handles[h].fd < 0) {
    fehlschlag(DOSF_ZUGRIFF);
    return nullptr;
  }
  return &handles[h];
}

int oeffnen_host(const std::string& host, int flags, bool text, int* handle) {
  int belegt = 0;
  for (int h = ERSTER_HANDLE; h < MAX_HANDLES; ++h) belegt += handles[h].fd >= 0;
  if (belegt == MAX_HANDLES - ERSTER_HANDLE) return fehlschlag(DOSF_ZUVIELE);
  int fd = ::open(host.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) return aus_errno(errno);
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return fehlschlag(DOSF_ZUGRIFF);
  }
  *handle = handle_nehmen(fd, text);
  return 1;
}

}  // namespace

void dos_intern::handles_schliessen() {
  for (int h = ERSTER_HANDLE; h < MAX_HANDLES; ++h)
    if (handles[h].fd >= 0) {
      ::close(handles[h].fd);
      handles[h].fd = -1;
    }
}

int dos_oeffnen(const char* pfad, int modus, int* handle) {
  if (geraet_stoert()) return geraet_fehler();
  if (stoert(DOS_STOER_OEFFNEN)) return fehlschlag(stoer_fehler(DOS_STOER_OEFFNEN));
  std::string host;
  if (!aufloesen(pfad, false, &host)) return 0;
  int zugriff = modus & 3;
  int flags = zugriff == DOS_SCHREIBEN ? O_WRONLY : zugriff == DOS_LESEN_SCHREIBEN ? O_RDWR : O_RDONLY;
  return oeffnen_host(host, flags, modus & DOS_TEXT, handle);
}

int dos_anlegen(const char* pfad, int* handle) {
  if (geraet_stoert()) return geraet_fehler();
  if (stoert(DOS_STOER_OEFFNEN)) return fehlschlag(stoer_fehler(DOS_STOER_OEFFNEN));
  std::string host;
  if (!aufloesen(pfad, true, &host)) return 0;
  return oeffnen_host(host, O_RDWR | O_CREAT | O_TRUNC, false, handle);
}

int dos_lesen(int h, void* puffer, unsigned n, unsigned* gelesen) {
  *gelesen = 0;
  offene_datei* d = handle_pruefen(h);
  if (!d) return 0;
  if (geraet_stoert()) return geraet_fehler();
  if (stoert(DOS_STOER_LESEN)) return fehlschlag(stoer_fehler(DOS_STOER_LESEN));
  if (d->text_ende) return 1;
  ssize_t r;
  do r = ::read(d->fd, puffer, n);
  while (r < 0 && errno == EINTR);
  if (r < 0) return aus_errno(errno);
  unsigned anzahl = static_cast<unsigned>(r);
  if (d->text) {  // drop carriage returns; a Ctrl-Z ends the text
    char* p = static_cast<char*>(puffer);
    unsigned ziel = 0;
    for (unsigned i = 0; i < anzahl; ++i) {
      if (p[i] == 0x1A) {
        d->text_ende = true;
        break;
      }
      if (p[i] != '\r') p[ziel++] = p[i];
    }
    anzahl = ziel;
  }
  *gelesen = anzahl;
  return 1;
}

int dos_schreiben(int h, const void* puffer, unsigned n, unsigned* geschrieben) {
  *geschrieben = 0;
  offene_datei* d = handle_pruefen(h);
  if (!d) return 0;
  if (geraet_stoert()) return geraet_fehler();
  if (stoert(DOS_STOER_SCHREIBEN)) return fehlschlag(stoer_fehler(DOS_STOER_SCHREIBEN));
  if (stoert(DOS_STOER_VOLL) || platte_ist_voll()) return fehlschlag(DOSF_SPEICHER);
  std::string text;
  const char* quelle = static_cast<const char*>(puffer);
  size_t menge = n;
  if (d->text) {
    for (unsigned i = 0; i < n; ++i) {
      if (quelle[i] == '\n') text += '\r';
      text += quelle[i];
    }
    quelle = text.data();
    menge = text.size();
  }
  size_t fertig = 0;
  while (fertig < menge) {
    ssize_t w = ::write(d->fd, quelle + fertig, menge - fertig);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) {
      if (fertig) break;  // what went out counts, like a short write on a full disk
      return aus_errno(errno);
    }
    if (w == 0) break;
    fertig += static_cast<size_t>(w);
  }
  *geschrieben = d->text ? (fertig == menge ? n : 0) : static_cast<unsigned>(fertig);
  return 1;
}

int dos_positionieren(int h, long abstand, int woher, long* neu) {
  offene_datei* d = handle_pruefen(h);
  if (!d) return 0;
  if (geraet_stoert()) return geraet_fehler();
  int w = woher == DOS_VON_HIER ? SEEK_CUR : woher == DOS_VOM_ENDE ? SEEK_END : SEEK_SET;
  off_t r = ::lseek(d->fd, abstand, w);
  if (r < 0) return aus_errno(errno);
  d->text_ende = false;
  if (neu) *neu = static_cast<long>(r);
  return 1;
}

int dos_laenge(int h, long* laenge) {
  offene_datei* d = handle_pruefen(h);
  if (!d) return 0;
  struct stat st;
  if (::fstat(d->fd, &st) != 0) return aus_errno(errno);
  *laenge = static_cast<long>(st.st_size);
  return 1;
}

int dos_schliessen(int h) {
  offene_datei* d = handle_pruefen(h);
  if (!d) return 0;
  int r = ::close(d->fd);
  d->fd = -1;
  if (r != 0 && errno != EINTR) return aus_errno(errno);
  return 1;
}

int dos_sperren(const char* pfad) {
  dos_sperre_loesen();
  if (geraet_stoert()) return geraet_fehler();
  std::string host;
  if (!aufloesen(pfad, false, &host)) return 0;
  // Read-write where allowed: file systems that lock through byte ranges want
  // it for an exclusive lock; a read-only league is locked for reading.
  int fd = ::open(host.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return aus_errno(errno);
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r == 0) {
    sperre_fd = fd;
    return 1;
  }
  int e = errno;
  ::close(fd);
  if (e == EWOULDBLOCK) return fehlschlag(DOSF_GETEILT);
  return 1;  // a file system without locks: the checks before each write still guard
}

void dos_sperre_loesen() {
  if (sperre_fd < 0) return;
  ::close(sperre_fd);  // closing the last descriptor lets the lock go
  sperre_fd = -1;
}

int dos_loeschen(const char* pfad) {
  if (geraet_stoert()) return geraet_fehler();
  std::string host;
  if (!aufloesen(pfad, false, &host)) return 0;
  if (ist_verzeichnis(host)) return fehlschlag(DOSF_ZUGRIFF);
  if (::unlink(host.c_str()) != 0) return aus_errno(errno);
  return 1;
}

int dos_umbenennen(const char* alt, const char* neu) {
  if (geraet_stoert()) return geraet_fehler();
  std::string a, n;
  if (!aufloesen(alt, false, &a)) return 0;
  dospfad pa, pn;
  zerlegen(alt, &pa, false);
  if (!zerlegen(neu, &pn, false)) return 0;
  if (pa.lw != pn.lw) return fehlschlag(DOSF_ANDERES_GERAET);
  std::string probe;
  if (aufloesen(neu, false, &probe)) return fehlschlag(DOSF_ZUGRIFF);  // DOS never overwrites
  if (!aufloesen(neu, true, &n)) return 0;
  if (::rename(a.c_str(), n.c_str()) != 0) return aus_errno(errno);
  return 1;
}

namespace {

// The new content of host file `ziel` written into a file of its own beside
// it (*neu), on the disk; nothing is left of it after a failure.
int neben_schreiben(const std::string& ziel, const void* daten, unsigned n, std::string* neu) {
  if (stoert(DOS_STOER_OEFFNEN)) return fehlschlag(stoer_fehler(DOS_STOER_OEFFNEN));
  *neu = ziel + ".neu-XXXXXX";
  int fd = ::mkstemp(neu->data());
  if (fd < 0) return aus_errno(errno);
  auto aufgeben = [&](int e) {
    ::close(fd);
    ::unlink(neu->c_str());
    return aus_errno(e);
  };
  auto gestoert = [&](int nr) {
    ::close(fd);
    ::unlink(neu->c_str());
    return fehlschlag(nr);
  };
  abbruchpunkt();
  if (stoert(DOS_STOER_SCHREIBEN)) return gestoert(stoer_fehler(DOS_STOER_SCHREIBEN));
  if (stoert(DOS_STOER_VOLL) || platte_ist_voll()) return gestoert(DOSF_SPEICHER);
  const char* q = static_cast<const char*>(daten);
  for (unsigned fertig = 0; fertig < n;) {
    ssize_t w = ::write(fd, q + fertig, n - fertig);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return aufgeben(w < 0 ? errno : ENOSPC);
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
  if (::fchmod(fd, modus) != 0 || ::fsync(fd) != 0) return aufgeben(errno);
  abbruchpunkt();
  if (::close(fd) != 0) {
    int e = errno;
    ::unlink(neu->c_str());
    return aus_errno(e);
  }
  return 1;
}

// The folder of host file `ziel` flushed, so that a rename in it is on the disk.
void ordner_sichern(const std::string& ziel) {
  std::string ordner = ziel.substr(0, ziel.rfind('/') + 1);
  int dfd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

}  // namespace

int dos_ganz_ersetzen(const char* pfad, const void* daten, unsigned n) {
  dos_ersatz e{pfad, daten, n};
  return dos_alle_ersetzen(&e, 1);
}

namespace {

// The plan of a replacement of several files: beside the first file, the
// names of the new files and of the files they replace, one pair a line
// ("-" for a file removed), and "ende" once it is whole. Written and on the
// disk before the first file is replaced; removed after the last.
std::string plan_von(const std::string& erstes) { return erstes + ".neu-plan"; }
std::string name_in(const std::string& pfad) { return pfad.substr(pfad.rfind('/') + 1); }
std::string ordner_von(const std::string& pfad) { return pfad.substr(0, pfad.rfind('/') + 1); }

int plan_schreiben(const std::vector<std::string>& ziele, const std::vector<std::string>& neue) {
  std::string text, plan = plan_von(ziele[0]);
  for (size_t i = 0; i < ziele.size(); ++i) text += (neue[i].empty() ? "-" : name_in(neue[i])) + "\t" + name_in(ziele[i]) + "\n";
  text += "ende\n";
  // written beside the first file as its new files are, so that a stop leaves what dos_reste_entfernen clears
  std::string neu;
  if (!neben_schreiben(ziele[0], text.data(), static_cast<unsigned>(text.size()), &neu)) return 0;
  if (::rename(neu.c_str(), plan.c_str()) != 0) {
    int e = errno;
    ::unlink(neu.c_str());
    return aus_errno(e);
  }
  ordner_sichern(plan);
  return 1;
}

// Each new file in place of its old one (or the old one removed); 0 with errno at a step that fails.
bool plan_ausfuehren(const std::vector<std::string>& ziele, const std::vector<std::string>& neue) {
  for (size_t i = 0; i < ziele.size(); ++i) {
    bool gut = neue[i].empty() ? ::unlink(ziele[i].c_str()) == 0 || errno == ENOENT
                               : ::rename(neue[i].c_str(), ziele[i].c_str()) == 0 || errno == ENOENT;
    if (!gut) return false;
    abbruchpunkt();
  }
  return true;
}

}  // namespace

int dos_alle_ersetzen(const dos_ersatz* dateien, int anz) {
  if (geraet_stoert()) return geraet_fehler();
  std::vector<std::string> ziele(static_cast<size_t>(anz)), neue(static_cast<size_t>(anz));
  for (int i = 0; i < anz; ++i)
    if (!aufloesen(dateien[i].pfad, true, &ziele[static_cast<size_t>(i)])) return 0;
  bool ein_ordner = true;
  for (const std::string& z : ziele) ein_ordner = ein_ordner && ordner_von(z) == ordner_von(ziele[0]);
  // Every new content into a file of its own beside its old one, on the
  // disk; only when all are written do they replace the old files, each in
  // one step, and the folders are flushed so that the steps are on the disk.
  auto aufraeumen = [&](int e) {
    for (const std::string& n : neue)
      if (!n.empty()) ::unlink(n.c_str());
    return e ? aus_errno(e) : 0;
  };
  for (int i = 0; i < anz; ++i) {
    if (!dateien[i].daten) continue;
    if (!neben_schreiben(ziele[static_cast<size_t>(i)], dateien[i].daten, dateien[i].n, &neue[static_cast<size_t>(i)])) {
      neue[static_cast<size_t>(i)].clear();
      return aufraeumen(0);
    }
  }
  // Of several files in one folder the plan is on the disk first: a program
  // stopped while they replace their old ones has them all replaced when the
  // folder is next opened (dos_ersetzen_vollenden).
  bool mit_plan = anz > 1 && ein_ordner;
  if (mit_plan && !plan_schreiben(ziele, neue)) return aufraeumen(0);
  abbruchpunkt();
  if (!plan_ausfuehren(ziele, neue)) {
    int e = errno;
    if (!mit_plan) return aufraeumen(e);
    return aus_errno(e);  // the plan stays: the next dos_ersetzen_vollenden completes it
  }
  for (const std::string& ziel : ziele) ordner_sichern(ziel);
  if (mit_plan) {
    ::unlink(plan_von(ziele[0]).c_str());
    ordner_sichern(ziele[0]);
  }
  return 1;
}

int dos_ersetzen_vollenden(const char* erstes) {
  if (geraet_stoert()) return geraet_fehler();
  std::string ziel;
  if (!aufloesen(erstes, true, &ziel)) return 0;
  std::string plan = plan_von(ziel);
  FILE* f = std::fopen(plan.c_str(), "rb");
  if (!f) return 1;  // the usual case: nothing was left half-done
  std::string text;
  char puffer[512];
  for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0 && text.size() < 4096;) text.append(puffer, n);
  std::fclose(f);
  std::vector<std::string> ziele, neue;
  bool ganz = false;
  const std::string ordner = ordner_von(ziel);
  for (size_t ab = 0; ab < text.size();) {
    size_t ende = text.find('\n', ab);
    if (ende == std::string::npos) break;
    std::string zeile = text.substr(ab, ende - ab);
    ab = ende + 1;
    if (zeile == "ende") {
      ganz = ab == text.size();
      break;
    }
    size_t tab = zeile.find('\t');
    std::string n = zeile.substr(0, tab), z = tab == std::string::npos ? "" : zeile.substr(tab + 1);
    // only names in this folder, as the plan was written
    if (tab == std::string::npos || z.empty() || n.empty() || z.find('/') != std::string::npos ||
        n.find('/') != std::string::npos)
      break;
    ziele.push_back(ordner + z);
    neue.push_back(n == "-" ? "" : ordner + n);
  }
  // A plan that is not whole was stopped before any file was replaced: the
  // new files are left for dos_reste_entfernen, the old ones stay.
  if (ganz && !plan_ausfuehren(ziele, neue)) return aus_errno(errno);
  if (ganz) ordner_sichern(ziel);
  ::unlink(plan.c_str());
  ordner_sichern(ziel);
  return 1;
}

int dos_reste_entfernen(const char* pfad) {
  if (geraet_stoert()) return geraet_fehler();
  if (std::strpbrk(pfad, "*?")) {
    // by the DOS form of the name before ".neu-": the leftovers of every file the mask takes
    dospfad p;
    std::string ordner;
    if (!zerlegen(pfad, &p, true) || p.teile.empty() || !verzeichnis_finden(p, &ordner)) return 0;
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

int dos_sichern(int h) {
  if (geraet_stoert()) return geraet_fehler();
  offene_datei* d = handle_pruefen(h);
  if (!d) return 0;
  if (::fsync(d->fd) != 0) return aus_errno(errno);
  return 1;
}

int dos_verzeichnis_anlegen(const char* pfad) {
  if (geraet_stoert()) return geraet_fehler();
  std::string host, probe;
  if (aufloesen(pfad, false, &probe)) return fehlschlag(DOSF_ZUGRIFF);
  if (!aufloesen(pfad, true, &host)) return 0;
  if (::mkdir(host.c_str(), 0755) != 0) return aus_errno(errno);
  return 1;
}
