// The match-day file as one image in memory: read, changed, written whole.
#include "saisonbild.h"

#include <cstring>

#include "../platform/dos.h"
#include "../ui/dateifehler.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "dateien.h"
#include "pfade.h"
#include "satz.h"
#include "staffel.h"

int saison_lesen(saisonbild* b) {
  b->groesse = bytes_pr_sptg + bytes_pr_tab;
  b->anz = anzsptg;
  b->daten.assign(static_cast<size_t>(b->anz) * b->groesse, 0);
  nebendatei(sptgname, ".SPT");
  s_scrinh();
  int h;
  if (!dos_oeffnen(sptgname, DOS_LESEN, &h)) {
    // a league without match days may have no match-day file yet
    if (b->anz == 0 && sicher_fehlend(sptgname)) return 1;
    check_error();
    return 0;
  }
  if (!stand_unveraendert(h)) {
    dos_schliessen(h);
    return 0;
  }
  unsigned n = 0;
  int gut = b->daten.empty() || dos_lesen(h, b->daten.data(), static_cast<unsigned>(b->daten.size()), &n);
  dos_schliessen(h);
  if (!gut) {
    check_error();
    return 0;
  }
  if (n < b->daten.size()) {  // the count promises more than the file holds
    satz_beschaedigt(static_cast<int>(n / b->groesse));
    return 0;
  }
  return 1;
}

void satz_ersetzen(saisonbild& b, int nr) {
  uint8_t satz[satz_max];
  aktuellen_satz_schreiben(satz, anzman);
  std::memcpy(b.satz(nr), satz, satz_spieltagteil);
}

void satz_einfuegen(saisonbild& b, int nr) {
  uint8_t satz[satz_max];
  aktuellen_satz_schreiben(satz, anzman);
  b.daten.insert(b.daten.begin() + static_cast<long>(nr) * b.groesse, satz, satz + b.groesse);
  ++b.anz;
}

void satz_entfernen(saisonbild& b, int nr) {
  auto ab = b.daten.begin() + static_cast<long>(nr) * b.groesse;
  b.daten.erase(ab, ab + b.groesse);
  --b.anz;
}

int saison_schreiben(const saisonbild& b) { return saison_schreiben(b, nullptr); }

int saison_schreiben(const saisonbild& b, const dos_ersatz* dazu) {
  nebendatei(sptgname, ".SPT");
  s_scrinh();
  dos_ersatz dateien[2] = {{sptgname, b.daten.data(), static_cast<unsigned>(b.daten.size())}, {}};
  if (dazu) dateien[1] = *dazu;
  if (!dos_alle_ersetzen(dateien, dazu ? 2 : 1)) {
    check_error();
    return 0;
  }
  gesehen.sptg_laenge = static_cast<long>(b.daten.size());
  return 1;
}

