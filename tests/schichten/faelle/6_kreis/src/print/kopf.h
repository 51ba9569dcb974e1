#pragma once
#include "seite.h"
int kopf_hoehe();
