// The window-text file, loaded as at start-up; when it is taken, every
// predefined window is opened with its own text block and closed again, which
// paints every line the file placed there.
#include <cstdint>

#include "../../src/ui/fenster.h"
#include "fuzzhilfe.h"

namespace {

struct fenster_mit_text {
  int fenster;
  int text;
};
const fenster_mit_text alle[] = {
    {fenster_hauptschirm, text_hauptschirm},
    {fenster_spieltagdruck, text_spieltagdruck},
    {fenster_einfuegen, text_einfuegen},
    {fenster_neue_staffel, text_neue_staffel},
    {fenster_blaettern_hilfe, text_blaettern_hilfe},
    {fenster_steuerzeichen3, text_steuerzeichen3},
    {fenster_eingabe_hilfe, text_eingabe_hilfe},
    {fenster_wertungsregeln, text_wertungsregeln},
    {fenster_loeschen, text_loeschen},
    {fenster_tabelle, text_tabelle},
    {fenster_vortag, text_vortag},
    {fenster_alle_spieltage, text_alle_spieltage},
    {fenster_start, text_start},
    {fenster_spieltagmenue, text_spieltagmenue},
    {fenster_druckmenue, text_druckmenue},
    {fenster_statistikmenue, text_statistikmenue},
    {fenster_zeit, text_zeit},
    {fenster_platzierung, text_platzierung},
    {fenster_kalender, text_kalender},
    {fenster_datum, text_datum},
    {fenster_torschuetzen, text_torschuetzen},
    {fenster_verwarnungen, text_verwarnungen},
    {fenster_torarten, text_torarten},
    {fenster_spielernamen, text_spielernamen},
    {fenster_tore_hilfe, text_tore_hilfe},
    {fenster_spielerliste, text_spielerliste},
    {fenster_korrekturmenue, text_korrekturmenue},
    {fenster_staffeltafel, text_staffeltafel},
    {fenster_steuerzeichen1, text_steuerzeichen1},
    {fenster_adressen_tasten, text_adressen_tasten},
    {fenster_schriftart, text_reserve38},
    {fenster_steuerzeichen2, text_steuerzeichen2},
    {fenster_brief_tasten, text_reserve40},
    {fenster_dateiwahl, text_dateiwahl},
    {fenster_druckertyp, text_druckertyp},
    {fenster_treiberliste, text_treiberliste},
    {fenster_beenden, text_beenden},
    {fenster_hauptmenue_hilfe, text_hauptmenue_hilfe},
    {fenster_alle_tasten, text_alle_tasten},
    {fenster_treibermenue, text_treibermenue},
    {fenster_druck_tasten, text_druck_tasten},
    {fenster_urteile, text_urteile},
    {fenster_regeln_hilfe, text_regeln_hilfe},
    {fenster_urteile_hilfe, text_urteile_hilfe},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_bereit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzz_frisch();
  fuzz_datei("WINDAT.WD1", daten, n);
  if (!lade_fenstertexte()) return 0;  // refused: the texts in use stay, nothing new to paint
  for (const fenster_mit_text& f : alle) {
    VWOPEN(f.fenster, f.text);
    VWCLOSE(f.fenster);
  }
  return 0;
}
