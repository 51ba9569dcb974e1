// The mouse driver's state and services.
#include "maus.h"

#include <algorithm>

namespace {

bool maus_da = true;
int x = 320, y = 240;
int x_min = 0, x_max = 639, y_min = 0, y_max = 479;
int maus_knoepfe = 0;
int zeigezaehler = -1;       // the pointer shows while this is 0
int mick_x = 0, mick_y = 0;  // motion counters since the last read
int rest_x = 0, rest_y = 0;  // pixel fractions not yet counted as mickeys (in 1/8)
int verh_x = 8, verh_y = 16; // mickeys per 8 pixels
int maus_maske = 0;
maus_handler handler = nullptr;

void melden(int ereignis) {
  if (handler && (ereignis & maus_maske)) handler(ereignis, maus_knoepfe, x, y);
}

}  // namespace

void maus_vorhanden_setzen(int ja) { maus_da = ja != 0; }

void maus_reset(int* status, int* k) {
  *status = maus_da ? -1 : 0;
  *k = maus_da ? 2 : 0;
  if (!maus_da) return;
  x_min = 0;
  x_max = 639;
  y_min = 0;
  y_max = 479;
  x = 320;
  y = 240;
  zeigezaehler = -1;
  mick_x = mick_y = rest_x = rest_y = 0;
  verh_x = 8;
  verh_y = 16;
  maus_maske = 0;
  handler = nullptr;
}

void maus_zeigen() {
  if (zeigezaehler < 0) ++zeigezaehler;
}
void maus_verbergen() { --zeigezaehler; }

void maus_position(int* k, int* px, int* py) {
  *k = maus_knoepfe;
  *px = x;
  *py = y;
}

void maus_setzen(int nx, int ny) {
  x = std::clamp(nx, x_min, x_max);
  y = std::clamp(ny, y_min, y_max);
}

void maus_x_bereich(int a, int b) {
  x_min = std::max(0, std::min(a, b));
  x_max = std::min(639, std::max(a, b));
  x = std::clamp(x, x_min, x_max);
}

void maus_y_bereich(int a, int b) {
  y_min = std::max(0, std::min(a, b));
  y_max = std::min(479, std::max(a, b));
  y = std::clamp(y, y_min, y_max);
}

void maus_mickeys(int* dx, int* dy) {
  *dx = mick_x;
  *dy = mick_y;
  mick_x = mick_y = 0;
}

void maus_handler_setzen(int m, maus_handler h) {
  maus_maske = m;
  handler = h;
}

void maus_verhaeltnis(int h, int v) {
  if (h > 0) verh_x = h;
  if (v > 0) verh_y = v;
}

void maus_schwelle(int) {}  // the host's own acceleration applies

void maus_handler_tauschen(int m, maus_handler h, int* alte_maske, maus_handler* alter) {
  *alte_maske = maus_maske;
  *alter = handler;
  maus_maske = m;
  handler = h;
}

void maus_bewegt_nach(int nx, int ny) {
  if (!maus_da) return;
  // Mickeys for the pixels the hand moved, even where the range stops the pointer.
  rest_x += (nx - x) * verh_x;
  rest_y += (ny - y) * verh_y;
  int mx = rest_x / 8, my = rest_y / 8;
  rest_x -= mx * 8;
  rest_y -= my * 8;
  int altx = x, alty = y;
  maus_setzen(nx, ny);
  mick_x += mx;
  mick_y += my;
  if (mx || my || x != altx || y != alty) melden(MAUS_BEWEGT);
}

void maus_bewegt_um(int dx, int dy) {
  if (!maus_da || (!dx && !dy)) return;
  mick_x += dx;
  mick_y += dy;
  maus_setzen(x + dx * 8 / verh_x, y + dy * 8 / verh_y);
  melden(MAUS_BEWEGT);
}

void maus_knopf(int knopf, int gedrueckt) {
  if (!maus_da) return;
  int bit = knopf == 0 ? 1 : 2;
  maus_knoepfe = gedrueckt ? (maus_knoepfe | bit) : (maus_knoepfe & ~bit);
  int ereignis = knopf == 0 ? (gedrueckt ? MAUS_LINKS_AB : MAUS_LINKS_AUF)
                            : (gedrueckt ? MAUS_RECHTS_AB : MAUS_RECHTS_AUF);
  melden(ereignis);
}

int maus_zeiger_sichtbar() { return maus_da && zeigezaehler >= 0; }

void maus_zeiger_ort(int* px, int* py) {
  *px = x;
  *py = y;
}
