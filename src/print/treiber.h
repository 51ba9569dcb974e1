// Old module: TAB_TRB (the driver in memory and its files).
// The active printer driver: 39 control-code slots of six cells, the page
// geometry, the printer type and a description, as the ".PRN" file holds
// them (509 bytes), and "druck.cnf" (9 bytes) naming the driver to load at
// start-up. Both are looked for in the folders of treiberorte.h, and a file
// that was found but not read whole is never written over.
#pragma once
#include <cstdint>
#include <string>

#include "../emulation/druckeremulator.h"

constexpr int anz_st_bytes = 234;   // cells: 39 slots x 6
constexpr int anz_zln_bytes = 4;    // page-geometry values
constexpr int trb_inh_lgth = 31;    // description field
constexpr int trb_datei_bytes = 509;  // a driver file
constexpr int16_t trb_parameter = 999;  // a cell that stands for a number given when the slot is sent
constexpr int16_t trb_leer = 1000;      // an empty cell: a slot ends at its first one

extern int16_t drck_st_zchn[anz_st_bytes];  // the cells; cell i of slot s is 6 * s + i
extern char drck_st_v[anz_st_bytes][4];     // the cells as the editor shows them (3 characters)
extern int16_t drck_zln_zchn[anz_zln_bytes];  // page length and lines, continuous and single sheet
extern char drck_zln_v[anz_zln_bytes][4];     // the same as edited text
extern int drucker_typ;                     // 1 bands of 8 dots, 2 bands of 24, 3 raster rows; 0 none loaded
extern int laenge_endl, maxdrckzl_endl;     // continuous paper: page length and printable lines (72, 63)
extern int laenge_einzel, maxdrckzl_einzel; // single sheets (66, 60)
extern char treiber_file[9];                // base name of the active driver, "IBM" at first
extern char treiber_bs_name[20];            // its file name as shown, upper case with ".PRN"
extern char trb_info_txt[trb_inh_lgth];     // its description
extern char treiber_name[9];                // the base name typed for a new driver
extern const char conf_name[10];            // "druck.cnf"
extern int treiber_geladen;                 // 1 once a driver file was taken
extern char treiber_pfad[82];               // the DOS path the active driver was read from ("" none)
extern char conf_pfad[82];                  // where "druck.cnf" was found ("" nowhere)

// The slot numbers the emitters and the graphics print use.
constexpr int slot_reset = 0, slot_pica = 1, slot_elite = 2, slot_schmal_ein = 3, slot_schmal_aus = 4;
constexpr int slot_breit_ein = 5, slot_breit_aus = 6, slot_fett_ein = 7, slot_fett_aus = 8;
constexpr int slot_doppel_ein = 9, slot_doppel_aus = 10, slot_ustr_ein = 11, slot_ustr_aus = 12;
constexpr int slot_nlq_ein = 13, slot_nlq_aus = 14, slot_umriss_ein = 15, slot_umriss_aus = 16;
constexpr int slot_dhoch_ein = 17, slot_dhoch_aus = 19;  // twelve cells each (17-18, 19-20)
constexpr int slot_mikro_ein = 21, slot_mikro_aus = 22, slot_hoch_ein = 23, slot_hoch_aus = 24;
constexpr int slot_tief_ein = 25, slot_tief_aus = 26, slot_seitenlaenge = 27, slot_rand_links = 28;
constexpr int slot_rand_rechts = 29, slot_raender = 30, slot_grafikzeichen = 31, slot_6zeilen = 32;
constexpr int slot_8zeilen = 33, slot_grafik_dpi = 34;  // twelve cells (34-35)
constexpr int slot_grafik_abstand = 36, slot_grafik_links = 37, slot_grafik_daten = 38;

// The cells of slot s (its first cell).
inline const int16_t* slot_zellen(int s) { return drck_st_zchn + 6 * s; }

// The text of a cell as the editor shows it: "###" for a parameter cell, ""
// for an empty one, else its decimal digits; and back: "" gives 1000, text
// starting with '#' gives 999, else the value of its leading digits (0
// without any), held to 0-999.
void zelle_als_text(int16_t wert, char* text);
int16_t text_als_zelle(const char* text, int mit_parameter);

// Takes a driver file's 509 bytes into the active driver; 0 with a message
// (the driver stays as it was) when it is not 509 bytes, its type is not 1 to
// 3, or a cell or geometry value lies outside 0-999 and 1000.
int treiber_uebernehmen(const uint8_t* daten, unsigned n);
// A driver file's 509 bytes from its parts (the active driver: trb_info_txt,
// drck_st_zchn, drck_zln_zchn, drucker_typ).
void treiber_bytes(const char* info, const int16_t* zellen, const int16_t* geometrie, int typ, uint8_t* daten);

// The editor's texts of the cells and the geometry, from their values.
void treiber_texte_bilden();

// treiber_bs_name from treiber_file: upper case, with ".PRN".
void treiber_anzeigename_setzen();
// The language the stream of a driver is read in: the delivered drivers by
// their name (IBM, EPSON9, EPSON24, LASERJET), a driver of one's own by its
// printer type (1 and 2 ESC/P, 3 PCL).
drucksprache sprache_des_treibers(const std::string& name, int typ);
// The driver just taken is the active one under `name` (its base name, or a
// file name of which the part before the dot counts): treiber_file, the
// name shown, and the language the PDF printer reads its codes in.
void treiber_aktiv(const char* name);
// 1 when name is a driver's base name: one to eight characters of a DOS
// file name, no extension, no drive or directory.
int treiber_name_gueltig(const char* name);

// Reads the driver file at DOS path `pfad` whole and makes it the active
// driver; 1, or 0 after the message (the driver in use stays), and a file
// whose read failed is then kept from being written over (unless it is gone).
int treiber_lesen(const char* pfad);
int load_anf_treiber();    // the driver "druck.cnf" names, at start-up; 1 when loaded
// Writes treiber_file into "druck.cnf" where it was found (or into the user's
// folder for the installed one), whole or not at all; a "druck.cnf" that
// could not be read is read again first and not replaced while that fails.
// 0 after the message.
int conf_schreiben();
// Before the active driver is edited: 1 when its file may be written, that
// is, when it was read whole or no folder has it; else the screen says why
// changes could not be stored and offers to read it again (1 once it was).
int treiber_aenderbar();
