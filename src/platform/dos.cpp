// DOS file services on host directories.
#include "dos.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <ctime>
#include <vector>

#include "cp437.h"

// Carries out DOS file calls on host directories. A DOS path is split by zerlegen into absolute
// 8.3 components, finden matches each of them to a host entry whatever its case, and the host path
// found goes to a system call. Failed calls usually return 0 with the reason in dos_fehler;
// success does not reset it, so it means something only after a failure. Drives, handles, searches
// and injected faults are file-wide tables without locking. dos_start sets up the start drive and
// the work directory, and dos_ende takes the latter away again.
int dos_fehler = 0;

namespace {

constexpr int LW_ARBEIT = 26;  // drive '$': the private work directory
constexpr int LW_DATEN = 27;   // drive '%': the installed data files
constexpr int LW_ANZAHL = 28;
constexpr int MAX_HANDLES = 20;  // DOS's handle table; 0-4 are the standard devices
// This leaves 15 handles for files, 5 to 19.
constexpr int ERSTER_HANDLE = 5;

std::string host_lw[LW_ANZAHL];  // host directory of each drive, "" when not mapped
std::string akt_vz[LW_ANZAHL];   // current directory per drive, "LIGEN\2026" form
int akt_lw = 2;                  // C:
char arbeit_pfad[4096] = "";     // kept in a plain array for the signal handler

struct offene_datei {
  // A negative fd marks a free slot in the table.
  int fd = -1;
  bool text = false;
  bool text_ende = false;  // a Ctrl-Z ended the text
};
offene_datei handles[MAX_HANDLES];

kritisch_hook kritisch = nullptr;

int sperre_fd = -1;  // the file whose lock this program holds, or -1

// An injected fault waiting to strike. rest counts down to the call it hits: with rest 3 two calls
// pass and the third fails. After that it is spent, or with dauerhaft it hits each further call
// too.
struct stoerung {
  bool an = false;
  int rest = 0;
  bool dauerhaft = false;
  int fehler = 0;
};
stoerung stoer[5];
// Once set, it stays until dos_stoerungen_aus: dos_schreiben then fails and dos_frei reports no
// space.
bool platte_voll = false;

// Returns 0 so that a caller can record the error and fail in one statement.
int fehlschlag(int nr) {
  dos_fehler = nr;
  return 0;
}

int geraet_fehler() {
  // The critical-error hook decides nothing: the call fails with "file not found".
  if (kritisch) {
    kritisch(0);
    return fehlschlag(DOSF_DATEI);
  }
  return fehlschlag(DOSF_ALLGEMEIN);
}

// Turns a host error into the nearest DOS error and returns 0 like fehlschlag. Errors of the
// device itself take the way through the critical-error hook. Callers pass errno at once, before
// another call can change it.
int aus_errno(int e) {
  switch (e) {
    case ENOENT: return fehlschlag(DOSF_DATEI);
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return fehlschlag(DOSF_PFAD);
    case EMFILE: case ENFILE: return fehlschlag(DOSF_ZUVIELE);
    case EROFS: return fehlschlag(DOSF_SCHREIBSCHUTZ);
    case EACCES: case EPERM: case EISDIR: case EEXIST: case EBUSY: case ETXTBSY: case EBADF:
      return fehlschlag(DOSF_ZUGRIFF);
    case ENOSPC: case EDQUOT: case EFBIG: return fehlschlag(DOSF_SPEICHER);
    case EIO: case ENXIO: case ENODEV: case ENOMEDIUM: return geraet_fehler();
    default: return fehlschlag(DOSF_ALLGEMEIN);
  }
}

// True when an injected fault of this kind hits the current call.
bool stoert(int art) {
  stoerung& s = stoer[art];
  if (!s.an) return false;
  if (s.rest > 1) {
    --s.rest;
    return false;
  }
  if (!s.dauerhaft) s.an = false;
  // Even a fault that strikes once leaves the disk full, because platte_voll outlives it.
  if (art == DOS_STOER_VOLL) platte_voll = true;
  return true;
}

// Every file call first meets an injected device fault, if one is due.
bool geraet_stoert() { return stoert(DOS_STOER_GERAET); }

// A to Z give 0 to 25 in either case, then come the two special drives; -1 is no drive, and
// callers must test for it before indexing a table.
int lw_index(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c == '$') return LW_ARBEIT;
  if (c == '%') return LW_DATEN;
  return -1;
}

bool gueltiges_zeichen(unsigned char c, bool maske) {
  if (c < 0x20 || c == 0x7F) return false;
  if (maske && (c == '*' || c == '?')) return true;
  // The control-character test above also keeps out 0, which strchr would find at the end of the
  // list. Codes above 0x7F pass, so umlauts are allowed.
  return !std::strchr("\"*+,/:;<=>?[\\]| .", c);
}

// The 8.3 form; with `maske` the wildcards * and ? stay.
int name83(const std::string& name, std::string* kurz, bool maske) {
  size_t punkt = name.find('.');
  std::string n = name.substr(0, punkt), e = punkt == std::string::npos ? "" : name.substr(punkt + 1);
  // A name needs something before the dot and has at most one dot; a dot at the very end is simply
  // dropped.
  if (n.empty() || e.find('.') != std::string::npos) return 0;
  // Long parts are cut, not refused: "tabelle2026.stlx" becomes "TABELLE2.STL".
  n = n.substr(0, 8);
  e = e.substr(0, 3);
  for (auto* teil : {&n, &e})
    for (char& c : *teil) {
      unsigned char u = static_cast<unsigned char>(c);
      if (!gueltiges_zeichen(u, maske)) return 0;
      c = static_cast<char>(cp437_gross(u));
    }
  *kurz = e.empty() ? n : n + "." + e;
  return 1;
}

std::string host_name(const std::string& cp) { return cp437_zu_utf8(cp); }

// The upper-case CP437 form of a host name, or "" when it has none.
std::string dos_form(const char* host) {
  std::string cp;
  // A name with even one character outside CP437 counts as having no DOS form, so lookups and
  // searches pass over it.
  if (!utf8_zu_cp437(host, &cp)) return "";
  for (char& c : cp) c = static_cast<char>(cp437_gross(static_cast<unsigned char>(c)));
  return cp;
}

// Follows symbolic links and leaves dos_fehler alone; a path that cannot be examined counts as no
// directory.
bool ist_verzeichnis(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Lookups answer in three ways: the entry is there, it is certainly not
// there, or the host could not tell (a device error, no permission to look).
// Only the second may let a caller create a file; the third fails the call.
constexpr int DA = 1, NICHT_DA = 0, UNKLAR = -1;

// Whether host path p is an entry of the kind asked; UNKLAR with dos_fehler set.
int eintrag(const std::string& p, bool verzeichnis) {
  struct stat st;
  if (::stat(p.c_str(), &st) != 0) {
    // A missing directory on the way also means that the entry is not there. This is an answer,
    // not an error, so dos_fehler stays as it was.
    if (errno == ENOENT || errno == ENOTDIR) return NICHT_DA;
    aus_errno(errno);
    return UNKLAR;
  }
  return !verzeichnis || S_ISDIR(st.st_mode) ? DA : NICHT_DA;
}

// The host entry in `dir` for an upper-case 8.3 name: the exact name, else the
// alphabetically first name that matches case-insensitively.
int finden(const std::string& dir, const std::string& name, bool verzeichnis, std::string* gefunden) {
  std::string genau = host_name(name);
  int genau_da = eintrag(dir + "/" + genau, verzeichnis);
  if (genau_da == DA) *gefunden = genau;
  // Both a hit and an unclear answer end the lookup here; only a certain miss is worth reading the
  // whole directory.
  if (genau_da != NICHT_DA) return genau_da;
  DIR* d = ::opendir(dir.c_str());
  if (!d) {
    if (errno == ENOENT || errno == ENOTDIR) return NICHT_DA;
    aus_errno(errno);
    return UNKLAR;
  }
  int da = NICHT_DA;
  while (dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.') continue;
    // The full host name is compared, not a shortened one, so a host name longer than 8.3 is never
    // reached through its cut form.
    if (dos_form(e->d_name) != name) continue;
    int dieser = eintrag(dir + "/" + e->d_name, verzeichnis);
    // An entry that cannot be examined might be the right one, so the search gives up instead of
    // choosing among the others.
    if (dieser == UNKLAR) {
      da = UNKLAR;
      break;
    }
    if (dieser == NICHT_DA) continue;
    // readdir gives no fixed order, so the smallest name by byte value is kept. Of "liga.stl" and
    // "Liga.stl" the second wins, as capitals sort first.
    if (da == NICHT_DA || std::strcmp(e->d_name, gefunden->c_str()) < 0) *gefunden = e->d_name;
    da = DA;
  }
  ::closedir(d);
  return da;
}

// An absolute path after parsing; an empty teile stands for the root of the drive.
struct dospfad {
  int lw = 0;
  std::vector<std::string> teile;  // absolute, 8.3, upper case
};

// Splits a DOS path into its drive and absolute components. The last
// component may hold wildcards when `maske` is set.
int zerlegen(const char* pfad, dospfad* p, bool maske) {
  std::string s(pfad);
  p->lw = akt_lw;
  if (s.size() >= 2 && s[1] == ':') {
    // An unknown drive letter gives -1 here, which the test below turns into a path error before
    // host_lw is indexed.
    p->lw = lw_index(static_cast<unsigned char>(s[0]));
    s = s.substr(2);
  }
  if (p->lw < 0 || host_lw[p->lw].empty()) return fehlschlag(DOSF_PFAD);
  std::vector<std::string> roh;
  bool absolut = !s.empty() && (s[0] == '\\' || s[0] == '/');
  // A relative path starts from the current directory of its own drive: with "LIGEN\2026" current
  // on D:, "D:X" yields LIGEN, 2026, X.
  if (!absolut && !akt_vz[p->lw].empty()) {
    std::string v = akt_vz[p->lw];
    size_t a = 0, b;
    while ((b = v.find('\\', a)) != std::string::npos) {
      roh.push_back(v.substr(a, b - a));
      a = b + 1;
    }
    roh.push_back(v.substr(a));
  }
  size_t a = 0;
  // The loop runs one step past the end so that the last component is stored as well. Empty pieces
  // are skipped, so doubled or trailing separators do no harm.
  for (size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == '\\' || s[i] == '/') {
      if (i > a) roh.push_back(s.substr(a, i - a));
      a = i + 1;
    }
  p->teile.clear();
  for (size_t i = 0; i < roh.size(); ++i) {
    const std::string& t = roh[i];
    bool letzter = i + 1 == roh.size();
    if (t == ".") continue;
    if (t == "..") {
      // Going up from the root is an error, not a stay at the root.
      if (p->teile.empty()) return fehlschlag(DOSF_PFAD);
      p->teile.pop_back();
      continue;
    }
    std::string kurz;
    // Wildcards are allowed in the last component only. A bad name there is reported as a missing
    // file, earlier ones as a bad path.
    if (!name83(t, &kurz, maske && letzter)) return fehlschlag(letzter ? DOSF_DATEI : DOSF_PFAD);
    p->teile.push_back(kurz);
  }
  return 1;
}

// The host directory of all components but the last.
int verzeichnis_finden(const dospfad& p, std::string* dir) {
  *dir = host_lw[p.lw];
  // Writing i + 1 < size keeps an empty list from wrapping round, as size() - 1 would.
  for (size_t i = 0; i + 1 < p.teile.size(); ++i) {
    std::string n;
    int da = finden(*dir, p.teile[i], true, &n);
    // eintrag or finden has already set dos_fehler to the real cause, which must not be replaced
    // by a path error.
    if (da == UNKLAR) return 0;
    if (da == NICHT_DA) return fehlschlag(DOSF_PFAD);
    *dir += "/" + n;
  }
  return 1;
}

// The host path of a DOS path; with `neu` a missing last component gives the
// upper-case name to create. A lookup the host could not answer fails, so
// that no name is created beside one that is there but could not be seen.
int aufloesen(const char* pfad, bool neu, std::string* host) {
  dospfad p;
  if (!zerlegen(pfad, &p, false)) return 0;
  if (p.teile.empty()) return fehlschlag(DOSF_ZUGRIFF);  // the root itself is no file
  std::string dir, n;
  if (!verzeichnis_finden(p, &dir)) return 0;
  int da = finden(dir, p.teile.back(), false, &n);
  if (da == UNKLAR) return 0;
  if (da == DA) {
    *host = dir + "/" + n;
    return 1;
  }
  if (!neu) return fehlschlag(DOSF_DATEI);
  *host = dir + "/" + host_name(p.teile.back());
  return 1;
}

// Takes over fd: it goes into the lowest free slot, or is closed when there is none.
int handle_nehmen(int fd, bool text) {
  for (int h = ERSTER_HANDLE; h < MAX_HANDLES; ++h)
    if (handles[h].fd < 0) {
      handles[h] = offene_datei{fd, text, false};
      return h;
    }
  ::close(fd);
  return -1;
}

// Each call that takes a handle comes through here first. The standard devices 0 to 4 are refused
// like closed or out-of-range handles.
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
  // This must be known before open, because with O_CREAT or O_TRUNC the file would already be
  // created or emptied when no handle is left for it.
  if (belegt == MAX_HANDLES - ERSTER_HANDLE) return fehlschlag(DOSF_ZUVIELE);
  int fd = ::open(host.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) return aus_errno(errno);
  struct stat st;
  // The host lets a directory be opened for reading; DOS does not, so it is closed again and
  // refused.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return fehlschlag(DOSF_ZUGRIFF);
  }
  *handle = handle_nehmen(fd, text);
  return 1;
}

// Removes the work directory with system calls only, so that the signal
// handlers may use it too.
void arbeit_entfernen() {
  // The path is empty before dos_start and after the first removal, so a repeated call does
  // nothing.
  if (!arbeit_pfad[0]) return;
  int d = ::open(arbeit_pfad, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d >= 0) {
    alignas(8) char puffer[4096];
    for (;;) {
      // opendir and readdir may allocate memory, which a signal handler must not do. The kernel
      // fills the buffer with whole records, and 0 or an error ends the loop.
      long n = ::syscall(SYS_getdents64, d, puffer, sizeof puffer);
      if (n <= 0) break;
      for (long pos = 0; pos < n;) {
        // This must match the kernel's directory record byte for byte: the name starts at offset
        // 19 (8 + 8 + 2 + 1) and runs on past the declared array.
        struct eintrag {
          uint64_t ino;
          int64_t off;
          unsigned short reclen;
          unsigned char type;
          char name[1];
        };
        auto* e = reinterpret_cast<eintrag*>(puffer + pos);
        if (std::strcmp(e->name, ".") != 0 && std::strcmp(e->name, "..") != 0) ::unlinkat(d, e->name, 0);
        // Records vary in length with their names, so only reclen leads to the next one.
        pos += e->reclen;
      }
    }
    ::close(d);
  }
  ::rmdir(arbeit_pfad);
  arbeit_pfad[0] = 0;
}

// After the clean-up the signal is raised again with its default action, so the parent process
// sees that the program was ended by it.
void signal_ende(int sig) {
  arbeit_entfernen();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// Packs hours, minutes and two-second units into 5, 6 and 5 bits of local time: 14:35:20 gives 14
// << 11 | 35 << 5 | 10 = 0x746A. An odd second is rounded down.
uint16_t dos_zeit(time_t t) {
  std::tm z;
  localtime_r(&t, &z);
  return static_cast<uint16_t>((z.tm_hour << 11) | (z.tm_min << 5) | (z.tm_sec / 2));
}

uint16_t dos_datum(time_t t) {
  std::tm z;
  localtime_r(&t, &z);
  // The year has seven bits counted from 1980, so 2000 is stored as 20. Earlier years become 1980
  // and those after 2107 become 2107, while month and day stay as they are.
  int j = std::clamp(z.tm_year + 1900 - 1980, 0, 127);
  return static_cast<uint16_t>((j << 9) | ((z.tm_mon + 1) << 5) | z.tm_mday);
}

// Directory searches in progress; the transfer area holds the number.
struct suche {
  std::vector<dos_dta> treffer;
  size_t naechster = 0;
};
constexpr int SUCHEN = 8;
suche suchen[SUCHEN];
// Slots are handed out in turn, so a ninth search takes over the slot of the first.
int naechste_suche = 0;

// DOS wildcard match of an 8.3 name against an 8.3 mask.
bool passt(const std::string& name, const std::string& maske) {
  auto teilen = [](const std::string& s, std::string* n, std::string* e) {
    size_t p = s.find('.');
    *n = s.substr(0, p);
    *e = p == std::string::npos ? "" : s.substr(p + 1);
  };
  auto feld = [](const std::string& t, size_t breite) {  // '*' fills the rest with '?'
    std::string f;
    for (char c : t) {
      if (c == '*') {
        f.append(breite - std::min(breite, f.size()), '?');
        break;
      }
      f += c;
    }
    f.resize(breite, ' ');
    return f;
  };
  std::string n, e, mn, me;
  teilen(name, &n, &e);
  teilen(maske, &mn, &me);
  std::string a = feld(n, 8) + feld(e, 3), b = feld(mn, 8) + feld(me, 3);
  for (size_t i = 0; i < a.size(); ++i)
    if (b[i] != '?' && b[i] != a[i]) return false;
  return true;
}

int treffer_geben(dos_dta* dta) {
  // The byte holds the slot number plus one, so a zeroed transfer area gives -1 and fails as
  // having no search.
  int nr = dta->reserviert[0] - 1;
  if (nr < 0 || nr >= SUCHEN) return fehlschlag(18);
  suche& s = suchen[nr];
  if (s.naechster >= s.treffer.size()) return fehlschlag(18);  // no more files
  // The assignment below overwrites the whole transfer area, so the search number is saved first
  // and put back for the next call.
  uint8_t kennung = dta->reserviert[0];
  *dta = s.treffer[s.naechster++];
  dta->reserviert[0] = kennung;
  return 1;
}

}  // namespace

int dos_name83(const std::string& name, std::string* kurz) { return name83(name, kurz, false); }

// Finds a DOS path for a host path and writes it to dos, which must hold 80 bytes. The directory
// must exist; the file may be missing if its name fits 8.3 uncut.
int dos_pfad_von_host(const std::string& host, char* dos) {
  size_t schnitt = host.rfind('/');
  std::string verzeichnis = schnitt == std::string::npos ? "." : schnitt == 0 ? "/" : host.substr(0, schnitt);
  std::string datei = schnitt == std::string::npos ? host : host.substr(schnitt + 1);
  // Links are resolved here as in dos_laufwerk_zuordnen, so that both paths can be compared as
  // text.
  char* echt = ::realpath(verzeichnis.c_str(), nullptr);
  if (!echt || !ist_verzeichnis(echt)) {
    std::free(echt);
    return fehlschlag(DOSF_PFAD);
  }
  std::string vz = echt;
  std::free(echt);
  // The drive whose directory holds it: C: first, then the others in order.
  int lw = -1;
  std::string rest;
  for (int i : {2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}) {
    const std::string& w = host_lw[i];
    if (w.empty()) continue;
    // The character after the prefix must be a slash, or a drive on "/home/a" would also claim
    // "/home/ab". A drive on "/" has that slash as its own last character.
    if (vz == w || (vz.size() > w.size() && vz.compare(0, w.size(), w) == 0 && (w == "/" || vz[w.size()] == '/'))) {
      lw = i;
      rest = vz.substr(w.size());
      break;
    }
  }
  // No drive covers the directory, so the first unused letter from D: on is mapped to it and keeps
  // that mapping after the call.
  if (lw < 0) {
    for (int i = 3; i < 26 && lw < 0; ++i)
      if (host_lw[i].empty()) lw = i;
    if (lw < 0) return fehlschlag(DOSF_PFAD);
    host_lw[lw] = vz;
    akt_vz[lw].clear();
  }
  // Every name on the way must come back to this very entry through its 8.3 form.
  std::string pfad = std::string(1, static_cast<char>('A' + lw)) + ":", ort = host_lw[lw];
  std::vector<std::string> teile;
  for (size_t a = 0; a <= rest.size();) {
    size_t b = rest.find('/', a);
    if (b == std::string::npos) b = rest.size();
    if (b > a) teile.push_back(rest.substr(a, b - a));
    a = b + 1;
  }
  teile.push_back(datei);
  for (size_t i = 0; i < teile.size(); ++i) {
    bool letzter = i + 1 == teile.size();
    std::string cp = dos_form(teile[i].c_str()), kurz, gefunden;
    if (cp.empty() || !name83(cp, &kurz, false)) return fehlschlag(letzter ? DOSF_DATEI : DOSF_PFAD);
    int da = finden(ort, kurz, !letzter, &gefunden);
    if (da == UNKLAR) return 0;
    // DOS would reach another entry (a twin in other case), or cut a name that is not there
    bool zwilling = da == DA && gefunden != teile[i] && eintrag(ort + "/" + teile[i], !letzter) == DA;
    // With "liga.stl" asked for and "LIGA.STL" beside it, finden returns the capital one, so the
    // DOS path would open the wrong file and is refused. A missing directory fails as well.
    if (zwilling || (da == NICHT_DA && (!letzter || kurz != cp))) return fehlschlag(letzter ? DOSF_DATEI : DOSF_PFAD);
    // The caller's spelling may differ in case from the only entry there; the host's own spelling
    // is used from here on.
    if (da == DA) teile[i] = gefunden;
    pfad += "\\" + kurz;
    ort += "/" + teile[i];
  }
  if (pfad.size() >= 80) return fehlschlag(DOSF_PFAD);
  std::memcpy(dos, pfad.c_str(), pfad.size() + 1);
  return 1;
}

// Only A to Z can be mapped. The current directory goes back to the root, since the old one need
// not exist under the new host directory. Failures return 0 without setting dos_fehler.
int dos_laufwerk_zuordnen(char laufwerk, const std::string& host) {
  int lw = lw_index(static_cast<unsigned char>(laufwerk));
  if (lw < 0 || lw >= LW_ARBEIT) return 0;
  char* echt = ::realpath(host.c_str(), nullptr);
  if (!echt) return 0;
  std::string p = echt;
  std::free(echt);
  if (!ist_verzeichnis(p)) return 0;
  host_lw[lw] = p;
  akt_vz[lw].clear();
  return 1;
}

std::string dos_host_laufwerk(char laufwerk) {
  int lw = lw_index(static_cast<unsigned char>(laufwerk));
  return lw < 0 ? "" : host_lw[lw];
}

// Set before dos_start, this directory takes precedence over the places searched there.
int dos_datenverzeichnis_setzen(const std::string& host) {
  if (!ist_verzeichnis(host)) return 0;
  host_lw[LW_DATEN] = host;
  return 1;
}

std::string dos_arbeitsverzeichnis() { return host_lw[LW_ARBEIT]; }

// Drives mapped beforehand are kept; C: falls back to the directory the program was started in. A
// missing data directory is no failure here, while a missing work directory is.
int dos_start(const char* programm) {
  if (host_lw[2].empty()) {
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd || !dos_laufwerk_zuordnen('C', cwd)) {
      std::free(cwd);
      std::fprintf(stderr, "tabelle: Startverzeichnis nicht lesbar\n");
      return 0;
    }
    std::free(cwd);
  }
  akt_lw = 2;
  const char* tmp = std::getenv("TMPDIR");
  std::string vorlage = std::string(tmp && *tmp ? tmp : "/tmp") + "/tabelle-XXXXXX";
  // No termination signal may come between making the directory and the
  // handler that removes it: they wait until both are in place.
  sigset_t ende_signale, vorher;
  sigemptyset(&ende_signale);
  sigaddset(&ende_signale, SIGTERM);
  sigaddset(&ende_signale, SIGHUP);
  ::sigprocmask(SIG_BLOCK, &ende_signale, &vorher);
  // The length is tested first because the path must fit arbeit_pfad below. mkdtemp then replaces
  // the six X in place, so vorlage holds the real name afterwards.
  if (vorlage.size() >= sizeof arbeit_pfad || !::mkdtemp(vorlage.data())) {
    ::sigprocmask(SIG_SETMASK, &vorher, nullptr);
    std::fprintf(stderr, "tabelle: Arbeitsverzeichnis nicht anlegbar: %s\n", vorlage.c_str());
    return 0;
  }
  std::strcpy(arbeit_pfad, vorlage.c_str());
  host_lw[LW_ARBEIT] = vorlage;
  // atexit covers a normal end only; a signal skips such functions, hence the handlers set next.
  std::atexit(dos_ende);
  for (int sig : {SIGTERM, SIGHUP}) ::signal(sig, signal_ende);
  ::sigprocmask(SIG_SETMASK, &vorher, nullptr);

  char exe[4096];
  // readlink adds no terminating zero, so one byte is kept free for it.
  ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  std::string dir;
  if (n > 0) {
    exe[n] = 0;
    dir = exe;
  } else if (programm) {
    dir = programm;
  }
  dir = dir.substr(0, dir.rfind('/') == std::string::npos ? 0 : dir.rfind('/'));
  if (dir.empty()) dir = ".";
  for (const char* rel : {"/data", "/" TABELLE_DATEN_RELATIV})
    if (host_lw[LW_DATEN].empty() && ist_verzeichnis(dir + rel)) {
      host_lw[LW_DATEN] = dir + rel;
      break;
    }
  return 1;
}

// May run both directly and through atexit: the lock, the slots and the work path are each marked
// as gone once released, so a second run finds nothing to do.
void dos_ende() {
  dos_sperre_loesen();
  for (int h = ERSTER_HANDLE; h < MAX_HANDLES; ++h)
    if (handles[h].fd >= 0) {
      ::close(handles[h].fd);
      handles[h].fd = -1;
    }
  arbeit_entfernen();
}

int dos_oeffnen(const char* pfad, int modus, int* handle) {
  // Injected faults come before the path is looked up, so a call they hit leaves the host files
  // untouched.
  if (geraet_stoert()) return geraet_fehler();
  if (stoert(DOS_STOER_OEFFNEN)) return fehlschlag(stoer[DOS_STOER_OEFFNEN].fehler);
  std::string host;
  if (!aufloesen(pfad, false, &host)) return 0;
  // The low two bits choose the access; a value other than write or read-write opens for reading.
  int zugriff = modus & 3;
  int flags = zugriff == DOS_SCHREIBEN ? O_WRONLY : zugriff == DOS_LESEN_SCHREIBEN ? O_RDWR : O_RDONLY;
  return oeffnen_host(host, flags, modus & DOS_TEXT, handle);
}

int dos_anlegen(const char* pfad, int* handle) {
  if (geraet_stoert()) return geraet_fehler();
  if (stoert(DOS_STOER_OEFFNEN)) return fehlschlag(stoer[DOS_STOER_OEFFNEN].fehler);
  std::string host;
  // An existing file in any spelling is found and emptied, so creating "LIGA.STL" beside
  // "liga.stl" reuses the latter. Only a certain miss leads to a new upper-case name.
  if (!aufloesen(pfad, true, &host)) return 0;
  return oeffnen_host(host, O_RDWR | O_CREAT | O_TRUNC, false, handle);
}

int dos_lesen(int h, void* puffer, unsigned n, unsigned* gelesen) {
  *gelesen = 0;
  offene_datei* d = handle_pruefen(h);
  if (!d) return 0;
  if (geraet_stoert()) return geraet_fehler();
  if (stoert(DOS_STOER_LESEN)) return fehlschlag(stoer[DOS_STOER_LESEN].fehler);
  // After a Ctrl-Z each read succeeds with 0 bytes, which callers see as the end of the file.
  if (d->text_ende) return 1;
  ssize_t r;
  do r = ::read(d->fd, puffer, n);
  while (r < 0 && errno == EINTR);
  if (r < 0) return aus_errno(errno);
  unsigned anzahl = static_cast<unsigned>(r);
  if (d->text) {  // drop carriage returns; a Ctrl-Z ends the text
    char* p = static_cast<char*>(puffer);
    unsigned ziel = 0;
    // The text is closed up in place; ziel never passes i, so no unread character is overwritten.
    // As carriage returns vanish, fewer than n characters can come back in mid-file.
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
  if (stoert(DOS_STOER_SCHREIBEN)) return fehlschlag(stoer[DOS_STOER_SCHREIBEN].fehler);
  // stoert is asked first so that its countdown runs and can set platte_voll; from then on the
  // second test refuses each write.
  if (stoert(DOS_STOER_VOLL) || platte_voll) return fehlschlag(DOSF_SPEICHER);
  std::string text;
  const char* quelle = static_cast<const char*>(puffer);
  size_t menge = n;
  // Text mode sends "A\n" as three bytes. The number sent then no longer matches the caller's
  // count, so n is reported only if everything went out, and otherwise 0.
  if (d->text) {
    for (unsigned i = 0; i < n; ++i) {
      if (quelle[i] == '\n') text += '\r';
      text += quelle[i];
    }
    quelle = text.data();
    menge = text.size();
  }
  size_t fertig = 0;
  // write may take only part of the data, so the loop goes on from fertig until all is out.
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
  // An unknown origin counts as the start of the file.
  int w = woher == DOS_VON_HIER ? SEEK_CUR : woher == DOS_VOM_ENDE ? SEEK_END : SEEK_SET;
  off_t r = ::lseek(d->fd, abstand, w);
  if (r < 0) return aus_errno(errno);
  // Moving the position lifts the Ctrl-Z end, so text before it can be read again.
  d->text_ende = false;
  if (neu) *neu = static_cast<long>(r);
  return 1;
}

// Asks the host for the size, so the read position stays where it is.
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
  // The slot is freed whatever close reports, because Linux has released the descriptor even then;
  // a second attempt could close a file opened since.
  d->fd = -1;
  if (r != 0 && errno != EINTR) return aus_errno(errno);
  return 1;
}

// The return value says whether the question could be answered, and da holds the answer. A caller
// may take the file as missing only on 1 with da 0.
int dos_vorhanden(const char* pfad, int* da) {
  *da = 0;
  if (geraet_stoert()) return geraet_fehler();
  dospfad p;
  if (!zerlegen(pfad, &p, false)) return 0;
  if (p.teile.empty()) return fehlschlag(DOSF_ZUGRIFF);
  std::string dir, n;
  if (!verzeichnis_finden(p, &dir)) {
    if (dos_fehler != DOSF_PFAD) return 0;
    return 1;  // no such directory: certainly no such file
  }
  int gefunden = finden(dir, p.teile.back(), false, &n);
  if (gefunden == UNKLAR) return 0;
  *da = gefunden == DA;
  return 1;
}

int dos_sperren(const char* pfad) {
  // Only one lock is held at a time, and the old one goes even if the new one then fails.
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
  // LOCK_NB makes a lock held elsewhere fail at once instead of waiting for it.
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r == 0) {
    // The descriptor stays open as the holder of the lock. It lies outside the handle table and so
    // uses up no DOS handle.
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
  // Directories are refused here, so the DOS error does not depend on what the host's unlink
  // reports for them.
  if (ist_verzeichnis(host)) return fehlschlag(DOSF_ZUGRIFF);
  if (::unlink(host.c_str()) != 0) return aus_errno(errno);
  return 1;
}

int dos_umbenennen(const char* alt, const char* neu) {
  if (geraet_stoert()) return geraet_fehler();
  std::string a, n;
  if (!aufloesen(alt, false, &a)) return 0;
  dospfad pa, pn;
  // The result needs no test, as aufloesen has just parsed the same path successfully; only the
  // drive number is wanted.
  zerlegen(alt, &pa, false);
  if (!zerlegen(neu, &pn, false)) return 0;
  if (pa.lw != pn.lw) return fehlschlag(17);  // not the same device
  std::string probe;
  // The lookup ignores case, so renaming a file to its own name in other case is refused too.
  if (aufloesen(neu, false, &probe)) return fehlschlag(DOSF_ZUGRIFF);  // DOS never overwrites
  // The probe may also have failed because of an error or a missing directory. This second lookup
  // succeeds only when the name is certainly free and its directory is there.
  if (!aufloesen(neu, true, &n)) return 0;
  if (::rename(a.c_str(), n.c_str()) != 0) return aus_errno(errno);
  return 1;
}

int dos_verzeichnis_anlegen(const char* pfad) {
  if (geraet_stoert()) return geraet_fehler();
  std::string host, probe;
  // As in dos_umbenennen, an existing file or directory of that name is refused first, and the
  // second lookup then sorts out the other failures.
  if (aufloesen(pfad, false, &probe)) return fehlschlag(DOSF_ZUGRIFF);
  if (!aufloesen(pfad, true, &host)) return 0;
  if (::mkdir(host.c_str(), 0755) != 0) return aus_errno(errno);
  return 1;
}

// Reads the whole directory at once and keeps the sorted hits in a search slot. Later calls only
// hand them out, so no host directory stays open and changes made in between are not seen.
int dos_suche_erste(const char* maske, int attribut, dos_dta* dta) {
  if (geraet_stoert()) return geraet_fehler();
  dospfad p;
  if (!zerlegen(maske, &p, true)) return 0;
  if (p.teile.empty()) return fehlschlag(DOSF_PFAD);
  std::string dir;
  if (!verzeichnis_finden(p, &dir)) return 0;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return aus_errno(errno);
  int nr = naechste_suche;
  naechste_suche = (naechste_suche + 1) % SUCHEN;
  suche& s = suchen[nr];
  s.treffer.clear();
  s.naechster = 0;
  while (dirent* e = ::readdir(d)) {
    std::string name = dos_form(e->d_name), kurz;
    // Entries that DOS could not name are left out: hidden ones, those outside CP437 and those
    // whose 8.3 form would be cut.
    if (name.empty() || e->d_name[0] == '.' || !name83(name, &kurz, false) || kurz != name) continue;
    if (!passt(name, p.teile.back())) continue;
    struct stat st;
    // An entry that vanished since readdir, or a link that leads nowhere, is passed over without
    // failing the search.
    if (::stat((dir + "/" + e->d_name).c_str(), &st) != 0) continue;
    bool vz = S_ISDIR(st.st_mode);
    // Directories appear only when the attribute asks for them; devices, pipes and sockets never
    // do.
    if ((vz && !(attribut & DOS_ATTR_VERZEICHNIS)) || (!vz && !S_ISREG(st.st_mode))) continue;
    bool doppelt = false;  // "liga.stl" beside "LIGA.STL": DOS sees one name
    for (const dos_dta& t : s.treffer) doppelt |= name == t.name;
    if (doppelt) continue;
    dos_dta t{};
    t.attribut = vz ? DOS_ATTR_VERZEICHNIS : 0;
    t.zeit = dos_zeit(st.st_mtime);
    t.datum = dos_datum(st.st_mtime);
    // The field has 32 bits, so a larger file is shown as 0xFFFFFFFF bytes instead of wrapping
    // round to a small size.
    t.groesse = static_cast<uint32_t>(std::min<off_t>(st.st_size, 0xFFFFFFFF));
    // The name equals its own 8.3 form here, so it has at most 12 characters and a terminator.
    std::memcpy(t.name, name.c_str(), name.size() + 1);
    s.treffer.push_back(t);
  }
  ::closedir(d);
  std::sort(s.treffer.begin(), s.treffer.end(),
            [](const dos_dta& a, const dos_dta& b) { return std::strcmp(a.name, b.name) < 0; });
  std::memset(dta, 0, sizeof *dta);
  // The number is stored plus one, so that 0 can mean no search.
  dta->reserviert[0] = static_cast<uint8_t>(nr + 1);
  if (s.treffer.empty()) return fehlschlag(18);  // no more files
  return treffer_geben(dta);
}

// Continues the search named in dta, so the caller must pass the area that dos_suche_erste filled,
// with its reserved bytes unchanged.
int dos_suche_naechste(dos_dta* dta) { return treffer_geben(dta); }

int dos_laufwerk() { return akt_lw; }

int dos_laufwerk_setzen(int lw) {
  // The work and data drives lie from LW_ARBEIT up and cannot become the current drive.
  if (lw < 0 || lw >= LW_ARBEIT || host_lw[lw].empty()) return fehlschlag(15);
  akt_lw = lw;
  return 1;
}

int dos_verzeichnis(int lw, char* puffer) {
  if (lw < 0 || lw >= LW_ANZAHL || host_lw[lw].empty()) return fehlschlag(15);
  // The buffer needs 65 bytes. The text has neither drive letter nor leading backslash, and the
  // root is an empty string.
  std::string v = akt_vz[lw].substr(0, 64);
  std::memcpy(puffer, v.c_str(), v.size() + 1);
  return 1;
}

int dos_verzeichnis_wechseln(const char* pfad) {
  dospfad p;
  if (!zerlegen(pfad, &p, false)) return 0;
  std::string dir = host_lw[p.lw], n, neu;
  for (const std::string& t : p.teile) {
    int da = finden(dir, t, true, &n);
    if (da == UNKLAR) return 0;
    if (da == NICHT_DA) return fehlschlag(DOSF_PFAD);
    dir += "/" + n;
    // The DOS spelling is kept, not the host's, so zerlegen can put it in front of later relative
    // paths.
    neu += (neu.empty() ? "" : "\\") + t;
  }
  // Set only after every component was found, so a failed change keeps the old directory. The
  // current drive does not change even if the path names another.
  akt_vz[p.lw] = neu;
  return 1;
}

int dos_frei(int lw, unsigned long long* bytes) {
  if (lw < 0 || lw >= LW_ANZAHL || host_lw[lw].empty()) return fehlschlag(15);
  if (platte_voll) {
    *bytes = 0;
    return 1;
  }
  struct statvfs st;
  if (::statvfs(host_lw[lw].c_str(), &st) != 0) return aus_errno(errno);
  *bytes = static_cast<unsigned long long>(st.f_bavail) * st.f_frsize;
  return 1;
}

const char* dos_arbeitsdatei(const char* name) {
  static char pfad[4][32];
  static int n = 0;
  // Four buffers are used in turn, so a result lasts until the fourth call after it; callers that
  // keep it longer must copy it.
  char* p = pfad[n++ % 4];
  std::snprintf(p, sizeof pfad[0], "$:\\%s", name);
  return p;
}

void dos_datendatei(const char* name, char* pfad) {
  std::string host;
  int fehler = dos_fehler;
  // A file found under the plain name wins over the installed one. Otherwise the path points to
  // the data drive without a look whether the file is there. pfad must hold 80 bytes.
  if (aufloesen(name, false, &host) || host_lw[LW_DATEN].empty()) {
    std::snprintf(pfad, 80, "%s", name);
  } else {
    std::snprintf(pfad, 80, "%%:\\%s", name);
  }
  dos_fehler = fehler;  // looking is no failed call
}

void dos_kritisch_setzen(kritisch_hook h) { kritisch = h; }

void dos_stoerung_setzen(int art, int nach, int dauerhaft) {
  static const int fehler_je_art[5] = {DOSF_DATEI, DOSF_SPEICHER, DOSF_ALLGEMEIN, DOSF_SPEICHER, DOSF_DATEI};
  if (art < 0 || art > DOS_STOER_GERAET) return;
  // A count of 0 or less is raised to 1, which hits the very next call of that kind.
  stoer[art] = stoerung{true, std::max(nach, 1), dauerhaft != 0, fehler_je_art[art]};
  // Set at once, so that dos_frei already reports 0 before the first write is tried.
  if (art == DOS_STOER_VOLL && nach <= 1) platte_voll = true;  // full from now on
}

void dos_stoerungen_aus() {
  for (stoerung& s : stoer) s = stoerung{};
  platte_voll = false;
}
