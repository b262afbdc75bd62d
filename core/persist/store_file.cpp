#include "core/persist/store_file.h"

#include "core/persist/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace karvolint {

namespace {

constexpr const char* kDataFileName = "properties.dat";
constexpr const char* kLogFileName = "properties.log";
constexpr const char* kBadSuffix = ".bad";

StoreResult Failure(StoreError error, std::string message)
{
    return {error, false, std::move(message)};
}

std::string Describe(const std::filesystem::path& path, const std::string& what)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

PropertiesFile::PropertiesFile(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

std::filesystem::path PropertiesFile::DataPath() const
{
    return folder_ / kDataFileName;
}
std::filesystem::path PropertiesFile::LogPath() const
{
    return folder_ / kLogFileName;
}
std::filesystem::path PropertiesFile::BadPath() const
{
    return folder_ / (std::string(kDataFileName) + kBadSuffix);
}

StoreResult PropertiesFile::Prepare() const
{
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec || !std::filesystem::is_directory(folder_, ec)) {
        return Failure(StoreError::CannotCreate, "cannot create the data folder " + folder_.string());
    }
    const std::filesystem::path path = DataPath();
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_regular_file(status)) {
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec && size == kPropertiesFileBytes)
            return {};
    }
    if (std::filesystem::exists(status)) {
        std::filesystem::rename(path, BadPath(), ec);
        if (ec)
            return Failure(StoreError::CannotCreate, "cannot move the damaged " + path.string() + " aside");
    }
    StoreResult result = Replace(FreshPropertiesImage());
    if (!result.Ok())
        return Failure(StoreError::CannotCreate, result.message);
    result.recreated = true;
    return result;
}

StoreResult PropertiesFile::Read(std::size_t offset, std::span<std::uint8_t> out) const
{
    if (offset > kPropertiesFileBytes || out.size() > kPropertiesFileBytes - offset) {
        return Failure(StoreError::ReadFailed, "read outside properties.dat");
    }
    std::ifstream in(DataPath(), std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!in || in.gcount() != static_cast<std::streamsize>(out.size())) {
        return Failure(StoreError::ReadFailed, "cannot read " + DataPath().string());
    }
    return {};
}

StoreResult PropertiesFile::ReadAll(PropertiesImage& image) const
{
    image.assign(kPropertiesFileBytes, 0);
    return Read(0, image);
}

StoreResult PropertiesFile::WriteInPlace(std::size_t offset, std::span<const std::uint8_t> data) const
{
    if (offset > kPropertiesFileBytes || data.size() > kPropertiesFileBytes - offset) {
        return Failure(StoreError::WriteFailed, "write outside properties.dat");
    }
    std::fstream file(DataPath(), std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    file.close();
    if (!file)
        return Failure(StoreError::WriteFailed, "cannot write " + DataPath().string());
    return {};
}

StoreResult PropertiesFile::Replace(std::span<const std::uint8_t> image) const
{
    // One temporary name per process, so that two copies writing at once never share a half-written
    // file; the rename decides which complete file wins.
    const std::filesystem::path target = DataPath();
    const std::filesystem::path temporary =
        folder_ / (std::string(kDataFileName) + "." + std::to_string(::getpid()) + ".tmp");
    // The file holds the players' passwords: it is private to the user.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return Failure(StoreError::WriteFailed, Describe(temporary, "cannot create"));
    const bool written = WriteFully(fd, image) && ::fsync(fd) == 0;
    const std::string error = written ? std::string() : Describe(temporary, "cannot write");
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return Failure(StoreError::WriteFailed, error.empty() ? Describe(temporary, "cannot close") : error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string message = Describe(target, "cannot replace");
        ::unlink(temporary.c_str());
        return Failure(StoreError::WriteFailed, message);
    }
    SyncFolder(folder_);
    return {};
}

}  // namespace karvolint
