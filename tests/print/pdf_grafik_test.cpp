// The graphics print of a screen area through each shipped driver, read back
// by the printer emulator and written as a PDF: rendered with pdftoppm at
// the printer's resolution, every dot of every band stands where the band
// has it, black where the printer would strike and white elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../../src/emulation/druckeremulator.h"
#include "../../src/emulation/pdfdrucker.h"
#include "../../src/platform/cp437.h"
#include "../../src/platform/grafik.h"
#include "../../src/print/grafikdruck.h"
#include "../fuzz/druckeremulator_blatt.h"
#include "../mit_drucker.h"

namespace {

class PdfGrafik : public MitDrucker {};

TEST_F(PdfGrafik, JederDruckertypPunktFuerPunkt) {
  struct Fall {
    const char* treiber;
    int typ;  // the printer type the driver declares
  } faelle[] = {{"IBM", 1}, {"EPSON9", 1}, {"EPSON24", 2}, {"LASERJET", 3}};
  for (const Fall& f : faelle) {
    SetUp();
    treiber(f.treiber);
    // a picture of stripes in several colours on black
    setfillstyle(SOLID_FILL, 0);
    bar(0, 32, 159, 111);
    for (int i = 0; i < 8; ++i) {
      setfillstyle(SOLID_FILL, 1 + i);
      bar(20 * i, 32 + 5 * i, 20 * i + 12, 111);
    }
    ASSERT_EQ(printmetafile(0, 32, 159, 111, 15, 10, 0), 1) << f.treiber;
    std::string strom = gedruckt();
    druckeremulator e(sprache_des_treibers(f.treiber, f.typ));
    e.bytes(reinterpret_cast<const uint8_t*>(strom.data()), strom.size());
    druckauftrag a = e.ende();
    ASSERT_EQ(a.seiten.size(), 1u) << f.treiber;
    EXPECT_EQ(blatt_verletzt(a), "") << f.treiber << ": on the sheet, 5 mm clear of its edges";
    EXPECT_EQ(a.ausserhalb, 0) << f.treiber << ": no dot lost";
    ASSERT_FALSE(a.seiten[0].bilder.empty()) << f.treiber;
    const punktbild& b0 = a.seiten[0].bilder[0];
    std::string pdf = c + "/grafik.pdf", bild = c + "/grafik";
    ASSERT_EQ(pdf_schreiben(a, pdf, cp437_zu_utf8), 1);
    std::string befehl = "pdftoppm -rx " + std::to_string(b0.dpi_x) + " -ry " + std::to_string(b0.dpi_y) +
                         " -aa no -aaVector no -gray -singlefile '" + pdf + "' '" + bild + "'";
    ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;
    std::string pgm = datei_lesen(bild + ".pgm");
    int breite = 0, hoehe = 0, kopf = 0;
    ASSERT_EQ(std::sscanf(pgm.c_str(), "P5\n%d %d\n255\n%n", &breite, &hoehe, &kopf), 2);
    // what the printer strikes: every band's dots, where bands overlap all of them
    std::vector<int8_t> soll(static_cast<size_t>(breite) * static_cast<size_t>(hoehe), -1);  // -1 outside every band
    for (const punktbild& b : a.seiten[0].bilder) {
      ASSERT_EQ(b.dpi_x, b0.dpi_x);
      ASSERT_EQ(b.dpi_y, b0.dpi_y);
      // the band's corner in pixels of the rendering (its place is in 1/720 inch)
      long x0 = (b.x * b.dpi_x + emu_dpi / 2) / emu_dpi, y0 = (b.y * b.dpi_y + emu_dpi / 2) / emu_dpi;
      for (int r = 0; r < b.zeilen; ++r)
        for (int sp = 0; sp < b.spalten; ++sp) {
          long x = x0 + sp, y = y0 + r;
          if (x >= breite || y >= hoehe) continue;
          int8_t& z = soll[static_cast<size_t>(y * breite + x)];
          z = std::max<int8_t>(z, b.punkte[static_cast<size_t>(r) * b.spalten + sp] ? 1 : 0);
        }
    }
    long punkte = 0, falsch = 0;
    for (size_t i = 0; i < soll.size(); ++i) {
      if (soll[i] < 0) continue;
      bool ist = static_cast<unsigned char>(pgm[static_cast<size_t>(kopf) + i]) < 128;
      ++punkte;
      if ((soll[i] == 1) != ist) ++falsch;
    }
    EXPECT_GT(punkte, 1000) << f.treiber;
    EXPECT_EQ(falsch, 0) << f.treiber << ": " << falsch << " of " << punkte << " dots";
  }
}

}  // namespace
