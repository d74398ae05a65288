#include "host/system/Phone.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SystemAccess.h"
#include "host/Immortal.h"
#include "host/system/Journal.h"
#include "host/system/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace Host::Phone {

namespace {

constexpr char kCorePath[] = "vendor/lib64/libkiv_core.so";

// The root as a signal handler may read it, and the process that made it, which alone removes it.
char g_rootPath[PATH_MAX];
std::atomic<pid_t> g_rootOwner{0};

// Removes the folder and everything in it, with only the calls that a signal handler may make. False when the
// folder is still there, because something was made in it meanwhile.
bool RemoveTree(int parent, const char* name)
{
    if (const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        folder >= 0) {
        alignas(dirent64) char entries[2048];
        for (ssize_t size; (size = getdents64(folder, entries, sizeof(entries))) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                at += entry->d_reclen;
                const char* entryName = entry->d_name;
                const bool dots = entryName[0] == '.' &&
                                  (entryName[1] == '\0' || (entryName[1] == '.' && entryName[2] == '\0'));
                if (!dots && unlinkat(folder, entryName, 0) != 0) {
                    RemoveTree(folder, entryName);
                }
            }
        }
        close(folder);
    }
    return unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
}

void RemoveRoot()
{
    if (g_rootOwner != getpid()) {
        return;
    }
    // Threads of the program may still make files in it.
    for (int attempt = 0; attempt < 8 && !RemoveTree(AT_FDCWD, g_rootPath); ++attempt) {
    }
}

// A stop or a closed output ends the program by its signal, once the root is gone. The signal is held back
// until the handler returns, and a handler gives the thread that it interrupted its errno back.
void RemoveRootAndEnd(int signal)
{
    const int interrupted = errno;
    RemoveRoot();
    raise(signal);
    errno = interrupted;
}

struct Root {
    Root()
    {
        path = MakeTemporaryFolder("kiv-phone-");
        // It fits, since the folder was made by this very path, and the system takes none of PATH_MAX bytes.
        std::strncpy(g_rootPath, path.c_str(), sizeof(g_rootPath) - 1);
        g_rootOwner = getpid();
        sigset_t blocked;
        sigprocmask(SIG_SETMASK, nullptr, &blocked);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
            struct sigaction action {};
            // A signal that the program was started to ignore or to hold back, or that it handles itself, is
            // left so: it stops nothing.
            if (sigismember(&blocked, signal) == 0 && sigaction(signal, nullptr, &action) == 0 &&
                action.sa_handler == SIG_DFL && (action.sa_flags & SA_SIGINFO) == 0) {
                action.sa_handler = RemoveRootAndEnd;
                action.sa_flags = SA_RESETHAND;
                sigaction(signal, &action, nullptr);
            }
        }
    }

    fs::path path;
};

// Built as this library loads, so the folder goes after everything that uses it. The folder itself is made
// when the phone is first used, so that a program that never boots one leaves nothing behind.
struct RootRemover {
    ~RootRemover() { RemoveRoot(); }
} g_rootRemover;

struct Drivers {
    std::mutex mutex;
    std::map<ino_t, Driver> byInode;
};

std::atomic<int> g_lowestNiceValue{-20};
thread_local int t_niceValue = 0;

fs::path LibraryFolder()
{
    Dl_info self{};
    dladdr(&g_rootRemover, &self);
    return fs::path(self.dli_fname).parent_path();
}

Driver DriverOf(int fd)
{
    auto& drivers = Immortal<Drivers>();
    const std::lock_guard lock(drivers.mutex);
    struct stat node {};
    const auto found = fstat(fd, &node) == 0 ? drivers.byInode.find(node.st_ino) : drivers.byInode.end();
    return found != drivers.byInode.end() ? found->second : nullptr;
}

// A phone of 8 GB, whose camera process uses 180 MB of its own and 400 MB of ION buffers.
void InstallMemorySources()
{
    WriteFile("/proc/meminfo", "MemTotal:        7631284 kB\n"
                               "MemFree:          512340 kB\n"
                               "MemAvailable:    3350124 kB\n");
    WriteFile("/proc/self/smaps_rollup", "12c00000-7fe5a21000 ---p 00000000 00:00 0    [rollup]\n"
                                         "Rss:              221184 kB\n"
                                         "Pss:              180224 kB\n"
                                         "Pss_Anon:         131072 kB\n"
                                         "SwapPss:            4096 kB\n");
    WriteFile("/proc/self/fdinfo/17", "pos:\t0\nflags:\t02000002\nsize:\t419430400\nexp_name:\tsystem\n");
    AddDeviceNode("/dev/zqlog_exception", [](unsigned long, void* query) {
        // The byte count is the query's second 64-bit word.
        static_cast<uint64_t*>(query)[1] = 419430400;
        return 0;
    });
}

void InstallPteNode()
{
    AddDeviceNode("/dev/fmps", [](unsigned long request, void* text) {
        Journal::Note("Fmps.Ioctl(%lu, %s, nice %d)", request, static_cast<const char*>(text), t_niceValue);
        return 0;
    });
}

}  // namespace

void Boot()
{
    InstallMemorySources();
    InstallPteNode();
    InstallCore("libkiv_core.so");
    fs::current_path(Immortal<Root>().path);
}

fs::path PathOf(std::string_view path)
{
    return Immortal<Root>().path / fs::path(path).relative_path();
}

void WriteFile(std::string_view path, std::string_view content)
{
    fs::create_directories(PathOf(path).parent_path());
    std::ofstream(PathOf(path), std::ios::binary) << content;
}

std::optional<std::string> ReadFile(std::string_view path)
{
    const std::ifstream file(PathOf(path), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void InstallCore(std::string_view libraryName)
{
    const fs::path link = PathOf(kCorePath);
    fs::create_directories(link.parent_path());
    fs::remove(link);
    if (!libraryName.empty()) {
        fs::create_symlink(LibraryFolder() / libraryName, link);
    }
}

void AddDeviceNode(std::string_view path, Driver driver)
{
    WriteFile(path, "");
    struct stat node {};
    stat(PathOf(path).c_str(), &node);

    auto& drivers = Immortal<Drivers>();
    const std::lock_guard lock(drivers.mutex);
    drivers.byInode[node.st_ino] = std::move(driver);
}

void LimitThreadPriority(int lowestNiceValue)
{
    g_lowestNiceValue = lowestNiceValue;
}

}  // namespace Host::Phone

namespace Kiv::SystemAccess {

std::string DevicePath(const char* path)
{
    return Host::Phone::PathOf(path);
}

int Ioctl(int fd, unsigned long request, void* argument)
{
    const auto driver = Host::Phone::DriverOf(fd);
    if (!driver) {
        errno = ENOTTY;
        return -1;
    }
    return driver(request, argument);
}

int ThreadPriority()
{
    return Host::Phone::t_niceValue;
}

int SetThreadPriority(int niceValue)
{
    if (niceValue < Host::Phone::t_niceValue && niceValue < Host::Phone::g_lowestNiceValue) {
        errno = EACCES;
        return -1;
    }
    Host::Phone::t_niceValue = std::clamp(niceValue, -20, 19);
    return 0;
}

void PurgeHeap()
{
    Host::Journal::Note("System.PurgeHeap()");
}

}  // namespace Kiv::SystemAccess
