// The emulator's pages drawn through cairo's PDF surface. cairo is not
// linked: it is loaded when the first job is printed to PDF, so that a run
// that prints no PDF never maps it nor the font libraries it brings.
#include "pdfdrucker.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

// The library's name as its run-time package installs it.
constexpr const char* cairo_datei = "libcairo.so.2";

// Every cairo function the printer calls, each with the type the header gives it.
#define CAIRO_FUNKTIONEN(F)                                                                                 \
  F(create) F(destroy) F(image_surface_create) F(image_surface_get_data) F(image_surface_get_stride)         \
  F(line_to) F(mask) F(matrix_init_scale) F(matrix_init_translate) F(move_to) F(pattern_create_for_surface)  \
  F(pattern_destroy) F(pattern_set_filter) F(pattern_set_matrix) F(pdf_surface_create_for_stream) F(restore) \
  F(save) F(scale) F(select_font_face) F(set_font_matrix) F(set_line_width) F(set_source_rgb) F(show_page)   \
  F(show_text) F(stroke) F(surface_destroy) F(surface_finish) F(surface_flush) F(surface_mark_dirty)         \
  F(surface_status)

struct cairo_tabelle {
#define CAIRO_FELD(name) decltype(&cairo_##name) name = nullptr;
  CAIRO_FUNKTIONEN(CAIRO_FELD)
#undef CAIRO_FELD
};

cairo_tabelle cairo;

// Loads cairo and fills the table, once; 0 when it is missing or lacks a
// function (a message on stderr, under the running program's name, says
// which, for whoever runs it from a terminal; the caller tells the user).
int cairo_laden() {
  static int geladen = -1;
  if (geladen >= 0) return geladen;
  geladen = 0;
  // loaded for good: fontconfig, which it brings, keeps its state to the end
  void* bibliothek = ::dlopen(cairo_datei, RTLD_NOW | RTLD_LOCAL);
  if (!bibliothek) {
    const char* grund = ::dlerror();
    std::fprintf(stderr, "%s: PDF-Bibliothek %s nicht ladbar (Paket libcairo2): %s\n", program_invocation_short_name,
                 cairo_datei, grund ? grund : "unbekannter Fehler");
    return 0;
  }
#define CAIRO_HOLEN(name)                                                                                 \
  cairo.name = reinterpret_cast<decltype(cairo.name)>(::dlsym(bibliothek, "cairo_" #name));               \
  if (!cairo.name) {                                                                                      \
    std::fprintf(stderr, "%s: PDF-Bibliothek %s unvollständig: cairo_" #name " fehlt\n",                \
                 program_invocation_short_name, cairo_datei);                                             \
    return 0;                                                                                             \
  }
  CAIRO_FUNKTIONEN(CAIRO_HOLEN)
#undef CAIRO_HOLEN
  geladen = 1;
  return 1;
}

constexpr double punkt = 72.0 / emu_dpi;  // PDF points per emulator unit
constexpr double a4_b = a4_breite * punkt, a4_h = a4_hoehe * punkt;
constexpr const char* pdf_schrift = "DejaVu Sans Mono";
constexpr double schrift_vorschub = 1233.0 / 2048;  // the font's advance per em

void text_zeichnen(cairo_t* cr, const textlauf& t, druckzeichen_utf8 als_utf8) {
  std::string utf8 = als_utf8(t.text);
  double vorschub = t.schritt * punkt;
  double groesse = vorschub / schrift_vorschub;
  if (t.breit) groesse /= 2;  // wide: twice the advance, the usual height
  double hoehe = groesse * (t.doppelt_hoch ? 2.0 : 1.0) * (t.hochgestellt || t.tiefgestellt ? 0.6 : 1.0);
  double breite = groesse * (t.breit ? 2.0 : 1.0) * (t.hochgestellt || t.tiefgestellt ? 0.6 : 1.0);
  double y = t.y * punkt;
  if (t.hochgestellt) y -= groesse * 0.35;
  if (t.tiefgestellt) y += groesse * 0.15;
  cairo.select_font_face(cr, pdf_schrift, CAIRO_FONT_SLANT_NORMAL, t.fett ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t m;
  cairo.matrix_init_scale(&m, breite, hoehe);
  cairo.set_font_matrix(cr, &m);
  // the run as one string: the font's advance is the printer's, so every
  // character stands in its column
  double x = t.x * punkt;
  cairo.move_to(cr, x, y);
  cairo.show_text(cr, utf8.c_str());
  if (t.unterstrichen) {
    cairo.set_line_width(cr, 0.6);
    cairo.move_to(cr, x, y + 1.5);
    cairo.line_to(cr, x + vorschub * static_cast<double>(t.text.size()), y + 1.5);
    cairo.stroke(cr);
  }
}

// The bands of a page that share a resolution, drawn as one picture on the
// printer's dot grid: bands that touch or overlap leave no seam between them
// in any viewer, and dots struck twice are simply black.
void bilder_zeichnen(cairo_t* cr, const std::vector<punktbild>& bilder) {
  std::map<std::pair<int, int>, std::vector<const punktbild*>> nach_aufloesung;
  for (const punktbild& b : bilder)
    if (b.spalten > 0 && b.zeilen > 0 && b.dpi_x > 0 && b.dpi_y > 0) nach_aufloesung[{b.dpi_x, b.dpi_y}].push_back(&b);
  for (const auto& [aufloesung, gruppe] : nach_aufloesung) {
    const int dpi_x = aufloesung.first, dpi_y = aufloesung.second;
    auto raster_x = [dpi_x](long x) { return (x * dpi_x + emu_dpi / 2) / emu_dpi; };
    auto raster_y = [dpi_y](long y) { return (y * dpi_y + emu_dpi / 2) / emu_dpi; };
    long x0 = raster_x(gruppe[0]->x), y0 = raster_y(gruppe[0]->y), x1 = x0, y1 = y0;
    for (const punktbild* b : gruppe) {
      x0 = std::min(x0, raster_x(b->x));
      y0 = std::min(y0, raster_y(b->y));
      x1 = std::max(x1, raster_x(b->x) + b->spalten);
      y1 = std::max(y1, raster_y(b->y) + b->zeilen);
    }
    // the picture covers at most the sheet (its places are held to it)
    cairo_surface_t* s = cairo.image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(x1 - x0), static_cast<int>(y1 - y0));
    if (cairo.surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo.surface_destroy(s);
      continue;
    }
    cairo.surface_flush(s);
    unsigned char* d = cairo.image_surface_get_data(s);
    int stride = cairo.image_surface_get_stride(s);
    for (const punktbild* b : gruppe) {
      long bx = raster_x(b->x) - x0, by = raster_y(b->y) - y0;
      for (int r = 0; r < b->zeilen; ++r)
        for (int c = 0; c < b->spalten; ++c)
          if (b->punkte[static_cast<size_t>(r) * b->spalten + c]) d[(by + r) * stride + bx + c] = 255;
    }
    cairo.surface_mark_dirty(s);
    cairo.save(cr);
    cairo.scale(cr, 72.0 / dpi_x, 72.0 / dpi_y);
    cairo_pattern_t* p = cairo.pattern_create_for_surface(s);
    cairo.pattern_set_filter(p, CAIRO_FILTER_NEAREST);
    cairo_matrix_t m;
    cairo.matrix_init_translate(&m, static_cast<double>(-x0), static_cast<double>(-y0));
    cairo.pattern_set_matrix(p, &m);
    cairo.mask(cr, p);
    cairo.pattern_destroy(p);
    cairo.restore(cr);
    cairo.surface_destroy(s);
  }
}

// The file cairo writes into, and the first error on the way.
struct pdf_datei {
  int fd = -1;
  int fehler = 0;
};

cairo_status_t schreiben(void* ziel, const unsigned char* daten, unsigned int n) {
  auto* d = static_cast<pdf_datei*>(ziel);
  for (unsigned int fertig = 0; fertig < n && !d->fehler;) {
    ssize_t w = ::write(d->fd, daten + fertig, n - fertig);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) d->fehler = w < 0 ? errno : ENOSPC;
    else fertig += static_cast<unsigned int>(w);
  }
  return d->fehler ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

}  // namespace

// For the builds with the leak checker: fontconfig, which finds the font
// for cairo, keeps its configuration until the process ends by design.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int pdf_schreiben(const druckauftrag& auftrag, const std::string& pfad, druckzeichen_utf8 als_utf8, int* fehler) {
  if (!cairo_laden()) {  // before anything is written: no file, nothing printed
    if (fehler) *fehler = ELIBACC;
    return 0;
  }
  std::string neu = pfad + ".neu";
  pdf_datei datei;
  auto fehlschlag = [&](int e) {
    if (datei.fd >= 0) ::close(datei.fd);
    ::unlink(neu.c_str());
    if (fehler) *fehler = e;
    return 0;
  };
  datei.fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (datei.fd < 0) {
    if (fehler) *fehler = errno;
    return 0;
  }
  cairo_surface_t* flaeche = cairo.pdf_surface_create_for_stream(schreiben, &datei, a4_b, a4_h);
  if (cairo.surface_status(flaeche) != CAIRO_STATUS_SUCCESS) {
    cairo.surface_destroy(flaeche);
    return fehlschlag(datei.fehler ? datei.fehler : ENOMEM);
  }
  cairo_t* cr = cairo.create(flaeche);
  std::vector<druckseite> seiten = auftrag.seiten;
  if (seiten.empty()) seiten.emplace_back();  // a job without a mark is one empty sheet
  for (const druckseite& s : seiten) {
    cairo.set_source_rgb(cr, 0, 0, 0);
    bilder_zeichnen(cr, s.bilder);
    for (const textlauf& t : s.texte) text_zeichnen(cr, t, als_utf8);
    cairo.show_page(cr);
  }
  cairo.destroy(cr);
  cairo.surface_finish(flaeche);
  bool gut = cairo.surface_status(flaeche) == CAIRO_STATUS_SUCCESS;
  cairo.surface_destroy(flaeche);
  if (!gut) return fehlschlag(datei.fehler ? datei.fehler : EIO);
  if (::fsync(datei.fd) != 0 && errno != EINVAL) return fehlschlag(errno);
  int fd = datei.fd;
  datei.fd = -1;
  if (::close(fd) != 0) return fehlschlag(errno);
  if (std::rename(neu.c_str(), pfad.c_str()) != 0) return fehlschlag(errno);
  return 1;
}
