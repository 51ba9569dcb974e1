// Timer tick, delays and the program's clock.
#include "uhr.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "anzeige.h"

namespace {

void resident_chain() {}  // whatever ran on the tick before the program

tick_handler vektor = resident_chain;
void (*geraet)() = nullptr;  // a device of the platform that takes every tick
int gesperrt = 0;
unsigned long ticks = 0;          // delivered
unsigned long faellig_bis = 0;    // ticks up to this number have been due
bool virtuell = false;
uint64_t virtuell_us = 0;
const auto start = std::chrono::steady_clock::now();

// Offset in seconds of the program's clock from the host's, and the moment
// (in program time) the offset was last set, for the hundredths.
int64_t versatz_s = 0;
bool fest_gesetzt = false;
int64_t fester_start_s = 0;  // headless: local time at start as given or taken

uint64_t tick_zeit_us(unsigned long n) { return uhr_tick_zeit_us(n); }

int64_t lokal_sekunden_jetzt() {
  if (fest_gesetzt) return fester_start_s + static_cast<int64_t>(uhr_jetzt_us() / 1000000);
  std::time_t t = std::time(nullptr);
  std::tm lt;
  localtime_r(&t, &lt);
  return static_cast<int64_t>(t) + lt.tm_gmtoff;
}

// Local seconds as a broken-down time (treating them as UTC avoids DST games).
std::tm zeit_zerlegen(int64_t s) {
  std::time_t t = static_cast<std::time_t>(s);
  std::tm z;
  gmtime_r(&t, &z);
  return z;
}

int64_t tage_seit_1970(int j, int m, int t) {  // proleptic Gregorian calendar
  j -= m <= 2;
  int64_t era = (j >= 0 ? j : j - 399) / 400;
  int64_t yoe = j - era * 400;
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int monatstage(int j, int m) {
  static const int t[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2 && ((j % 4 == 0 && j % 100 != 0) || j % 400 == 0)) return 29;
  return t[m - 1];
}

}  // namespace

uint64_t uhr_tick_zeit_us(unsigned long n) {
  // in 128 bits: n * 65536 * 1000000 leaves 64 bits after 178 days of ticks
  return static_cast<uint64_t>(static_cast<unsigned __int128>(n) * (65536ULL * 1000000ULL) / 1193180ULL);
}

tick_handler tick_vektor_lesen() { return vektor; }
void tick_vektor_setzen(tick_handler h) { vektor = h ? h : resident_chain; }

void int_sperren() { ++gesperrt; }
void int_freigeben() {
  if (gesperrt > 0) --gesperrt;
}

void uhr_neu_anfangen() {
  gesperrt = 0;
  uint64_t jetzt = uhr_jetzt_us();
  while (tick_zeit_us(faellig_bis + 1) <= jetzt) ++faellig_bis;
  ticks = faellig_bis;
}

unsigned long uhr_tickzahl() { return ticks; }

uint64_t uhr_jetzt_us() {
  if (virtuell) return virtuell_us;
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
}

void uhr_geraet_setzen(void (*g)()) { geraet = g; }

uint64_t uhr_naechster_tick_us() { return tick_zeit_us(faellig_bis + 1); }

void uhr_ticks_ausliefern() {
  uint64_t jetzt = uhr_jetzt_us();
  while (tick_zeit_us(faellig_bis + 1) <= jetzt) ++faellig_bis;
  // A host that slept (or a long stall) does not get a storm of ticks: like
  // the PC's interrupt controller, it keeps a few pending ones at most.
  if (!virtuell && faellig_bis > ticks + 4) ticks = faellig_bis - 4;
  while (!gesperrt && ticks < faellig_bis) {
    ++ticks;
    if (geraet) geraet();
    int_sperren();  // a handler runs with further ticks held off
    vektor();
    int_freigeben();
  }
}

void uhr_virtuell_einschalten() { virtuell = true; }
int uhr_ist_virtuell() { return virtuell; }

void uhr_virtuell_bis(uint64_t bis_us) {
  // Each tick on the way runs at its own moment; a handler that pauses moves
  // the clock on, so the next due tick is found from the clock again.
  while (tick_zeit_us(faellig_bis + 1) <= bis_us) {
    uint64_t t = tick_zeit_us(faellig_bis + 1);
    if (virtuell_us < t) virtuell_us = t;
    uhr_ticks_ausliefern();
    if (gesperrt) break;
  }
  if (virtuell_us < bis_us) virtuell_us = bis_us;
}

void delay(unsigned ms) { anzeige_verzoegern(ms); }

void uhr_datum(uhr_datum_t* d) {
  std::tm z = zeit_zerlegen(lokal_sekunden_jetzt() + versatz_s);
  d->jahr = z.tm_year + 1900;
  d->monat = z.tm_mon + 1;
  d->tag = z.tm_mday;
  d->wochentag = z.tm_wday;
}

void uhr_zeit(uhr_zeit_t* z) {
  int64_t s = lokal_sekunden_jetzt() + versatz_s;
  std::tm t = zeit_zerlegen(s);
  z->stunde = t.tm_hour;
  z->minute = t.tm_min;
  z->sekunde = t.tm_sec;
  z->hundertstel = static_cast<int>((uhr_jetzt_us() / 10000) % 100);
}

int uhr_datum_setzen(const uhr_datum_t& d) {
  if (d.jahr < 1980 || d.jahr > 2099 || d.monat < 1 || d.monat > 12 || d.tag < 1 ||
      d.tag > monatstage(d.jahr, d.monat))
    return 0;
  int64_t s = lokal_sekunden_jetzt() + versatz_s;
  int64_t tag_s = ((s % 86400) + 86400) % 86400;
  versatz_s = tage_seit_1970(d.jahr, d.monat, d.tag) * 86400 + tag_s - lokal_sekunden_jetzt();
  return 1;
}

int uhr_zeit_setzen(const uhr_zeit_t& z) {
  if (z.stunde < 0 || z.stunde > 23 || z.minute < 0 || z.minute > 59 || z.sekunde < 0 || z.sekunde > 59)
    return 0;
  int64_t s = lokal_sekunden_jetzt() + versatz_s;
  int64_t tag = s - (((s % 86400) + 86400) % 86400);
  versatz_s = tag + z.stunde * 3600 + z.minute * 60 + z.sekunde - lokal_sekunden_jetzt();
  return 1;
}

int uhr_start_setzen(const char* datum, const char* zeit) {
  int64_t s = lokal_sekunden_jetzt();
  int64_t tag = s - (((s % 86400) + 86400) % 86400), tag_s = s - tag;
  if (datum && *datum) {
    int j, m, t;
    char rest;
    if (std::sscanf(datum, "%d-%d-%d%c", &j, &m, &t, &rest) != 3 || j < 1980 || j > 2099 || m < 1 ||
        m > 12 || t < 1 || t > monatstage(j, m))
      return 0;
    tag = tage_seit_1970(j, m, t) * 86400;
  }
  if (zeit && *zeit) {
    int h, mi;
    char rest;
    if (std::sscanf(zeit, "%d:%d%c", &h, &mi, &rest) != 2 || h < 0 || h > 23 || mi < 0 || mi > 59)
      return 0;
    tag_s = h * 3600 + mi * 60;
  }
  fester_start_s = tag + tag_s - static_cast<int64_t>(uhr_jetzt_us() / 1000000);
  fest_gesetzt = true;
  versatz_s = 0;
  return 1;
}

unsigned long uhr_bios_ticks() {
  int64_t s = lokal_sekunden_jetzt() + versatz_s;
  int64_t tag_s = ((s % 86400) + 86400) % 86400;
  return static_cast<unsigned long>(tag_s * 1193180 / 65536);
}
