#pragma once
int punkte(int tore, int gegentore);
