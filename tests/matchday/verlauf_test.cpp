// The season followed match day by match day, over values: the places from
// the stored rankings, the form letters, the results grid.
#include "../../src/matchday/verlauf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

spieltag_kopf kopf(const std::vector<manergb>& paare) {
  spieltag_kopf k{};
  k.anz_paar = static_cast<int>(paare.size());
  for (int i = 0; i < 9; ++i) k.paare[i] = i < k.anz_paar ? paare[static_cast<size_t>(i)] : manergb{-1, -1, -1, -1, -1, -1};
  return k;
}

TEST(Saisonverlauf, PlaetzeFormUndErgebnisse) {
  // three teams: C first after match day 1, A after match day 2
  EXPECT_EQ(plaetze_der_saison({{2, 0, 1}, {0, 2, 1}}, 3), std::vector<std::vector<int>>({{2, 1}, {3, 3}, {1, 2}}));
  EXPECT_TRUE(plaetze_der_saison({}, 2) == std::vector<std::vector<int>>(2));

  // A - B 2:1 and C without a game; then B - C 0:0 and A - C 1:3 (C twice: the later game stands); then C - A 2:0
  std::vector<spieltag_kopf> tage = {kopf({{0, 1, 2, 1, -1, -1}}), kopf({{1, 2, 0, 0, -1, -1}, {0, 2, 1, 3, -1, -1}}),
                                     kopf({{2, 0, 2, 0, -1, -1}})};
  EXPECT_EQ(form_der_saison(tage, 3), std::vector<std::string>({"snN", "Nu-", "-Ss"}));
  EXPECT_EQ(form_der_saison(tage, 4)[3], "---");  // a team on no match day

  tage.push_back(kopf({{0, 1, 0, 4, -1, -1}}));  // A - B met again: the last result stands
  ergebnisraster r = ergebnisse_der_saison(tage, 3);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0][1].heim, 0);
  EXPECT_EQ(r[0][1].gast, 4);
  EXPECT_EQ(r[2][0].heim, 2);
  EXPECT_EQ(r[0][2].gast, 3);
  EXPECT_EQ(r[1][0].heim, -1);  // B never played A at home
  EXPECT_EQ(r[1][1].heim, -1);
}

}  // namespace
