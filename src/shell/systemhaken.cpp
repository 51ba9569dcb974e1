// The Ctrl-Break and critical-error hooks.
#include "systemhaken.h"

#include "../platform/dos.h"
#include "../platform/tastatur.h"

int break_handler() { return 1; }

int harderror_handler(int) { return 2; }

void hooks_einrichten() {
  tastatur_break_setzen(break_handler);
  dos_kritisch_setzen(harderror_handler);
}
