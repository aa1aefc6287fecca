// Registry files in the registry editor's export formats and Wine's layout.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "registry/RegistryFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace {

namespace fs = std::filesystem;

// Feeds registry text to ParseRegistryFile, or paths to ReadRegistryFile, and checks the tree or
// the error message that comes back. Content checks mostly go through ExpectValue, which has
// ValueAt open a key from the tree's root and read one value; a key that can't be opened gives
// nullopt, not a crash. Utf16File and Regedit build input, and S builds expected data with zero
// bytes in it. The last tests grow the input to millions of bytes or hundreds of thousands of
// levels, the deepest on a thread made by OnSmallStack.
std::optional<RegistryValue> ValueAt(const std::shared_ptr<const RegistryTree>& tree, const std::string& key,
                                     const std::string& name) {
  const auto opened = RegistryTree::Root(tree)->Open(key);
  if (!opened) return std::nullopt;
  return opened->Read(name);
}

// The ASSERT returns from this helper only, before value is dereferenced, so one missing value
// doesn't keep the caller from checking the rest.
void ExpectValue(const std::shared_ptr<const RegistryTree>& tree, const std::string& key, const std::string& name,
                 std::uint32_t type, const std::string& data) {
  const auto value = ValueAt(tree, key, name);
  ASSERT_TRUE(value) << key << " " << name;
  EXPECT_EQ(value->type, type) << name;
  EXPECT_EQ(value->data, data) << name;
}

// UTF-8 to UTF-16LE with a byte order mark, as the registry editor writes
// its version 5 files.
std::string Utf16File(const std::string& text) {
  std::string bytes = "\xFF\xFE";
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow: 0xC3 means one, 0xE9 two. Four-byte sequences
    // aren't decoded, so characters above U+FFFF have to be added as raw UTF-16 units.
    int more = c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (more) c &= more == 2 ? 0x0F : 0x1F;
    // Starts by stepping past the lead byte, which is why the outer loop has no increment. For C3
    // A9, c is 0x03 after the mask, then (0x03 << 6) | 0x29 = 0xE9.
    for (++i; more > 0; --more, ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

// The size is passed because a string made from the pointer alone would stop at the first zero
// byte. Sizes at the calls count the closing zero: "default text" is 12 characters, so 13.
const std::string S(const char* bytes, std::size_t size) { return std::string(bytes, size); }

TEST(RegistryFile, ReadsRegedit4) {
  const auto tree = ParseRegistryFile(
      "REGEDIT4\r\n"
      "\r\n"
      "; the card's settings\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Test]\r\n"
      "@=\"default text\"\r\n"
      "\"Path\"=\"C:\\\\SB16\\\\SFBANK\\\\SYNTHGM.SBK\"\r\n"
      "\"Quote\"=\"say \\\"hi\\\"\"\r\n"
      "\"Count\"=dword:0000007f\r\n"
      "\"Blob\"=hex:01,02,ff\r\n"
      "\"Expand\"=hex(2):25,53,4f,55,4e,44,25,5c,61,00\r\n"
      "\"Multi\"=hex(7):61,00,62,00,00\r\n"
      "\"Long\"=hex:00,01,02,03,\\\r\n"
      "  04,05,\\\r\n"
      "  06\r\n"
      "\"Gone\"=\"x\"\r\n"
      "\"Gone\"=-\r\n"
      "\"Empty\"=hex:\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Software\\Ignored]\r\n"
      "\"Path\"=\"not kept\"\r\n"
      "\r\n"
      "[HKEY_CLASSES_ROOT\\Cakewalk.Document\\shell\\open\\command]\r\n"
      "@=\"C:\\\\CAKE\\\\WPWIN.EXE \\\"%1\\\"\"\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Removed]\r\n"
      "\"A\"=\"1\"\r\n"
      "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Removed]\r\n",
      "test.reg");
  // Neither the root key nor the file's case is given: what stands under HKEY_LOCAL_MACHINE lies
  // at the tree's root, and names match in any case.
  const std::string key = "Software\\test";
  ExpectValue(tree, key, "", RegSz, S("default text\0", 13));
  ExpectValue(tree, key, "Path", RegSz, S("C:\\SB16\\SFBANK\\SYNTHGM.SBK\0", 27));
  ExpectValue(tree, key, "Quote", RegSz, S("say \"hi\"\0", 9));
  // A dword is kept as four bytes, lowest first, so 0000007f becomes 7f 00 00 00.
  ExpectValue(tree, key, "Count", RegDword, S("\x7f\0\0\0", 4));
  ExpectValue(tree, key, "Blob", RegBinary, "\x01\x02\xff");
  ExpectValue(tree, key, "Expand", RegExpandSz, S("%SOUND%\\a\0", 10));
  // Each string has its own zero and the list one more: a, 0, b, 0, 0.
  ExpectValue(tree, key, "Multi", RegMultiSz, S("a\0b\0\0", 5));
  ExpectValue(tree, key, "Long", RegBinary, S("\0\1\2\3\4\5\6", 7));
  ExpectValue(tree, key, "Empty", RegBinary, "");
  // The names come in file order, with the default value "@" as the empty name. "Gone" was set and
  // then removed, so it is absent, while "Empty" stays though it has no data.
  EXPECT_EQ(RegistryTree::Root(tree)->Open(key)->ValueNames(),
            (std::vector<std::string>{"", "Path", "Quote", "Count", "Blob", "Expand", "Multi", "Long", "Empty"}));
  // HKEY_CLASSES_ROOT is placed under Software\Classes, as Windows shows the machine's classes.
  ExpectValue(tree, "Software\\Classes\\Cakewalk.Document\\shell\\open\\command", "", RegSz,
              S("C:\\CAKE\\WPWIN.EXE \"%1\"\0", 23));
  // A key under HKEY_CURRENT_USER is accepted without an error but isn't put in the tree.
  EXPECT_EQ(RegistryTree::Root(tree)->Open("Software\\Ignored"), nullptr);
  EXPECT_EQ(RegistryTree::Root(tree)->Open("Software\\Removed"), nullptr);
}

TEST(RegistryFile, ReadsVersion5InUtf16) {
  const auto tree = ParseRegistryFile(
      Utf16File("Windows Registry Editor Version 5.00\r\n"
                "\r\n"
                "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Test]\r\n"
                "\"Name\"=\"Caf\xC3\xA9\"\r\n"
                "\"Expand\"=hex(2):25,00,53,00,4f,00,55,00,4e,00,44,00,25,00,5c,00,\\\r\n"
                "  78,00,00,00\r\n"
                "\"Count\"=dword:00000010\r\n"),
      "test.reg");
  ExpectValue(tree, "Software\\Test", "Name", RegSz, S("Caf\xC3\xA9\0", 6));
  // In version 5 the bytes of hex(2) are UTF-16: the 20 bytes over two lines are 10 units, kept as
  // 10 bytes of UTF-8 with the closing zero. REGEDIT4 has one byte for each of these characters.
  ExpectValue(tree, "Software\\Test", "Expand", RegExpandSz, S("%SOUND%\\x\0", 10));
  ExpectValue(tree, "Software\\Test", "Count", RegDword, S("\x10\0\0\0", 4));
}

// A surrogate that is no half of a pair is one replacement character, and
// the unit after it is read for itself.
TEST(RegistryFile, Utf16SurrogatesOutsideAPairAreReplaced) {
  std::string file = Utf16File("Windows Registry Editor Version 5.00\r\n[HKEY_LOCAL_MACHINE\\X]\r\n\"N\"=\"");
  // Six units, low byte first: D83C DFB9 is a pair and gives U+1F3B9; D800 before "A" is alone,
  // and so is DC00. The last D800 stands right before the closing quote, which must still end the
  // string.
  file += S("\x3C\xD8\xB9\xDF" "\x00\xD8" "A\0" "\x00\xDC" "\x00\xD8", 12);
  // Drops the second byte order mark, which belongs only at the start of the file.
  file += Utf16File("\"\r\n").substr(2);
  // Four bytes for the pair, three for each of three replacements, one for "A" and one for the
  // zero make 15. The literal is split before "A" because a \x escape would take it as another
  // hexadecimal digit.
  ExpectValue(ParseRegistryFile(file, "test.reg"), "X", "N", RegSz, S("\xF0\x9F\x8E\xB9\xEF\xBF\xBD" "A\xEF\xBF\xBD\xEF\xBF\xBD\0", 15));
}

TEST(RegistryFile, ReadsWinesSystemReg) {
  const auto tree = ParseRegistryFile(
      "WINE REGISTRY Version 2\n"
      ";; All keys relative to \\\\Machine\n"
      "\n"
      "#arch=win32\n"
      "\n"
      "[Software\\\\Creative Tech\\\\AWE32\\\\0000\\\\Settings] 1600000000\n"
      "#time=1d6a1b2c3d4e5f6\n"
      "\"GM\"=\"C:\\\\SB16\\\\SFBANK\\\\SYNTHGM.SBK\"\n"
      "\"Expand\"=str(2):\"%SystemRoot%\\\\SFBANK\"\n"
      "\"Note\"=\"caf\\xe9 \\\"quoted\\\"\"\n"
      "\"Wide\"=hex(2):41,00,00,00\n"
      "\"Count\"=dword:00000001\n",
      "system.reg");
  // The file doubles the backslashes in its key line and follows the bracket with a number;
  // neither becomes part of the key's name.
  const std::string key = "Software\\Creative Tech\\AWE32\\0000\\Settings";
  ExpectValue(tree, key, "GM", RegSz, S("C:\\SB16\\SFBANK\\SYNTHGM.SBK\0", 27));
  ExpectValue(tree, key, "Expand", RegExpandSz, S("%SystemRoot%\\SFBANK\0", 20));
  // The escape \xe9 is a character code, U+00E9, so it comes out as two bytes of UTF-8.
  ExpectValue(tree, key, "Note", RegSz, S("caf\xC3\xA9 \"quoted\"\0", 15));
  // Hex strings are UTF-16 here too: 41 00 00 00 is "A" and its zero.
  ExpectValue(tree, key, "Wide", RegExpandSz, S("A\0", 2));
  ExpectValue(tree, key, "Count", RegDword, S("\1\0\0\0", 4));
}

TEST(RegistryFile, AMalformedFileNamesTheLine) {
  const std::string key = "REGEDIT4\n[HKEY_LOCAL_MACHINE\\X]\n";
  const std::tuple<std::string, int, std::string> cases[] = {
      {"", 1, "the file is empty"},
      {"hello\n", 1, "expected \"REGEDIT4\""},
      {"REGEDIT4\n\"A\"=\"b\"\n", 2, "a value before the first key"},
      {"REGEDIT4\n[HKEY_NOWHERE\\X]\n", 2, "unknown root key 'HKEY_NOWHERE'"},
      {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\X\n", 2, "closing bracket"},
      {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A\\\\B]\n", 2, "empty part in key path"},
      {key + "\"A\"=\"open\n", 3, "without its closing double quote"},
      {key + "\"A\"=\"x\" y\n", 3, "text after the closing double quote"},
      {key + "\"A\"=\"C:\\SB16\"\n", 3, "unknown escape '\\S'"},
      {key + "\"A\"=dword:123456789\n", 3, "1 to 8 hexadecimal digits for a dword"},
      {key + "\"A\"=dword:\n", 3, "1 to 8 hexadecimal digits for a dword"},
      {key + "\"A\"=hex:01,zz\n", 3, "two hexadecimal digits"},
      {key + "\"A\"=hex:01,,02\n", 3, "two hexadecimal digits"},
      {key + "\n\"A\"=hex:01,\\\n  zz\n", 4, "two hexadecimal digits"},
      {key + "\"A\"=hex:01,\\\n", 3, "ends inside a continued line"},
      {key + "\"A\"=str(2):\"x\"\n", 3, "unknown value data"},
      {key + "\"A\"\n", 3, "expected '=' after the value name"},
      {key + "\n\ngarbage\n", 5, "expected a key in brackets or a value"},
  };
  for (const auto& [text, line, reason] : cases) {
    try {
      ParseRegistryFile(text, "test.reg");
      ADD_FAILURE() << text << ": accepted";
    } catch (const RegistryFileError& e) {
      const std::string message = e.what();
      // Searching backwards from position 0 can match only at the start, so this checks the
      // prefix.
      EXPECT_EQ(message.rfind("Registry file 'test.reg', line " + std::to_string(line) + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
  }
  // One byte is half a UTF-16 unit, so it can't be a string in a version 5 file.
  EXPECT_THROW(ParseRegistryFile(Utf16File("Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\X]\n"
                                           "\"A\"=hex(2):41\n"),
                                 "test.reg"),
               RegistryFileError);
}

// Gives the error's message, or "read" if nothing was thrown, which matches none of the expected
// messages. Exceptions of other types pass through.
std::string ReadFailure(const std::string& path) {
  try {
    ReadRegistryFile(path);
    return "read";
  } catch (const RegistryFileError& e) {
    return e.what();
  }
}

TEST(RegistryFile, AFileThatCannotBeReadIsNamed) {
  // A folder and a name that doesn't exist; only the text up to the reason is compared.
  for (const std::string& path : {std::string(BANKSCRIBER_SOURCE_DIR "/tests/data"),
                                 std::string(BANKSCRIBER_SOURCE_DIR "/tests/data/none.reg")})
    EXPECT_EQ(ReadFailure(path).rfind("Can't read registry file '" + path + "': ", 0), 0u) << ReadFailure(path);
}

#ifndef _WIN32  // devices and sparse files are POSIX; registry files are the Linux stand-in
// A device that reads without end, and a file beyond the limit, are refused
// before anything is read.
TEST(RegistryFile, OnlyARegularFileWithinTheLimitIsRead) {
  const fs::path huge = fs::temp_directory_path() / ("bankscriber-huge-" + std::to_string(getpid()) + ".reg");
  std::ofstream(huge) << "REGEDIT4\n";
  // One byte over the limit, behind a valid first line, so that the size is what gets it refused.
  fs::resize_file(huge, MaxRegistryFileSize + 1);  // sparse: costs no disk
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/zero", "not a regular file"},
      {BANKSCRIBER_SOURCE_DIR "/tests/data", "not a regular file"},
      {huge.string(), "larger than 256 MB"},
  };
  for (const auto& [path, reason] : cases)
    EXPECT_EQ(ReadFailure(path), "Can't read registry file '" + path + "': " + reason);
  fs::remove(huge);
}
#endif

#ifndef _WIN32  // FIFOs are POSIX
// Opening a FIFO for reading waits for a writer, for ever if none comes.
TEST(RegistryFile, AFifoIsRefusedWithoutWaiting) {
  const fs::path fifo = fs::temp_directory_path() / ("bankscriber-fifo-" + std::to_string(getpid()) + ".reg");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The async policy is needed: a deferred call would start only in get(), and wait_for would
  // never report it ready.
  auto failure = std::async(std::launch::async, ReadFailure, fifo.string());
  if (failure.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    ADD_FAILURE() << "the read waits for a writer";
    // Opening the other end releases a reader stuck in open, and closing it then gives that reader
    // the end of the file. Without this, get() below would wait for ever.
    close(open(fifo.c_str(), O_WRONLY));  // lets it go on
  }
  EXPECT_EQ(failure.get(), "Can't read registry file '" + fifo.string() + "': not a regular file");
  fs::remove(fifo);
}
#endif

// Files far larger than real ones: what a quadratic parser could not finish
// within the tests' time limit, and keys nested deeper than a recursive
// walk or destructor could go on the stack.
std::string Regedit(const std::string& body) { return "REGEDIT4\n\n" + body; }

TEST(LargeRegistryFile, ALongContinuedValueIsReadWhole) {
  std::string text = "[HKEY_LOCAL_MACHINE\\Long]\n\"Data\"=hex:";
  std::string expected;
  // 80000 lines of 25 bytes, and the 00 after them, make 2000001 bytes. The first backslash comes
  // before any byte, and every later one after a comma.
  for (int line = 0; line < 80000; ++line) {
    text += "\\\n ";
    for (int i = 0; i < 25; ++i) {
      text += " 5a,";
      expected += 'Z';
    }
  }
  text += "00\n";
  expected += '\0';
  ExpectValue(ParseRegistryFile(Regedit(text), "long.reg"), "Long", "Data", RegBinary, expected);
}

TEST(LargeRegistryFile, ManyValuesInOneKeyKeepTheirOrder) {
  constexpr int count = 150000;
  std::string text = "[HKEY_LOCAL_MACHINE\\Many]\n";
  for (int i = 0; i < count; ++i) text += "\"v" + std::to_string(i) + "\"=dword:1\n";
  // Every other one set again, then removed, in a later key line.
  text += "[HKEY_LOCAL_MACHINE\\Many]\n";
  // The capital V must find the values written with a small v and replace their data, not add new
  // ones.
  for (int i = 0; i < count; i += 2) text += "\"V" + std::to_string(i) + "\"=\"again\"\n";
  for (int i = 0; i < count; i += 4) text += "\"V" + std::to_string(i) + "\"=-\n";
  const auto tree = ParseRegistryFile(Regedit(text), "many.reg");
  const auto names = RegistryTree::Root(tree)->Open("MANY")->ValueNames();
  ASSERT_TRUE(names);
  // Multiples of 4 are gone: 150000 - 37500 = 112500 names are left.
  ASSERT_EQ(names->size(), static_cast<std::size_t>(count - count / 4));
  // v0 was removed, so the odd v1, which was never set again, comes first.
  EXPECT_EQ(names->at(0), "v1");
  EXPECT_EQ(names->at(1), "v2");  // kept its place and its spelling
  EXPECT_EQ(names->back(), "v" + std::to_string(count - 1));
  ExpectValue(tree, "Many", "v2", RegSz, S("again\0", 6));
  EXPECT_FALSE(ValueAt(tree, "Many", "v4"));
  ExpectValue(tree, "Many", "v3", RegDword, S("\1\0\0\0", 4));
}

// Runs work on a thread with 1 MB of stack, a Windows program's default.
#ifdef _WIN32
DWORD WINAPI RunWork(void* work) {
  reinterpret_cast<void (*)()>(work)();
  return 0;
}

void OnSmallStack(void (*work)()) {
  // With this flag the size is the stack's reserved limit; without it, it would be only the part
  // committed at the start, and the stack could grow past 1 MB.
  const HANDLE thread = CreateThread(nullptr, std::size_t{1} << 20, RunWork, reinterpret_cast<void*>(work),
                                     STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  ASSERT_NE(thread, nullptr);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
}
#else
void OnSmallStack(void (*work)()) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, std::size_t{1} << 20);
  pthread_t thread;
  // Captures nothing, so it converts to the plain function pointer pthread_create takes; the work
  // itself travels as the void pointer.
  const auto run = [](void* work) -> void* {
    reinterpret_cast<void (*)()>(work)();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, reinterpret_cast<void*>(work)), 0);
  // Waits for the work to end, so its checks are done before the test returns.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}
#endif

TEST(LargeRegistryFile, AKeyNestedDeeplyIsReadRemovedAndFreed) {
  // OnSmallStack takes a plain function pointer, so this lambda can't capture, and everything it
  // needs is built inside.
  OnSmallStack([] {
    std::string path = "Deep";
    // With "Deep" this makes 200001 levels. 1 MB shared among them is about 5 bytes each, less
    // than a stack frame, so one call per level would overflow.
    for (int level = 0; level < 200000; ++level) path += "\\k";
    const std::string key = "[HKEY_LOCAL_MACHINE\\" + path + "]\n\"Name\"=\"bottom\"\n";
    {
      // The block ends this tree's life here, so freeing the full depth is tested on the small
      // stack as well.
      const auto tree = ParseRegistryFile(Regedit(key), "deep.reg");
      ExpectValue(tree, path, "Name", RegSz, S("bottom\0", 7));
    }
    // The closing line removes the top key, and the whole chain below it has to go during parsing.
    const auto tree = ParseRegistryFile(Regedit(key + "[-HKEY_LOCAL_MACHINE\\Deep]\n"), "deep.reg");
    EXPECT_EQ(RegistryTree::Root(tree)->Open("Deep"), nullptr);
  });
}

}  // namespace
