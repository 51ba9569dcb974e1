// The league model's globals, the current match day to and from a record, and the two resets.
#include "staffel.h"

#include <cstring>
#include <initializer_list>

#include "satz.h"

char stflb_v[31];
int anzman = 0;
fld_inh maninh[18];
char wertungs_v[18];
int anzsptg = 0;
int stfl_flag = 0;
char stflname[82];
char sptgname[82];
char splrname[82];
char stfldrive[3];
char stfldir[66];

char sptgb_v[31];
int akt_satznr = 0;
int anz_paar = 0;
manergb sptginh[9];
char bem_v1[38];
char bem_v2[49];
unsigned char* torsch_sppl_ptr = nullptr;
unsigned char* verw_sppl_ptr = nullptr;
torsch_str torsch_inh[15];
verw_str verw_inh[13];
tabstr sptgtab[18];
int teamnr[18];
tabstr* tabptr[18];

char alt_sptgb_v[31];
int anz_alt_paar = 0;
manergb altspinh[9];
char alt_bem_v1[38];
char alt_bem_v2[49];
tabstr alttab[18];
int alt_teamnr[18];
tabstr* alt_tabptr[18];

int old_sptg_flag = 0;
int new_sptg_flag = 0;
unsigned bytes_pr_sptg = 0;
unsigned bytes_pr_tab = 0;
dateistand gesehen = {0, 0};
unsigned char* adr_ptr1 = nullptr;
unsigned char* adr_ptr2 = nullptr;
unsigned char* termin_ptr = nullptr;
unsigned char* brf_spplatz = nullptr;

void torblock_leeren(int k) {
  if (!torsch_sppl_ptr || k < 0 || k >= 18) return;
  torsch_str leer[max_torsch_eingnr + 1];
  std::memset(leer, 0, sizeof leer);
  for (torsch_str& t : leer) t.tor_sch = t.torart = -1;
  torblock_schreiben(torsch_sppl_ptr, k, leer);
}

void verwblock_leeren(int k) {
  if (!verw_sppl_ptr || k < 0 || k >= 18) return;
  verw_str leer[max_verw_eingnr + 1];
  std::memset(leer, 0, sizeof leer);
  for (verw_str& v : leer) v.name = -1;
  verwblock_schreiben(verw_sppl_ptr, k, leer);
}

void kopf_uebernehmen(const spieltag_kopf& k) {
  std::memcpy(sptgb_v, k.name, 31);
  anz_paar = k.anz_paar;
  std::memcpy(sptginh, k.paare, sizeof sptginh);
}

void aktuellen_satz_schreiben(uint8_t* satz, int n) {
  kopf_schreiben(satz, sptgb_v, anz_paar, sptginh);
  std::memcpy(satz + satz_bem1_ab, bem_v1, bem_lgth[0]);
  std::memcpy(satz + satz_bem2_ab, bem_v2, bem_lgth[1]);
  std::memcpy(satz + satz_tore_ab, torsch_sppl_ptr, torsch_bytes);
  std::memcpy(satz + satz_verw_ab, verw_sppl_ptr, verw_bytes);
  tabelle_schreiben(satz + satz_spieltagteil, n, sptgtab, teamnr);
}

namespace {

// Goals and cautions: working copies reset, the buffers filled with 18 copies.
void tore_und_verwarnungen_leeren() {
  std::memset(torsch_inh, 0, sizeof torsch_inh);
  for (torsch_str& t : torsch_inh) t.tor_sch = t.torart = -1;
  std::memset(verw_inh, 0, sizeof verw_inh);
  for (verw_str& v : verw_inh) v.name = -1;
  for (int k = 0; k < 18; ++k) {
    torblock_leeren(k);
    verwblock_leeren(k);
  }
}

// The remark lines as blanks, with a terminating zero after the stored length.
void bemerkungen_leeren() {
  for (char* b : {bem_v1, alt_bem_v1}) {
    std::memset(b, ' ', bem_lgth[0]);
    b[bem_lgth[0]] = 0;
  }
  for (char* b : {bem_v2, alt_bem_v2}) {
    std::memset(b, ' ', bem_lgth[1]);
    b[bem_lgth[1]] = 0;
  }
}

}  // namespace

void tabelle_nullen(tabstr* t) {
  for (int i = 0; i < 18; ++i) {
    int16_t platz = t[i].pltz;
    std::memset(&t[i], 0, sizeof t[i]);
    t[i].pltz = platz;  // the place is carried as it is
  }
}

void rangzeiger_setzen() {
  for (int r = 0; r < 18; ++r) {
    tabptr[r] = &sptgtab[teamnr[r]];
    alt_tabptr[r] = &alttab[alt_teamnr[r]];
  }
}

void paare_leeren(manergb* slots) { std::memset(slots, 0xFF, sizeof sptginh); }

static_assert(sizeof torsch_inh * 18 == torsch_bytes && sizeof verw_inh * 18 == verw_bytes,
              "18 blocks fill the buffers");

void staffel_leeren() {
  for (manergb* slots : {sptginh, altspinh})
    for (int i = 0; i <= max_paar; ++i) slots[i].mannr1 = slots[i].mannr2 = slots[i].ergb1 = slots[i].ergb2 = -1;
  anz_paar = anz_alt_paar = 0;  // the slots in use are counted from them: none
  akt_satznr = 0;
  std::memset(wertungs_v, ' ', sizeof wertungs_v);
  tabelle_nullen(sptgtab);
  tabelle_nullen(alttab);
  tore_und_verwarnungen_leeren();
  for (int r = 0; r < 18; ++r) teamnr[r] = alt_teamnr[r] = r;
  rangzeiger_setzen();
  std::memset(sptgb_v, 0, sizeof sptgb_v);
  std::memset(alt_sptgb_v, 0, sizeof alt_sptgb_v);
  bemerkungen_leeren();
  std::memset(stflb_v, 0, sizeof stflb_v);
  for (fld_inh& m : maninh) std::memset(m.feld, ' ', sizeof m.feld);
  for (unsigned char* p : {adr_ptr1, adr_ptr2, termin_ptr})
    if (p) std::memset(p, ' ', adr_bytes);

}

void spieltage_leeren() {
  paare_leeren(sptginh);
  paare_leeren(altspinh);
  anz_paar = anz_alt_paar = 0;
  tabelle_nullen(sptgtab);
  tabelle_nullen(alttab);
  tore_und_verwarnungen_leeren();
  std::memset(sptgb_v, 0, sizeof sptgb_v);
  std::memset(alt_sptgb_v, 0, sizeof alt_sptgb_v);
  bemerkungen_leeren();
}
