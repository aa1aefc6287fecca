// MusE's own loader of instrument definitions, from Debian's muse package,
// which installs it as shared libraries without headers: the few functions
// and globals needed are named by their symbols. Loads every .idf file of a
// folder as MusE does when it starts, then answers the queries of a file,
// one a line, tab-separated:
//   count                            the instruments kept, MusE's own not counted
//   patch NAME NUMBER DRUM           the name MusE shows for that patch (NUMBER:
//                                    bank and program bytes, 0xFF where not sent)
//   map NAME CHANNEL NUMBER          the 128 key names of that patch's drum map
//                                    on that channel (0 to 15), tab-separated
// An instrument MusE did not keep answers "missing".
//   muse_loader FOLDER EMPTY_FOLDER QUERIES ANSWERS

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

// Outside any unnamed namespace: the functions declared with them have their
// libraries' linkage.
// Qt 5's QString as its programs pass it: a pointer to shared data. Not
// trivially copyable, so passed and returned through memory as the real one.
struct QStr {
  void* d = nullptr;
  QStr() = default;
  QStr(const QStr& other) : d(other.d) {}
  QStr& operator=(const QStr& other) {
    d = other.d;
    return *this;
  }
  ~QStr() {}  // the data is left to the end of the program
};

// MusE's DrumMap: its name first, then fields of no interest here.
struct DrumMapItem {
  QStr name;
  unsigned char rest[64];
};

QStr QStringFromUtf8(const char*, int) asm("_ZN7QString15fromUtf8_helperEPKci");
extern QStr museUserInstruments asm("_ZN10MusEGlobal19museUserInstrumentsE");
extern QStr museInstruments asm("_ZN10MusEGlobal15museInstrumentsE");
extern std::list<void*> midiInstruments asm("_ZN8MusECore15midiInstrumentsE");
void InitNewDrumMap() asm("_ZN8MusECore14initNewDrumMapEv");
void InitMidiInstruments() asm("_ZN8MusECore19initMidiInstrumentsEv");
void* RegisterMidiInstrument(const QStr&) asm("_ZN8MusECore22registerMidiInstrumentERK7QString");
QStr GetPatchName(const void* instrument, int channel, int patch, bool drum, bool includeDefault) asm(
    "_ZNK8MusECore14MidiInstrument12getPatchNameEiibb");
void GetMapItem(const void* instrument, int channel, int patch, int key, DrumMapItem& item, int overrides) asm(
    "_ZNK8MusECore14MidiInstrument10getMapItemEiiiRNS_7DrumMapEi");

namespace {

QStr Q(const std::string& text) { return QStringFromUtf8(text.data(), static_cast<int>(text.size())); }

// The UTF-8 of a QString's UTF-16, read from Qt 5's shared data: its length
// at byte 4, the characters at the offset kept at byte 16.
std::string Utf8(const QStr& text) {
  const char* data = static_cast<const char*>(text.d);
  int size = 0;
  long long offset = 0;
  std::memcpy(&size, data + 4, sizeof size);
  std::memcpy(&offset, data + 16, sizeof offset);
  const auto* units = reinterpret_cast<const char16_t*>(data + offset);
  std::string out;
  for (int i = 0; i < size; ++i) {
    unsigned code = units[i];
    if (code >= 0xD800 && code < 0xDC00 && i + 1 < size) code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | code >> 18);
      out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: muse_loader FOLDER EMPTY_FOLDER QUERIES ANSWERS\n");
    return 2;
  }
  museUserInstruments = Q(argv[1]);
  museInstruments = Q(argv[2]);
  InitNewDrumMap();  // MusE's own key names, which a map's missing keys take
  InitMidiInstruments();
  void* const generic = RegisterMidiInstrument(Q("Generic midi"));

  std::ifstream queries(argv[3]);
  std::ofstream answers(argv[4], std::ios::binary);
  for (std::string line; std::getline(queries, line);) {
    const std::vector<std::string> q = Fields(line);
    if (q.size() == 1 && q[0] == "count") {
      answers << midiInstruments.size() - 1 << "\n";
      continue;
    }
    if (q.size() != 4) return 2;
    void* const instrument = RegisterMidiInstrument(Q(q[1]));
    if (instrument == generic) {
      answers << "missing\n";
    } else if (q[0] == "patch") {
      answers << Utf8(GetPatchName(instrument, 0, std::stoi(q[2]), q[3] == "1", false)) << "\n";
    } else if (q[0] == "map") {
      for (int key = 0; key < 128; ++key) {
        DrumMapItem item;
        item.name = Q("");
        GetMapItem(instrument, std::stoi(q[2]), std::stoi(q[3]), key, item, 0);
        answers << (key ? "\t" : "") << Utf8(item.name);
      }
      answers << "\n";
    } else {
      return 2;
    }
  }
  answers.close();
  // MusE's globals are left as they are: their destructors expect a whole program.
  std::_Exit(answers ? 0 : 1);
}
