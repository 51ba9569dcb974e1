// Messages in the message row: a text with a beep for two seconds, and the
// DOS error texts.
#include "meldungen.h"

#include "../platform/cp437.h"
#include "../platform/uhr.h"
#include "textschirm.h"

void (*meldung_mitschreiben)(const char* text) = nullptr;

void meldezeile_leeren() { wr_char(mldg_zl, 0, 219, color15, 80); }

void pr_message(const char* str) {
  if (meldung_mitschreiben) meldung_mitschreiben(str);
  wr_char(mldg_zl, 1, 219, color15, 75);
  trill();
  wr_str(mldg_zl, 1, 79, color0, str);
  delay(2000);
  wr_char(mldg_zl, 1, 219, color15, 75);
}

const char* const meldung[max_mldgnr + 1] = {
    "Fehler",
    "Ungültige Funktionsnummer"_cp,
    "Datei nicht gefunden",
    "Pfad nicht gefunden",
    "Zuviele geöffnete Dateien"_cp,
    "Diskette schreibgeschützt"_cp,
    "Zugriff verweigert",
    "Speicherblock zerstört"_cp,
    "Ungenügend Speicherplatz"_cp,
    "Ungültiger Speicherblock"_cp,
    "DOS Fehler 10",
    "Ungültiges Format"_cp,
    "Unerlaubter Zugriffsmodus",
    "DOS-Fehler",
};

void pr_error(int fcode) {
  int nr = fcode < 0 ? 0 : fcode > max_mldgnr ? max_mldgnr : fcode;
  if (meldung_mitschreiben) meldung_mitschreiben(meldung[nr]);
  wr_char(mldg_zl, 1, 219, color15, 70);
  trill();
  wr_str(mldg_zl, 1, 79, color0, meldung[nr]);
  delay(2000);
  wr_char(mldg_zl, 1, 219, color15, 70);
}
