// A library under the name of one the program loads, without any of its
// functions: the program must say that it cannot use it.
extern "C" int tabelle_attrappe() { return 0; }
