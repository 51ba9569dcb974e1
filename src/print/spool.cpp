// The spool buffer and its shared state.
#include "spool.h"

#include <cstdlib>
#include <cstring>

uint16_t spoolbyte_max = 0;
unsigned char* spool_ptr = nullptr;
unsigned char* spool_ptr1 = nullptr;
unsigned char* SPOOL_SEG = nullptr;
volatile uint16_t SPOOL_OFF = 0;
volatile uint16_t SP_BYTES = 0;
volatile uint16_t SPOOL_ST = 0;

int spool_einrichten() {
  size_t groesse = static_cast<size_t>(spool_pgraph) * 16;
  spool_ptr = static_cast<unsigned char*>(std::malloc(groesse));
  if (!spool_ptr) return 0;
  std::memset(spool_ptr, ' ', groesse);
  spoolbyte_max = static_cast<uint16_t>(groesse - 1);
  spool_ptr1 = spool_ptr;
  SPOOL_SEG = spool_ptr;
  return 1;
}
