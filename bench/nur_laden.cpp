// The floor of the start-up benchmark: a process that only reads the data
// files the program loads at start-up, and ends.
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  long summe = 0;
  for (const char* name : {"SSATZ17.SFT", "WINDAT.WD1", "icon1"}) {
    FILE* f = std::fopen((std::string(argv[1]) + "/" + name).c_str(), "rb");
    if (!f) return 1;
    char puffer[4096];
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) summe += static_cast<long>(n);
    std::fclose(f);
  }
  return summe > 0 ? 0 : 1;
}
