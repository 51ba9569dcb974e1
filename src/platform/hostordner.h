// A folder of the host outside the DOS drives, named on the command line
// (the season export's): its files are written whole or not at all.
#pragma once
#include <string>
#include <vector>

struct host_datei {
  std::string name;    // a plain file name in the folder, no path
  std::string inhalt;  // its bytes
};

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

// 1 when `pfad` names something that is there and is no folder (a file):
// what the export says instead of the host's "path not found".
int host_kein_ordner(const std::string& pfad);
