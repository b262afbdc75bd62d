#pragma once
// Where the fuzzers keep the files they write: a file system in memory where the machine has one.
// The store replaces whole files with a flush to the disk, which on a real disk limits a fuzzer to
// some fifty inputs a second.

#include <filesystem>
#include <system_error>

namespace karvolint::fuzz {

inline std::filesystem::path ScratchRoot()
{
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    return std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path();
}

}  // namespace karvolint::fuzz
