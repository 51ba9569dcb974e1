// The files whose last read failed, kept from being replaced.
#include "unlesbar.h"

#include <cstdio>
#include <string>
#include <vector>

#include "../platform/cp437.h"
#include "../ui/auswahl.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"

namespace {

struct unlesbare_datei {
  std::string pfad;   // as its reader and its save name it, in upper case
  std::string name;   // how the screen names it
  std::string wie;    // the path as it was given (its reader gets it back)
  int (*lesen)(const char*);  // reads it again, or nullptr
};

// Few at a time: the side files of one league and a printer driver.
std::vector<unlesbare_datei> unlesbare;

std::string gross(const char* pfad) {
  std::string s(pfad);
  for (char& c : s) c = static_cast<char>(cp437_gross(static_cast<unsigned char>(c)));
  return s;
}

unlesbare_datei* finden(const char* pfad) {
  std::string p = gross(pfad);
  for (unlesbare_datei& d : unlesbare)
    if (d.pfad == p) return &d;
  return nullptr;
}

}  // namespace

void unlesbar_merken(const char* pfad, const char* name, int (*lesen)(const char*)) {
  unlesbare_datei* d = finden(pfad);
  if (!d) {
    unlesbare.push_back({gross(pfad), "", pfad, nullptr});
    d = &unlesbare.back();
  }
  d->name = name;
  d->lesen = lesen;
}

void ganz_gelesen(const char* pfad) {
  std::string p = gross(pfad);
  for (size_t i = 0; i < unlesbare.size(); ++i)
    if (unlesbare[i].pfad == p) {
      unlesbare.erase(unlesbare.begin() + static_cast<long>(i));
      return;
    }
}

int ist_unlesbar(const char* pfad) { return finden(pfad) != nullptr; }

void unlesbare_vergessen() { unlesbare.clear(); }

const char* unlesbar_hinweis(const char* pfad) {
  static char text[100];
  const unlesbare_datei* d = finden(pfad);
  if (!d) return "";
  std::snprintf(text, sizeof text, "%s nicht lesbar: %s", d->name.c_str(), "Änderungen werden nicht gespeichert"_cp);
  return text;
}

int ersetzen_erlaubt(const char* pfad, const char* was) {
  const unlesbare_datei* d = finden(pfad);
  if (!d) return 1;
  char text[100];
  if (was)
    std::snprintf(text, sizeof text, "%s: %s nicht lesbar", was, d->name.c_str());
  else
    std::snprintf(text, sizeof text, "%s", unlesbar_hinweis(pfad));
  s_scrinh();  // the message row afterwards as it was
  pr_message(text);
  p_scrinh();
  return 0;
}

int ersetzen_oder_lesen(const char* pfad, const char* was) {
  if (ersetzen_erlaubt(pfad, was)) return 1;
  const unlesbare_datei* d = finden(pfad);
  int (*lesen)(const char*) = d->lesen;
  if (!lesen) return 0;
  const std::string wie = d->wie;  // the entry goes when the read clears it
  std::string frage = d->name + " erneut lesen ? (J/N)";
  if (!frage_jn(frage.c_str())) return 0;
  return lesen(wie.c_str()) && !ist_unlesbar(pfad);
}
