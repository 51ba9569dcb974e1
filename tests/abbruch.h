// For the tests of saves that must leave the old file or the new one: what
// a save stopped half-way left in a folder, and a save stopped at each of
// its file steps in turn (as a kill or a power cut would stop it).
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../src/platform/dos.h"

// The new files a replacement left in the folder (named FILE.neu-XXXXXX).
inline std::vector<std::string> neu_reste(const std::string& ordner) {
  std::vector<std::string> r;
  for (auto& e : std::filesystem::directory_iterator(ordner)) {
    std::string n = e.path().filename();
    if (n.find(".neu-") != std::string::npos) r.push_back(n);
  }
  return r;
}

// For n = 1, 2, ...: `vorbereiten`, then `speichern` in a child process
// killed at its n-th file step, then `pruefen(n)` in this one as in the
// program's next run (which knows nothing of the files the killed one read
// or wrote); until a run is not stopped (whose result must be 1). 1 when
// that came within 100 steps.
inline void bei_jedem_schritt_anhalten(const std::function<void()>& vorbereiten, const std::function<int()>& speichern,
                                       const std::function<void(int n)>& pruefen) {
  for (int n = 1;; ++n) {
    ASSERT_LT(n, 100);
    vorbereiten();
    // the files as the test made them are where the run starts from, not
    // another program's change (which the saves refuse to write over)
    dos_staende_vergessen();
    std::fflush(nullptr);
    pid_t kind = ::fork();
    if (kind == 0) {
      dos_stoerung_setzen(DOS_STOER_ABBRUCH, n, 0);
      ::_exit(speichern() == 1 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    dos_staende_vergessen();  // what follows is the program's next run
    pruefen(n);
    if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "beim " << n << ". Schritt";
      return;
    }
  }
}
