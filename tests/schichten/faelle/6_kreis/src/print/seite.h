#pragma once
int seite_laenge();
