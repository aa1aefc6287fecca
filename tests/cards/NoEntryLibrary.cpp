// A library named like the card software's manager library, but without its
// entry.
extern "C" int NotTheManager() { return 0; }
