#pragma once

#include <unistd.h>

#include <utility>

namespace dogear {

/// Owns what `open` or `socket` returned, which may be their failure.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (IsOpen()) close(descriptor);
    }

    [[nodiscard]] bool IsOpen() const { return descriptor >= 0; }
    [[nodiscard]] int Get() const { return descriptor; }

private:
    int descriptor;
};

}  // namespace dogear
