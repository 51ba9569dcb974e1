// Reading a PSF 1 console font (as Debian's console-data ships them, gzip
// compressed) for the build-time font tools.
#pragma once
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct psf_schrift {
  int hoehe = 0;                         // pixel rows per glyph (8 or 16)
  int anzahl = 0;                        // glyphs in the file (256 or 512)
  std::vector<uint8_t> glyphen;          // anzahl * hoehe bytes, bit 7 leftmost
  std::map<char32_t, int> unicode_glyph; // first glyph listed for a code point
};

// Reads the whole (gzip or plain) file; 1 on success, 0 with a message on stderr.
inline int psf_lesen(const std::string& pfad, psf_schrift* s) {
  gzFile f = gzopen(pfad.c_str(), "rb");
  if (!f) {
    std::fprintf(stderr, "%s: nicht lesbar\n", pfad.c_str());
    return 0;
  }
  std::vector<uint8_t> d;
  uint8_t puffer[4096];
  int n;
  while ((n = gzread(f, puffer, sizeof puffer)) > 0) d.insert(d.end(), puffer, puffer + n);
  gzclose(f);
  if (d.size() < 4 || d[0] != 0x36 || d[1] != 0x04) {
    std::fprintf(stderr, "%s: keine PSF-1-Schrift\n", pfad.c_str());
    return 0;
  }
  int modus = d[2];
  s->hoehe = d[3];
  s->anzahl = (modus & 1) ? 512 : 256;
  size_t glyphbytes = static_cast<size_t>(s->anzahl) * s->hoehe;
  if (s->hoehe == 0 || d.size() < 4 + glyphbytes) {
    std::fprintf(stderr, "%s: Datei zu kurz\n", pfad.c_str());
    return 0;
  }
  s->glyphen.assign(d.begin() + 4, d.begin() + 4 + glyphbytes);
  if (modus & 2) {  // Unicode table: per glyph 16-bit values up to 0xFFFF
    size_t pos = 4 + glyphbytes;
    int glyph = 0;
    bool folge = false;  // after 0xFFFE come sequences, not single characters
    while (glyph < s->anzahl && pos + 1 < d.size()) {
      unsigned v = d[pos] | (d[pos + 1] << 8);
      pos += 2;
      if (v == 0xFFFF) {
        ++glyph;
        folge = false;
      } else if (v == 0xFFFE) {
        folge = true;
      } else if (!folge) {
        s->unicode_glyph.emplace(static_cast<char32_t>(v), glyph);
      }
    }
  }
  return 1;
}

// Writes a byte table as a C++ source defining `const unsigned char NAME[]`.
inline int cpp_tabelle_schreiben(const std::string& pfad, const char* kopf, const char* name,
                                 const std::vector<uint8_t>& bytes, int je_zeile) {
  FILE* f = std::fopen(pfad.c_str(), "w");
  if (!f) {
    std::fprintf(stderr, "%s: nicht schreibbar\n", pfad.c_str());
    return 0;
  }
  std::fprintf(f, "// Generated at build time by a tool in tools/; do not edit.\n");
  std::fprintf(f, "#include \"%s\"\n\nconst unsigned char %s[%zu] = {\n", kopf, name, bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::fprintf(f, "%s0x%02X,", i % je_zeile == 0 ? "    " : " ", bytes[i]);
    if (i % je_zeile == static_cast<size_t>(je_zeile - 1)) std::fprintf(f, "  // %zu\n", i / je_zeile);
  }
  std::fprintf(f, "};\n");
  return std::fclose(f) == 0;
}
