#pragma once
// Runs karvolint-cli as another program would and hands back what it printed.

#include <sys/wait.h>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace karvolint::testing {

struct CliRun {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// arguments are passed through the shell as written, so quote what needs quoting.
inline CliRun RunCli(const std::string& arguments)
{
    char errPath[] = "/tmp/karvolint-cli-stderr-XXXXXX";
    const int errFd = mkstemp(errPath);
    // Built by appending: GCC 12 warns falsely on a chain of + over short literals once inlined.
    std::string command = KARVOLINT_CLI;
    command.append(" ").append(arguments).append(" 2>").append(errPath);
    CliRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
            run.out.append(buffer.data(), n);
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (errFd >= 0) {
        if (FILE* err = std::fopen(errPath, "r")) {
            std::array<char, 4096> buffer{};
            while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), err))
                run.err.append(buffer.data(), n);
            std::fclose(err);
        }
        ::close(errFd);
        std::remove(errPath);
    }
    return run;
}

}  // namespace karvolint::testing
