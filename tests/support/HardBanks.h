#pragma once
// Bank files built to be hard on the reader, shared by the tests and the benchmark.

#include <cstdint>
#include <vector>

// 8 KB whose preset zones all name one instrument through 480 generators,
// and whose instrument zones all reach its 480 generators: the zone indices
// run 0, 480, 0, 480, ..., so every other zone covers the first 480 records.
// Walked afresh at every use, one preset means 240 x 480 x 240 x 480
// generator visits. Its preset P0 plays sample S0 on key 0 alone.
std::vector<std::uint8_t> OverlappingZonesBank();
