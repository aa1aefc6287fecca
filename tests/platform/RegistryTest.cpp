// The registry wrapper: one current key, absolute and relative opens, text
// values as detection reads them.

#include <gtest/gtest.h>

#include "platform/Machine.h"
#include "registry/Registry.h"
#include "registry/RegistryTree.h"

namespace {

// Opens keys in small in-memory trees through TRegistry and checks which key is current and what
// text or error comes back. The keys of the sample tree hold their own path in a value named
// Where, or "root" at the top, so one ReadString shows where the wrapper stands. Steps within a
// test depend on their order, since a relative open starts from the key the last successful open
// left. VanishingKey wraps such a tree to make reads fail, and TreeMachine hands a tree to
// ReadMachineText as a whole machine.
std::shared_ptr<RegistryTree> Sample() {
  auto tree = std::make_shared<RegistryTree>();
  tree->SetText("A", "Where", "A");
  tree->SetText("A\\B", "Where", "A\\B");
  tree->SetText("A\\B\\C", "Where", "A\\B\\C");
  tree->SetText("X", "Where", "X");
  tree->SetText("", "Where", "root");
  return tree;
}

TEST(Registry, OpensRelativeToTheCurrentKeyAndKeepsItOnFailure) {
  TRegistry registry(RegistryTree::Root(Sample()));
  EXPECT_EQ(registry.ReadString("Where"), "");  // no key open yet: not the root's value
  EXPECT_FALSE(registry.OpenKeyReadOnly("B"));  // below the root there is no B
  ASSERT_TRUE(registry.OpenKeyReadOnly("A"));
  ASSERT_TRUE(registry.OpenKeyReadOnly("B"));
  EXPECT_EQ(registry.ReadString("Where"), "A\\B");
  // X exists at the top of the tree but not below A\B, so this fails only because the search
  // starts at the current key.
  EXPECT_FALSE(registry.OpenKeyReadOnly("X"));
  EXPECT_EQ(registry.ReadString("Where"), "A\\B");
  ASSERT_TRUE(registry.OpenKeyReadOnly(""));  // the current key itself
  EXPECT_EQ(registry.ReadString("Where"), "A\\B");
  // A leading backslash makes the path absolute: from A\B this reaches the top-level X, which the
  // relative open above could not.
  ASSERT_TRUE(registry.OpenKeyReadOnly("\\X"));
  EXPECT_EQ(registry.ReadString("Where"), "X");
  ASSERT_TRUE(registry.OpenKeyReadOnly("\\A\\B\\C"));
  // Value names match without regard to case: the tree stores "Where".
  EXPECT_EQ(registry.ReadString("where"), "A\\B\\C");
  ASSERT_TRUE(registry.OpenKeyReadOnly("\\"));
  EXPECT_EQ(registry.ReadString("Where"), "root");
  // The path holds two backslashes in a row. The empty part between them is not skipped, so the
  // open fails although A\B exists, and the root stays current.
  EXPECT_FALSE(registry.OpenKeyReadOnly("A\\\\B"));
  EXPECT_EQ(registry.ReadString("Where"), "root");
}

TEST(Registry, AnEmptyPathWithNoKeyOpenOpensTheRoot) {
  TRegistry registry(RegistryTree::Root(Sample()));
  ASSERT_TRUE(registry.OpenKeyReadOnly(""));
  EXPECT_EQ(registry.ReadString("Where"), "root");
}

// One row of the table below. An empty error means that the read must return text; otherwise the
// read must throw and text is not compared.
struct ReadCase {
  RegistryValue value;
  std::string text;   // when no error
  std::string error;  // the exception's message
};

TEST(Registry, ReadsTextValues) {
  // Data with NULs inside is given with its length, because a std::string made from a bare literal
  // would end at the first NUL. "abc\0def\0" is 8 bytes and reads as "abc": text stops at the
  // first NUL, and a missing terminator is accepted too.
  const ReadCase cases[] = {
      {{RegSz, std::string("abc\0", 4)}, "abc", ""},
      {{RegSz, "no terminator"}, "no terminator", ""},
      {{RegSz, std::string("abc\0def\0", 8)}, "abc", ""},
      {{RegSz, std::string("\0", 1)}, "", ""},
      {{RegBinary, ""}, "", ""},  // no data: empty, whatever its type
      {{RegExpandSz, std::string("%SystemRoot%\\X\0", 15)}, "%SystemRoot%\\X", ""},
      {{RegDword, std::string(4, '\1')}, "", "Invalid data type for 'V'"},
      {{RegMultiSz, std::string("a\0b\0\0", 5)}, "", "Invalid data type for 'V'"},
      {{RegBinary, "bytes"}, "", "Invalid data type for 'V'"},
  };
  for (const ReadCase& c : cases) {
    auto tree = std::make_shared<RegistryTree>();
    tree->SetValue("K", "V", c.value);
    TRegistry registry(RegistryTree::Root(tree));
    ASSERT_TRUE(registry.OpenKeyReadOnly("K"));
    // A value that does not exist reads as empty text without an exception, unlike one of the
    // wrong type.
    EXPECT_EQ(registry.ReadString("Missing"), "");
    try {
      EXPECT_EQ(registry.ReadString("V"), c.text) << c.value.data;
      // Reached only when ReadString returned, so a row that expects an error fails here if
      // nothing was thrown.
      EXPECT_EQ(c.error, "") << c.value.data;
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.what(), c.error) << c.value.data;
    }
  }
}

// A key whose data disappears between the size query and the read, and
// whose information cannot be queried.
class VanishingKey final : public RegistryKey {
 public:
  explicit VanishingKey(std::unique_ptr<RegistryKey> inner) : inner_(std::move(inner)) {}
  // The opened key is wrapped as well, so the failing reads follow the wrapper down to the key it
  // opens. A null result passes through as a failed open.
  std::unique_ptr<RegistryKey> Open(std::string_view path) const override {
    auto key = inner_->Open(path);
    return key ? std::make_unique<VanishingKey>(std::move(key)) : nullptr;
  }
  // The true size is reported, so the caller sees data waiting and goes on to the Read that fails.
  std::optional<std::size_t> DataSize(std::string_view name) const override { return inner_->DataSize(name); }
  std::optional<RegistryValue> Read(std::string_view) const override { return std::nullopt; }
  std::optional<std::vector<std::string>> ValueNames() const override { return std::nullopt; }

 private:
  std::unique_ptr<RegistryKey> inner_;
};

TEST(Registry, AReadThatFailsAfterTheSizeQueryThrows) {
  TRegistry registry(std::make_unique<VanishingKey>(RegistryTree::Root(Sample())));
  ASSERT_TRUE(registry.OpenKeyReadOnly("A"));
  try {
    registry.ReadString("Where");
    // Without this line the test would pass when ReadString returns normally.
    ADD_FAILURE() << "no exception";
  } catch (const ERegistryException& e) {
    EXPECT_STREQ(e.what(), "Failed to get data for 'Where'");
  }
  // Names that cannot be queried give an empty list, not an exception.
  EXPECT_TRUE(registry.GetValueNames().empty());
}

TEST(Registry, ValueNamesComeInEnumerationOrder) {
  auto tree = std::make_shared<RegistryTree>();
  // The empty name is the key's default value and is listed like the others.
  for (const char* name : {"Zeta", "alpha", "", "Mid"}) tree->SetText("K", name, name);
  // The name differs from "alpha" only in case, so the data is replaced while the first spelling
  // and the second place stay.
  tree->SetText("K", "ALPHA", "replaced");  // keeps its place
  TRegistry registry(RegistryTree::Root(tree));
  EXPECT_TRUE(registry.GetValueNames().empty());
  ASSERT_TRUE(registry.OpenKeyReadOnly("k"));
  EXPECT_EQ(registry.GetValueNames(), (std::vector<std::string>{"Zeta", "alpha", "", "Mid"}));
  EXPECT_EQ(registry.ReadString("Alpha"), "replaced");
}

class TreeMachine : public Machine {
 public:
  // Shared with the keys LocalMachine hands out, so values a test adds later show up in the next
  // ReadMachineText.
  std::shared_ptr<RegistryTree> tree = std::make_shared<RegistryTree>();
  std::unique_ptr<RegistryKey> LocalMachine() override { return RegistryTree::Root(tree); }
  std::unique_ptr<Library> OpenLibrary(const std::string&) override { return nullptr; }
  std::optional<std::string> Environment(const std::string&) override { return std::nullopt; }
  std::string SystemDirectory() override { return {}; }
  std::optional<std::string> FindFile(const std::string&) override { return std::nullopt; }
};

TEST(Registry, ReadMachineTextTellsAMissingKeyFromAnEmptyValue) {
  TreeMachine machine;
  const std::string command = "\\Software\\CLASSES\\Cakewalk.Document\\shell\\open\\command";
  // The three steps move from no key (nullopt), to a key without a default value (empty text), to
  // a key with one. The path asked for differs in case from the stored one and starts with a
  // backslash.
  EXPECT_EQ(ReadMachineText(machine, command, ""), std::nullopt);
  machine.tree->CreateKey("SOFTWARE\\Classes\\Cakewalk.Document\\shell\\open\\command");
  EXPECT_EQ(ReadMachineText(machine, command, ""), "");
  machine.tree->SetText("SOFTWARE\\Classes\\Cakewalk.Document\\shell\\open\\command", "", "C:\\CAKE\\WPWIN.EXE");
  EXPECT_EQ(ReadMachineText(machine, command, ""), "C:\\CAKE\\WPWIN.EXE");
}

}  // namespace
