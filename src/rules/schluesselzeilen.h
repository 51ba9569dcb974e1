// Old module: none (the division's own rules are new).
// The lines of the league's small rule files ("key: value", "#" starting a
// comment), shared by the rule profile and the decisions.
#pragma once
#include <string>
#include <vector>

struct schluesselzeile {
  int nr;  // the line's number in the file, from 1
  std::string schluessel, wert;  // both without blanks around them
};

// The lines of `text` that are not blank or comments into *aus; "" or the
// message "<was>, Zeile N: ..." (UTF-8) for a line that holds a zero byte or
// no colon.
std::string schluesselzeilen(const std::string& text, const std::string& was, std::vector<schluesselzeile>* aus);
// The start of a message about line nr: "<was>, Zeile N: ".
std::string zeilenfehler(const std::string& was, int nr);
// `s` without blanks, tabs and a CR around it.
std::string ohne_rand(const std::string& s);
// `wert` cut at every `trenner`, each part without blanks around it.
std::vector<std::string> zerlegt(const std::string& wert, char trenner);
