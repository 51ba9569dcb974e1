#pragma once
void fenster_zeigen(int nr);
