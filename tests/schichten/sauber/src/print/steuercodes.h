#pragma once
int steuercode(int nr);
