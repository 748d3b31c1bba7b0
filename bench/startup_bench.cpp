// Start-up benchmark: the suite against a bare Qt main window with an MDI area,
// the same with a menu and one text, and a window that paints the suite's
// start-up texts in its fonts with plain labels, each started as a whole
// process, alternating, on the offscreen platform. Measures the time from
// spawning the process to the first paint of its main window, and the
// process's peak memory; prints the medians and the suite's ratios to each.
//
//   bench_startup [runs] [suite executable] [baseline executable] [same-texts executable]
#include "ProcessStart.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using hexaloom::bench::folderOf;
using hexaloom::bench::median;
using hexaloom::bench::runOnce;
using hexaloom::bench::Sample;

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::string here = folderOf(argv[0]);
    const std::string suite = argc > 2 ? argv[2] : here + "/bench_suite";
    const std::string bare = argc > 3 ? argv[3] : here + "/bench_bare_window";
    const std::string sameTexts = argc > 4 ? argv[4] : here + "/bench_same_texts_window";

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
    for (const char *folder : {"/config", "/.cache"})
        mkdir((std::string(scratch) + folder).c_str(), 0700);
    const std::string runtimeFolder = runtime ? std::string(runtime) : std::string(scratch) + "/runtime";
    mkdir(runtimeFolder.c_str(), 0700);
    chmod(runtimeFolder.c_str(), 0700);

    // One unmeasured start of each warms the caches (fonts, libraries).
    runOnce(suite, scratch, runtimeFolder);
    runOnce(bare, scratch, runtimeFolder);
    runOnce(bare, scratch, runtimeFolder, "--menu-and-text");
    runOnce(sameTexts, scratch, runtimeFolder);

    // Four kinds of process, taken in turn, each round starting with another.
    constexpr int kinds = 4;
    const char *names[kinds] = {"suite", "bare window", "bare window with menu and text", "same-texts window"};
    auto start = [&](int which) {
        switch (which) {
        case 0: return runOnce(suite, scratch, runtimeFolder);
        case 1: return runOnce(bare, scratch, runtimeFolder);
        case 2: return runOnce(bare, scratch, runtimeFolder, "--menu-and-text");
        default: return runOnce(sameTexts, scratch, runtimeFolder);
        }
    };
    std::vector<double> ms[kinds], kb[kinds];
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < kinds; ++k) {
            const int which = (i + k) % kinds;
            const Sample s = start(which);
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

    if (std::any_of(std::begin(ms), std::end(ms), [](const std::vector<double> &m) { return m.empty(); })) {
        std::fprintf(stderr, "no measurements (%d failed runs)\n", failures);
        return 1;
    }
    std::printf("runs: %d each (offscreen platform, alternating), failed: %d\n", runs, failures);
    std::printf("%-32s %16s %16s\n", "median of", "first paint ms", "peak memory KB");
    for (int k = 0; k < kinds; ++k)
        std::printf("%-32s %16.1f %16.0f\n", names[k], median(ms[k]), median(kb[k]));
    for (int k = 1; k < kinds; ++k)
        std::printf("ratio suite / %-32s first paint %.2f   peak memory %.2f\n", (std::string(names[k]) + ":").c_str(),
                    median(ms[0]) / median(ms[k]), median(kb[0]) / median(kb[k]));
    return 0;
}
