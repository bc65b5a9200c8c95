#pragma once
// Makes one system call fail in this process from now on, with the given error, where one of
// its arguments has the given value: a fault the real disk cannot be made to show on demand.
// Only for a child process that a test forks, since it cannot be undone.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>

inline constexpr int kAnyArgument = -1;

// False when the system does not let the process filter its own calls.
inline bool failSystemCall(long number, int argument, std::uint32_t value, int error) {
    constexpr auto kNumber = static_cast<std::uint32_t>(offsetof(seccomp_data, nr));
    // The low half of the argument on a little-endian machine.
    const auto argumentAt = static_cast<std::uint32_t>(
        offsetof(seccomp_data, args) + sizeof(std::uint64_t) * (argument < 0 ? 0 : argument));
    const auto fail = static_cast<std::uint32_t>(SECCOMP_RET_ERRNO | (error & SECCOMP_RET_DATA));
    const bool anyArgument = argument == kAnyArgument;
    const std::uint8_t skipOnOtherValue = anyArgument ? 0 : 1;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kNumber),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argumentAt),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, skipOnOtherValue),
        BPF_STMT(BPF_RET | BPF_K, fail),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    if (anyArgument) filter[3] = BPF_JUMP(BPF_JMP | BPF_JA, 0, 0, 0);
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
