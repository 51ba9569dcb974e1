// Reads a window dump in the X window dump format (as xwd writes it) and
// prints the colour of the pixels asked for as RRGGBB, one per line:
//
//   xwd_pixel DUMP.xwd X Y [X Y ...]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Loads the whole dump into memory, takes the layout from its big-endian header, and for each
// coordinate pair computes the pixel's offset, assembles its bytes in the image's own order and
// scales the three masked channels to 0 to 255. Wrong usage ends with 2, an unusable dump or an
// outside coordinate with 1; colours printed before that stand.
uint32_t be32(const std::string& d, size_t pos) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(d[pos])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(d[pos + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(d[pos + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(d[pos + 3]));
}

int kanal(uint32_t wert, uint32_t maske) {
  // An empty mask has no set bit to stop the shifting below.
  if (!maske) return 0;
  while (!(maske & 1)) {
    maske >>= 1;
    wert >>= 1;
  }
  // Mask and value now start at bit 0: mask 0xFF00 with value 0x123456 gives 0x34.
  return static_cast<int>((wert & maske) * 255 / maske);
}

}  // namespace

int main(int argc, char** argv) {
  // Program name, dump and whole pairs make argc even.
  if (argc < 4 || argc % 2) {
    std::fprintf(stderr, "Aufruf: xwd_pixel DUMP.xwd X Y [X Y ...]\n");
    return 2;
  }
  std::ifstream f(argv[1], std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  std::string d = s.str();
  // be32 checks no bounds; the last header field read ends at byte 80.
  if (d.size() < 100) {
    std::fprintf(stderr, "%s: kein Fensterabzug\n", argv[1]);
    return 1;
  }
  uint32_t kopf = be32(d, 0), format = be32(d, 8), breite = be32(d, 16), hoehe = be32(d, 20);
  uint32_t reihenfolge = be32(d, 28), bpp = be32(d, 44), zeile = be32(d, 48);
  uint32_t rot = be32(d, 56), gruen = be32(d, 60), blau = be32(d, 64), farben = be32(d, 76);
  if (format != 2 || (bpp != 32 && bpp != 24)) {
    std::fprintf(stderr, "%s: nur ZPixmap mit 24 oder 32 Bit\n", argv[1]);
    return 1;
  }
  // Pixels follow the header and a colour table of 12 bytes per entry.
  size_t daten = kopf + static_cast<size_t>(farben) * 12;
  uint32_t byte_je_pixel = bpp / 8;
  for (int i = 2; i + 1 < argc; i += 2) {
    // A negative number wraps to a huge unsigned one, which the range check then rejects.
    uint32_t x = static_cast<uint32_t>(std::atoi(argv[i])), y = static_cast<uint32_t>(std::atoi(argv[i + 1]));
    size_t pos = daten + static_cast<size_t>(y) * zeile + static_cast<size_t>(x) * byte_je_pixel;
    if (x >= breite || y >= hoehe || pos + byte_je_pixel > d.size()) {
      std::fprintf(stderr, "%u,%u liegt ausserhalb\n", x, y);
      return 1;
    }
    uint32_t wert = 0;
    for (uint32_t b = 0; b < byte_je_pixel; ++b) {
      uint32_t byte = static_cast<unsigned char>(d[pos + b]);
      // Order 0 puts the lowest byte first: 56 34 12 00 becomes 0x00123456.
      wert |= reihenfolge == 0 ? byte << (8 * b) : byte << (8 * (byte_je_pixel - 1 - b));
    }
    std::printf("%02X%02X%02X\n", kanal(wert, rot), kanal(wert, gruen), kanal(wert, blau));
  }
  return 0;
}
