/*
 * Collects samples, instruments and presets in flat lists, then lays them out as nested RIFF
 * chunks. A preset or instrument stores only the index of its first zone, and a zone only that of
 * its first generator, so each one ends where the next begins. That is why every table closes with
 * a terminal record. Instruments and samples are referred to by the index their Add call returns,
 * so they are normally added before the zones that use them.
 */
#include "tests/support/Sf2Writer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Low byte first, as RIFF wants: 0x1234 becomes 34 12. Bits above the sixteenth are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}
void PutId(std::vector<std::uint8_t>& out, const char* id) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(id[i]));
}
// A name of 20 bytes or more fills the field and leaves no terminating zero; bytes past the
// twentieth are cut.
void PutName(std::vector<std::uint8_t>& out, const std::string& name) {
  std::uint8_t field[20] = {};
  std::memcpy(field, name.data(), std::min<std::size_t>(name.size(), 20));
  out.insert(out.end(), field, field + 20);
}
// No pad byte is added, so data must have an even length, as every chunk made in Bytes has.
void PutChunk(std::vector<std::uint8_t>& out, const char* id, const std::vector<std::uint8_t>& data) {
  PutId(out, id);
  Put32(out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
}
// The type counts as part of the list's data, so the size PutChunk writes includes its four bytes.
std::vector<std::uint8_t> List(const char* type, const std::vector<std::uint8_t>& chunks) {
  std::vector<std::uint8_t> data;
  PutId(data, type);
  data.insert(data.end(), chunks.begin(), chunks.end());
  return data;
}
// Zones {0, 2} with 5 generators give first indices 0, 2, 5: the first zone owns generators 0 and
// 1, the last 2 to 4. The second word is the modulator index, 0 throughout as no zone has
// modulators.
void PutZones(std::vector<std::uint8_t>& out, const std::vector<std::uint16_t>& zones, std::size_t gens) {
  for (std::uint16_t first : zones) {
    Put16(out, first);
    Put16(out, 0);
  }
  Put16(out, static_cast<std::uint32_t>(gens));  // terminal zone
  Put16(out, 0);
}
void PutGens(std::vector<std::uint8_t>& out, const std::vector<Generator>& gens) {
  for (const Generator& g : gens) {
    Put16(out, g.oper);
    Put16(out, g.amount);
  }
  Put32(out, 0);  // terminal generator
}

}  // namespace

int Sf2Writer::AddSample(const std::string& name) {
  samples_.push_back(name);
  return static_cast<int>(samples_.size() - 1);
}

int Sf2Writer::AddInstrument(const std::string& name, const std::vector<Zone>& zones) {
  // The zone count before the loop is the index of this instrument's first zone.
  instruments_.push_back({name, static_cast<std::uint16_t>(instrumentZones_.size())});
  for (const Zone& zone : zones) {
    instrumentZones_.push_back(static_cast<std::uint16_t>(instrumentGens_.size()));
    instrumentGens_.insert(instrumentGens_.end(), zone.begin(), zone.end());
  }
  return static_cast<int>(instruments_.size() - 1);
}

void Sf2Writer::AddPreset(const std::string& name, std::uint16_t bank, std::uint16_t program,
                          const std::vector<Zone>& zones) {
  presets_.push_back({name, bank, program, static_cast<std::uint16_t>(presetZones_.size())});
  for (const Zone& zone : zones) {
    presetZones_.push_back(static_cast<std::uint16_t>(presetGens_.size()));
    presetGens_.insert(presetGens_.end(), zone.begin(), zone.end());
  }
}

int Sf2Writer::AddKeyedInstrument(const std::string& name, const std::vector<KeySample>& keys) {
  std::vector<Zone> zones;
  // Each key gets its own sample, even when names repeat. In the zone the range comes first and
  // the sample last, as the format requires.
  for (const KeySample& key : keys)
    zones.push_back({KeyRange(key.low, key.high), SampleId(static_cast<std::uint16_t>(AddSample(key.sample)))});
  return AddInstrument(name, zones);
}

std::vector<std::uint8_t> Sf2Writer::Bytes(std::uint8_t version) const {
  std::vector<std::uint8_t> info;
  // Two 16-bit words, major version then minor.
  if (version != 0) PutChunk(info, "ifil", {version, 0, 1, 0});
  PutChunk(info, "INAM", {'T', 'e', 's', 't', 0, 0});

  std::vector<std::uint8_t> sdta;
  PutChunk(sdta, "smpl", std::vector<std::uint8_t>(64, 0x55));

  // Ten zero bytes are one modulator record, the terminal one.
  std::vector<std::uint8_t> phdr, pbag, pmod(10, 0), pgen, inst, ibag, imod(10, 0), igen, shdr;
  for (const Preset& p : presets_) {
    PutName(phdr, p.name);
    // The file has program before bank, the reverse of AddPreset's parameters.
    Put16(phdr, p.program);
    Put16(phdr, p.bank);
    Put16(phdr, p.firstZone);
    // Three unused 32-bit fields complete the 38-byte record: 20 + 6 + 12.
    phdr.resize(phdr.size() + 12, 0);
  }
  PutName(phdr, "EOP");
  Put16(phdr, 0);
  Put16(phdr, 0);
  // One past the last zone, which ends the last real preset.
  Put16(phdr, static_cast<std::uint32_t>(presetZones_.size()));
  phdr.resize(phdr.size() + 12, 0);
  PutZones(pbag, presetZones_, presetGens_.size());
  PutGens(pgen, presetGens_);
  for (const Inst& i : instruments_) {
    PutName(inst, i.name);
    Put16(inst, i.firstZone);
  }
  PutName(inst, "EOI");
  Put16(inst, static_cast<std::uint32_t>(instrumentZones_.size()));
  PutZones(ibag, instrumentZones_, instrumentGens_.size());
  PutGens(igen, instrumentGens_);
  for (const std::string& s : samples_) {
    PutName(shdr, s);
    // The 26 zero bytes complete a 46-byte header, so a sample carries nothing but its name.
    shdr.resize(shdr.size() + 26, 0);
  }
  PutName(shdr, "EOS");
  shdr.resize(shdr.size() + 26, 0);

  std::vector<std::uint8_t> pdta;
  PutChunk(pdta, "phdr", phdr);
  PutChunk(pdta, "pbag", pbag);
  PutChunk(pdta, "pmod", pmod);
  PutChunk(pdta, "pgen", pgen);
  PutChunk(pdta, "inst", inst);
  PutChunk(pdta, "ibag", ibag);
  PutChunk(pdta, "imod", imod);
  PutChunk(pdta, "igen", igen);
  PutChunk(pdta, "shdr", shdr);

  std::vector<std::uint8_t> body;
  PutId(body, "sfbk");
  PutChunk(body, "LIST", List("INFO", info));
  PutChunk(body, "LIST", List("sdta", sdta));
  PutChunk(body, "LIST", List("pdta", pdta));
  std::vector<std::uint8_t> file;
  PutChunk(file, "RIFF", body);
  return file;
}

std::size_t Sf2Writer::PresetDataOffset(const std::vector<std::uint8_t>& file) {
  const std::uint8_t pdta[] = {'p', 'd', 't', 'a'};
  // The search finds the list's type, which follows "LIST" and the size, hence 8 back. For version
  // 2 the type is at 142 and the header at 134. The file must contain the list.
  auto at = std::search(file.begin(), file.end(), std::begin(pdta), std::end(pdta));
  return static_cast<std::size_t>(at - file.begin()) - 8;
}

std::string WriteTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  // The process id keeps test programs running at the same time out of each other's files.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bankscriber-tests-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / name;
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path.string();
}
