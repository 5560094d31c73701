#pragma once

#include <sys/resource.h>

namespace dogear {

/// While it lives, no file can grow beyond that many bytes.
struct FullDisk {
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

    rlimit usual{};
};

}  // namespace dogear
