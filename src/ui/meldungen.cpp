// Messages in the message row: a text with a beep for two seconds, and the
// DOS error texts.
#include "meldungen.h"

#include <cstdio>
#include <cstring>

#include "../platform/cp437.h"
#include "../platform/dos.h"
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

const char* fehlertext(int fcode) {
  switch (fcode) {
    case DOSF_NICHT_BEREIT: return "Laufwerk nicht bereit";
    case DOSF_EA_FEHLER: return "Lese-/Schreibfehler des Datenträgers"_cp;
    case DOSF_GETEILT: return "Datei wird von einem anderen Programm benutzt";
    case DOSF_GEAENDERT: return "Datei von einem anderen Programm geändert"_cp;
    case DOSF_NUR_LESBAR: return "Datei ist schreibgeschützt"_cp;
    case DOSF_UNVOLLENDET: return "Speichern nicht abgeschlossen: Staffel neu laden (L)";
    default: return meldung[fcode < 0 ? 0 : fcode > max_mldgnr ? max_mldgnr : fcode];
  }
}

void pr_error(int fcode) {
  const char* text = fehlertext(fcode);
  if (meldung_mitschreiben) meldung_mitschreiben(text);
  wr_char(mldg_zl, 1, 219, color15, 70);
  trill();
  wr_str(mldg_zl, 1, 79, color0, text);
  delay(2000);
  wr_char(mldg_zl, 1, 219, color15, 70);
}

void sicherung_unsicher(int fcode) {
  const char* was = "Gespeichert, aber nicht sicher auf dem Datenträger"_cp;
  char text[160];
  std::snprintf(text, sizeof text, "%s: %s", was, fehlertext(fcode));
  pr_message(std::strlen(text) <= 75 ? text : was);  // the reason where the row has room for it
}
