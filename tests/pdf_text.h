// A PDF read back as the tests read a printed page: its words with their
// boxes (pdftotext -bbox), and its lines as text with each word in the column
// it stands in at a given pitch from a given left edge (the printer's column
// 0), so that a table's columns come back exactly.
#pragma once
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// A word, its box in points from the top left corner of its page (from 1).
struct pdf_wort {
  int seite;
  double x0, y0, x1, y1;
  std::string text;
};

inline std::vector<pdf_wort> pdf_woerter(const std::string& pdf) {
  std::string html;
  if (FILE* p = ::popen(("pdftotext -bbox '" + pdf + "' -").c_str(), "r")) {
    char puffer[4096];
    for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) html.append(puffer, n);
    ::pclose(p);
  }
  std::vector<pdf_wort> w;
  int seite = 0;
  for (size_t p = 0; (p = html.find('<', p)) != std::string::npos; ++p) {
    if (html.compare(p, 6, "<page ") == 0) ++seite;
    if (html.compare(p, 6, "<word ") != 0) continue;
    pdf_wort n{seite, 0, 0, 0, 0, ""};
    if (std::sscanf(html.c_str() + p, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">", &n.x0, &n.y0, &n.x1,
                    &n.y1) != 4)
      continue;
    size_t a = html.find('>', p) + 1, e = html.find("</word>", a);
    n.text = html.substr(a, e - a);
    for (auto [ent, zeichen] : {std::pair<const char*, const char*>{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"},
                                {"&quot;", "\""}})
      for (size_t q; (q = n.text.find(ent)) != std::string::npos;) n.text.replace(q, std::string(ent).size(), zeichen);
    w.push_back(n);
  }
  return w;
}

// Every page's lines, top down, each word at column (x0 - links) / teilung
// (a UTF-8 character a column); pages end with a form feed.
inline std::string pdf_spalten_text(const std::string& pdf, double links, double teilung) {
  std::map<int, std::map<long, std::vector<pdf_wort>>> seiten;  // page, base line (1/100 point), words
  for (const pdf_wort& w : pdf_woerter(pdf)) seiten[w.seite][std::lround(w.y1 * 100)].push_back(w);
  std::string text;
  for (auto& [nr, zeilen] : seiten) {
    for (auto& [y, woerter] : zeilen) {
      std::string zeile;
      long spalten = 0;  // characters in zeile
      for (const pdf_wort& w : woerter) {
        long spalte = std::max(0L, std::lround((w.x0 - links) / teilung));
        for (; spalten < spalte; ++spalten) zeile += ' ';
        if (spalten > spalte && !zeile.empty()) zeile += ' ', ++spalten;  // never glued to the word before
        zeile += w.text;
        for (unsigned char c : w.text) spalten += (c & 0xC0) != 0x80;
      }
      text += zeile + "\n";
    }
    text += "\f";
  }
  return text;
}
