#pragma once

#include <sys/resource.h>

namespace services {

/// For a process with a socket per player: the usual limit is only 1,024 open files.
inline void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace services
