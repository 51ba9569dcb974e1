#pragma once
void kurve_zeichnen();
