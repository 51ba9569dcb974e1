// Directory search: find first and find next with the disk transfer area;
// only names that fit 8.3 are listed, sorted, each DOS name once.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#include "dos_intern.h"

using namespace dos_intern;

namespace {

uint16_t dos_zeit(time_t t) {
  std::tm z;
  localtime_r(&t, &z);
  return static_cast<uint16_t>((z.tm_hour << 11) | (z.tm_min << 5) | (z.tm_sec / 2));
}

uint16_t dos_datum(time_t t) {
  std::tm z;
  localtime_r(&t, &z);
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
int naechste_suche = 0;

}  // namespace

bool dos_intern::passt(const std::string& name, const std::string& maske) {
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

namespace {

int treffer_geben(dos_dta* dta) {
  int nr = dta->reserviert[0] - 1;
  if (nr < 0 || nr >= SUCHEN) return fehlschlag(DOSF_KEINE_WEITEREN);
  suche& s = suchen[nr];
  if (s.naechster >= s.treffer.size()) return fehlschlag(DOSF_KEINE_WEITEREN);
  uint8_t kennung = dta->reserviert[0];
  *dta = s.treffer[s.naechster++];
  dta->reserviert[0] = kennung;
  return 1;
}

}  // namespace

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
    if (name.empty() || e->d_name[0] == '.' || !name83(name, &kurz, false) || kurz != name) continue;
    if (!passt(name, p.teile.back())) continue;
    struct stat st;
    if (::stat((dir + "/" + e->d_name).c_str(), &st) != 0) continue;
    bool vz = S_ISDIR(st.st_mode);
    if ((vz && !(attribut & DOS_ATTR_VERZEICHNIS)) || (!vz && !S_ISREG(st.st_mode))) continue;
    bool doppelt = false;  // "liga.stl" beside "LIGA.STL": DOS sees one name
    for (const dos_dta& t : s.treffer) doppelt |= name == t.name;
    if (doppelt) continue;
    dos_dta t{};
    t.attribut = vz ? DOS_ATTR_VERZEICHNIS : 0;
    t.zeit = dos_zeit(st.st_mtime);
    t.datum = dos_datum(st.st_mtime);
    t.groesse = static_cast<uint32_t>(std::min<off_t>(st.st_size, 0xFFFFFFFF));
    std::memcpy(t.name, name.c_str(), name.size() + 1);
    s.treffer.push_back(t);
  }
  ::closedir(d);
  std::sort(s.treffer.begin(), s.treffer.end(),
            [](const dos_dta& a, const dos_dta& b) { return std::strcmp(a.name, b.name) < 0; });
  std::memset(dta, 0, sizeof *dta);
  dta->reserviert[0] = static_cast<uint8_t>(nr + 1);
  if (s.treffer.empty()) return fehlschlag(DOSF_KEINE_WEITEREN);
  return treffer_geben(dta);
}

int dos_suche_naechste(dos_dta* dta) { return treffer_geben(dta); }
