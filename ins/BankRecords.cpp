#include "ins/BankRecords.h"

BankRecords LocateRecords(std::span<const std::uint8_t> body) {
  // The data of each sub-chunk in turn: an 8-byte header (identifier, size),
  // then the data; identifiers are not compared.
  std::size_t position = 0;
  auto next = [&]() {
    if (body.size() - position < 8) throw CorruptedBank();
    const std::uint32_t size = DoubleWord(body.data() + position + 4);
    const std::size_t start = position + 8;
    if (size > body.size() - start) throw CorruptedBank();
    position = start + size;
    return body.subspan(start, size);
  };

  BankRecords records;
  records.presets = RecordTable(next(), sf::PresetHeaderSize);
  records.presetZones = RecordTable(next(), sf::ZoneSize);
  next();  // preset modulators
  records.presetGenerators = RecordTable(next(), sf::GeneratorSize);
  records.instruments = RecordTable(next(), sf::InstrumentSize);
  records.instrumentZones = RecordTable(next(), sf::ZoneSize);
  next();  // instrument modulators
  records.instrumentGenerators = RecordTable(next(), sf::GeneratorSize);
  records.samples = RecordTable(next(), sf::SampleHeaderSize);
  const std::size_t headers = records.presets.Count();
  records.presetCount = headers > 0 ? headers - 1 : 0;
  return records;
}
