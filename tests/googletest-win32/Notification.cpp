#include <windows.h>

#include "gtest/internal/custom/gtest-port.h"

namespace testing::internal {

// Reset by hand: once notified, every wait returns at once.
Notification::Notification() : event_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
Notification::~Notification() { CloseHandle(event_); }
void Notification::Notify() { SetEvent(event_); }
void Notification::WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

}  // namespace testing::internal
