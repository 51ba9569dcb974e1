// A guard for every test binary: program code ends the process with exit(0)
// on its orderly shutdown, which would let a test stop half-way and still
// count as passed. Ending the process while a test runs is therefore turned
// into a failure, except in the child of a death test, where ending is the point.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const char* laufender_test = nullptr;

class wache : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& t) override { laufender_test = t.name(); }
  void OnTestEnd(const ::testing::TestInfo&) override { laufender_test = nullptr; }
};

void beim_ende() {
  if (!laufender_test || !GTEST_FLAG_GET(internal_run_death_test).empty()) return;
  std::fprintf(stderr, "\nDer Test %s hat den Prozess vorzeitig beendet.\n", laufender_test);
  std::fflush(stderr);
  ::_exit(1);
}

struct anmelden {
  anmelden() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new wache);
    std::atexit(beim_ende);
  }
} angemeldet;

}  // namespace
