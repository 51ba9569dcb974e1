// Old module: TAB_EXT6 (help viewer).
// The help viewer and its texts.
#pragma once

extern unsigned char* hlptxtptr;  // one page of the help text (a full-width strip buffer)

// Help texts: "tabelle.hlp" holds texts 1 to 5 one after the other in pages
// of 25 records of 78 characters with CR LF.
constexpr int txtstr_lgth = 78;               // characters of a help line
extern const int htxt_anzseiten[6];           // pages of help text t at index t
// Shows help text txtnr (1-5) page by page over the whole screen.
void h_text(int txtnr);
