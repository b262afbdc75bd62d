// karvolint-cli render ...: carried out by karvolint-cli-render, found beside karvolint-cli or where
// it is installed from there, which gets the command line exactly as it was given and answers with
// its own output and exit status. The painter is started directly, never through a shell, and
// never looked up in PATH.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/command.h"
#include "cli/render/render_program.h"

namespace karvolint::cli {

namespace {

#ifdef KARVOLINT_CORE_ONLY
// A build without Qt has no painter; the command is listed so that asking for it says why.
constexpr bool kRenderProgramBuilt = false;
#else
constexpr bool kRenderProgramBuilt = true;
#endif

std::filesystem::path OwnFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw CliError("render cannot find the folder of karvolint-cli: " + error.message());
    return self.parent_path();
}

void HandOverToRenderProgram(char** argv)
{
    if (!kRenderProgramBuilt)
        throw CliError("render is not available: this build has no Qt (KARVOLINT_CORE_ONLY=ON)");
    const std::filesystem::path folder = OwnFolder();
    const std::filesystem::path beside = folder / kRenderProgram;
    const std::filesystem::path installed =
        (folder / kInstalledRenderFolder / kRenderProgram).lexically_normal();
    for (const std::filesystem::path& program : {beside, installed}) {
        // argv keeps its first word, so that the painter's help and messages name karvolint-cli.
        ::execv(program.c_str(), argv);
        const int error = errno;
        if (error != ENOENT)
            throw CliError("render cannot start " + program.string() + ": " + std::strerror(error));
    }
    throw CliError("render is not available: " + std::string(kRenderProgram) + " is neither in " +
                   folder.string() + " nor in " + installed.parent_path().string());
}

}  // namespace

static const HandOverRegistrar reg(kRenderCommand, kRenderDescription, HandOverToRenderProgram);

}  // namespace karvolint::cli
