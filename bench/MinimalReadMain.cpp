// The minimal read as a program of its own, to compare whole programs with
// bankscriber-cli: start, read one bank's preset data, end.

#include <cstdio>
#include <exception>

#include "bench/MinimalRead.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_minimal_read FILE\n");
    return 2;
  }
  try {
    std::printf("%zu\n", ReadPresetData(argv[1]).size);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
