// The match-day file as one image in memory: read, changed, written whole; a new match day appended through it.
#include "saisonbild.h"

#include <cstring>

#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../ui/dateifehler.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "dateistand.h"
#include "pfade.h"
#include "satz.h"
#include "spieltagdatei.h"
#include "staffel.h"

// Carries the match-day file through a change: saison_lesen loads it, the satz_ functions alter
// the image, and saison_schreiben puts it in place of the old file. Nothing reaches the disk
// before that last call. The new contents come from the globals of the current match day, which
// must be up to date when a record is replaced or inserted.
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

// Copies only the first 5410 bytes, so the record's stored table stays. nr must be below anz.
void satz_ersetzen(saisonbild& b, int nr) {
  uint8_t satz[satz_max];
  aktuellen_satz_schreiben(satz, anzman);
  std::memcpy(b.satz(nr), satz, satz_spieltagteil);
}

// nr may equal anz, which appends. The vector can move its memory here, so pointers got from
// satz() before are no longer valid.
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
  // The second entry stays empty unless dazu is given, and the count passed on leaves it out.
  dos_ersatz dateien[2] = {{sptgname, b.daten.data(), static_cast<unsigned>(b.daten.size())}, {}};
  if (dazu) dateien[1] = *dazu;
  if (!dos_alle_ersetzen(dateien, dazu ? 2 : 1)) {
    check_error();
    return 0;
  }
  // Remembers the length just written, so that the next change check does not take the program's
  // own write for a foreign one.
  gesehen.sptg_laenge = static_cast<long>(b.daten.size());
  return 1;
}

namespace {

// The drive of the league file: its letter, else the current drive.
int stfl_laufwerk() {
  if (stflname[0] && stflname[1] == ':') return cp437_gross(static_cast<unsigned char>(stflname[0])) - 'A';
  return dos_laufwerk();
}

// Writes the current match day as record anzsptg and the count one higher
// into the league file, after checking that neither changed since they were
// loaded; 1, or 0 after the message (the files as they were).
int spieltag_anhaengen() {
  saisonbild b;
  if (!saison_lesen(&b)) return 0;
  satz_einfuegen(b, b.anz);
  if (!saison_schreiben(b)) return 0;
  // The record is in the match-day file, and the league loads with it even
  // when the count cannot follow now (the error is shown): it is stored.
  spieltagzahl_schreiben(anzsptg + 1);
  return 1;
}

}  // namespace

int save_new_sptg() {
  int lw = stfl_laufwerk();
  nebendatei(sptgname, ".SPT");
  s_scrinh();
  long frei = 0;
  unsigned groesse = bytes_pr_sptg + bytes_pr_tab;
  if (diskfree(&frei, lw) == -1) {
    pr_message("Laufwerk-Fehler");
  } else if (static_cast<long>(groesse) > frei) {
    pr_message("Nicht mehr genügend Speicherplatz frei"_cp);
    p_scrinh();
  } else if (spieltag_anhaengen()) {
    ++anzsptg;  // counted once it is stored, as the league file counts it
    p_scrinh();
    return 1;
  }
  // a save stopped half-way has said that the next load completes it
  if (dos_fehler != DOSF_UNVOLLENDET) pr_message("Spieltag nicht gespeichert");
  p_scrinh();
  return 0;
}
