#pragma once
extern int anzman;
void staffel_laden(const char* name);
