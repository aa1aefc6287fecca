// Registry files in the registry editor's export formats and Wine's layout.

#include <gtest/gtest.h>

#include "platform/RegistryFile.h"

namespace {

std::optional<RegistryValue> ValueAt(const std::shared_ptr<const RegistryTree>& tree, const std::string& key,
                                     const std::string& name) {
  const auto opened = RegistryTree::Root(tree)->Open(key);
  if (!opened) return std::nullopt;
  return opened->Read(name);
}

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
    int more = c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (more) c &= more == 2 ? 0x0F : 0x1F;
    for (++i; more > 0; --more, ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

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
  const std::string key = "Software\\test";
  ExpectValue(tree, key, "", RegSz, S("default text\0", 13));
  ExpectValue(tree, key, "Path", RegSz, S("C:\\SB16\\SFBANK\\SYNTHGM.SBK\0", 27));
  ExpectValue(tree, key, "Quote", RegSz, S("say \"hi\"\0", 9));
  ExpectValue(tree, key, "Count", RegDword, S("\x7f\0\0\0", 4));
  ExpectValue(tree, key, "Blob", RegBinary, "\x01\x02\xff");
  ExpectValue(tree, key, "Expand", RegExpandSz, S("%SOUND%\\a\0", 10));
  ExpectValue(tree, key, "Multi", RegMultiSz, S("a\0b\0\0", 5));
  ExpectValue(tree, key, "Long", RegBinary, S("\0\1\2\3\4\5\6", 7));
  ExpectValue(tree, key, "Empty", RegBinary, "");
  EXPECT_EQ(RegistryTree::Root(tree)->Open(key)->ValueNames(),
            (std::vector<std::string>{"", "Path", "Quote", "Count", "Blob", "Expand", "Multi", "Long", "Empty"}));
  ExpectValue(tree, "Software\\Classes\\Cakewalk.Document\\shell\\open\\command", "", RegSz,
              S("C:\\CAKE\\WPWIN.EXE \"%1\"\0", 23));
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
  ExpectValue(tree, "Software\\Test", "Expand", RegExpandSz, S("%SOUND%\\x\0", 10));
  ExpectValue(tree, "Software\\Test", "Count", RegDword, S("\x10\0\0\0", 4));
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
  const std::string key = "Software\\Creative Tech\\AWE32\\0000\\Settings";
  ExpectValue(tree, key, "GM", RegSz, S("C:\\SB16\\SFBANK\\SYNTHGM.SBK\0", 27));
  ExpectValue(tree, key, "Expand", RegExpandSz, S("%SystemRoot%\\SFBANK\0", 20));
  ExpectValue(tree, key, "Note", RegSz, S("caf\xC3\xA9 \"quoted\"\0", 15));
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
      EXPECT_EQ(message.rfind("Registry file 'test.reg', line " + std::to_string(line) + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
  }
  EXPECT_THROW(ParseRegistryFile(Utf16File("Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\X]\n"
                                           "\"A\"=hex(2):41\n"),
                                 "test.reg"),
               RegistryFileError);
}

TEST(RegistryFile, AFileThatCannotBeReadIsNamed) {
  for (const std::string& path : {std::string(BANKSCRIBER_SOURCE_DIR "/tests/data"),
                                 std::string(BANKSCRIBER_SOURCE_DIR "/tests/data/none.reg")}) {
    try {
      ReadRegistryFile(path);
      ADD_FAILURE() << path;
    } catch (const RegistryFileError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Can't read registry file '" + path + "': ", 0), 0u) << e.what();
    }
  }
}

}  // namespace
