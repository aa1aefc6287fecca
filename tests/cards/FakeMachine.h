#pragma once
// A machine in memory for detection tests: a registry tree, an in-process
// manager library, an environment, a system directory and a set of files.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Machine.h"
#include "platform/Prompt.h"
#include "registry/RegistryTree.h"

struct FakeDevice {
  std::string name;    // copied up to 32 bytes; a NUL follows only when shorter
  std::string regKey;  // copied up to 256 bytes, likewise
  std::uint32_t result = 0;
};

// What the in-process manager library reports, and what it was asked.
struct FakeManager {
  std::vector<FakeDevice> devices;
  bool writesCount = true;
  std::vector<std::uint32_t> describedIndices;
  std::vector<std::uint16_t> recordSizes;
};

class FakeMachine : public Machine {
 public:
  std::shared_ptr<RegistryTree> registry = std::make_shared<RegistryTree>();
  bool hasLibrary = true;
  bool hasEntry = true;
  FakeManager manager;
  std::map<std::string, std::string> environment;
  std::string systemDirectory = "/windows/system";
  std::set<std::string> files;        // everything that exists
  std::vector<std::string> tested;    // every path given to the file test
  int librariesOpen = 0;

  std::unique_ptr<RegistryKey> LocalMachine() override { return RegistryTree::Root(registry); }
  std::unique_ptr<Library> OpenLibrary(const std::string& name) override;
  std::optional<std::string> Environment(const std::string& name) override;
  std::string SystemDirectory() override { return systemDirectory; }
  std::optional<std::string> FindFile(const std::string& path) override;
};

class RecordingPrompt : public Prompt {
 public:
  std::vector<std::string> errors;
  Reply AskYesAbort(const std::string&) override { return Reply::Abort; }
  void ShowError(const std::string& message) override { errors.push_back(message); }
};
