// The working match day (the current and the previous one, their tables and
// rankings, the league's team count and marks) as bytes, so that a test sees
// whether a computation over values left it exactly as it was.
#pragma once
#include <string>

#include "../src/league/staffel.h"

inline std::string arbeitsstand() {
  std::string s;
  auto dazu = [&s](const void* p, size_t n) {
    if (p) s.append(static_cast<const char*>(p), n);
  };
  dazu(sptgb_v, sizeof sptgb_v), dazu(&akt_satznr, sizeof akt_satznr), dazu(&anz_paar, sizeof anz_paar);
  dazu(sptginh, sizeof sptginh), dazu(bem_v1, sizeof bem_v1), dazu(bem_v2, sizeof bem_v2);
  dazu(torsch_sppl_ptr, torsch_bytes), dazu(verw_sppl_ptr, verw_bytes);
  dazu(sptgtab, sizeof sptgtab), dazu(teamnr, sizeof teamnr), dazu(tabptr, sizeof tabptr);
  dazu(alt_sptgb_v, sizeof alt_sptgb_v), dazu(&anz_alt_paar, sizeof anz_alt_paar), dazu(altspinh, sizeof altspinh);
  dazu(alttab, sizeof alttab), dazu(alt_teamnr, sizeof alt_teamnr), dazu(alt_tabptr, sizeof alt_tabptr);
  dazu(&anzman, sizeof anzman), dazu(wertungs_v, sizeof wertungs_v);
  return s;
}
