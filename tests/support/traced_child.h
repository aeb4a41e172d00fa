// SPDX-License-Identifier: GPL-3.0-or-later
// A program run as a child under ptrace and killed with SIGKILL at the entry of a system call of
// its main thread, chosen by the test: a kill at an exact point of its work, whatever the load of
// the machine. Linux only; the system calls' numbers are the machine's own.
#pragma once

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

struct SyscallEntry {
    pid_t thread;
    unsigned long long number;
    unsigned long long args[6];
};

enum class ChildEnd { KilledThere, Exited, Crashed, NotStarted, TimedOut };

struct ChildRun {
    ChildEnd end = ChildEnd::NotStarted;
    int status = -1; // Exited: the exit status
};

namespace traced_child {

// Kills the child when it takes longer than the deadline (a dialog nobody answered).
class Watchdog {
public:
    Watchdog(pid_t pid, std::chrono::seconds deadline)
        : _thread([this, pid, deadline] {
              std::unique_lock lock(_mutex);
              if (!_done.wait_for(lock, deadline, [this] { return _over; })) {
                  _fired = true;
                  ::kill(pid, SIGKILL);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(_mutex);
            _over = true;
        }
        _done.notify_one();
        _thread.join();
    }
    bool fired() const { return _fired; }

private:
    std::mutex _mutex;
    std::condition_variable _done;
    bool _over = false;
    std::atomic<bool> _fired{false};
    std::thread _thread;
};

inline std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace traced_child

// Runs `argv` (a path first) with `env`; `killHere` sees each system call of the main thread as it
// is entered and returns true where the child is to die. Other threads run untraced but for their
// signals, which pass on.
inline ChildRun runAndKillAt(std::vector<std::string> argv, std::vector<std::string> env,
                             const std::function<bool(const SyscallEntry&)>& killHere) {
    std::vector<char*> args = traced_child::pointersTo(argv), vars = traced_child::pointersTo(env);
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) { // only async-signal-safe calls in the child of a threaded test
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::kill(::getpid(), SIGSTOP);
        ::execve(args[0], args.data(), vars.data());
        ::_exit(127);
    }
    traced_child::Watchdog watchdog(pid, std::chrono::seconds(120));
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return {};
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
             PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr);
    bool killed = false;
    for (;;) {
        const pid_t thread = ::waitpid(-1, &status, __WALL);
        if (thread < 0) {
            if (errno == EINTR) continue;
            return {};
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            if (thread != pid) continue;
            if (watchdog.fired()) return {ChildEnd::TimedOut};
            if (killed) return {ChildEnd::KilledThere};
            return WIFEXITED(status) ? ChildRun{ChildEnd::Exited, WEXITSTATUS(status)}
                                     : ChildRun{ChildEnd::Crashed};
        }
        if (!WIFSTOPPED(status)) continue;
        const int signal = WSTOPSIG(status);
        int passOn = 0;
        if (signal == (SIGTRAP | 0x80)) {
            __ptrace_syscall_info info{};
            if (thread == pid && !killed &&
                ::ptrace(PTRACE_GET_SYSCALL_INFO, thread, sizeof info, &info) > 0 &&
                info.op == PTRACE_SYSCALL_INFO_ENTRY) {
                SyscallEntry entry{thread, info.entry.nr, {}};
                std::copy(std::begin(info.entry.args), std::end(info.entry.args), entry.args);
                if (killHere(entry)) {
                    ::kill(pid, SIGKILL); // it dies in the stop, before the call runs
                    killed = true;
                    continue;
                }
            }
        } else if ((status >> 16) == 0 && signal != SIGSTOP) {
            passOn = signal; // a signal of its own; SIGSTOP only starts a traced thread
        }
        ::ptrace(thread == pid ? PTRACE_SYSCALL : PTRACE_CONT, thread, nullptr, passOn);
    }
}
