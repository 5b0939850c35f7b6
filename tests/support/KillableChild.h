#pragma once
// A child process to be killed at a chosen moment, for tests of what survives
// a kill: the child reports over a pipe (every frame, and whatever else the
// test wants told) and waits for the parent's go-ahead before each next
// frame, so the parent knows exactly where it was when the SIGKILL landed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace testsupport {

// One report of the child: a frame done (kind kFrame), or a kind of the test's own with a value.
struct ChildReport {
    static constexpr int kFrame = 0;
    int kind = kFrame;
    int frame = 0;
    int value = 0;
};

// The child's end: it reports, and after each frame waits to be let on.
class ChildChannel {
public:
    ChildChannel(int reports, int goAhead) : reports_(reports), goAhead_(goAhead) {}
    void Send(ChildReport report) const {
        if (write(reports_, &report, sizeof report) != sizeof report) _exit(3);
    }
    // Reports the frame, then waits for the parent (exits when the parent has gone).
    void FrameDone(int frame) const {
        Send({ChildReport::kFrame, frame, 0});
        char go = 0;
        if (read(goAhead_, &go, 1) != 1) _exit(5);
    }

private:
    int reports_, goAhead_;
};

struct KilledRun {
    std::vector<ChildReport> reports;   // every report read, the last frame's included
    bool killed = false;
    int exitCode = 0;                   // when the child ended by itself

    int Count(int kind) const {
        int n = 0;
        for (const ChildReport& r : reports) n += r.kind == kind ? 1 : 0;
        return n;
    }
};

// Runs `child` (which never returns) in a fork and kills it once it reports
// frame `killAfterFrame`: at once, between two frames, or with `inside`
// after letting the next frame start, so that the kill lands within it.
// Reports the child wrote before the kill landed are still read; nothing is
// written to it after the kill (a write to a dead child raises SIGPIPE here).
inline KilledRun RunAndKill(const std::function<void(const ChildChannel&)>& child, int killAfterFrame, bool inside) {
    KilledRun run;
    int reports[2], goAhead[2];
    if (pipe(reports) != 0 || pipe(goAhead) != 0) return run;
    const pid_t pid = fork();
    if (pid == 0) {
        close(reports[0]);
        close(goAhead[1]);
        child(ChildChannel(reports[1], goAhead[0]));
        _exit(6);
    }
    close(reports[1]);
    close(goAhead[0]);
    ChildReport report;
    bool killSent = false;
    while (read(reports[0], &report, sizeof report) == sizeof report) {
        run.reports.push_back(report);
        if (report.kind != ChildReport::kFrame || killSent) continue;
        const bool last = report.frame == killAfterFrame;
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
