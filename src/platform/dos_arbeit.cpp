// The start of the DOS layer and its end: drive C:, the private work
// directory under $TMPDIR with its removal that signal handlers may run too,
// the data directory beside the program, and the work files' names.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "dos_intern.h"

using namespace dos_intern;

namespace {

char arbeit_pfad[4096] = "";     // kept in a plain array for the signal handler

// Removes the work directory with system calls only, so that the signal
// handlers may use it too.
void arbeit_entfernen() {
  if (!arbeit_pfad[0]) return;
  int d = ::open(arbeit_pfad, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d >= 0) {
    alignas(8) char puffer[4096];
    for (;;) {
      long n = ::syscall(SYS_getdents64, d, puffer, sizeof puffer);
      if (n <= 0) break;
      for (long pos = 0; pos < n;) {
        struct eintrag {
          uint64_t ino;
          int64_t off;
          unsigned short reclen;
          unsigned char type;
          char name[1];
        };
        auto* e = reinterpret_cast<eintrag*>(puffer + pos);
        if (std::strcmp(e->name, ".") != 0 && std::strcmp(e->name, "..") != 0) ::unlinkat(d, e->name, 0);
        pos += e->reclen;
      }
    }
    ::close(d);
  }
  ::rmdir(arbeit_pfad);
  arbeit_pfad[0] = 0;
}

void signal_ende(int sig) {
  arbeit_entfernen();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

}  // namespace

std::string dos_arbeitsverzeichnis() { return host_lw[LW_ARBEIT]; }

int dos_start(const char* programm) {
  if (host_lw[2].empty()) {
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd || !dos_laufwerk_zuordnen('C', cwd)) {
      std::free(cwd);
      std::fprintf(stderr, "tabelle: Startverzeichnis nicht lesbar\n");
      return 0;
    }
    std::free(cwd);
  }
  akt_lw = 2;
  const char* tmp = std::getenv("TMPDIR");
  std::string vorlage = std::string(tmp && *tmp ? tmp : "/tmp") + "/tabelle-XXXXXX";
  // No termination signal may come between making the directory and the
  // handler that removes it: they wait until both are in place.
  sigset_t ende_signale, vorher;
  sigemptyset(&ende_signale);
  sigaddset(&ende_signale, SIGTERM);
  sigaddset(&ende_signale, SIGHUP);
  ::sigprocmask(SIG_BLOCK, &ende_signale, &vorher);
  if (vorlage.size() >= sizeof arbeit_pfad || !::mkdtemp(vorlage.data())) {
    ::sigprocmask(SIG_SETMASK, &vorher, nullptr);
    std::fprintf(stderr, "tabelle: Arbeitsverzeichnis nicht anlegbar: %s\n", vorlage.c_str());
    return 0;
  }
  std::strcpy(arbeit_pfad, vorlage.c_str());
  host_lw[LW_ARBEIT] = vorlage;
  std::atexit(dos_ende);
  for (int sig : {SIGTERM, SIGHUP}) ::signal(sig, signal_ende);
  ::sigprocmask(SIG_SETMASK, &vorher, nullptr);

  char exe[4096];
  ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  std::string dir;
  if (n > 0) {
    exe[n] = 0;
    dir = exe;
  } else if (programm) {
    dir = programm;
  }
  dir = dir.substr(0, dir.rfind('/') == std::string::npos ? 0 : dir.rfind('/'));
  if (dir.empty()) dir = ".";
  for (const char* rel : {"/data", "/" TABELLE_DATEN_RELATIV})
    if (host_lw[LW_DATEN].empty() && ist_verzeichnis(dir + rel)) {
      host_lw[LW_DATEN] = dir + rel;
      break;
    }
  return 1;
}

void dos_ende() {
  dos_sperre_loesen();
  handles_schliessen();
  arbeit_entfernen();
}

void* dos_belegen(unsigned bytes) {
  if (stoert(DOS_STOER_SPEICHER)) return nullptr;
  return std::malloc(bytes);
}

const char* dos_arbeitsdatei(const char* name) {
  static char pfad[4][32];
  static int n = 0;
  char* p = pfad[n++ % 4];
  std::snprintf(p, sizeof pfad[0], "$:\\%s", name);
  return p;
}
