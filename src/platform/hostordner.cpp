// Writing a host folder whole.
#include "hostordner.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "dos.h"
#include "dos_intern.h"

using namespace dos_intern;

void host_ausgabe::an_lang(const char* bytes, size_t n) {
  for (;;) {
    size_t frei = static_cast<size_t>(ende_ - pos_), k = n < frei ? n : frei;
    std::memcpy(pos_, bytes, k);
    pos_ += k;
    bytes += k;
    n -= k;
    if (n == 0) return;
    platz_machen(n);
  }
}

void host_ausgabe::zahl_lang(long n) {
  char ziffern[24];
  char* ende = ziffern + sizeof ziffern;
  char* p = ende;
  unsigned long u = n < 0 ? 0ul - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
  do *--p = static_cast<char>('0' + u % 10);
  while ((u /= 10) != 0);
  if (n < 0) *--p = '-';
  an(p, static_cast<size_t>(ende - p));
}

host_ausgabe_text::host_ausgabe_text(std::string& ziel, size_t vorrat) : ziel_(ziel) {
  ziel_.clear();
  size_t groesse = vorrat < 64 ? 64 : vorrat;
  puffer_ = static_cast<char*>(std::malloc(groesse));
  if (!puffer_) std::abort();  // as std::string does without memory
  pos_ = puffer_;
  ende_ = puffer_ + groesse;
}

host_ausgabe_text::~host_ausgabe_text() {
  fertig();
  std::free(puffer_);
}

void host_ausgabe_text::platz_machen(size_t n) {
  size_t belegt = static_cast<size_t>(pos_ - puffer_), groesse = static_cast<size_t>(ende_ - puffer_);
  size_t neu = belegt + n > 2 * groesse ? belegt + n : 2 * groesse;
  char* p = static_cast<char*>(std::realloc(puffer_, neu));
  if (!p) std::abort();
  puffer_ = p;
  pos_ = p + belegt;
  ende_ = p + neu;
}

void host_ausgabe_text::fertig() {
  ziel_.append(puffer_, static_cast<size_t>(pos_ - puffer_));
  pos_ = puffer_;
}

host_datei host_datei_machen(const host_erzeugte_datei& d, size_t vorrat) {
  host_datei f{d.name, {}};
  host_ausgabe_text aus(f.inhalt, vorrat);
  d.machen(aus);
  aus.fertig();
  return f;
}

namespace {

constexpr const char* neu_endung = ".neu-";
constexpr size_t puffer_groesse = 64 * 1024;  // what a file's bytes pass through on their way to the disk

// The buffer a file's bytes pass on their way into it: written out each
// time it is full. A write that fails keeps its host error; the bytes after
// it are dropped, for the file is given up.
class datei_ausgabe final : public host_ausgabe {
 public:
  explicit datei_ausgabe(size_t groesse) : puffer_(groesse) {}
  void beginnen(int fd) {
    fd_ = fd;
    fehler_ = 0;
    geschrieben_ = 0;
    pos_ = puffer_.data();
    ende_ = pos_ + puffer_.size();
  }
  // The rest of the buffer into the file: 0, or the host error of the first write that failed.
  int beenden() {
    leeren();
    return fehler_;
  }
  size_t geschrieben() const { return geschrieben_; }  // bytes in the file

 private:
  void platz_machen(size_t) override { leeren(); }
  // A run as long as the buffer goes to the file as it is, after what the buffer holds.
  void an_lang(const char* bytes, size_t n) override {
    if (n < puffer_.size()) return host_ausgabe::an_lang(bytes, n);
    leeren();
    schreiben(bytes, n);
  }
  void leeren() {
    schreiben(puffer_.data(), static_cast<size_t>(pos_ - puffer_.data()));
    pos_ = puffer_.data();
  }
  void schreiben(const char* p, size_t n) {
    const char* ende = p + n;
    while (!fehler_ && p < ende) {
      ssize_t w = ::write(fd_, p, static_cast<size_t>(ende - p));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        fehler_ = w < 0 ? errno : ENOSPC;
      } else {
        p += w;
        geschrieben_ += static_cast<size_t>(w);
      }
    }
  }
  std::vector<char> puffer_;
  int fd_ = -1;
  int fehler_ = 0;
  size_t geschrieben_ = 0;
};

// Temporary files an interrupted run left: "NAME.neu-XXXXXX" for the names given.
void reste_entfernen(const std::string& ordner, const std::vector<host_erzeugte_datei>& dateien) {
  DIR* d = ::opendir(ordner.c_str());
  if (!d) return;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    for (const host_erzeugte_datei& f : dateien)
      if (name.size() == f.name.size() + 11 && name.rfind(f.name + neu_endung, 0) == 0) {
        ::unlink((ordner + "/" + name).c_str());
        break;
      }
  }
  ::closedir(d);
}

// 0 when `ordner` is a folder, else the host error of its check.
int ordner_fehler(const std::string& ordner) {
  if (geraet_stoert()) return EIO;
  struct stat st;
  if (::stat(ordner.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

// One file under a temporary name, whole and on the disk, its bytes made
// on the way through `aus`; 0 with the host error in *fehler.
int neu_schreiben(const std::string& ordner, const host_erzeugte_datei& f, datei_ausgabe& aus, std::string* neu,
                  int* fehler) {
  *neu = ordner + "/" + f.name + neu_endung + "XXXXXX";
  if (geraet_stoert()) {
    *fehler = EIO;
    neu->clear();
    return 0;
  }
  int fd = ::mkstemp(neu->data());
  if (fd < 0) {
    *fehler = errno;
    neu->clear();
    return 0;
  }
  abbruchpunkt();
  if (stoert(DOS_STOER_VOLL) || platte_ist_voll()) {
    ::close(fd);
    *fehler = ENOSPC;
    return 0;
  }
  aus.beginnen(fd);
  f.machen(aus);
  if (int e = aus.beenden()) {
    *fehler = e;
    ::close(fd);
    return 0;
  }
  if (aus.geschrieben() > 0) abbruchpunkt();  // a step once the file has its bytes (none for an empty one)
  mode_t maske = ::umask(0);
  ::umask(maske);
  if (::fchmod(fd, 0666 & ~maske) != 0 || ::fsync(fd) != 0) {
    *fehler = errno;
    ::close(fd);
    return 0;
  }
  if (::close(fd) != 0) {
    *fehler = errno;
    return 0;
  }
  return 1;
}

// How a file was moved into place, so that the move can be undone.
enum class zug { keiner, neu, getauscht, ersetzt };

// The new file `neu` to its final name `ziel` in one step. An old file there
// is exchanged with it (its bytes then under `neu`, to be put back or
// removed); where the file system cannot exchange, it is replaced. 0 with
// the host error in *fehler.
int einsetzen(const std::string& neu, const std::string& ziel, zug* z, int* fehler) {
  *z = zug::keiner;
  if (geraet_stoert()) {
    *fehler = EIO;
    return 0;
  }
  struct stat st;
  bool da = ::lstat(ziel.c_str(), &st) == 0;
  if (da && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) {
    if (::renameat2(AT_FDCWD, neu.c_str(), AT_FDCWD, ziel.c_str(), RENAME_EXCHANGE) == 0) {
      *z = zug::getauscht;
      return 1;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
      *fehler = errno;
      return 0;
    }
  }
  if (::rename(neu.c_str(), ziel.c_str()) != 0) {
    *fehler = errno;
    return 0;
  }
  *z = da ? zug::ersetzt : zug::neu;
  return 1;
}

// Undoes einsetzen: the old bytes back under the final name (the new ones
// then under `neu`), a file that was not there removed. 0 when it cannot be
// undone (replaced without an exchange) or the step fails.
int zuruecknehmen(const std::string& neu, const std::string& ziel, zug z) {
  if (z == zug::ersetzt || geraet_stoert()) return 0;
  if (z == zug::getauscht) return ::renameat2(AT_FDCWD, neu.c_str(), AT_FDCWD, ziel.c_str(), RENAME_EXCHANGE) == 0;
  return ::unlink(ziel.c_str()) == 0;
}

}  // namespace

int host_dateien_schreiben(const std::string& ordner, const std::vector<host_datei>& dateien,
                           const std::vector<std::string>& weg, host_fehlschlag* fehlschlag) {
  std::vector<host_erzeugte_datei> erzeugt;
  erzeugt.reserve(dateien.size());
  for (const host_datei& d : dateien)
    erzeugt.push_back({d.name, [&d](host_ausgabe& aus) { aus.an(d.inhalt); }});
  return host_dateien_schreiben(ordner, erzeugt, weg, fehlschlag);
}

int host_dateien_schreiben(const std::string& ordner, const std::vector<host_erzeugte_datei>& dateien,
                           const std::vector<std::string>& weg, host_fehlschlag* fehlschlag) {
  host_fehlschlag ohne;
  host_fehlschlag& f = fehlschlag ? *fehlschlag : ohne;
  f = {};
  std::error_code fehler_code;
  std::filesystem::create_directories(ordner, fehler_code);
  if (fehler_code) return aus_errno(fehler_code.value());
  if (int e = ordner_fehler(ordner)) return aus_errno(e);
  reste_entfernen(ordner, dateien);
  std::vector<std::string> neue;
  int fehler = 0;
  auto weg_damit = [&neue] {
    for (const std::string& n : neue) ::unlink(n.c_str());
  };
  datei_ausgabe aus(puffer_groesse);
  for (const host_erzeugte_datei& d : dateien) {
    std::string neu;
    int gut = neu_schreiben(ordner, d, aus, &neu, &fehler);
    if (!neu.empty()) neue.push_back(neu);
    if (!gut) {
      f.woran = d.name;
      weg_damit();
      return aus_errno(fehler);
    }
  }
  std::vector<zug> zuege(dateien.size(), zug::keiner);
  for (size_t i = 0; i < dateien.size(); ++i) {
    abbruchpunkt();
    if (einsetzen(neue[i], ordner + "/" + dateien[i].name, &zuege[i], &fehler)) continue;
    f.woran = dateien[i].name;
    for (size_t j = i; j-- > 0;)
      if (!zuruecknehmen(neue[j], ordner + "/" + dateien[j].name, zuege[j])) f.neu.insert(f.neu.begin(), dateien[j].name);
    weg_damit();
    return aus_errno(fehler);
  }
  weg_damit();  // the old bytes of the files exchanged
  for (const std::string& name : weg) ::unlink((ordner + "/" + name).c_str());
  int dfd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return 1;
}

int host_kein_ordner(const std::string& pfad) {
  std::error_code f;
  return std::filesystem::exists(pfad, f) && !std::filesystem::is_directory(pfad, f);
}
