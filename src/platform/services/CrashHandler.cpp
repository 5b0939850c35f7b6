/*
 * Writes a crash report from inside a signal handler. Install does the work that needs normal
 * conditions: it copies the folder and version into fixed buffers, warms up backtrace, and
 * registers the signal stack and then the handler. On a fatal signal, OnFatalSignal calls
 * WriteReport, which reads only those globals and its own stack, and then raises the signal again.
 * Install must therefore have run before a crash can be reported.
 */
#include "platform/services/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform::services::CrashHandler {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kMaxFrames = 64;

// Everything the handler needs is ready before any crash: it may not allocate.
char gFolder[PATH_MAX];
// gFolder has no terminating nul; this length alone says where it ends.
size_t gFolderLength = 0;
char gVersion[64];
// WriteReport's path buffer and frame array live on this stack, so it has to hold both besides
// what backtrace needs.
alignas(16) char gSignalStack[64 * 1024];
volatile sig_atomic_t gReporting = 0;

// write may take only part of the text, so the loop goes on from where it stopped; an error or a
// zero gives up on the rest.
void Put(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        ssize_t n = write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// Digits of `value` in `base`, into `out` (at least 24 bytes), nul-terminated.
void FormatNumber(uint64_t value, unsigned base, char* out) {
    // A 64-bit value has at most 20 decimal digits. They come out last first: 26 in base 16 gives
    // a, then 1, and is turned round to 1a. The do loop makes 0 print one digit.
    char digits[24];
    int n = 0;
    do {
        digits[n++] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value > 0);
    for (int i = 0; i < n; ++i) out[i] = digits[n - 1 - i];
    out[n] = '\0';
}

void PutNumber(int fd, uint64_t value, unsigned base = 10) {
    char text[24];
    FormatNumber(value, base, text);
    Put(fd, text);
}

const char* SignalName(int signal) {
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    default: return "signal";
    }
}

void WriteReport(int signal, const siginfo_t* info) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The extra 64 bytes hold the file name: 6 + 20 + 1 + 20 + 4 characters and the nul are 52 at
    // most.
    char path[PATH_MAX + 64];
    char number[24];
    std::memcpy(path, gFolder, gFolderLength);
    size_t at = gFolderLength;
    auto add = [&](const char* text) {
        size_t n = std::strlen(text);
        std::memcpy(path + at, text, n);
        at += n;
    };
    add("crash-");
    FormatNumber(static_cast<uint64_t>(now.tv_sec), 10, number);
    add(number);
    add("-");
    FormatNumber(static_cast<uint64_t>(getpid()), 10, number);
    add(number);
    add(".txt");
    path[at] = '\0';

    // O_EXCL keeps an existing report of the same second and pid from being overwritten; no new
    // one is written then.
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // CrashReports finds its fields by a line break, the key and a colon with a space, so the
    // signal and version lines must keep this shape.
    Put(fd, "Close Call crash report\nsignal: ");
    PutNumber(fd, static_cast<uint64_t>(signal));
    Put(fd, " ");
    Put(fd, SignalName(signal));
    Put(fd, "\nversion: ");
    Put(fd, gVersion);
    Put(fd, "\ntime: ");
    PutNumber(fd, static_cast<uint64_t>(now.tv_sec));
    Put(fd, "\npid: ");
    PutNumber(fd, static_cast<uint64_t>(getpid()));
    if (info && signal != SIGABRT) {
        Put(fd, "\naddress: 0x");
        PutNumber(fd, reinterpret_cast<uintptr_t>(info->si_addr), 16);
    }
    Put(fd, "\nbacktrace:\n");
    void* frames[kMaxFrames];
    int count = backtrace(frames, kMaxFrames);
    // Writes straight to the descriptor, where backtrace_symbols would allocate.
    backtrace_symbols_fd(frames, count, fd);
    close(fd);
}

void OnFatalSignal(int signal, siginfo_t* info, void*) {
    if (!gReporting) { // a fault inside the report itself ends the process at once
        gReporting = 1;
        WriteReport(signal, info);
    }
    // SA_RESETHAND has put the default action back: raised again, the signal ends
    // the process as it would have (a fault re-raises itself on return).
    raise(signal);
}

} // namespace

bool Install(const std::filesystem::path& folder, std::string_view version) {
    std::string prefix = folder.string();
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    // Checked before anything is changed, so a false return leaves earlier settings and handlers
    // as they were.
    if (prefix.size() >= sizeof gFolder) return false;
    std::memcpy(gFolder, prefix.data(), prefix.size());
    gFolderLength = prefix.size();
    size_t versionLength = std::min(version.size(), sizeof gVersion - 1);
    std::memcpy(gVersion, version.data(), versionLength);
    gVersion[versionLength] = '\0';
    gReporting = 0;

    // backtrace() loads its unwinder on first use, which allocates: do it now.
    void* warmUp[1];
    backtrace(warmUp, 1);

    stack_t stack{};
    stack.ss_sp = gSignalStack;
    stack.ss_size = sizeof gSignalStack;
    // Holds for the calling thread only, so a stack overflow is covered on the thread that runs
    // Install.
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    // With an empty mask, a different fatal signal during the report enters OnFatalSignal again
    // and is stopped by gReporting.
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals) sigaction(signal, &action, nullptr);
    return true;
}

} // namespace platform::services::CrashHandler
