// Writing a host folder whole.
#include "hostordner.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "dos.h"
#include "dos_intern.h"

using namespace dos_intern;

namespace {

constexpr const char* neu_endung = ".neu-";

// Temporary files an interrupted run left: "NAME.neu-XXXXXX" for the names given.
void reste_entfernen(const std::string& ordner, const std::vector<host_datei>& dateien) {
  DIR* d = ::opendir(ordner.c_str());
  if (!d) return;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    for (const host_datei& f : dateien)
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

// One file under a temporary name, whole and on the disk; 0 with the host error in *fehler.
int neu_schreiben(const std::string& ordner, const host_datei& f, std::string* neu, int* fehler) {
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
  for (size_t fertig = 0; fertig < f.inhalt.size();) {
    ssize_t w = ::write(fd, f.inhalt.data() + fertig, f.inhalt.size() - fertig);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      *fehler = w < 0 ? errno : ENOSPC;
      ::close(fd);
      return 0;
    }
    fertig += static_cast<size_t>(w);
    abbruchpunkt();
  }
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
  for (const host_datei& d : dateien) {
    std::string neu;
    int gut = neu_schreiben(ordner, d, &neu, &fehler);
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
