// Shared set-up of the tests: what the platform alone gives (the program's
// start-up is in testhilfe_programm.cpp).
#include "testhilfe.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../src/platform/anzeige.h"
#include "../src/platform/cp437.h"
#include "../src/platform/dos.h"
#include "../src/platform/grafik.h"
#include "../src/platform/schirmleser.h"
#include "../src/platform/skript.h"
#include "../src/platform/tastatur.h"
#include "../src/platform/uhr.h"

namespace fs = std::filesystem;

namespace {

std::string temp_wurzel;

void ende_im_test(int) { throw skript_zu_ende{}; }

std::string temp_verzeichnis() {
  if (temp_wurzel.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string v = std::string(tmp && *tmp ? tmp : "/tmp") + "/tabelle-test-XXXXXX";
    if (!::mkdtemp(v.data())) std::abort();
    temp_wurzel = v;
    std::atexit([] { fs::remove_all(temp_wurzel); });
    // the user's own data folder of the program, for this process and every
    // run it starts: never the real one of whoever runs the tests
    ::setenv("XDG_DATA_HOME", (v + "/xdg").c_str(), 1);
  }
  return temp_wurzel;
}

// The build of the program the tests run: TABELLE_PROGRAMM of the
// environment when set, else this build's.
std::string standardprogramm() {
  const char* anderes = std::getenv("TABELLE_PROGRAMM");
  return anderes && *anderes ? anderes : TABELLE_PROGRAMM;
}

// That program with the data files it finds beside itself, copied once into a
// folder below the tests' temporary one, where another user may enter and
// read: the build folder may lie below one that only its owner can enter.
std::string programm_fuer_alle() {
  static std::string kopie;
  if (!kopie.empty()) return kopie;
  fs::path quelle = standardprogramm();
  fs::path ziel = temp_verzeichnis() + "/programm";
  fs::remove_all(ziel);
  fs::create_directories(ziel);
  fs::copy_file(quelle, ziel / "tabelle");
  // where the program looks for them: data/ beside it, else the installed place
  for (const char* daten : {"data", "../share/tabelle"}) {
    if (!fs::is_directory(quelle.parent_path() / daten)) continue;
    fs::copy(quelle.parent_path() / daten, ziel / "data", fs::copy_options::recursive);
    break;
  }
  const fs::perms alle_lesen = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms alle_betreten = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(ziel, alle_lesen | alle_betreten, fs::perm_options::add);
  for (auto& e : fs::recursive_directory_iterator(ziel))
    fs::permissions(e.path(), e.is_directory() ? alle_lesen | alle_betreten : alle_lesen, fs::perm_options::add);
  fs::permissions(ziel / "tabelle", alle_betreten, fs::perm_options::add);
  kopie = (ziel / "tabelle").string();
  return kopie;
}

}  // namespace

std::string laufwerk_c() { return temp_verzeichnis() + "/c"; }

std::string neues_verzeichnis(const std::string& name) {
  std::string v = temp_verzeichnis() + "/" + name;
  fs::remove_all(v);
  fs::create_directories(v);
  return v;
}

void plattform_bereit() {
  static bool fertig = false;
  if (fertig) return;
  fertig = true;
  fs::create_directories(laufwerk_c());
  fs::copy_file(TABELLE_FIXTURES "/WINDAT.WD1", laufwerk_c() + "/WINDAT.WD1", fs::copy_options::overwrite_existing);
  anzeige_headless_waehlen();
  uhr_virtuell_einschalten();
  uhr_start_setzen("2026-12-22", "10:00");
  skript_laden_text("");
  if (!dos_laufwerk_zuordnen('C', laufwerk_c()) || !dos_datenverzeichnis_setzen(TABELLE_DATEN) ||
      !dos_start("test"))
    std::abort();
  anzeige_ende_setzen(ende_im_test);
  int treiber = DETECT, modus;
  initgraph(&treiber, &modus, "");
}

void skript(const std::string& text) {
  if (!skript_laden_text(text)) std::abort();
}

std::string schirmzeile(int zl) { return schirm_lesen()[zl]; }

std::string zeichen_ab(const std::string& z, int sp, int n) {
  std::string aus;
  size_t pos = 0;
  for (int spalte = 0; spalte < sp + n && pos < z.size(); ++spalte) {
    size_t anfang = pos;
    utf8_lesen(z, pos);
    if (spalte >= sp) aus += z.substr(anfang, pos - anfang);
  }
  return aus;
}

std::string schirmtext(int zl, int sp, int n) { return zeichen_ab(schirmzeile(zl), sp, n); }

std::string meldungszeile(const std::function<void()>& tun) {
  std::string pfad = temp_verzeichnis() + "/meldung.txt";
  fs::remove(pfad);
  skript("schirm " + pfad + "\n");
  tun();
  std::istringstream z(datei_lesen(pfad));
  std::string zeile;
  for (int i = 0; i < 30 && std::getline(z, zeile); ++i) {
  }
  return zeile;
}

namespace {
std::vector<std::string>* folge = nullptr;
tick_handler folge_vorher = nullptr;
void folge_tick() {
  if (folge_vorher) folge_vorher();
  std::string z = schirm_lesen()[29];
  while (!z.empty() && z.back() == ' ') z.pop_back();
  if (!z.empty() && (folge->empty() || folge->back() != z)) folge->push_back(z);
}
}  // namespace

std::vector<std::string> meldungsfolge(const std::function<void()>& tun) {
  std::vector<std::string> texte;
  struct mitlesen {  // also when tun ends by the script running out
    explicit mitlesen(std::vector<std::string>* t) {
      folge = t;
      folge_vorher = tick_vektor_lesen();
      tick_vektor_setzen(folge_tick);
    }
    ~mitlesen() {
      tick_vektor_setzen(folge_vorher);
      folge = nullptr;
    }
  } an(&texte);
  tun();
  return texte;
}

std::vector<uint8_t> flaeche() {
  return std::vector<uint8_t>(&grafik_flaeche[0][0], &grafik_flaeche[0][0] + GRAFIK_BREITE * GRAFIK_HOEHE);
}

std::string datei_lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<uint8_t> png_lesen(const std::string& pfad) {
  std::vector<uint8_t> px;
  FILE* f = std::fopen(pfad.c_str(), "rb");
  if (!f) return px;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return {};
  }
  png_init_io(png, f);
  png_read_info(png, info);
  png_uint_32 b = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8) {
    px.resize(static_cast<size_t>(b) * h);
    for (png_uint_32 y = 0; y < h; ++y) png_read_row(png, &px[y * b], nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return px;
}

std::vector<std::string> textzeilen(const std::string& text) {
  std::vector<std::string> z;
  size_t a = 0;
  for (size_t e; (e = text.find('\n', a)) != std::string::npos; a = e + 1) z.push_back(text.substr(a, e - a));
  return z;
}

size_t zeichenzahl(const std::string& utf8) {
  size_t n = 0;
  for (size_t p = 0; p < utf8.size(); ++n) utf8_lesen(utf8, p);
  return n;
}

void datei_schreiben(const std::string& pfad, const std::string& inhalt) {
  std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
  if (!ordner.empty()) std::filesystem::create_directories(ordner);
  std::ofstream f(pfad, std::ios::binary);
  f << inhalt;
}

lauf_ergebnis befehl_laufen(const std::vector<std::string>& argumente, const std::string& verzeichnis,
                           const std::function<void()>& im_kind) {
  lauf_ergebnis e;
  e.verzeichnis = verzeichnis;
  std::string aus = e.verzeichnis + "/.aus", fehler = e.verzeichnis + "/.fehler";
  pid_t kind = ::fork();
  if (kind == 0) {
    if (::chdir(e.verzeichnis.c_str()) != 0) ::_exit(120);
    std::freopen(aus.c_str(), "w", stdout);
    std::freopen(fehler.c_str(), "w", stderr);
    std::vector<std::string> args = argumente;
    if (im_kind) im_kind();
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(121);
  }
  int st = 0;
  ::waitpid(kind, &st, 0);
  e.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  e.aus = datei_lesen(aus);
  e.fehler = datei_lesen(fehler);
  std::error_code egal;  // a directory the run could not write may keep them
  fs::remove(aus, egal);
  fs::remove(fehler, egal);
  return e;
}

lauf_ergebnis tabelle_laufen(const std::string& skript, const std::vector<std::string>& mehr,
                             const std::string& verzeichnis, const std::string& programm,
                             const std::function<void()>& im_kind) {
  static int nr = 0;
  std::string v = verzeichnis.empty() ? neues_verzeichnis("lauf" + std::to_string(++nr)) : verzeichnis;
  datei_schreiben(v + "/skript.txt", skript);
  std::vector<std::string> args = {programm.empty() ? standardprogramm() : programm, "--headless", "--skript",
                                   "skript.txt"};
  args.insert(args.end(), mehr.begin(), mehr.end());
  return befehl_laufen(args, v, im_kind);
}

lauf_ergebnis schreibgeschuetzt_laufen(const std::string& skript, const std::string& verzeichnis,
                                       const std::string& ausgabe, const std::vector<std::string>& mehr) {
  const fs::perms lesbar = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms durchsuchbar = lesbar | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  auto rechte = [&](fs::perms datei, fs::perms ordner) {
    for (auto& e : fs::directory_iterator(verzeichnis)) fs::permissions(e.path(), datei);
    fs::permissions(verzeichnis, ordner);
  };
  fs::permissions(ausgabe, fs::perms::all);
  // the way down to both directories, for the other user
  for (fs::path p = fs::path(verzeichnis).parent_path(); p != p.root_path(); p = p.parent_path())
    if (p.string().rfind(temp_verzeichnis(), 0) == 0)
      fs::permissions(p, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
  lauf_ergebnis e = tabelle_laufen(skript, mehr, verzeichnis, programm_fuer_alle(), [&] {
    rechte(lesbar, durchsuchbar);  // here, once the script and the output files are there
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(122);
  });
  rechte(lesbar | fs::perms::owner_write, fs::perms::owner_all | durchsuchbar);
  return e;
}
