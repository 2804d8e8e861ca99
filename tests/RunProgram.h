#pragma once

// Runs the real program (INTERPOLACE_BINARY) as a user's shell would, without
// any display: a run that would open a window fails instead of waiting.

#include "TempFolder.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

struct TRun {
    int status = -1; // the exit status, or -1 for a process ended by a signal
    std::string out;
    std::string err;
};

struct TRunSetting {
    std::filesystem::path folder = "."; // the working folder
    long fileSizeLimit = -1;           // bytes, as ulimit -f sets it
    const char* stdoutPath = "";       // standard output to this file instead of capturing it
};

// environment: NAME=value entries beside the caller's, as DISPLAY=:99.
inline TRun RunProgram(const std::vector<std::string>& args, const TRunSetting& setting = {},
                       std::vector<std::string> environment = {})
{
    static int runs = 0;
    const std::string capture = "run-" + std::to_string(::getpid()) + "-" + std::to_string(++runs);
    const std::filesystem::path outPath = std::filesystem::temp_directory_path() / (capture + ".out");
    const std::filesystem::path errPath = std::filesystem::temp_directory_path() / (capture + ".err");
    std::vector<std::string> all = {INTERPOLACE_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0 &&
            std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            envp.push_back(*e);
    }
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(setting.folder.c_str()) != 0) ::_exit(127);
        const char* out = *setting.stdoutPath ? setting.stdoutPath : outPath.c_str();
        const int outFile = ::open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFile = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (outFile < 0 || errFile < 0 || ::dup2(outFile, 1) < 0 || ::dup2(errFile, 2) < 0) ::_exit(127);
        if (setting.fileSizeLimit >= 0) {
            const rlimit limit{static_cast<rlim_t>(setting.fileSizeLimit), static_cast<rlim_t>(setting.fileSizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
        }
        ::alarm(60); // a run that opened a window anyway would never end
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    TRun run;
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    run.out = ReadFileText(outPath);
    run.err = ReadFileText(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}
