// Command-line options and the platform's start.
#include "plattform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "anzeige.h"
#include "dos.h"
#include "drucker.h"
#include "maus.h"
#include "skript.h"
#include "uhr.h"

namespace {

char staffel_dos[80] = "";  // the league file of the command line, as a DOS path
int staffel_fehler = 0;     // or why it has none
int nur_pruefen = 0;  // --pruefen: check the league and end
int nur_export = 0;   // --export: export the league into a folder and end
int csv_bom = 0;      // --csv-bom: the export's CSV files begin with a byte-order mark
std::string export_ziel;  // that folder, absolute

int falsch(const std::string& was) {
  std::fprintf(stderr, "tabelle: %s\n%s", was.c_str(), plattform_aufruf());
  return 0;
}

}  // namespace

const char* plattform_aufruf() {
  return "Aufruf: tabelle [--headless [--skript DATEI]] [--laufwerk X=VERZEICHNIS]...\n"
         "               [--drucker datei:PFAD | befehl:KOMMANDO | pdf:PFAD | sim[:PFAD]]\n"
         "               [--datum JJJJ-MM-TT] [--zeit HH:MM] [--zoom N] [--ohne-maus] [DATEI.STL]\n"
         "       tabelle --pruefen DATEI.STL\n"
         "       tabelle --export [--csv-bom] DATEI.STL ZIELORDNER\n";
}

int plattform_start(int argc, char** argv) {
  bool headless = false;
  std::string skript, datum, zeit, staffel, ziel;
  for (int i = 1; i < argc; ++i) {
    std::string o = argv[i];
    bool hat_wert = i + 1 < argc;
    if (o.rfind("--", 0) != 0) {
      if (staffel.empty()) {
        staffel = o;
      } else if (ziel.empty()) {
        ziel = o;  // a second name only as the export's folder
      } else {
        return falsch("nur eine Staffeldatei: " + o);
      }
    } else if (o == "--headless") {
      headless = true;
    } else if (o == "--pruefen") {
      nur_pruefen = 1;
      headless = true;  // no window: the findings go to the terminal
    } else if (o == "--export") {
      nur_export = 1;
      headless = true;
    } else if (o == "--csv-bom") {
      csv_bom = 1;
    } else if (o == "--ohne-maus") {
      maus_vorhanden_setzen(0);
    } else if (o == "--hilfe" || o == "--help") {
      std::fputs(plattform_aufruf(), stdout);
      std::exit(0);
    } else if (!hat_wert) {
      return falsch("unbekannte Angabe oder Wert fehlt: " + o);
    } else if (o == "--skript") {
      skript = argv[++i];
    } else if (o == "--laufwerk") {
      std::string w = argv[++i];
      if (w.size() < 3 || w[1] != '=' || !dos_laufwerk_zuordnen(w[0], w.substr(2)))
        return falsch("--laufwerk X=VERZEICHNIS mit einem vorhandenen Verzeichnis erwartet: " + w);
    } else if (o == "--drucker") {
      if (!drucker_einstellen(argv[++i])) return falsch(std::string("unbekannter Drucker: ") + argv[i]);
    } else if (o == "--datum") {
      datum = argv[++i];
    } else if (o == "--zeit") {
      zeit = argv[++i];
    } else if (o == "--zoom") {
      int z = std::atoi(argv[++i]);
      if (z < 1 || z > 8) return falsch("--zoom 1 bis 8 erwartet");
      anzeige_zoom_setzen(z);
    } else {
      return falsch("unbekannte Angabe: " + o);
    }
  }
  if (!skript.empty() && !headless) return falsch("--skript gilt nur mit --headless");
  if (nur_pruefen && staffel.empty()) return falsch("--pruefen braucht eine Staffeldatei");
  if (nur_pruefen && nur_export) return falsch("--pruefen oder --export, nicht beides");
  if (nur_export && ziel.empty()) return falsch("--export braucht eine Staffeldatei und einen Zielordner");
  if (csv_bom && !nur_export) return falsch("--csv-bom gilt nur mit --export");
  if (!nur_export && !ziel.empty()) return falsch("nur eine Staffeldatei: " + ziel);
  if (nur_export) {
    std::error_code fehler;  // a working folder that is gone has no absolute path
    std::filesystem::path pfad = std::filesystem::absolute(ziel, fehler);
    if (fehler) return falsch("Zielordner nicht erreichbar: " + ziel + " (" + fehler.message() + ")");
    export_ziel = pfad.lexically_normal().string();
  }
  if (headless) {
    anzeige_headless_waehlen();
    uhr_virtuell_einschalten();
    if (!skript.empty() ? !skript_laden_datei(skript) : !skript_laden_text("")) return 0;
  }
  // Headless runs are reproducible: their clock starts at the given (or the
  // current) moment and then only moves virtually.
  if ((headless || !datum.empty() || !zeit.empty()) && !uhr_start_setzen(datum.c_str(), zeit.c_str()))
    return falsch("--datum JJJJ-MM-TT und --zeit HH:MM erwartet");
  if (!dos_start(argv[0])) return 0;
  std::atexit(drucker_ende);
  if (!staffel.empty() && !dos_pfad_von_host(staffel, staffel_dos)) {
    staffel_dos[0] = 0;
    staffel_fehler = dos_fehler;
  }
  return 1;
}

int plattform_nur_pruefen() { return nur_pruefen; }
int plattform_nur_export() { return nur_export; }
const std::string& plattform_exportziel() { return export_ziel; }
int plattform_csv_bom() { return csv_bom; }

const char* plattform_staffel(int* fehler) {
  *fehler = staffel_fehler;
  return staffel_dos;
}
