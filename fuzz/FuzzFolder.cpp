#include "FuzzFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "TempDir.h"
#include "platform/MessageBox.h"

namespace fs = std::filesystem;

namespace {

// Waits in a process of its own until this one has ended (the pipe's write
// end, held only here, closes with it), then removes the folder.
void StartWatchdog(const fs::path& folder) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) std::abort();
    const pid_t watchdog = ::fork();
    if (watchdog < 0) std::abort();
    if (watchdog == 0) {
        ::close(ends[1]);
        // Out of the terminal's process group, so that Ctrl-C ends the target first.
        ::setsid();
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::signal(sig, SIG_IGN);
        char byte;
        ssize_t n;
        do n = ::read(ends[0], &byte, 1);
        while (n < 0 && errno == EINTR);
        std::error_code error;
        fs::remove_all(folder, error);
        ::_exit(0);
    }
    ::close(ends[0]);
}

}  // namespace

const fs::path& FuzzFolder(const char* name) {
    static const fs::path folder = [name] {
        std::string pattern = (TempDir::MemoryParent() / (std::string(name) + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) std::abort();
        StartWatchdog(pattern);
        return fs::path(pattern);
    }();
    return folder;
}

void WriteFuzzFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    if (std::fclose(file) != 0) std::abort();
}

void AnswerMessagesOk() {
    platform::SetMessageHandler([](const platform::MessageRequest&) { return platform::MbAnswer::Ok; });
}
