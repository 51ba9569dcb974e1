// The floor of the benchmarks that time a whole run of the program: a
// process that only reads the files it is given, each whole (one read of its
// size), and with --schreiben QUELLE then writes QUELLE's bytes to standard
// output in one write(), from a mapping of QUELLE (so that the bytes come
// from memory, as the program's output does, and are not read once more).
//
//   nur_laden [--schreiben QUELLE] DATEI...
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

// The file at `pfad` opened for reading, its size in *groesse; -1 when it cannot be.
int oeffnen(const char* pfad, size_t* groesse) {
  int fd = ::open(pfad, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return -1;
  }
  *groesse = static_cast<size_t>(st.st_size);
  return fd;
}

// Reads the file at `pfad` whole into `puffer`; 1, or 0 when it cannot be read.
int ganz_lesen(const char* pfad, std::vector<char>& puffer) {
  size_t groesse = 0;
  int fd = oeffnen(pfad, &groesse);
  if (fd < 0) return 0;
  if (puffer.size() < groesse) puffer.resize(groesse);
  size_t fertig = 0;
  while (fertig < groesse) {
    ssize_t n = ::read(fd, puffer.data() + fertig, groesse - fertig);
    if (n <= 0) break;
    fertig += static_cast<size_t>(n);
  }
  ::close(fd);
  return fertig == groesse;
}

// Writes the bytes of the file at `pfad` to standard output; 1, or 0 on any failure.
int ausgeben(const char* pfad) {
  size_t groesse = 0;
  int fd = oeffnen(pfad, &groesse);
  if (fd < 0) return 0;
  if (groesse == 0) {
    ::close(fd);
    return 1;
  }
  void* p = ::mmap(nullptr, groesse, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (p == MAP_FAILED) return 0;
  const char* bytes = static_cast<const char*>(p);
  size_t fertig = 0;
  while (fertig < groesse) {
    ssize_t n = ::write(1, bytes + fertig, groesse - fertig);
    if (n <= 0) break;
    fertig += static_cast<size_t>(n);
  }
  ::munmap(p, groesse);
  return fertig == groesse;
}

}  // namespace

int main(int argc, char** argv) {
  const char* quelle = nullptr;
  int i = 1;
  if (i + 1 < argc && std::strcmp(argv[i], "--schreiben") == 0) {
    quelle = argv[i + 1];
    i += 2;
  }
  if (i >= argc) return 2;
  std::vector<char> puffer(1 << 16);
  for (; i < argc; ++i)
    if (!ganz_lesen(argv[i], puffer)) return 1;
  if (quelle && !ausgeben(quelle)) return 1;
  return 0;
}
