// Starts a program under the X display of $DISPLAY and reports, as one line of key=value pairs:
//   map_ms      the time from the start to the first mapped top-level window of the program,
//   rss_kb, hwm_kb  its resident and peak resident memory after --settle-ms more,
//   cpu_ms, wakeups_per_s  the processor time it used and how often its threads were put on a
//               processor per second over the --idle-s seconds after that.
// Then it ends the program. Usage: launch_timer [--settle-ms N] [--idle-s N] -- PROGRAM [ARGS...]
//
// The window is found by its _NET_WM_PID, from the MapNotify events of the root window, so nothing
// polls while the program starts.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long WindowPid(Display* display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data != nullptr && format == 32 && items == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr)
        XFree(data);
    return pid;
}

// Waits for the first top-level window of `pid` to be mapped; false when the program ends first or
// nothing is mapped within the time limit.
bool WaitForMappedWindow(Display* display, pid_t pid, std::chrono::seconds limit)
{
    const auto deadline = Clock::now() + limit;
    const int fd = ConnectionNumber(display);
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                WindowPid(display, event.xmap.window) == pid)
                return true;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return false;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 20000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    return false;
}

long StatusKb(pid_t pid, const std::string& key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::atol(line.c_str() + key.size() + 1);
    }
    return -1;
}

// Processor time in nanoseconds and the number of times on a processor, per thread.
struct Schedule {
    unsigned long long cpuNs = 0;
    unsigned long long runs = 0;
};

std::map<std::string, Schedule> ReadSchedule(pid_t pid)
{
    std::map<std::string, Schedule> threads;
    std::error_code ec;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        unsigned long long cpu = 0, waited = 0, runs = 0;
        if (in >> cpu >> waited >> runs)
            threads[task.path().filename().string()] = {cpu, runs};
    }
    return threads;
}

// What the threads used between two readings. A thread that ended in between (an idle worker of a
// thread pool, say) is left out, and one that started counts from its start.
Schedule Used(const std::map<std::string, Schedule>& before, const std::map<std::string, Schedule>& after)
{
    Schedule used;
    for (const auto& [thread, now] : after) {
        const auto then = before.find(thread);
        const Schedule start = then == before.end() ? Schedule{} : then->second;
        used.cpuNs += now.cpuNs - start.cpuNs;
        used.runs += now.runs - start.runs;
    }
    return used;
}

}  // namespace

int main(int argc, char** argv)
{
    long settleMs = 0;
    long idleS = 0;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--settle-ms" && first + 1 < argc)
            settleMs = std::atol(argv[++first]);
        else if (arg == "--idle-s" && first + 1 < argc)
            idleS = std::atol(argv[++first]);
        else if (arg == "--") {
            ++first;
            break;
        } else
            break;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: launch_timer [--settle-ms N] [--idle-s N] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "launch_timer: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    const bool mapped = WaitForMappedWindow(display, pid, std::chrono::seconds(60));
    const double mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!mapped) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::fprintf(stderr, "launch_timer: %s mapped no window\n", argv[first]);
        return 1;
    }
    std::ostringstream line;
    line << std::fixed << std::setprecision(2) << "map_ms=" << mapMs;
    if (settleMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        line << " rss_kb=" << StatusKb(pid, "VmRSS") << " hwm_kb=" << StatusKb(pid, "VmHWM");
    }
    if (idleS > 0) {
        const auto before = ReadSchedule(pid);
        std::this_thread::sleep_for(std::chrono::seconds(idleS));
        const Schedule used = Used(before, ReadSchedule(pid));
        line << " cpu_ms=" << used.cpuNs / 1e6
             << " wakeups_per_s=" << static_cast<double>(used.runs) / static_cast<double>(idleS);
    }
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    std::printf("%s\n", line.str().c_str());
    XCloseDisplay(display);
    return 0;
}
