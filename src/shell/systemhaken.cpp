// The Ctrl-Break and critical-error hooks, and what a signal that ends the
// program does first.
#include "systemhaken.h"

#include <csignal>
#include <initializer_list>

#include "../platform/dos.h"
#include "../platform/drucker.h"
#include "../platform/tastatur.h"

namespace {

struct sigaction vorher_term, vorher_hup;  // the handlers found (the work directory's removal)

// A signal that ends the program (a kill, a logout): what the file printer
// took reaches its file first, then the handler found before goes on (it
// removes the work directory and ends the program by the signal).
void ende_signal(int sig) {
  drucker_notabgabe();
  const struct sigaction& vorher = sig == SIGTERM ? vorher_term : vorher_hup;
  if (vorher.sa_handler != SIG_DFL && vorher.sa_handler != SIG_IGN && vorher.sa_handler != ende_signal) {
    vorher.sa_handler(sig);
    return;
  }
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

}  // namespace

int break_handler() { return 1; }

int harderror_handler(int) { return 2; }

void hooks_einrichten() {
  tastatur_break_setzen(break_handler);
  dos_kritisch_setzen(harderror_handler);
  struct sigaction neu = {};
  neu.sa_handler = ende_signal;
  sigemptyset(&neu.sa_mask);
  for (int sig : {SIGTERM, SIGHUP}) {
    struct sigaction alt = {};
    ::sigaction(sig, &neu, &alt);
    if (alt.sa_handler != ende_signal) (sig == SIGTERM ? vorher_term : vorher_hup) = alt;
  }
}
