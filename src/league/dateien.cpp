// Loading a league.
#include "dateien.h"

#include <cstdio>
#include <cstring>

#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../ui/dateifehler.h"
#include "../ui/dateiwahl.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "../ui/textschirm.h"
#include "dateistand.h"
#include "ligaregeln.h"
#include "pfade.h"
#include "satz.h"
#include "spieltagdatei.h"
#include "staffel.h"
#include "tafel.h"

namespace {

// The whole match-day records the file holds, into *ganze; 1, or 0 after the
// message. Only a file that is certainly not there counts as empty: one that
// is there but cannot be opened or measured fails, for a league loaded
// without its match days would store the next one over the first.
int ganze_saetze(long* ganze) {
  nebendatei(sptgname, ".SPT");
  int h;
  if (!dos_oeffnen(sptgname, DOS_LESEN, &h)) {
    if (sicher_fehlend(sptgname)) {
      *ganze = gesehen.sptg_laenge = 0;
      return 1;
    }
    dos_fehler_mit("Spieltagdatei nicht lesbar");
    return 0;
  }
  long laenge = 0;
  int gut = dos_laenge(h, &laenge);
  dos_schliessen(h);
  if (!gut) {
    dos_fehler_mit("Spieltagdatei nicht lesbar");
    return 0;
  }
  gesehen.sptg_laenge = laenge;
  *ganze = laenge / static_cast<long>(satz_groesse(anzman));
  return 1;
}

// Takes the league file's lock; 0 after the message when another program
// has it. Read only (a check, an export), the league may be open elsewhere:
// only a save running at this moment keeps it away.
int staffel_sperren() {
  if (dos_nur_lesen() ? dos_lesesperre(stflname) : dos_sperren(stflname)) return 1;
  if (dos_fehler == DOSF_GETEILT) {
    pr_message(dos_nur_lesen() ? "Staffel wird gerade von einem anderen Programm gespeichert"
                               : "Staffeldatei ist schon in einem anderen Programm geöffnet"_cp);
    p_scrinh();
  } else {
    check_error();
  }
  return 0;
}

// A save of the league stopped half-way left its plan beside the match-day
// file: the program that writes the league completes it; read only, it is
// only told (0 after the message: what the files hold is neither the old
// nor the new league).
int halbes_speichern_vollenden() {
  if (!dos_nur_lesen()) {
    dos_ersetzen_vollenden(sptgname);  // a season saved with a rule file and stopped between the two
    dos_reste_entfernen(sptgname);     // what a rewrite stopped half-way left beside the file
    return 1;
  }
  int offen = 0;
  if (!dos_plan_offen(sptgname, &offen)) {
    dos_fehler_mit("Spieltagdatei nicht lesbar");
    return 0;
  }
  if (!offen) return 1;
  pr_message("Staffel: ein unterbrochenes Speichern ist noch nicht abgeschlossen");
  pr_message("Es wird abgeschlossen, sobald die Staffel im Programm geladen wird");
  p_scrinh();
  return 0;
}

// Reads and checks the league file; 0 after the message (the model stays reset).
int stfl_datei_lesen() {
  int h;
  if (!dos_oeffnen(stflname, DOS_LESEN, &h)) {
    check_error();
    return 0;
  }
  uint8_t kopf[stfl_namen_ab] = {};
  uint8_t namen[18 * 20];
  unsigned n = 0;
  long laenge = 0;
  if (!dos_lesen(h, kopf, sizeof kopf, &n) || !dos_laenge(h, &laenge)) {
    check_error();
    dos_schliessen(h);
    return 0;
  }
  // Team and match-day counts size the reads and index the arrays: both are
  // checked, and so is that the file holds what its header announces.
  const char* kurz = "Staffeldatei beschädigt: kürzer als ihre Angaben"_cp;
  const char* fehler = nullptr;
  int teams = wort_lesen(kopf + stfl_anzman_ab), tage = wort_lesen(kopf + stfl_anzsptg_ab);
  if (n < sizeof kopf) {
    fehler = kurz;
  } else if (teams < 1 || teams > 18) {
    fehler = "Staffeldatei beschädigt: Mannschaftszahl nicht 1 bis 18"_cp;
  } else if (tage < 0 || tage > max_sptg) {
    fehler = "Staffeldatei beschädigt: Spieltagzahl nicht 0 bis 40"_cp;
  } else {
    unsigned soll = 20u * static_cast<unsigned>(teams);
    if (laenge < static_cast<long>(stfl_groesse(teams)) || !dos_lesen(h, namen, soll, &n) || n != soll) fehler = kurz;
  }
  dos_schliessen(h);
  if (fehler) {
    pr_message(fehler);
    p_scrinh();
    return 0;
  }
  std::memcpy(stflb_v, kopf + stfl_name_ab, 31);
  stflb_v[30] = 0;
  anzsptg = gesehen.anzsptg = tage;
  anzman = teams;
  for (int i = 0; i < anzman; ++i) {
    std::memcpy(maninh[i].feld, namen + 19 * i, 19);
    wertungs_v[i] = static_cast<char>(namen[19 * anzman + i]);
  }
  return 1;
}

}  // namespace

void (*adressen_laden)() = nullptr;
void (*tabellen_pruefen)() = nullptr;

int spieltage_da() {
  if (anzsptg > 0) return 1;
  pr_message("Noch kein Spieltag eingegeben");
  return 0;
}

namespace {

// Steps shared by loading through the file selector and from the command
// line: the league named in stflname, its lock, its files.
int staffel_laden() {
  stfl_pfad_normen(stflname);
  nebendatei(splrname, ".SPR");
  if (!staffel_sperren()) return 0;
  long ganze = 0;
  if (!stfl_datei_lesen()) {  // nothing of it was taken: the model stays reset
    dos_sperre_loesen();
    return 0;
  }
  sptg_tab_bytes();
  nebendatei(sptgname, ".SPT");
  if (!halbes_speichern_vollenden() || !ganze_saetze(&ganze)) {
    del_sptg();
    dos_sperre_loesen();
    return 0;
  }
  if (adressen_laden) adressen_laden();  // the address tables, blank from the reset
  staffel_zeigen();
  stfl_pfad_ergaenzen(stflname);
  dateizeile_zeigen();
  p_scrinh();
  stfl_flag = 1;
  if (ganze < anzsptg) {  // a match-day file cut short: what is whole is used
    char text[80];
    std::snprintf(text, sizeof text, "Spieltagdatei: nur %ld von %d Spieltagen lesbar", ganze, anzsptg);
    anzsptg = static_cast<int>(ganze);
    pr_message(text);
  } else if (ganze > anzsptg && anzsptg < max_sptg) {
    // A match day stored whole but not yet counted (the program was stopped
    // between the two files): the match-day file decides, and the count
    // follows it.
    int alle = ganze > max_sptg ? max_sptg : static_cast<int>(ganze);
    // read only, the count stays as it is: the program that writes the league mends it
    if (dos_nur_lesen() || !spieltagzahl_schreiben(alle)) gesehen.anzsptg = anzsptg;  // the next save compares with what is there
    anzsptg = alle;
  }
  ligaregeln_laden();  // the rule profile and decisions, none from the reset, for the season as loaded
  if (tabellen_pruefen) tabellen_pruefen();
  return 1;
}

// The start of every load: no league open, its lock let go, the fields
// blank, and the files known afresh from what this load reads.
void laden_beginnen() {
  del_sptg();
  stfl_flag = 0;
  dos_sperre_loesen();
  dos_staende_vergessen();
  wr_char(stflb_zl, namen_sp, 219, color15, stflb_lgth);
  s_scrinh();
  std::memset(stflname, 0, 51);
}

}  // namespace

int load_stfl_datei() {
  laden_beginnen();
  wr_char(mldg_zl, 13, 219, color15, 50);
  datei_ausw(stflname, 0);
  if (!stflname[0]) {
    pr_message("Kein Dateiname");
    return 0;
  }
  return staffel_laden();
}

int load_stfl_pfad(const char* pfad) {
  laden_beginnen();
  std::snprintf(stflname, 51, "%s", pfad);
  return staffel_laden();
}
