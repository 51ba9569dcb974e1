#pragma once
void uebersicht_zeigen();
