#pragma once
// A registry held in memory: what a registry file describes, and what tests
// build by hand. Values keep the order in which they were set, which is the
// order the registry enumerates them in.

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "registry/Registry.h"

class RegistryTree {
 public:
  // One key: its subkeys and its values, each found by name ignoring case.
  struct Node {
    Node() = default;
    // Frees the keys below without recursion: a file may nest them as deep
    // as it likes.
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const RegistryValue* Find(std::string_view name) const;
    // Setting an existing value replaces its data in place.
    void Set(std::string_view name, RegistryValue value);
    void Delete(std::string_view name);

    using Values = std::list<std::pair<std::string, RegistryValue>>;
    std::map<std::string, std::unique_ptr<Node>> keys;  // by upper-case name
    Values values;                                      // in the order they were set
    std::map<std::string, Values::iterator> byName;     // by upper-case name
  };

  RegistryTree();
  ~RegistryTree();

  // Key paths are backslash-separated and relative to the root. Creating a
  // key or setting a value creates the key's parents. A created key stays
  // valid until it or a parent is deleted.
  Node& CreateKey(std::string_view path);
  void SetValue(std::string_view path, std::string_view name, RegistryValue value);
  void SetText(std::string_view path, std::string_view name, std::string_view text);
  void DeleteKey(std::string_view path);

  // The root key (HKEY_LOCAL_MACHINE) of a tree that no longer changes; the
  // keys opened from it share the tree.
  static std::unique_ptr<RegistryKey> Root(std::shared_ptr<const RegistryTree> tree);

 private:
  Node* Create(std::string_view path);
  std::unique_ptr<Node> root_;
};

// The parts of a key path; nothing when a part is empty (a trailing
// backslash is allowed).
std::optional<std::vector<std::string_view>> KeyPathParts(std::string_view path);
