#pragma once
// Bank files built to be hard on the reader, shared by the tests and the benchmark.

#include <cstdint>
#include <vector>

// A bank (8 KB at n = 480) whose preset zones all name one instrument through n
// generators, and whose instrument zones all reach its n generators: the zone
// indices run 0, n, 0, n, ..., so every other zone covers the first n records.
// Walked afresh at every use, one preset means n/2 x n x n/2 x n generator
// visits. Its preset P0 plays sample S0 on key 0 alone.
std::vector<std::uint8_t> OverlappingZonesBank(std::uint16_t n = 480);

// A bank whose index ranges overlap at every level: the zone indices of the
// presets and instruments and the generator indices of both kinds of zone
// run 0, n, 1, n - 1, 2, n - 2, ..., so every other record covers a long run
// of the next level and no two runs are alike. n is zones, the number of
// preset zones, instruments and instrument zones alike; the generators mix
// key ranges with instruments or samples. Walking each zone once, run by
// run, still costs the square of zones.
std::vector<std::uint8_t> OverlappingLevelsBank(std::uint16_t zones, std::size_t presets);
