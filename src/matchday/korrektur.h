// Old module: TAB_KOR.
// Correcting a stored match day: its name and remark, a pairing deleted or
// added, a result, a team exchanged, its goals and cautions. A change of
// pairings or results computes the table of that match day and of every
// later one again; every change is written as a new match-day file that
// replaces the old one whole.
#pragma once

// The selection, the menu of the seven corrections and the one chosen;
// 1 when a correction was carried out.
int korrekt_sptg();

// The corrections of the match day chosen (record sptgnr of korrektur.cpp,
// shown in the panel, its previous match day loaded); 1 when saved.
int sptgbez_bem_inp();
int del_spiel();
int new_spiel();
int new_ergb();
int new_man();
// The team choice of the corrections: the keys Esc, Tab, Shift-Tab and F4 end it.
int man_ausw_kor();
// Writes pairings, goals and cautions of the current match day into its
// record (the tables stay); 1 when saved.
int save_kor2();
// Writes the current match day into its record and computes the tables of
// it and every later record again; 1 when saved. The working match-day
// variables hold the last record's afterwards: the caller shows the
// corrected match day again.
int save_kor_tab();
// The record the corrections work on (0-based).
extern int kor_sptgnr;
