#pragma once
int papier_breite();
