#!/bin/sh
# Installs what is missing, builds the program and runs every test: once in
# an ordinary build and once built with AddressSanitizer and
# UndefinedBehaviorSanitizer; then a short run of every fuzz target (clang
# and libFuzzer; a crash leaves its input in build-fuzz/fuzz-funde/).
#   sh testen.sh
set -e
cd "$(dirname "$0")"
. ./pakete.sh
pakete_sicherstellen $PAKETE_BAU $PAKETE_TEST
n="$(kerne)"
echo "Baue und pruefe build/ ..."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$n"
ctest --test-dir build --output-on-failure -j "$n"
echo "Baue und pruefe build-san/ (AddressSanitizer, UndefinedBehaviorSanitizer) ..."
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DTABELLE_SANITIZE=ON >/dev/null
cmake --build build-san -j "$n"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-san --output-on-failure -j "$n"
echo "Baue und pruefe build-fuzz/ (libFuzzer: jede Ladefunktion eine kurze Runde) ..."
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DTABELLE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$n"
ctest --test-dir build-fuzz --output-on-failure -j "$n"
echo "Alle Tests bestanden."
