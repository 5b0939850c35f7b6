#pragma once
// Kills a child process at a chosen frame, for the tests that what a screen
// saves survives a kill at any moment.
//
// The child runs the game and reports each frame it has run (and whatever else
// the test wants to know) through `reports`, then waits for a go-ahead byte on
// `goAhead` before the next frame. The parent kills it with SIGKILL after it
// reports frame `killAfterFrames`: between two frames, or (`inside`) just after
// letting the next one start, so that the kill lands inside it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testsupport {

// What a child reports: a frame it has run, or a mark of the test's own with a value.
struct KillReport {
    static constexpr int kFrame = 0;
    int kind = kFrame;
    int frame = 0;
    int value = 0;
};

// In the child: report, or end the child when the parent is gone.
inline void SendReport(int fd, KillReport report) {
    if (write(fd, &report, sizeof report) != sizeof report) _exit(3);
}
inline void AwaitGoAhead(int fd) {
    char go = 0;
    if (read(fd, &go, 1) != 1) _exit(5);
}

struct KilledRun {
    bool killed = false; // by our SIGKILL (not exited, not crashed)
    int exitCode = 0;    // when it exited instead
};

// Runs `child(reportFd, goAheadFd)` in a forked process (it never returns) and
// hands every report it wrote before the kill landed to `onReport`.
inline KilledRun RunKilled(const std::function<void(int, int)>& child, int killAfterFrames, bool inside,
                           const std::function<void(const KillReport&)>& onReport) {
    KilledRun run;
    int reports[2], goAhead[2];
    if (pipe(reports) != 0 || pipe(goAhead) != 0) return run;
    const pid_t pid = fork();
    if (pid == 0) {
        close(reports[0]);
        close(goAhead[1]);
        child(reports[1], goAhead[0]);
        _exit(6);
    }
    close(reports[1]);
    close(goAhead[0]);
    KillReport report{};
    bool killSent = false;
    // Reports written before the kill landed are still read; nothing is written
    // to the child after the kill (a write to a dead child raises SIGPIPE here).
    while (read(reports[0], &report, sizeof report) == sizeof report) {
        onReport(report);
        if (report.kind != KillReport::kFrame || killSent) continue;
        const bool last = report.frame == killAfterFrames;
        if (!last || inside) {
            const char go = 1;
            if (write(goAhead[1], &go, 1) != 1) break;
        }
        if (last) {
            kill(pid, SIGKILL);
            killSent = true;
        }
    }
    close(reports[0]);
    close(goAhead[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace testsupport
