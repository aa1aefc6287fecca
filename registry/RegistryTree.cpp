/*
 * Builds, changes and reads a tree of keys, folding each name with UpperAscii before it reaches a
 * map so that lookups ignore ASCII case. KeyPathParts splits the paths; Walk follows the parts and
 * gives up at a missing key, while Create adds it. Readers go through TreeKey, which points at a
 * node and shares ownership of the whole tree, so the node lives as long as the key.
 */
#include "registry/RegistryTree.h"

#include "base/TextCase.h"

// The parts are views into the caller's text, which must outlive them. "A\B\" gives A and B, an
// empty path gives an empty list, meaning the root, and "\" or "\A" gives nothing.
std::optional<std::vector<std::string_view>> KeyPathParts(std::string_view path) {
  std::vector<std::string_view> parts;
  if (path.empty()) return parts;
  if (path.back() == '\\') path.remove_suffix(1);
  for (;;) {
    const std::size_t end = path.find('\\');
    const std::string_view part = path.substr(0, end);
    if (part.empty()) return std::nullopt;
    parts.push_back(part);
    if (end == std::string_view::npos) return parts;
    path.remove_prefix(end + 1);
  }
}

RegistryTree::Node::~Node() {
  std::vector<std::unique_ptr<Node>> pending;
  const auto detachKeys = [&pending](Node& node) {
    // Moving the pointers out leaves nulls in the map, so clearing it destroys no child here.
    for (auto& entry : node.keys) pending.push_back(std::move(entry.second));
    node.keys.clear();
  };
  detachKeys(*this);
  while (!pending.empty()) {
    std::unique_ptr<Node> node = std::move(pending.back());
    pending.pop_back();
    detachKeys(*node);  // so that freeing it frees nothing below
  }
}

const RegistryValue* RegistryTree::Node::Find(std::string_view name) const {
  const auto found = byName.find(UpperAscii(name));
  return found == byName.end() ? nullptr : &found->second->second;
}

// An existing value keeps its place and its name's spelling.
void RegistryTree::Node::Set(std::string_view name, RegistryValue value) {
  // values.end() is a placeholder that is replaced at once when the name is new. The stored
  // iterators stay valid while other values come and go because values is a list; a vector would
  // break them.
  const auto [found, added] = byName.try_emplace(UpperAscii(name), values.end());
  if (added)
    found->second = values.emplace(values.end(), std::string(name), std::move(value));
  else
    found->second->second = std::move(value);
}

void RegistryTree::Node::Delete(std::string_view name) {
  const auto found = byName.find(UpperAscii(name));
  if (found == byName.end()) return;
  // The list entry goes first, since its iterator is held in the map entry erased next.
  values.erase(found->second);
  byName.erase(found);
}

namespace {

// A template so that TreeKey can walk const nodes and DeleteKey mutable ones with the same code.
template <class Node>
Node* Walk(Node* node, std::string_view path) {
  const auto parts = KeyPathParts(path);
  if (!parts) return nullptr;
  for (std::string_view part : *parts) {
    const auto found = node->keys.find(UpperAscii(part));
    if (found == node->keys.end()) return nullptr;
    node = found->second.get();
  }
  return node;
}

class TreeKey final : public RegistryKey {
 public:
  TreeKey(std::shared_ptr<const RegistryTree> tree, const RegistryTree::Node* node)
      : tree_(std::move(tree)), node_(node) {}

  std::unique_ptr<RegistryKey> Open(std::string_view path) const override {
    const RegistryTree::Node* node = Walk(node_, path);
    if (!node) return nullptr;
    return std::make_unique<TreeKey>(tree_, node);
  }
  std::optional<std::size_t> DataSize(std::string_view name) const override {
    const RegistryValue* value = node_->Find(name);
    if (!value) return std::nullopt;
    return value->data.size();
  }
  std::optional<RegistryValue> Read(std::string_view name) const override {
    const RegistryValue* value = node_->Find(name);
    if (!value) return std::nullopt;
    return *value;
  }
  std::optional<std::vector<std::string>> ValueNames() const override {
    std::vector<std::string> names;
    for (const auto& value : node_->values) names.push_back(value.first);
    return names;
  }

 private:
  std::shared_ptr<const RegistryTree> tree_;
  const RegistryTree::Node* node_;
};

}  // namespace

RegistryTree::RegistryTree() : root_(std::make_unique<Node>()) {}
RegistryTree::~RegistryTree() = default;

RegistryTree::Node* RegistryTree::Create(std::string_view path) {
  const auto parts = KeyPathParts(path);
  if (!parts) throw std::invalid_argument("Empty part in key path '" + std::string(path) + "'");
  Node* node = root_.get();
  for (std::string_view part : *parts) {
    // operator[] leaves a null pointer for a new name, which the next line fills.
    std::unique_ptr<Node>& child = node->keys[UpperAscii(part)];
    if (!child) child = std::make_unique<Node>();
    node = child.get();
  }
  return node;
}

RegistryTree::Node& RegistryTree::CreateKey(std::string_view path) { return *Create(path); }

void RegistryTree::SetValue(std::string_view path, std::string_view name, RegistryValue value) {
  Create(path)->Set(name, std::move(value));
}

void RegistryTree::SetText(std::string_view path, std::string_view name, std::string_view text) {
  // The closing NUL is part of the data, so "abc" has a DataSize of 4.
  SetValue(path, name, {RegSz, std::string(text) + '\0'});
}

void RegistryTree::DeleteKey(std::string_view path) {
  const auto parts = KeyPathParts(path);
  // The root itself can't be deleted: an empty path does nothing.
  if (!parts || parts->empty()) return;
  const std::size_t last = parts->size() - 1;
  // The last part is a view into path, so its offset is the length of the parent's path. In
  // "A\B\C" it starts at 4, and Walk gets "A\B\"; for "A" it gets an empty path, which is the
  // root.
  Node* parent = Walk(root_.get(), path.substr(0, static_cast<std::size_t>(parts->at(last).data() - path.data())));
  if (parent) parent->keys.erase(UpperAscii(parts->at(last)));
}

std::unique_ptr<RegistryKey> RegistryTree::Root(std::shared_ptr<const RegistryTree> tree) {
  // Fetched before the move below empties tree.
  const Node* root = tree->root_.get();
  return std::make_unique<TreeKey>(std::move(tree), root);
}
