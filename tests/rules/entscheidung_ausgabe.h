// A decision in a failed comparison of the tests, as its line in the decisions file.
#pragma once
#include <ostream>

#include "../../src/rules/entscheidungen.h"

inline void PrintTo(const entscheidung& e, std::ostream* os) { *os << entscheidungen_text({e}); }
