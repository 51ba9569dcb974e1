// Old module: none (the limits and records of the league model, kept apart
// from its globals so that the rules and the record layout can use them).
// The limits of a league and its records as the program holds them in
// memory: 16-bit integers without padding, texts in code page 437, each of
// the size its file holds (the byte layout itself is league/satz's).
//
// Its divisions, in this order:
//   1. limits
//   2. the records: table row, pairing, team name, player name, goal, caution
//   3. the goal and caution areas of a match day
#pragma once
#include <cstdint>

// ---- 1. limits
constexpr int man_maxnr = 17;          // highest team number (18 teams)
constexpr int max_paar = 8;            // highest pairing slot (9 slots)
constexpr int max_sptg = 40;           // match days per league
constexpr int manlength = 18;          // team name, in 19-byte fields
constexpr int stflb_lgth = 30;         // league name, in 31 bytes
constexpr int sptgb_lgth = 30;         // match-day name, in 31 bytes
constexpr int bem_lgth[2] = {37, 48};  // the two remark lines
constexpr int splr_maxnr = 39;         // highest player index (40 players)
constexpr int splrlength = 20;         // player name
constexpr int max_torsch_eingnr = 14;  // highest goal entry per team and match day (15)
constexpr int max_verw_eingnr = 12;    // highest caution entry per team and match day (13)
constexpr int anz_torart = 7;          // goal types

// ---- 2. the records
#pragma pack(push, 1)
struct tabstr {     // one row of a league table
  int16_t pltz;     // place: carried, never computed (the place is the rank plus one)
  int16_t plpoint;  // plus points so far
  int16_t ngpoint;  // minus points so far
  int16_t plgoal;   // goals scored
  int16_t nggoal;   // goals conceded
  int16_t win;      // games won
  int16_t lost;     // games lost
  int16_t unent;    // games drawn
  int16_t games;    // games played
};
struct manergb {        // one pairing with its result
  int16_t mannr1;       // home team, -1 in an empty slot
  int16_t mannr2;       // away team, -1 in an empty slot
  int16_t ergb1;        // full-time goals of the home team, -1 when not entered
  int16_t ergb2;        // full-time goals of the away team, -1 when not entered
  int16_t hzeit_ergb1;  // half-time goals of the home team, -1 when not entered
  int16_t hzeit_ergb2;  // half-time goals of the away team, -1 when not entered
};
struct fld_inh {        // a team name, blank-padded
  char feld[19];
};
struct splr_inh {       // a player name of up to 20 characters, blank-padded
  char feld[21];
};
struct torsch_str {     // one goal of one team in one match day
  int16_t tor_sch;      // scorer's index in the team's player list, -1 for an empty entry
  char ergbzahl1[3];    // home team's score after the goal, up to 2 digits
  char ergbzahl2[3];    // away team's score after the goal, up to 2 digits
  char in_minute[4];    // minute, up to 3 digits
  int16_t torart;       // goal type, -1 for none
};
struct verw_str {       // one caution of one team in one match day
  int16_t name;         // player's index, -1 for an empty entry
  uint8_t gelb;         // 1 = yellow card
  uint8_t min;          // 1 = time penalty
  uint8_t g_rot;        // 1 = yellow-red card
  uint8_t rot;          // 1 = red card
};
#pragma pack(pop)
static_assert(sizeof(tabstr) == 18 && sizeof(manergb) == 12 && sizeof(fld_inh) == 19 && sizeof(splr_inh) == 21 &&
                  sizeof(torsch_str) == 14 && sizeof(verw_str) == 6,
              "the records have the sizes the files hold");

// ---- 3. the goal and caution areas of a match day (a record's and the working buffers)
constexpr unsigned torsch_bytes = 3780;  // 18 blocks of 15 goals
constexpr unsigned verw_bytes = 1404;    // 18 blocks of 13 cautions
