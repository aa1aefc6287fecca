#ifndef GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_
#define GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_
// GoogleTest for mingw-w64's win32 thread model, whose C++ library has no
// std::mutex or std::condition_variable. GoogleTest's locks are its own
// Windows ones already; the one class of it that needs those two is made of
// a Win32 event here instead.

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

// Lets threads wait until another says they may go on.
class Notification {
 public:
  Notification();
  ~Notification();
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify();
  void WaitForNotification();

 private:
  void* event_;
};

}  // namespace testing::internal

#endif  // GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_
