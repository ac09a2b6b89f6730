// Measures, on the running X server, the time from starting Modeling to its
// main form being mapped with ten signed plug-ins listed, as a ratio to a
// bare GTK 3 window started the same way in the same runs: once with ten
// copies of a fixture that links no Qt, once with the real ten plug-ins.
// With the fixture it also measures the time from pressing Enter on the list
// to the model's window being mapped in the panel. Prints the medians of the
// given number of runs.
//
// Usage: HostStartBenchmark <Modeling> <plug-in.mdl> <plug-in folder> <bare GTK window> <work folder> [runs]
// The plug-in is a fixture that reports "map" to MODELING_FIXTURE_LOG; the
// plug-in folder is the build's, with the ten models and their pictures.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kPlugins = 10;
constexpr auto kTimeout = std::chrono::seconds(20);

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "HostStartBenchmark: %s\n", what.c_str());
    std::exit(1);
}

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

long WindowPid(Display* display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type,
                           &format, &count, &remaining, &data) == Success &&
        data && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

// Waits for a top-level window of the process to be mapped.
Window WaitForMappedForm(Display* display, pid_t pid, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && WindowPid(display, event.xmap.window) == pid)
                return event.xmap.window;
        }
        pollfd watch{ConnectionNumber(display), POLLIN, 0};
        poll(&watch, 1, 5);
    }
    Fail("the main form was not mapped");
}

// Reads the fixture's event lines until one ends with the text.
void WaitForEvent(int events, const std::string& text, Clock::time_point deadline)
{
    static std::string pending;
    while (Clock::now() < deadline) {
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0)
                return;
        }
        pollfd watch{events, POLLIN, 0};
        if (poll(&watch, 1, 5) > 0) {
            char buffer[512];
            const ssize_t size = read(events, buffer, sizeof buffer);
            if (size > 0)
                pending.append(buffer, std::size_t(size));
        }
    }
    Fail("no fixture event '" + text + "'");
}

void DrainEvents(int events)
{
    char buffer[512];
    while (read(events, buffer, sizeof buffer) > 0) {
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A program folder with Modeling, its settings and an empty Plugins/.
void PrepareProgram(const fs::path& program, const fs::path& folder)
{
    fs::remove_all(folder);
    fs::create_directories(folder / "Plugins");
    fs::copy_file(program, folder / "Modeling");
    FILE* settings = std::fopen((folder / "Modeling.cfg").c_str(), "w");
    std::fputs("PluginPath=.\\Plugins\r\nPluginExt=.mdl\r\nVerifySignature=1\r\n", settings);
    std::fclose(settings);
}

void PrintFigures(const char* what, const std::vector<double>& values)
{
    std::printf("%s: median %.1f ms (min %.1f, max %.1f)\n", what, Median(values),
                *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
}

// Starts the program in the folder and waits for its main form: the time
// to it, the process and the form.
double StartProgram(Display* display, const fs::path& folder, const char* file, pid_t& pid, Window& form)
{
    const auto started = Clock::now();
    pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        execl(file, file, static_cast<char*>(nullptr));
        _exit(127);
    }
    form = WaitForMappedForm(display, pid, started + kTimeout);
    return Milliseconds(Clock::now() - started);
}

void EndModeling(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("Modeling did not end normally");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 6)
        Fail(
            "usage: HostStartBenchmark <Modeling> <plug-in.mdl> <plug-in folder> <bare GTK window> <work folder> "
            "[runs]");
    const fs::path bareWindow = fs::absolute(argv[4]);
    const fs::path folder = fs::absolute(argv[5]);
    const int runs = argc > 6 ? std::max(1, std::atoi(argv[6])) : 15;

    const fs::path fixtures = folder / "fixtures";
    PrepareProgram(argv[1], fixtures);
    for (int i = 0; i < kPlugins; ++i)
        fs::copy_file(argv[2], fixtures / "Plugins" / ("model-" + std::to_string(i) + ".mdl"));
    const fs::path models = folder / "models";
    PrepareProgram(argv[1], models);
    int modelCount = 0;
    for (const auto& entry : fs::directory_iterator(argv[3])) {
        fs::copy_file(entry.path(), models / "Plugins" / entry.path().filename());
        modelCount += entry.path().extension() == ".mdl";
    }
    if (modelCount != kPlugins)
        Fail("the plug-in folder holds " + std::to_string(modelCount) + " plug-ins, not " + std::to_string(kPlugins));
    fs::create_directories(folder / "runtime");
    fs::permissions(folder / "runtime", fs::perms::owner_all);
    const fs::path eventsPath = folder / "events";
    fs::remove(eventsPath);
    if (mkfifo(eventsPath.c_str(), 0600) != 0)
        Fail("cannot make the event pipe");
    // Read and write, so the pipe never reports its end between plug-in writes.
    const int events = open(eventsPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    setenv("MODELING_FIXTURE_LOG", eventsPath.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);

    Display* display = XOpenDisplay(nullptr);
    if (!display)
        Fail("no X display");
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    std::vector<double> bareStartUp;
    std::vector<double> fixtureStartUp;
    std::vector<double> modelsStartUp;
    std::vector<double> modelStart;
    for (int run = 0; run < runs; ++run) {
        pid_t pid = 0;
        Window form = 0;
        bareStartUp.push_back(StartProgram(display, folder, bareWindow.c_str(), pid, form));
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);

        modelsStartUp.push_back(StartProgram(display, models, "./Modeling", pid, form));
        EndModeling(pid);

        DrainEvents(events);
        fixtureStartUp.push_back(StartProgram(display, fixtures, "./Modeling", pid, form));
        // Enter on the list starts the selected model.
        XSetInputFocus(display, form, RevertToPointerRoot, CurrentTime);
        const KeyCode enter = XKeysymToKeycode(display, XK_Return);
        const auto pressed = Clock::now();
        XTestFakeKeyEvent(display, enter, True, 0);
        XTestFakeKeyEvent(display, enter, False, 0);
        XFlush(display);
        WaitForEvent(events, " map", pressed + kTimeout);
        modelStart.push_back(Milliseconds(Clock::now() - pressed));
        EndModeling(pid);
    }
    XCloseDisplay(display);
    std::printf("runs: %d, plug-ins: %d\n", runs, kPlugins);
    PrintFigures("bare GTK 3 window shown", bareStartUp);
    PrintFigures("start-up to the list shown, ten fixtures", fixtureStartUp);
    PrintFigures("start-up to the list shown, the ten models", modelsStartUp);
    std::printf("start-up ratio to the bare window: ten fixtures %.2f, the ten models %.2f\n",
                Median(fixtureStartUp) / Median(bareStartUp), Median(modelsStartUp) / Median(bareStartUp));
    PrintFigures("Enter to the model window mapped (fixture)", modelStart);
    return 0;
}
