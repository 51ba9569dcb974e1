// Old module: TAB_DRCK (the control-code emitters).
// The emitters: each appends one slot of the active driver to the spool at
// its work pointer, cell by cell, up to the slot's first empty cell; a cell
// is sent as its low byte. The page-length and margin slots put their
// numbers in place of a parameter cell as decimal digits, or after the
// codes as bytes when the slot has none.
#pragma once

void slot_senden(int slot, int zellen);  // a slot of 6 (or 12) cells as it is

void zchn10_zoll();
void zchn12_zoll();
void schmal_ein();
void schmal_aus();
void breit_ein();
void breit_aus();
void fett_ein();
void fett_aus();
void doppel_ein();
void doppel_aus();
void ustr_ein();
void ustr_aus();
void nlq_ein();
void nlq_aus();
void umriss_ein();
void umriss_aus();
void dhoch_ein();
void dhoch_aus();
void mikro_ein();
void mikro_aus();
void hoch_ein();
void hoch_aus();
void tief_ein();
void tief_aus();
void setze_slaenge(int zeilen);
void setze_rand(int links, int rechts);
void grfk_zsatz();
void zln6_zoll();
void zln8_zoll();
