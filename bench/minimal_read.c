/* The least a program can do for one bank, in plain C without the C++
   runtime: open the file, walk the chunk headers to the preset data, read it
   whole and walk its preset headers. The reference of the whole-program
   comparison in scripts/bench. */

#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static uint32_t size_of(const uint8_t* header) {
  return header[4] | header[5] << 8 | header[6] << 16 | (uint32_t)header[7] << 24;
}

static int read_all(int fd, void* into, size_t count) { return read(fd, into, count) == (ssize_t)count; }

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: bench_minimal_read_c FILE\n");
    return 2;
  }
  const int fd = open(argv[1], O_RDONLY);
  if (fd < 0) return 1;
  uint8_t header[12];
  off_t position = 12;
  if (!read_all(fd, header, 12)) return 1;
  for (int list = 0; list < 2; ++list) { /* INFO, then the sample data */
    if (!read_all(fd, header, 8)) return 1;
    position += 8 + (off_t)size_of(header);
    if (lseek(fd, position, SEEK_SET) != position) return 1;
  }
  if (!read_all(fd, header, 12) || memcmp(header, "LIST", 4) != 0 || size_of(header) < 4) return 1;
  const size_t size = size_of(header) - 4;
  uint8_t* data = malloc(size ? size : 1);
  if (!data || !read_all(fd, data, size)) return 1;
  close(fd);
  /* The preset headers: the first sub-chunk, 38 bytes each. */
  unsigned long presets = 0;
  if (size >= 8) {
    const uint32_t phdr = size_of(data);
    for (size_t at = 8; at + 38 <= 8 + (size_t)phdr && at + 38 <= size; at += 38) presets += data[at] != 0;
  }
  printf("%zu %lu\n", size, presets);
  free(data);
  return 0;
}
