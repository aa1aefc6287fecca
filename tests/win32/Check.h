#pragma once
// A few checks and a list of cases, for a test program that runs where
// GoogleTest is not built: each failed check prints its place and the values.

#include <exception>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

struct TestCase {
  const char* name;
  void (*run)();
};

inline std::vector<TestCase>& TestCases() {
  static std::vector<TestCase> cases;
  return cases;
}

inline int& FailedChecks() {
  static int failed = 0;
  return failed;
}

struct RegisterTest {
  RegisterTest(const char* name, void (*run)()) { TestCases().push_back({name, run}); }
};

#define TEST_CASE(name)                                  \
  static void name();                                    \
  static const RegisterTest register_##name(#name, name); \
  static void name()

template <class A, class B>
void CheckEqual(const A& actual, const B& expected, const char* text, const char* file, int line) {
  if (actual == expected) return;
  ++FailedChecks();
  std::ostringstream values;
  values << "  actual:   " << actual << "\n  expected: " << expected;
  std::cerr << file << ":" << line << ": CHECK_EQ(" << text << ") failed\n" << values.str() << "\n";
}

#define CHECK_EQ(actual, expected) CheckEqual((actual), (expected), #actual ", " #expected, __FILE__, __LINE__)
#define CHECK(condition)                                                         \
  do {                                                                           \
    if (!(condition)) {                                                          \
      ++FailedChecks();                                                          \
      std::cerr << __FILE__ << ":" << __LINE__ << ": CHECK(" #condition ") failed\n"; \
    }                                                                            \
  } while (false)

// Runs every case, or those whose name holds the first argument.
inline int RunTests(int argc, char** argv) {
  const std::string filter = argc > 1 ? argv[1] : "";
  int ran = 0;
  for (const TestCase& test : TestCases()) {
    if (std::string(test.name).find(filter) == std::string::npos) continue;
    const int before = FailedChecks();
    // A case that throws fails, and the others still run.
    try {
      test.run();
    } catch (const std::exception& error) {
      ++FailedChecks();
      std::cerr << test.name << ": threw " << error.what() << "\n";
    }
    ++ran;
    std::cout << (FailedChecks() == before ? "[  OK  ] " : "[FAILED] ") << test.name << std::endl;
  }
  std::cout << ran << " cases, " << FailedChecks() << " failed checks" << std::endl;
  return FailedChecks() == 0 && ran > 0 ? 0 : 1;
}
