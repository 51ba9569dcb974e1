#pragma once
void spool_schreiben(const char* text);
