// Pages of the printer emulator as a PDF: A4 pages, the text as real text
// in a monospaced font that holds every character of code page 437 (so it
// can be selected and searched), bold drawn bold, underlines as lines, and
// graphics bands as images at the printer's resolution. The file is written
// beside its final name and takes that name only once it is whole.
#pragma once
#include <string>

#include "druckeremulator.h"

// The characters of a text run (bytes as the printer took them) as UTF-8,
// for the font: the character set the bytes were sent in. The program's is
// code page 437, its converter cp437_zu_utf8.
using druckzeichen_utf8 = std::string (*)(const std::string& zeichen);

// 1, or 0 when the file could not be written whole (nothing then stands
// under the name that was not there before), with the host's error number
// in *fehler when it is given: ELIBACC when cairo, loaded with the first
// PDF, is missing or incomplete (nothing is then written at all).
int pdf_schreiben(const druckauftrag& auftrag, const std::string& pfad, druckzeichen_utf8 als_utf8,
                  int* fehler = nullptr);
