// The DOS layer's errors: DOS error numbers from host errors, the
// critical-error hook for a device that is not ready, and the faults tests
// inject.
#include <algorithm>
#include <cerrno>
#include <csignal>

#include "dos_intern.h"

int dos_fehler = 0;

namespace {

kritisch_hook kritisch = nullptr;

struct stoerung {
  bool an = false;
  int rest = 0;
  bool dauerhaft = false;
  int fehler = 0;
};
constexpr int STOER_ARTEN = DOS_STOER_SPEICHER + 1;
stoerung stoer[STOER_ARTEN];
bool platte_voll = false;

}  // namespace

namespace dos_intern {

int fehlschlag(int nr) {
  dos_fehler = nr;
  return 0;
}

int geraet_fehler(int nr) {
  // The critical-error hook decides nothing: the call fails with what happened.
  if (kritisch) kritisch(nr);
  return fehlschlag(nr);
}

int aus_errno(int e) {
  switch (e) {
    case ENOENT: return fehlschlag(DOSF_DATEI);
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return fehlschlag(DOSF_PFAD);
    case EMFILE: case ENFILE: return fehlschlag(DOSF_ZUVIELE);
    case EROFS: return fehlschlag(DOSF_SCHREIBSCHUTZ);
    case EACCES: case EPERM: case EISDIR: case EEXIST: case EBUSY: case ETXTBSY: case EBADF:
      return fehlschlag(DOSF_ZUGRIFF);
    case ENOSPC: case EDQUOT: case EFBIG: return fehlschlag(DOSF_SPEICHER);
    case EIO: return geraet_fehler(DOSF_EA_FEHLER);
    case ENXIO: case ENODEV: case ENOMEDIUM: return geraet_fehler(DOSF_NICHT_BEREIT);
    default: return fehlschlag(DOSF_ALLGEMEIN);
  }
}

// True when an injected fault of this kind hits the current call.
bool stoert(int art) {
  stoerung& s = stoer[art];
  if (!s.an) return false;
  if (s.rest > 1) {
    --s.rest;
    return false;
  }
  if (!s.dauerhaft) s.an = false;
  if (art == DOS_STOER_VOLL) platte_voll = true;
  return true;
}

void abbruchpunkt() {
  if (stoert(DOS_STOER_ABBRUCH)) ::raise(SIGKILL);
}

// Every file call first meets an injected device fault, if one is due.
bool geraet_stoert() {
  abbruchpunkt();
  return stoert(DOS_STOER_GERAET);
}

int stoer_fehler(int art) { return stoer[art].fehler; }
bool platte_ist_voll() { return platte_voll; }

}  // namespace dos_intern

using namespace dos_intern;

void dos_kritisch_setzen(kritisch_hook h) { kritisch = h; }

void dos_stoerung_setzen(int art, int nach, int dauerhaft) {
  static const int fehler_je_art[STOER_ARTEN] = {DOSF_DATEI,     DOSF_SPEICHER,  DOSF_ALLGEMEIN,
                                                 DOSF_SPEICHER,  DOSF_NICHT_BEREIT, 0,
                                                 DOSF_EA_FEHLER, DOSF_EA_FEHLER, DOSF_EA_FEHLER,
                                                 DOSF_SPEICHER};
  if (art < 0 || art >= STOER_ARTEN) return;
  stoer[art] = stoerung{true, std::max(nach, 1), dauerhaft != 0, fehler_je_art[art]};
  if (art == DOS_STOER_VOLL && nach <= 1) platte_voll = true;  // full from now on
}

int dos_stoerung_offen(int art) { return art >= 0 && art < STOER_ARTEN && stoer[art].an; }

void dos_stoerungen_aus() {
  for (stoerung& s : stoer) s = stoerung{};
  platte_voll = false;
}
