// A folder of the host outside the DOS drives, named on the command line
// (the season export's): its files are written whole or not at all.
#pragma once
#include <string>
#include <vector>

struct host_datei {
  std::string name;    // a plain file name in the folder, no path
  std::string inhalt;  // its bytes
};

// Makes the folder (and the folders above it) when missing; then writes each
// file under a temporary name beside its final one, whole and on the disk,
// and only when all are written renames them into place. A failure on the
// way removes the temporary files and replaces nothing (a rename the host
// refuses after others leaves those replaced, each whole). Other files in the
// folder stay as they are; temporary files an interrupted run left beside
// these names are removed first. 1, or 0 with the DOS error in dos_fehler.
// Injected faults: DOS_STOER_VOLL (a full disk at the n-th file),
// DOS_STOER_ABBRUCH (the process killed at the n-th step).
// Files named in `weg` (plain names) are removed once all are in place, where
// they are there: what an earlier run wrote that this one no longer does.
int host_dateien_schreiben(const std::string& ordner, const std::vector<host_datei>& dateien,
                           const std::vector<std::string>& weg = {});

// 1 when `pfad` names something that is there and is no folder (a file):
// what the export says instead of the host's "path not found".
int host_kein_ordner(const std::string& pfad);
