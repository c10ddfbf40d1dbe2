// A library of the test's own, found only through LD_LIBRARY_PATH.
extern "C" int TarselProba() { return 7; }
