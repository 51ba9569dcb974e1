// A folder of the host outside the DOS drives, named on the command line
// (the season export's): its files are written whole or not at all.
#pragma once
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct host_datei {
  std::string name;    // a plain file name in the folder, no path
  std::string inhalt;  // its bytes
};

// Where a file's bytes are made: they are appended in runs to a buffer that
// goes on to the file's target each time it is full (the file being written,
// or a string in memory), so that no file need be held whole.
class host_ausgabe {
 public:
  host_ausgabe() = default;
  host_ausgabe(const host_ausgabe&) = delete;
  host_ausgabe& operator=(const host_ausgabe&) = delete;

  // Appends n bytes.
  void an(const char* bytes, size_t n) {
    if (n > static_cast<size_t>(ende_ - pos_)) return an_lang(bytes, n);
    std::memcpy(pos_, bytes, n);
    pos_ += n;
  }
  void an(std::string_view text) { an(text.data(), text.size()); }
  void an(char c) {
    if (pos_ == ende_) platz_machen(1);
    *pos_++ = c;
  }
  // Room for `n` more bytes in one piece (n small: a few dozen bytes): where
  // to write them; bis() then says where the bytes written there end.
  char* platz(size_t n) {
    if (n > static_cast<size_t>(ende_ - pos_)) platz_machen(n);
    return pos_;
  }
  void bis(char* ende) { pos_ = ende; }
  // Appends the decimal digits of n, a '-' first when it is negative.
  void zahl(long n) {
    if (n >= 0 && n < 100 && ende_ - pos_ >= 2) {  // most numbers of a season: at once
      if (n >= 10) *pos_++ = static_cast<char>('0' + n / 10);
      *pos_++ = static_cast<char>('0' + n % 10);
      return;
    }
    zahl_lang(n);
  }

 protected:
  ~host_ausgabe() = default;
  // Passes the buffer on to the target and makes room for at least `n` more bytes.
  virtual void platz_machen(size_t n) = 0;
  // Appends n bytes that do not fit in the buffer's rest: by default into
  // the buffer, made room for as often as it takes.
  virtual void an_lang(const char* bytes, size_t n);
  char* pos_ = nullptr;   // the next byte's place in the buffer
  char* ende_ = nullptr;  // the buffer's end

 private:
  void zahl_lang(long n);
};

// A file's bytes made into a string (for a file made in memory), which it
// empties first; the string holds them all once fertig() has been called.
class host_ausgabe_text final : public host_ausgabe {
 public:
  // `vorrat`: the bytes the file is expected to take, reserved at once.
  explicit host_ausgabe_text(std::string& ziel, size_t vorrat = 16384);
  ~host_ausgabe_text();  // fertig() first
  // The bytes appended since the last call added to the string.
  void fertig();

 private:
  void platz_machen(size_t n) override;
  std::string& ziel_;
  char* puffer_ = nullptr;  // grown by realloc, which moves no bytes where the host can remap them
};

// One file of a folder written by host_dateien_schreiben whose bytes are made
// while it is written: `machen` appends them all.
struct host_erzeugte_datei {
  std::string name;  // a plain file name in the folder, no path
  std::function<void(host_ausgabe&)> machen;
};

// The bytes host_erzeugte_datei `d` makes, as a string; `vorrat` as for host_ausgabe_text.
host_datei host_datei_machen(const host_erzeugte_datei& d, size_t vorrat = 16384);

// What a failed host_dateien_schreiben left.
struct host_fehlschlag {
  std::string woran;             // the file whose step failed; "" for the folder itself
  std::vector<std::string> neu;  // the files left with their new bytes (their old ones could not be put back)
};

// Makes the folder (and the folders above it) when missing; then writes each
// file under a temporary name beside its final one, whole and on the disk,
// and only when all are written moves them into place, each in one step that
// keeps the old bytes under the temporary name (where the file system can
// exchange two names) until all are in place. A failure on the way removes
// the temporary files and replaces nothing: a step of the moving that fails
// puts back the files moved before it, and those it cannot put back are
// named in fehlschlag->neu (each whole). Other files in the folder stay as
// they are; temporary files an interrupted run left beside these names are
// removed first. 1, or 0 with the DOS error in dos_fehler and, when
// `fehlschlag` is given, what failed in it.
// Injected faults: DOS_STOER_VOLL (a full disk at the n-th file),
// DOS_STOER_GERAET (a device not ready at the n-th host call: the folder's
// check, a temporary file's making, a file's move into place or back),
// DOS_STOER_ABBRUCH (the process killed at the n-th step).
// Files named in `weg` (plain names) are removed once all are in place, where
// they are there: what an earlier run wrote that this one no longer does.
int host_dateien_schreiben(const std::string& ordner, const std::vector<host_datei>& dateien,
                           const std::vector<std::string>& weg = {}, host_fehlschlag* fehlschlag = nullptr);
// The same for files whose bytes are made while each is written: one
// buffer of a fixed size takes them on their way to the file, so that none
// of the files is held whole (the DOS_STOER_ABBRUCH steps are those of a
// file written in one piece: one after its bytes).
int host_dateien_schreiben(const std::string& ordner, const std::vector<host_erzeugte_datei>& dateien,
                           const std::vector<std::string>& weg = {}, host_fehlschlag* fehlschlag = nullptr);

// 1 when `pfad` names something that is there and is no folder (a file):
// what the export says instead of the host's "path not found".
int host_kein_ordner(const std::string& pfad);
