/*
 * Spawns a program with a pipe on its standard output and a rewritten environment, reads that
 * output until it closes or the time limit passes, then reaps the child and turns the text and its
 * resource usage into a Sample. One clock reading taken just before the spawn serves twice: the
 * child gets it in HEXALOOM_BENCH_T0, and the deadline is counted from it. The small helpers give
 * a path's folder and the median of repeated values.
 */
#include "ProcessStart.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace hexaloom::bench {

namespace {

long long monotonicNs()
{
    // The monotonic clock is shared by all processes of the machine, so the child can subtract
    // this value from its own reading.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

std::string folderOf(const std::string &path)
{
    // "bin/suite" gives "bin", a bare "suite" gives ".", and "/suite" gives an empty string.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

Sample runOnce(const std::string &program, const std::string &scratch, const std::string &runtime, const char *argument,
               const std::string &dataFolder)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added: the pipe must be copied onto standard output
    // before its original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    // Its own settings and lock folders, so neither the user's settings nor a
    // running copy of the suite is touched.
    std::vector<std::string> env;
    // Variables set again below are dropped here, so none appears twice. XDG_CACHE_HOME is only
    // dropped, which leaves the cache to default to a place under the new HOME.
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("HEXALOOM_BENCH_T0=", 0) == 0 || entry.rfind("XDG_CONFIG_HOME=", 0) == 0 ||
            entry.rfind("XDG_RUNTIME_DIR=", 0) == 0 || entry.rfind("QT_QPA_PLATFORM=", 0) == 0 ||
            entry.rfind("HOME=", 0) == 0 || entry.rfind("XDG_CACHE_HOME=", 0) == 0 ||
            (!dataFolder.empty() && entry.rfind("XDG_DATA_HOME=", 0) == 0))
            continue;
        env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("XDG_CONFIG_HOME=" + scratch + "/config");
    env.push_back("XDG_RUNTIME_DIR=" + runtime);
    // The one-copy lock is first looked for under the home folder: a home of
    // its own keeps a running suite from holding the benchmark's copies back.
    env.push_back("HOME=" + scratch);
    if (!dataFolder.empty())
        env.push_back("XDG_DATA_HOME=" + dataFolder);
    const long long start = monotonicNs();
    env.push_back("HEXALOOM_BENCH_T0=" + std::to_string(start));
    // These pointers reach into the strings of env, so nothing may be added to env from here until
    // the spawn.
    std::vector<char *> envp;
    for (std::string &entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program;
    std::string arg = argument ? argument : "";
    char *argv[] = {path.data(), argument ? arg.data() : nullptr, nullptr};

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end of its own, read() would never report the end of the
    // output.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(rc));
        return {};
    }
    // A process that has not painted within the time limit is stopped and counted as failed.
    std::string text;
    char buffer[256];
    const long long deadline = start + 30000000000LL;
    for (;;) {
        const long long left = (deadline - monotonicNs()) / 1000000;
        pollfd fd{out[0], POLLIN, 0};
        const int ready = left > 0 ? poll(&fd, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            kill(pid, SIGKILL);
            std::fprintf(stderr, "%s did not paint in time\n", program.c_str());
            break;
        }
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    // Reaps the child, killed or not, and yields the usage of this child alone.
    wait4(pid, &status, 0, &usage);

    Sample sample;
    const auto mark = text.find("first-paint-ms ");
    // The 15 skips the mark itself: "first-paint-ms 142.5" gives 142.5. Without the mark the time
    // stays -1, though the peak is still filled in.
    if (mark != std::string::npos)
        sample.firstPaintMs = std::atof(text.c_str() + mark + 15);
    sample.peakKb = usage.ru_maxrss;
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n == 0)
        return 0;
    // An even count averages the middle two: 1, 2, 3, 4 gives 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace hexaloom::bench
