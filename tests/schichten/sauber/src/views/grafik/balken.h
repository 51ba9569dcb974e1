#pragma once
void balken_zeichnen(int hoehe);
