#pragma once

#include <sys/resource.h>

namespace lwtest {

// While it lives, no file of this process can grow beyond maxBytes: a longer write fails
// (instead of raising SIGXFSZ). Lets a test make a write fail even when it runs as root,
// where folder permissions do not stop it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t maxBytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

} // namespace lwtest
