#pragma once
int dos_oeffnen(const char* name);
