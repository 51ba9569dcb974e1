#pragma once
int form(int mannschaft);
