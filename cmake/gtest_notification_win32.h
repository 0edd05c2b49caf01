// GoogleTest's thread start signal for the win32-threads compilers, which have no std::mutex
// or std::condition_variable: a manual-reset event does the same job. Forced into GoogleTest's
// sources and the test programs by cmake/kestrune.cmake, since its headers name it.
#ifndef KESTRUNE_GTEST_NOTIFICATION_WIN32_H
#define KESTRUNE_GTEST_NOTIFICATION_WIN32_H

#include <windows.h>

namespace testing::internal {

class Notification {
public:
    Notification() : event_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
    ~Notification() { CloseHandle(event_); }
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { SetEvent(event_); }
    void WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

private:
    HANDLE event_;
};

}  // namespace testing::internal

#endif
