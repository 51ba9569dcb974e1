#pragma once
int csv_schreiben(const char* pfad);
