// Old module: none (the season export is new).
// The season as HTML pages to read in a browser, also on a phone: plain
// HTML5 with one inline style block a page, no script, nothing fetched from
// elsewhere. Every text of the season is escaped where it is written.
#pragma once
#include <vector>

#include "saisondaten.h"

// index.html and one page per stored match day, named by its position in
// the season ("spieltag-01.html" ... "spieltag-40.html").
//
// index.html: the league's name as title and heading, the links to every
// match day's page, the table after the last match day, the home and the
// away table, the form table (one letter a match day), the scorer list and
// per team an inline SVG chart of its place after every match day.
// spieltag-NN.html: the match day's name, the links to the previous and the
// next match day and to the overview, the results with half time, scorers
// and cautions under each pairing, the two remark lines and the table after
// that match day.
//
// Each league table is <table class="tabelle"> with the header row
// Pl. Mannschaft Sp S U N Tore Pkt and one row per ex_zeile in the order
// given: <td>1.</td><td>NAME</td><td>3</td><td>2</td><td>1</td><td>0</td><td>7:2</td><td>7</td>.
std::vector<ex_datei> html_seiten(const saison_export& s);
// The same pages with their bytes made while each is written (`s` must outlive them).
std::vector<ex_erzeugnis> html_erzeugnisse(const saison_export& s);

// The names of the pages of match days the season does not have (up to the
// 40 a league can hold): what an export of a longer season left, to go.
std::vector<std::string> html_fremde_seiten(const saison_export& s);
