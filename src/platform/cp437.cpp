// The UTF-8 helpers built on the code page 437 table.
#include "cp437.h"

// Converts text between code page 437 and UTF-8 by going through single Unicode code points. The
// table gives one direction directly and is searched for the other, and the string functions loop
// over these steps.
char32_t cp437_zu_unicode(unsigned char c) { return cp437_tabelle[c]; }

int unicode_zu_cp437(char32_t u) {
  // Printable ASCII has the same code on both sides, which saves the table search.
  if (u >= 0x20 && u < 0x7F) return static_cast<int>(u);
  for (int c = 0; c < 256; ++c)
    if (cp437_tabelle[c] == u) return c;
  if (u == 0x03B2) return 0xE1;  // Greek beta shares the glyph of sharp s
  return -1;
}

void utf8_anhaengen(std::string& s, char32_t u) {
  if (u < 0x80) {
    s += static_cast<char>(u);
  } else if (u < 0x800) {
    s += static_cast<char>(0xC0 | (u >> 6));
    s += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    s += static_cast<char>(0xE0 | (u >> 12));
    s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (u >> 18));
    s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (u & 0x3F));
  }
}

char32_t utf8_lesen(const std::string& s, size_t& pos) {
  unsigned char b = static_cast<unsigned char>(s[pos]);
  if (b < 0x80) {
    ++pos;
    return b;
  }
  int n = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 0;
  // pos must lie inside s. With size 3, pos 2 and a two-byte lead, 2 + 1 > 2 shows that the
  // sequence is cut off.
  if (n == 0 || pos + n > s.size() - 1) {
    ++pos;
    return 0xFFFD;
  }
  char32_t u = n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
  for (int i = 1; i <= n; ++i) {
    unsigned char f = static_cast<unsigned char>(s[pos + i]);
    if ((f & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
      // possible start.
      ++pos;
      return 0xFFFD;
    }
    u = (u << 6) | (f & 0x3F);
  }
  pos += n + 1;
  return u;
}

std::string cp437_zu_utf8(const std::string& cp) {
  std::string s;
  for (unsigned char c : cp) utf8_anhaengen(s, cp437_zu_unicode(c));
  return s;
}

int utf8_zu_cp437(const std::string& utf8, std::string* cp) {
  int alles = 1;
  cp->clear();
  for (size_t pos = 0; pos < utf8.size();) {
    int c = unicode_zu_cp437(utf8_lesen(utf8, pos));
    // A character without a CP437 code is left out of the result, and the return value 0 tells the
    // caller so.
    if (c < 0) { alles = 0; continue; }
    *cp += static_cast<char>(c);
  }
  return alles;
}

unsigned char cp437_gross(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x84: return 0x8E;  // ä
    case 0x94: return 0x99;  // ö
    case 0x81: return 0x9A;  // ü
    case 0x82: return 0x90;  // é
    case 0x86: return 0x8F;  // å
    case 0x91: return 0x92;  // æ
    case 0x87: return 0x80;  // ç
    case 0xA4: return 0xA5;  // ñ
    default: return c;
  }
}
