#pragma once
int rand_breite();
