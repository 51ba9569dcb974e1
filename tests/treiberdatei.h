// A printer driver file read by the tests themselves: its slots as the
// printer must receive them, for building expected print streams
// independently of the program's own emitters.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "testhilfe.h"

struct treiberdatei {
  std::string d;
  int zelle(int i) const {
    return static_cast<int16_t>(static_cast<unsigned char>(d[31 + 2 * i]) |
                                (static_cast<unsigned char>(d[32 + 2 * i]) << 8));
  }
  int geometrie(int i) const {
    return static_cast<int16_t>(static_cast<unsigned char>(d[499 + 2 * i]) |
                                (static_cast<unsigned char>(d[500 + 2 * i]) << 8));
  }
  std::vector<int> zellen(int s, int n = 6) const {
    std::vector<int> v;
    for (int i = 0; i < n && zelle(6 * s + i) != 1000; ++i) v.push_back(zelle(6 * s + i));
    return v;
  }
  // A slot as it is sent: each cell its low byte.
  std::string slot(int s) const {
    std::string b;
    for (int z : zellen(s)) b += static_cast<char>(z & 0xFF);
    return b;
  }
  // A slot with numbers: the first parameter cell (every one in the right
  // margin's slot) becomes the digits; without one the number follows as a byte.
  std::string mit_zahl(int s, int n, bool jeder) const {
    std::vector<int> z = zellen(s);
    if (z.empty()) return "";
    std::string b;
    bool ersetzt = false;
    for (int c : z) {
      if (c == 999) {
        if (!ersetzt || jeder) b += std::to_string(n);
        ersetzt = true;
      } else {
        b += static_cast<char>(c & 0xFF);
      }
    }
    if (!ersetzt) b += static_cast<char>(n & 0xFF);
    return b;
  }
  std::string raender(int l, int r) const {
    std::string b = mit_zahl(28, l, false) + mit_zahl(29, r, true);
    std::vector<int> z = zellen(30);
    if (z.empty()) return b;
    int para = 0;
    for (int c : z) {
      if (c == 999) {
        if (para == 0) b += std::to_string(l);
        if (para == 1) b += std::to_string(r);
        ++para;
      } else {
        b += static_cast<char>(c & 0xFF);
      }
    }
    if (para == 0) b += std::string{static_cast<char>(l), static_cast<char>(r)};
    if (para == 1) b += static_cast<char>(r);
    return b;
  }
};

inline treiberdatei geliefert(const std::string& name) { return {datei_lesen(std::string(TABELLE_DATEN) + "/" + name + ".PRN")}; }

