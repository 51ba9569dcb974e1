// Writing a host folder whole.
#include "hostordner.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// One file under a temporary name, whole and on the disk; 0 with the host error in *fehler.
int neu_schreiben(const std::string& ordner, const host_datei& f, std::string* neu, int* fehler) {
  *neu = ordner + "/" + f.name + neu_endung + "XXXXXX";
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

}  // namespace

int host_dateien_schreiben(const std::string& ordner, const std::vector<host_datei>& dateien,
                           const std::vector<std::string>& weg) {
  std::error_code fehler_code;
  std::filesystem::create_directories(ordner, fehler_code);
  if (fehler_code || !std::filesystem::is_directory(ordner))
    return aus_errno(fehler_code ? fehler_code.value() : ENOTDIR);
  reste_entfernen(ordner, dateien);
  std::vector<std::string> neue;
  int fehler = 0;
  for (const host_datei& f : dateien) {
    std::string neu;
    int gut = neu_schreiben(ordner, f, &neu, &fehler);
    if (!neu.empty()) neue.push_back(neu);
    if (!gut) {
      for (const std::string& n : neue) ::unlink(n.c_str());
      return aus_errno(fehler);
    }
  }
  for (size_t i = 0; i < dateien.size(); ++i) {
    abbruchpunkt();
    if (::rename(neue[i].c_str(), (ordner + "/" + dateien[i].name).c_str()) != 0) {
      fehler = errno;
      for (size_t j = i; j < neue.size(); ++j) ::unlink(neue[j].c_str());
      return aus_errno(fehler);
    }
  }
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
