// Old module: none (the division's own rules are new).
// A rule profile as the small text file beside the league keeps it, and the
// profiles the program ships. The file is lines of "key: value" in code page
// 437, "#" starting a comment:
//   name: Direkter Vergleich zuerst
//   kriterien: punkte, direkter_vergleich, tordifferenz, tore
//   plaetze: 1, 2, 15, 16          (optional: the places the criteria decide)
//   gleichstand: Entscheidungsspiel (optional: or Los)
#pragma once
#include <string>
#include <vector>

#include "wertung.h"

constexpr unsigned profil_max_bytes = 2048;  // a profile file is small; a longer one is not one
constexpr unsigned profil_name_max = 40;

// The profile the text holds, for a league of `teams` teams; "" and the
// profile in *p (its name as the file has it, code page 437), or a German
// message in UTF-8 naming the line and what is wrong (and *p as it was).
std::string profil_lesen(const std::string& text, int teams, wertungsprofil* p);
// The text of a profile, which profil_lesen reads back to the same profile.
std::string profil_text(const wertungsprofil& p);
// The text of the profile file as it would be written for p: a comment line, then profil_text.
std::string profildatei_text(const wertungsprofil& p);

// The shipped profiles, each named and described in the manual.
std::vector<wertungsprofil> mitgelieferte_profile();
