// Start-up benchmark: the suite against a bare Qt main window with an MDI area,
// each started as a whole process, alternating, on the offscreen platform.
// Measures the time from spawning the process to the first paint of its main
// window, and the process's peak memory; prints both medians and their ratios.
//
//   bench_startup [runs] [suite executable] [baseline executable]
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Sample {
    double firstPaintMs = -1;
    long peakKb = -1;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Runs one process to its end; its first-paint line and its peak resident size.
Sample runOnce(const std::string &program, const std::string &scratch, const std::string &runtime,
               const char *argument = nullptr)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    // Its own settings and lock folders, so neither the user's settings nor a
    // running copy of the suite is touched.
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("HEXALOOM_BENCH_T0=", 0) == 0 || entry.rfind("XDG_CONFIG_HOME=", 0) == 0 ||
            entry.rfind("XDG_RUNTIME_DIR=", 0) == 0 || entry.rfind("QT_QPA_PLATFORM=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("XDG_CONFIG_HOME=" + scratch + "/config");
    env.push_back("XDG_RUNTIME_DIR=" + runtime);
    const long long start = monotonicNs();
    env.push_back("HEXALOOM_BENCH_T0=" + std::to_string(start));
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
    wait4(pid, &status, 0, &usage);

    Sample sample;
    const auto mark = text.find("first-paint-ms ");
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
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::string here = folderOf(argv[0]);
    const std::string suite = argc > 2 ? argv[2] : here + "/bench_suite";
    const std::string bare = argc > 3 ? argv[3] : here + "/bench_bare_window";

    // The per-user runtime folder (where the single-instance lock lives) is a
    // memory file system on a desktop; /dev/shm stands in for it here.
    struct stat shm {};
    const bool haveShm = stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode) && access("/dev/shm", W_OK) == 0;
    char scratchTemplate[] = "/tmp/hexaloom-bench-XXXXXX";
    char runtimeTemplate[] = "/dev/shm/hexaloom-bench-XXXXXX";
    const char *scratch = mkdtemp(scratchTemplate);
    const char *runtime = haveShm ? mkdtemp(runtimeTemplate) : nullptr;
    if (!scratch) {
        std::perror("mkdtemp");
        return 1;
    }
    mkdir((std::string(scratch) + "/config").c_str(), 0700);
    const std::string runtimeFolder = runtime ? std::string(runtime) : std::string(scratch) + "/runtime";
    mkdir(runtimeFolder.c_str(), 0700);
    chmod(runtimeFolder.c_str(), 0700);

    // One unmeasured start of each warms the caches (fonts, libraries).
    runOnce(suite, scratch, runtimeFolder);
    runOnce(bare, scratch, runtimeFolder);
    runOnce(bare, scratch, runtimeFolder, "--menu-and-text");

    // Three kinds of process, taken in turn, each round starting with another.
    const char *names[3] = {"suite", "bare window", "bare window with menu and text"};
    std::vector<double> ms[3], kb[3];
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int which = (i + k) % 3;
            const Sample s = which == 0
                                 ? runOnce(suite, scratch, runtimeFolder)
                                 : runOnce(bare, scratch, runtimeFolder, which == 2 ? "--menu-and-text" : nullptr);
            if (s.firstPaintMs < 0) {
                ++failures;
                continue;
            }
            ms[which].push_back(s.firstPaintMs);
            kb[which].push_back(static_cast<double>(s.peakKb));
        }
    }
    std::string cleanup = std::string("rm -rf '") + scratch + "' '" + runtimeFolder + "'";
    if (std::system(cleanup.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", scratch);

    if (ms[0].empty() || ms[1].empty() || ms[2].empty()) {
        std::fprintf(stderr, "no measurements (%d failed runs)\n", failures);
        return 1;
    }
    std::printf("runs: %d each (offscreen platform, alternating), failed: %d\n", runs, failures);
    std::printf("%-32s %16s %16s\n", "median of", "first paint ms", "peak memory KB");
    for (int k = 0; k < 3; ++k)
        std::printf("%-32s %16.1f %16.0f\n", names[k], median(ms[k]), median(kb[k]));
    std::printf("ratio suite / bare window:                  first paint %.2f   peak memory %.2f\n",
                median(ms[0]) / median(ms[1]), median(kb[0]) / median(kb[1]));
    std::printf("ratio suite / bare window with menu and text: first paint %.2f   peak memory %.2f\n",
                median(ms[0]) / median(ms[2]), median(kb[0]) / median(kb[2]));
    return 0;
}
