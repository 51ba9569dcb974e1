// The same header of the league, named in every way a compiler finds it.
#include "./../league/staffel.h"
#include "../../src/league/staffel.h"
#include "league/staffel.h"
#include <league/staffel.h>
#include "../ui/../league/staffel.h"
#include "staffel.h"
  #  include   "..//league/./staffel.h"
#include "wertung.h"
#include <string>
