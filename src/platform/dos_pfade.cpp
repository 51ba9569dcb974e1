// Names and paths: drives mapped to host directories, current drive and
// directories, 8.3 names, the case-insensitive lookup of each component, DOS
// paths from host paths, free space, and where a data file is found.
//
// Its divisions, in this order:
//   1. the drives, and a name's case-insensitive lookup
//   2. names and paths for the other DOS files
//   3. DOS paths from host paths, drives mapped to folders
//   4. the current drive and directory, free space, the user's folder, data files
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "cp437.h"
#include "dos_intern.h"

// ---- 1. the drives, and a name's case-insensitive lookup

namespace dos_intern {

std::string host_lw[LW_ANZAHL];
std::string akt_vz[LW_ANZAHL];
int akt_lw = 2;

}  // namespace dos_intern

using namespace dos_intern;

namespace {

int lw_index(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c == '$') return LW_ARBEIT;
  if (c == '%') return LW_DATEN;
  if (c == '&') return LW_BENUTZER;
  return -1;
}

bool gueltiges_zeichen(unsigned char c, bool maske) {
  if (c < 0x20 || c == 0x7F) return false;
  if (maske && (c == '*' || c == '?')) return true;
  return !std::strchr("\"*+,/:;<=>?[\\]| .", c);
}

std::string host_name(const std::string& cp) { return cp437_zu_utf8(cp); }

// Lookups answer in three ways: the entry is there, it is certainly not
// there, or the host could not tell (a device error, no permission to look).
// Only the second may let a caller create a file; the third fails the call.
constexpr int DA = 1, NICHT_DA = 0, UNKLAR = -1;

// Whether host path p is an entry of the kind asked; UNKLAR with dos_fehler set.
int eintrag_da(const std::string& p, bool verzeichnis) {
  struct stat st;
  if (::stat(p.c_str(), &st) != 0) {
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
  int genau_da = eintrag_da(dir + "/" + genau, verzeichnis);
  if (genau_da == DA) *gefunden = genau;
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
    if (dos_form(e->d_name) != name) continue;
    int dieser = eintrag_da(dir + "/" + e->d_name, verzeichnis);
    if (dieser == UNKLAR) {
      da = UNKLAR;
      break;
    }
    if (dieser == NICHT_DA) continue;
    if (da == NICHT_DA || std::strcmp(e->d_name, gefunden->c_str()) < 0) *gefunden = e->d_name;
    da = DA;
  }
  ::closedir(d);
  return da;
}

}  // namespace

// ---- 2. names and paths for the other DOS files

namespace dos_intern {

// The 8.3 form; with `maske` the wildcards * and ? stay.
int name83(const std::string& name, std::string* kurz, bool maske) {
  size_t punkt = name.find('.');
  std::string n = name.substr(0, punkt), e = punkt == std::string::npos ? "" : name.substr(punkt + 1);
  if (n.empty() || e.find('.') != std::string::npos) return 0;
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

// The upper-case CP437 form of a host name, or "" when it has none.
std::string dos_form(const char* host) {
  std::string cp;
  if (!utf8_zu_cp437(host, &cp)) return "";
  for (char& c : cp) c = static_cast<char>(cp437_gross(static_cast<unsigned char>(c)));
  return cp;
}

bool ist_verzeichnis(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Splits a DOS path into its drive and absolute components. The last
// component may hold wildcards when `maske` is set.
int zerlegen(const char* pfad, dospfad* p, bool maske) {
  std::string s(pfad);
  p->lw = akt_lw;
  if (s.size() >= 2 && s[1] == ':') {
    p->lw = lw_index(static_cast<unsigned char>(s[0]));
    s = s.substr(2);
  }
  if (p->lw < 0 || host_lw[p->lw].empty()) return fehlschlag(DOSF_PFAD);
  std::vector<std::string> roh;
  bool absolut = !s.empty() && (s[0] == '\\' || s[0] == '/');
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
      if (p->teile.empty()) return fehlschlag(DOSF_PFAD);
      p->teile.pop_back();
      continue;
    }
    std::string kurz;
    if (!name83(t, &kurz, maske && letzter)) return fehlschlag(letzter ? DOSF_DATEI : DOSF_PFAD);
    p->teile.push_back(kurz);
  }
  return 1;
}

// The host directory of all components but the last.
int verzeichnis_finden(const dospfad& p, std::string* dir) {
  *dir = host_lw[p.lw];
  for (size_t i = 0; i + 1 < p.teile.size(); ++i) {
    std::string n;
    int da = finden(*dir, p.teile[i], true, &n);
    if (da == UNKLAR) return 0;
    if (da == NICHT_DA) return fehlschlag(DOSF_PFAD);
    *dir += "/" + n;
  }
  return 1;
}

// The host path of a DOS path; with `neu` a missing last component gives the
// upper-case name to create. A lookup the host could not answer fails, so
// that no name is created beside one that is there but could not be seen.
int aufloesen(const char* pfad, bool neu, std::string* host, int* lw) {
  dospfad p;
  if (lw) *lw = -1;
  if (!zerlegen(pfad, &p, false)) return 0;
  if (lw) *lw = p.lw;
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

}  // namespace dos_intern

// ---- 3. DOS paths from host paths, drives mapped to folders

int dos_name83(const std::string& name, std::string* kurz) { return name83(name, kurz, false); }

int dos_pfad_von_host(const std::string& host, char* dos) {
  size_t schnitt = host.rfind('/');
  std::string verzeichnis = schnitt == std::string::npos ? "." : schnitt == 0 ? "/" : host.substr(0, schnitt);
  std::string datei = schnitt == std::string::npos ? host : host.substr(schnitt + 1);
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
    if (vz == w || (vz.size() > w.size() && vz.compare(0, w.size(), w) == 0 && (w == "/" || vz[w.size()] == '/'))) {
      lw = i;
      rest = vz.substr(w.size());
      break;
    }
  }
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
    bool zwilling = da == DA && gefunden != teile[i] && eintrag_da(ort + "/" + teile[i], !letzter) == DA;
    if (zwilling || (da == NICHT_DA && (!letzter || kurz != cp))) return fehlschlag(letzter ? DOSF_DATEI : DOSF_PFAD);
    if (da == DA) teile[i] = gefunden;
    pfad += "\\" + kurz;
    ort += "/" + teile[i];
  }
  if (pfad.size() >= 80) return fehlschlag(DOSF_PFAD);
  std::memcpy(dos, pfad.c_str(), pfad.size() + 1);
  return 1;
}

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

int dos_datenverzeichnis_setzen(const std::string& host) {
  if (!ist_verzeichnis(host)) return 0;
  host_lw[LW_DATEN] = host;
  return 1;
}

// ---- 4. the current drive and directory, free space, the user's folder, data files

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
  if (!*da && nutzer_laufwerk(p.lw)) stand_fehlt(dir + "/" + host_name(p.teile.back()));
  return 1;
}

int sicher_fehlend(const char* pfad) {
  int fehler = dos_fehler, da = 1;
  if (dos_vorhanden(pfad, &da) && !da) return 1;
  dos_fehler = fehler;
  return 0;
}

int dos_laufwerk() { return akt_lw; }

int dos_laufwerk_setzen(int lw) {
  if (lw < 0 || lw >= LW_ARBEIT || host_lw[lw].empty()) return fehlschlag(DOSF_LAUFWERK);
  akt_lw = lw;
  return 1;
}

int dos_verzeichnis(int lw, char* puffer) {
  if (lw < 0 || lw >= LW_ANZAHL || host_lw[lw].empty()) return fehlschlag(DOSF_LAUFWERK);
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
    neu += (neu.empty() ? "" : "\\") + t;
  }
  akt_vz[p.lw] = neu;
  return 1;
}

int dos_frei(int lw, unsigned long long* bytes) {
  if (geraet_stoert()) return geraet_fehler();  // a drive that is not ready tells no free space
  if (lw < 0 || lw >= LW_ANZAHL || host_lw[lw].empty()) return fehlschlag(DOSF_LAUFWERK);
  if (platte_ist_voll()) {
    *bytes = 0;
    return 1;
  }
  struct statvfs st;
  if (::statvfs(host_lw[lw].c_str(), &st) != 0) return aus_errno(errno);
  *bytes = static_cast<unsigned long long>(st.f_bavail) * st.f_frsize;
  return 1;
}

int diskfree(long* freebytes, int drive) {
  unsigned long long frei = 0;
  if (!dos_frei(drive, &frei)) return -1;
  // The old figure was 32 bits wide; today's disks say more than that can hold.
  *freebytes = static_cast<long>(frei > 0x7FFFFFFFULL ? 0x7FFFFFFFULL : frei);
  return 0;
}

int dos_benutzerordner(int anlegen) {
  // the base as the XDG rules give it: an absolute XDG_DATA_HOME, else ~/.local/share
  std::string basis;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && xdg[0] == '/') basis = xdg;
  else if (home && home[0] == '/') basis = std::string(home) + "/.local/share";
  host_lw[LW_BENUTZER].clear();
  if (basis.empty()) return fehlschlag(DOSF_PFAD);
  std::string ordner = basis + "/tabelle";
  if (!ist_verzeichnis(ordner)) {
    if (!anlegen) return fehlschlag(DOSF_PFAD);
    // the folders on the way made as the user's own
    for (size_t i = 1; i <= ordner.size(); ++i)
      if ((i == ordner.size() || ordner[i] == '/') && !ist_verzeichnis(ordner.substr(0, i)) &&
          ::mkdir(ordner.substr(0, i).c_str(), 0700) != 0 && errno != EEXIST)
        return aus_errno(errno);
  }
  host_lw[LW_BENUTZER] = ordner;
  return 1;
}

void dos_datendatei(const char* name, char* pfad) {
  std::string host;
  int fehler = dos_fehler;
  if (aufloesen(name, false, &host) || host_lw[LW_DATEN].empty()) {
    std::snprintf(pfad, 80, "%s", name);
  } else {
    std::snprintf(pfad, 80, "%%:\\%s", name);
  }
  dos_fehler = fehler;  // looking is no failed call
}
