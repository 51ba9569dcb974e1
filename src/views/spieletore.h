// Old module: TAB_VIEW (the goals and cautions of the match day shown).
// The scorers or the cautions of the match day on the panel, one side of one
// pairing at a time, as the entry screens show them (Alt-G and Alt-V of the
// match-day overview).
#pragma once

int view_torsch();   // 1
int view_verwrng();  // 1
// Side pos of pairing paar (0 home, 1 away) drawn in the open window.
void wr_torsch(int paar, int pos);
void wr_verwrng(int paar, int pos);
