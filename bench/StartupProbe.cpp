// Measures how long programs take from process start until their first top-level window is
// mapped on the X display, and their resident memory one second after start. The programs are
// run in turn, several rounds, so that both see the same machine load; medians are printed.
//
// Usage: startup_probe ROUNDS [--with RUNNER] PROGRAM...
// With a runner (such as wine), each program is started as RUNNER PROGRAM.
#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double MillisecondsToWindow = 0;
    long ResidentKilobytes = 0;
};

long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

// Waits for a MapNotify of a window that a window manager would manage.
bool WaitForMap(Display* display, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

Sample RunOnce(Display* display, const char* runner, const char* program)
{
    XSync(display, True);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (runner != nullptr)
            execlp(runner, runner, program, static_cast<char*>(nullptr));
        else
            execl(program, program, static_cast<char*>(nullptr));
        std::perror(program);
        _exit(127);
    }
    Sample sample;
    if (!WaitForMap(display, start + std::chrono::seconds(20))) {
        std::fprintf(stderr, "%s showed no window\n", program);
        std::exit(1);
    }
    sample.MillisecondsToWindow =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_until(start + std::chrono::seconds(1));
    sample.ResidentKilobytes = ResidentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return sample;
}

template <typename T> T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    const bool withRunner = argc > 3 && std::string(argv[2]) == "--with";
    const int first = withRunner ? 4 : 2;
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s ROUNDS [--with RUNNER] PROGRAM...\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const char* runner = withRunner ? argv[3] : nullptr;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const int programs = argc - first;
    std::vector<std::vector<Sample>> samples(static_cast<std::size_t>(programs));
    for (int round = 0; round < rounds; ++round)
        for (int p = 0; p < programs; ++p)
            samples[static_cast<std::size_t>(p)].push_back(
                RunOnce(display, runner, argv[p + first]));

    for (int p = 0; p < programs; ++p) {
        std::vector<double> times;
        std::vector<long> memory;
        for (const Sample& sample : samples[static_cast<std::size_t>(p)]) {
            times.push_back(sample.MillisecondsToWindow);
            memory.push_back(sample.ResidentKilobytes);
        }
        std::printf("%-40s median %7.1f ms to window (min %7.1f, max %7.1f), %6.1f MB resident\n",
                    argv[p + first], Median(times), *std::min_element(times.begin(), times.end()),
                    *std::max_element(times.begin(), times.end()), Median(memory) / 1024.0);
    }
    XCloseDisplay(display);
    return 0;
}
