// Files: the handle table of 15 handles, open, create, read (text mode drops
// CR and stops at Ctrl-Z), write, seek, length, close, delete, rename, make a
// directory, and the one advisory lock of an open league. A handle on the
// user's drives tells the guard what it read and wrote, and holds its
// folder's save lock from its first write to its close (dos_ersetzen.cpp).
//
// Its divisions, in this order:
//   1. the handles
//   2. opening and making files
//   3. reading, writing, positioning, closing
//   4. locks, deleting, renaming, folders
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

// ---- 1. the handles

namespace {

constexpr int MAX_HANDLES = 20;  // DOS's handle table; 0-4 are the standard devices
constexpr int ERSTER_HANDLE = 5;

struct offene_datei {
  int fd = -1;
  bool text = false;
  bool text_ende = false;   // a Ctrl-Z ended the text
  std::string host;         // the file, when it lies on a user's drive ("" else)
  bool geschrieben = false;  // written through this handle: checked, locked, remembered at the close
};
offene_datei handles[MAX_HANDLES];

int sperre_fd = -1;  // the file whose lock this program holds, or -1

int handle_nehmen(int fd, bool text, const std::string& host) {
  for (int h = ERSTER_HANDLE; h < MAX_HANDLES; ++h)
    if (handles[h].fd < 0) {
      handles[h] = offene_datei{fd, text, false, host, false};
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

// Opens host file `host`; `nutzer` when it lies on a user's drive, whose
// files the guard remembers.
int oeffnen_host(const std::string& host, int flags, bool text, bool nutzer, int* handle) {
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
  if (nutzer) stand_beim_oeffnen(host, fd);
  *handle = handle_nehmen(fd, text, nutzer ? host : "");
  return 1;
}

// Before the first write through a handle on a user's drive: the file is
// still as this program knows it, and no reader is in its folder.
int schreiben_beginnen(offene_datei* d) {
  if (d->host.empty() || d->geschrieben) return 1;
  if (!stand_pruefen(d->host) || !speichersperre_nehmen(d->host)) return 0;
  d->geschrieben = true;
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

// ---- 2. opening and making files

int dos_oeffnen(const char* pfad, int modus, int* handle) {
  if (geraet_stoert()) return geraet_fehler();
  if (stoert(DOS_STOER_OEFFNEN)) return fehlschlag(stoer_fehler(DOS_STOER_OEFFNEN));
  std::string host;
  int lw = -1;
  if (!aufloesen(pfad, false, &host, &lw)) {
    int fehler = dos_fehler;
    std::string neu;  // certainly not there: the guard remembers that
    if (fehler == DOSF_DATEI && nutzer_laufwerk(lw) && aufloesen(pfad, true, &neu)) stand_fehlt(neu);
    return fehlschlag(fehler);
  }
  int zugriff = modus & 3;
  bool nutzer = nutzer_laufwerk(lw);
  if (zugriff != DOS_LESEN && nutzer && nur_lesen) return fehlschlag(DOSF_SCHREIBSCHUTZ);
  int flags = zugriff == DOS_SCHREIBEN ? O_WRONLY : zugriff == DOS_LESEN_SCHREIBEN ? O_RDWR : O_RDONLY;
  if (!oeffnen_host(host, flags, modus & DOS_TEXT, nutzer, handle)) return 0;
  // A file marked read-only is not written, as DOS would not open it so
  // (the host lets its owner's administrator do it).
  if (zugriff != DOS_LESEN && nutzer && nur_lesbar_markiert(host)) {
    dos_schliessen(*handle);
    return fehlschlag(DOSF_NUR_LESBAR);
  }
  return 1;
}

int dos_anlegen(const char* pfad, int* handle) {
  if (geraet_stoert()) return geraet_fehler();
  if (stoert(DOS_STOER_OEFFNEN)) return fehlschlag(stoer_fehler(DOS_STOER_OEFFNEN));
  std::string host;
  int lw = -1;
  if (!aufloesen(pfad, true, &host, &lw)) return 0;
  bool nutzer = nutzer_laufwerk(lw);
  if (nutzer) {
    if (nur_lesen) return fehlschlag(DOSF_SCHREIBSCHUTZ);
    if (nur_lesbar_markiert(host)) return fehlschlag(DOSF_NUR_LESBAR);
    if (!stand_pruefen(host) || !speichersperre_nehmen(host)) return 0;
  }
  if (!oeffnen_host(host, O_RDWR | O_CREAT | O_TRUNC, false, nutzer, handle)) {
    if (nutzer) speichersperre_lassen(host);
    return 0;
  }
  handles[*handle].geschrieben = nutzer;  // made empty: remembered at the close
  return 1;
}

// ---- 3. reading, writing, positioning, closing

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
  if (!schreiben_beginnen(d)) return 0;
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

int ganz_schreiben(int h, const void* daten, unsigned n) {
  unsigned geschrieben = 0;
  if (!dos_schreiben(h, daten, n, &geschrieben)) return 0;
  if (geschrieben != n) {
    dos_fehler = DOSF_SPEICHER;
    return 0;
  }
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
  bool gestoert = d->geschrieben && stoert(DOS_STOER_SCHLIESSEN);
  if (d->geschrieben) stand_nach_schreiben(d->host, d->fd);
  int r = ::close(d->fd);
  int e = errno;
  d->fd = -1;
  if (d->geschrieben) speichersperre_lassen(d->host);
  if (gestoert) return fehlschlag(stoer_fehler(DOS_STOER_SCHLIESSEN));
  if (r != 0 && e != EINTR) return aus_errno(e);
  return 1;
}

// ---- 4. locks, deleting, renaming, folders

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
  lesesperre_loesen();
  if (sperre_fd < 0) return;
  ::close(sperre_fd);  // closing the last descriptor lets the lock go
  sperre_fd = -1;
}

int dos_loeschen(const char* pfad) {
  if (geraet_stoert()) return geraet_fehler();
  std::string host;
  int lw = -1;
  if (!aufloesen(pfad, false, &host, &lw)) return 0;
  if (ist_verzeichnis(host)) return fehlschlag(DOSF_ZUGRIFF);
  bool nutzer = nutzer_laufwerk(lw);
  if (nutzer) {
    if (nur_lesen) return fehlschlag(DOSF_SCHREIBSCHUTZ);
    if (nur_lesbar_markiert(host)) return fehlschlag(DOSF_NUR_LESBAR);
    if (!stand_pruefen(host) || !speichersperre_nehmen(host)) return 0;
  }
  int r = ::unlink(host.c_str()), e = errno;
  if (nutzer) {
    if (r == 0) {  // removed by this program: known as missing now
      stand_vergessen(host);
      stand_fehlt(host);
    }
    speichersperre_lassen(host);
  }
  if (r != 0) return aus_errno(e);
  return 1;
}

int dos_umbenennen(const char* alt, const char* neu) {
  if (geraet_stoert()) return geraet_fehler();
  std::string a, n;
  int lw = -1;
  if (!aufloesen(alt, false, &a, &lw)) return 0;
  dospfad pa, pn;
  zerlegen(alt, &pa, false);
  if (!zerlegen(neu, &pn, false)) return 0;
  if (pa.lw != pn.lw) return fehlschlag(DOSF_ANDERES_GERAET);
  std::string probe;
  if (aufloesen(neu, false, &probe)) return fehlschlag(DOSF_ZUGRIFF);  // DOS never overwrites
  if (!aufloesen(neu, true, &n)) return 0;
  bool nutzer = nutzer_laufwerk(lw);
  if (nutzer) {
    if (nur_lesen) return fehlschlag(DOSF_SCHREIBSCHUTZ);
    if (!stand_pruefen(a) || !speichersperre_nehmen(a)) return 0;
  }
  int r = ::rename(a.c_str(), n.c_str()), e = errno;
  if (nutzer) {
    stand_vergessen(a);
    stand_vergessen(n);
    speichersperre_lassen(a);
  }
  if (r != 0) return aus_errno(e);
  return 1;
}

int dos_sichern(int h) {
  if (geraet_stoert()) return geraet_fehler();
  offene_datei* d = handle_pruefen(h);
  if (!d) return 0;
  if (stoert(DOS_STOER_SICHERN)) return fehlschlag(stoer_fehler(DOS_STOER_SICHERN));
  if (::fsync(d->fd) != 0) return aus_errno(errno);
  return 1;
}

int dos_verzeichnis_anlegen(const char* pfad) {
  if (geraet_stoert()) return geraet_fehler();
  std::string host, probe;
  if (aufloesen(pfad, false, &probe)) return fehlschlag(DOSF_ZUGRIFF);
  int lw = -1;
  if (!aufloesen(pfad, true, &host, &lw)) return 0;
  if (nutzer_laufwerk(lw) && nur_lesen) return fehlschlag(DOSF_SCHREIBSCHUTZ);
  if (::mkdir(host.c_str(), 0755) != 0) return aus_errno(errno);
  return 1;
}
