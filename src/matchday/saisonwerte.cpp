// The stored season read as values for the statistics.
#include "saisonwerte.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "../league/pfade.h"
#include "../league/saisonbild.h"
#include "../league/spieltagdatei.h"
#include "../league/staffel.h"
#include "../platform/dos.h"
#include "../ui/dateifehler.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"

namespace {

// What the goal statistics read of a record: name, pairings, remarks and goal entries.
constexpr unsigned tore_bis = satz_tore_ab + torsch_bytes;

// The records are read in blocks, as many whole records (each with its
// table) as one read of up to 64 KB takes, and served from there: the season
// is read in a few calls instead of one or two for every match day.
struct serienblock {
  std::vector<uint8_t> bytes;
  int erster = 0;        // the block's first match day
  unsigned gelesen = 0;  // bytes the read gave
} block;                 // kept from one series to the next, so that its buffer is made once

// Record k of the open file h from the block, which is read anew from k on
// when it does not hold k; *satz and the bytes of k the file gave (less than
// tore_bis for a record the file ends in). 0 after a DOS error.
int aus_der_serie(int h, int k, const uint8_t** satz, unsigned* gelesen) {
  unsigned satzlaenge = bytes_pr_sptg + bytes_pr_tab;
  auto im_block = [&] {
    return k >= block.erster && static_cast<unsigned long>(k - block.erster) * satzlaenge < block.gelesen;
  };
  *gelesen = 0;
  if (!im_block()) {
    unsigned saetze = std::clamp<unsigned>(65535 / satzlaenge, 1, static_cast<unsigned>(anzsptg - k));
    block.bytes.resize(std::max<size_t>(static_cast<size_t>(saetze) * satzlaenge, tore_bis));
    block.erster = k;
    block.gelesen = 0;
    long ab = static_cast<long>(k) * static_cast<long>(satzlaenge);
    if (!dos_positionieren(h, ab, DOS_VOM_ANFANG, nullptr) ||
        !dos_lesen(h, block.bytes.data(), static_cast<unsigned>(block.bytes.size()), &block.gelesen))
      return 0;
    if (!im_block()) return 1;  // the file ends before k: nothing of it
  }
  unsigned ab = static_cast<unsigned>(k - block.erster) * satzlaenge;
  *satz = block.bytes.data() + ab;
  *gelesen = std::min(block.gelesen - ab, tore_bis);
  return 1;
}

// A match day that counts nothing: no pairing, every byte of its goals zero.
void nicht_gelesen(spieltagstore* t) {
  t->gelesen = false;
  t->kopf = spieltag_kopf{};
  std::memset(t->tore, 0, sizeof t->tore);
}

// The head and goals of a record of n teams into *t; 0 for a damaged head
// (*t then counts nothing).
int tore_uebernehmen(const uint8_t* satz, int n, spieltagstore* t) {
  if (!kopf_lesen(satz, n, &t->kopf)) {
    nicht_gelesen(t);
    return 0;
  }
  std::memcpy(t->tore, satz + satz_tore_ab, torsch_bytes);
  t->gelesen = true;
  return 1;
}

}  // namespace

int saisonkoepfe_lesen(std::vector<spieltag_kopf>* aus) {
  aus->clear();
  spieltagdatei_offen datei;
  for (int k = 0; k < anzsptg; ++k) {
    spieltag_kopf kopf;
    if (!spieltagkopf_lesen(k, &kopf)) return 0;
    aus->push_back(kopf);
  }
  return 1;
}

int grafikkoepfe_lesen(std::vector<spieltag_kopf>* aus) {
  aus->clear();
  nebendatei(sptgname, ".SPT");
  int h;
  if (!dos_oeffnen(sptgname, DOS_LESEN, &h)) {
    pr_message("Datei nicht gefunden");
    return 0;
  }
  const long groesse = static_cast<long>(bytes_pr_sptg + bytes_pr_tab);
  for (int k = 0; k < anzsptg; ++k) {
    uint8_t satz[satz_bem1_ab];
    unsigned n = 0;
    if (!dos_positionieren(h, k * groesse, DOS_VOM_ANFANG, nullptr) || !dos_lesen(h, satz, sizeof satz, &n) ||
        n < sizeof satz) {
      pr_message("Fehler beim Laden der Daten");
      dos_schliessen(h);
      return 0;
    }
    spieltag_kopf kopf;
    if (!kopf_lesen(satz, anzman, &kopf)) {  // team numbers and results index the totals
      satz_beschaedigt(k);
      dos_schliessen(h);
      return 0;
    }
    aus->push_back(kopf);
  }
  dos_schliessen(h);
  return 1;
}

int saisonraenge_lesen(std::vector<std::vector<int>>* aus) {
  aus->clear();
  spieltagdatei_offen datei;
  for (int k = 0; k < anzsptg; ++k) {
    tabstr tab[18];
    int rang[18];
    if (!spieltagtabelle_lesen(k, tab, rang)) return 0;
    aus->emplace_back(rang, rang + anzman);
  }
  return 1;
}

int saisontore_lesen(std::vector<spieltagstore>* aus) {
  aus->clear();
  nebendatei(sptgname, ".SPT");
  s_scrinh();
  int h;
  if (!dos_oeffnen(sptgname, DOS_LESEN, &h)) {
    check_error();
    return 0;
  }
  aus->resize(static_cast<size_t>(anzsptg));
  block.erster = 0;
  block.gelesen = 0;
  for (int k = 0; k < anzsptg; ++k) {
    const uint8_t* satz = nullptr;
    unsigned gelesen = 0;
    if (!aus_der_serie(h, k, &satz, &gelesen)) {
      nicht_gelesen(&(*aus)[static_cast<size_t>(k)]);
      s_scrinh();
      check_error();
      continue;
    }
    // Team numbers and the count of pairings index the blocks and the
    // counters: a record that fails the loader's checks gives nothing.
    spieltagstore& tag = (*aus)[static_cast<size_t>(k)];
    if (gelesen < tore_bis || !tore_uebernehmen(satz, anzman, &tag)) {
      nicht_gelesen(&tag);
      s_scrinh();
      satz_beschaedigt(k);
      p_scrinh();
    }
  }
  dos_schliessen(h);
  return 1;
}

int koepfe_im_bild(const saisonbild& b, int n, std::vector<spieltag_kopf>* aus) {
  aus->assign(static_cast<size_t>(b.anz), spieltag_kopf{});
  for (int k = 0; k < b.anz; ++k)
    if (!kopf_lesen(b.daten.data() + static_cast<size_t>(k) * b.groesse, n, &(*aus)[static_cast<size_t>(k)])) return 0;
  return 1;
}

int raenge_im_bild(const saisonbild& b, int n, std::vector<std::vector<int>>* aus) {
  aus->clear();
  for (int k = 0; k < b.anz; ++k) {
    tabstr tab[18];
    int rang[18];
    if (!tabelle_lesen(b.daten.data() + static_cast<size_t>(k) * b.groesse + satz_spieltagteil, n, tab, rang)) return 0;
    aus->emplace_back(rang, rang + n);
  }
  return 1;
}

int tore_im_bild(const saisonbild& b, int n, std::vector<spieltagstore>* aus) {
  aus->clear();
  aus->resize(static_cast<size_t>(b.anz));
  for (int k = 0; k < b.anz; ++k)
    if (!tore_uebernehmen(b.daten.data() + static_cast<size_t>(k) * b.groesse, n, &(*aus)[static_cast<size_t>(k)]))
      return 0;
  return 1;
}
