#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

/// Both programs have a white page in the middle of their window.
bool IsPainted(Display* Server, Window Shown)
{
    XImage* Pixel = XGetImage(Server, Shown, 280, 180, 1, 1, AllPlanes, ZPixmap);
    const bool White = XGetPixel(Pixel, 0, 0) == WhitePixel(Server, DefaultScreen(Server));
    XDestroyImage(Pixel);
    return White;
}

void WaitForPaintedWindow(Display* Server)
{
    XEvent Event{};
    while (Event.type != MapNotify)
        XNextEvent(Server, &Event);
    while (!IsPainted(Server, Event.xmap.window))
        std::this_thread::sleep_for(200us);
}

double ResidentKilobytes(pid_t Process)
{
    long Size = 0;
    long Resident = 0;
    std::ifstream("/proc/" + std::to_string(Process) + "/statm") >> Size >> Resident;
    return static_cast<double>(Resident * sysconf(_SC_PAGESIZE)) / 1024;
}

/// From the start of the process to its painted window, on a display without a window manager.
void Start(benchmark::State& State, std::string Program)
{
    const std::unique_ptr<Display, int (*)(Display*)> Server(XOpenDisplay(nullptr), XCloseDisplay);
    XSelectInput(Server.get(), DefaultRootWindow(Server.get()), SubstructureNotifyMask);
    XSync(Server.get(), True);

    const std::array<char*, 2> Args{Program.data(), nullptr};
    pid_t Process = 0;
    while (State.KeepRunning()) {
        if (posix_spawn(&Process, Args[0], nullptr, nullptr, Args.data(), environ) != 0) {
            State.SkipWithError("The program did not start");
            return;
        }
        WaitForPaintedWindow(Server.get());
    }
    State.counters["KB"] = ResidentKilobytes(Process);
    kill(Process, SIGKILL);
    waitpid(Process, nullptr, 0);
}

} // namespace

BENCHMARK_CAPTURE(Start, Bare, BARE_WINDOW)->Iterations(1)->Repetitions(31)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Start, Pilvo, PILVO)->Iterations(1)->Repetitions(31)->Unit(benchmark::kMillisecond);
