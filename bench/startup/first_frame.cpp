// SPDX-License-Identifier: MIT
// Starts a program on the X display and measures it from outside: the time from its start to
// the first drawing into one of its mapped windows (X damage), the time its threads ran on a
// CPU up to then, its peak memory up to that frame and up to a second after it (the start-up's
// work done after the frame included), and the CPU time and context switches it spends while
// idle. With --at-frame the program is ended at its first frame, so that a profiler running it
// counts the start-up and nothing after it.
// Usage: first_frame [--idle SECONDS | --at-frame] PROGRAM [ARGS...]
// Prints one line: first_frame_ms=... frame_cpu_ms=... frame_rss_kib=...
//                  [peak_rss_kib=... [idle_cpu_ms=... idle_switches=...]]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Generous for a program under valgrind on a busy machine; what runs past them has hung.
constexpr auto kFrameDeadline = std::chrono::minutes(2);
constexpr auto kEndDeadline = std::chrono::minutes(1);

[[noreturn]] void Die(const char* what) {
    std::fprintf(stderr, "first_frame: %s\n", what);
    std::exit(2);
}

// A field like "VmHWM:" of /proc/PID/status or of a thread's status file.
long StatusField(const std::string& path, const char* field) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    }
    return 0;
}

// Calls each(folder) with the /proc folder of every living thread of the process.
template <typename Each>
void ForEachThread(pid_t pid, Each each) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* dir = opendir(tasks.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.') each(tasks + "/" + entry->d_name);
        }
        closedir(dir);
    }
}

// Context switches of all the process's threads.
long Switches(pid_t pid) {
    long total = 0;
    ForEachThread(pid, [&](const std::string& thread) {
        total += StatusField(thread + "/status", "voluntary_ctxt_switches:") +
                 StatusField(thread + "/status", "nonvoluntary_ctxt_switches:");
    });
    return total;
}

// The time the process's living threads have run on a CPU, in milliseconds, to the
// nanosecond: steadier than the time on the clock while other programs load the machine.
double RunMs(pid_t pid) {
    double total = 0;
    ForEachThread(pid, [&](const std::string& thread) {
        std::ifstream in(thread + "/schedstat");
        double ns = 0;
        if (in >> ns) total += ns / 1e6;
    });
    return total;
}

// User plus system CPU time of the whole process, in milliseconds.
double CpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;  // fields 3..13 come before utime
    long utime = 0, stime = 0;
    fields >> utime >> stime;
    return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A window may be gone before it is watched, or be input-only (Wine makes such windows), and
// then draws nothing: the errors of watching it are ignored.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char* argv[]) {
    constexpr const char* kUsage =
        "usage: first_frame [--idle SECONDS | --at-frame] PROGRAM [ARGS...]";
    int first = 1;
    int idleSeconds = 0;
    bool atFrame = false;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        if (std::strcmp(argv[first], "--idle") == 0 && first + 1 < argc) {
            idleSeconds = std::atoi(argv[++first]);
        } else if (std::strcmp(argv[first], "--at-frame") == 0) {
            atFrame = true;
        } else {
            Die(kUsage);
        }
    }
    if (first >= argc) Die(kUsage);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) Die("cannot open the X display");
    XSetErrorHandler(IgnoreError);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) Die("no DAMAGE extension");
    // Every window created on the root is watched from its creation, so no drawing between
    // its mapping and our noticing it can slip by.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }

    std::set<Window> mapped;
    Clock::time_point frame;
    for (bool drawn = false; !drawn;) {
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            if (poll(&fd, 1, 100) == 0 && waitpid(pid, nullptr, WNOHANG) == pid) {
                Die("the program ended before it drew anything");
            }
            if (Clock::now() - start > kFrameDeadline) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                Die("the program drew nothing in two minutes");
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify) {
            mapped.insert(event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (mapped.contains(damage.drawable)) {
                frame = Clock::now();
                drawn = true;
            }
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(frame - start).count();
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    std::printf("first_frame_ms=%.1f frame_cpu_ms=%.1f frame_rss_kib=%ld", ms, RunMs(pid),
                StatusField(status, "VmHWM:"));

    if (!atFrame) {
        if (idleSeconds > 0) {
            // The first second belongs to start-up; what follows is the idle game.
            std::this_thread::sleep_until(frame + std::chrono::seconds(1));
            const double cpu = CpuMs(pid);
            const long switches = Switches(pid);
            std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
            std::printf(" idle_cpu_ms=%.0f idle_switches=%ld", CpuMs(pid) - cpu,
                        Switches(pid) - switches);
        } else {
            std::this_thread::sleep_until(frame + std::chrono::seconds(1));
        }
        std::printf(" peak_rss_kib=%ld", StatusField(status, "VmHWM:"));
    }
    std::printf("\n");
    std::fflush(stdout);
    kill(pid, SIGTERM);
    const Clock::time_point ending = Clock::now();
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() - ending > kEndDeadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            Die("the program did not end in a minute after SIGTERM");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XCloseDisplay(display);
    return 0;
}
