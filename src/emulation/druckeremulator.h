// The printer emulator: reads the byte stream the program sends to the
// printer port in the language of the printer it was meant for and lays it
// out as pages of paper: runs of text at their place with their type style,
// and bands of graphics dots. It follows the codes the delivered drivers
// send (pitch, wide, double height, bold, double strike, underline, super-
// and subscript, letter quality, line spacing, page length, margins, line
// feed, carriage return, form feed, backspace, the graphics modes) and skips
// every other command by its documented length, counting it.
//
// Positions are in 1/720 inch from the top left corner of the paper; the
// paper is A4. Each printer puts its page on the sheet where its manual puts
// it (its printable area, below), and nothing is laid out within 5 mm of an
// edge of the paper: a character or a dot the stream places beyond the
// printable area is not printed, as a real printer loses it there. Nothing
// the stream says can make a page larger than the paper: a malformed stream
// gives pages, never an unbounded one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class drucksprache {
  ibm,     // IBM Proprinter and its emulations
  escp9,   // ESC/P of the 9-pin printers
  escp24,  // ESC/P of the 24-pin printers (ESC/P2)
  pcl,     // PCL 5
};

constexpr int emu_dpi = 720;              // the unit of every position
constexpr long a4_breite = 5953;          // 210 mm
constexpr long a4_hoehe = 8419;           // 297 mm
constexpr long emu_seitenrand = 150;      // a little over 5 mm: the strip along every edge that stays blank

// Where a printer puts its page on the A4 sheet.
//  - The needle printers (IBM and ESC/P): the print line starts 1/4 inch in
//    from the paper's left edge and is 8 inches long (80 columns of 1/10
//    inch); the top of form lies 1/3 inch (8.5 mm) below the sheet's top,
//    and the first line's base line 20/180 inch below that, as ESC/P gives it.
//  - PCL: the logical page of A4 portrait begins 71/300 inch in from the left
//    edge and is 2338/300 inch wide; the top margin is 1/2 inch, the first
//    base line 3/4 of a line below it, and the text ends 1/2 inch above the
//    end of the page.
// The print line and the text end at the strip of emu_seitenrand besides.
struct druckbereich {
  long links;       // column 0
  long rechts;      // where the print line ends
  long oben;        // the top of the first line (top of form, top margin)
};
druckbereich druckbereich_von(drucksprache sprache);

// Characters of one type style, one after the other on one line.
struct textlauf {
  long x = 0, y = 0;         // left end of the first character on its base line
  long schritt = 72;         // advance of each character
  long hoehe = 120;          // the line's height (the character's size follows it)
  std::string text;          // the bytes printed as characters (the program sends code page 437)
  bool fett = false, unterstrichen = false, breit = false, doppelt_hoch = false;
  bool hochgestellt = false, tiefgestellt = false, schoenschrift = false;
};

// A band of graphics dots, rows from the top.
struct punktbild {
  long x = 0, y = 0;          // top left corner
  int spalten = 0, zeilen = 0;
  int dpi_x = 60, dpi_y = 72;
  std::vector<uint8_t> punkte;  // spalten * zeilen, 1 for a dot
};

// How far a run's characters reach above and below their base line: the
// cell the PDF printer draws them in (a monospaced font whose advance is the
// printer's, its ascent 0.93 and its descent 0.24 of the size).
long textlauf_oberlaenge(const textlauf& t);
long textlauf_unterlaenge(const textlauf& t);

struct druckseite {
  std::vector<textlauf> texte;
  std::vector<punktbild> bilder;
};

struct druckauftrag {
  std::vector<druckseite> seiten;
  long unbekannt = 0;  // commands skipped because the emulator does not follow them
  long ausserhalb = 0; // characters and dot rows or columns that fell beyond the printable area
};

class druckeremulator {
 public:
  explicit druckeremulator(drucksprache sprache);
  void bytes(const uint8_t* daten, size_t n);
  void byte(uint8_t b) { bytes(&b, 1); }
  // The job's end: a command the stream left unfinished is dropped, the
  // last page kept when anything stands on it.
  druckauftrag ende();

 private:
  struct zustand {
    long x = 0, y = 0;
    long zeilenabstand = 120;    // 1/6 inch
    long ibm_abstand = 120;      // ESC A of the IBM set, taken by ESC 2
    long seitenlaenge = 8419;
    long oben = 0;               // the top of the first line
    int cpi = 10;                // 10, 12, 15 or 17 (condensed)
    bool schmal = false;
    int rand_links = 0, rand_rechts = 0;  // columns; 0 right: the paper's width
    bool fett = false, doppeldruck = false, unterstrichen = false, breit = false, breit_zeile = false;
    bool doppelt_hoch = false, hochgestellt = false, tiefgestellt = false, schoenschrift = false;
    int raster_dpi = 75;         // PCL raster graphics
    bool raster = false;
    long raster_y = 0, raster_x = 0;  // the first row's place; the rows follow at the resolution
    long raster_zeilen = 0;           // rows sent since
    long raster_zeile_y() const { return raster_y + raster_zeilen * emu_dpi / raster_dpi; }
  };

  drucksprache sprache_;
  druckbereich bereich_;
  zustand z_;
  druckauftrag auftrag_;
  druckseite seite_;
  std::string puffer_;
  size_t pos_ = 0;

  void verarbeiten();
  size_t befehl(const uint8_t* p, size_t n);  // bytes taken, 0 when more are needed
  size_t escp(const uint8_t* p, size_t n);
  size_t pcl(const uint8_t* p, size_t n);
  size_t pcl_befehl(char gruppe, char art, long wert, bool hat_wert, char schluss, const uint8_t* rest, size_t n,
                    size_t* daten);
  void zeichen(uint8_t c);
  void zeilenvorschub(long abstand);
  void seitenvorschub();
  void grafik(int spalten, int dpi, int nadeln, const uint8_t* daten);
  void zeilen_im_bereich(long oben, int zeilen, int dpi, int* erste, int* ende) const;
  void rasterzeile(const uint8_t* daten, size_t n);
  long zeichenbreite() const;
  long rechter_rand() const;
  long linker_rand() const;
  long erste_grundlinie() const;
  long seitenende() const;
  long x_im_bereich(long x) const;
  void grundstellung();
};
