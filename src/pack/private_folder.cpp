/*
 * Writes a pack's levels and pictures into a newly made folder that the caller then owns. mkdtemp
 * creates the folder, write_new_file fills it one file at a time, and an exception on the way
 * removes it with whatever it already holds. pack.json is deliberately refused as a file name
 * here.
 */
#include "pack/private_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "game/level_file_name.h"
#include "pack/pack_names.h"

namespace zorblax {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kFileMode = 0600;  // inside a folder only its owner may enter

void write_new_file(const fs::path& folder, const std::string& name, const std::string& bytes) {
    // a pack's names only, even for a pack put together by a caller rather than read
    if (const auto kind = pack_entry_name(name, false); !kind || kind->kind == EntryKind::Info)
        throw std::runtime_error(shown_name(name) + " is not a file of a pack");
    const fs::path path = folder / name;
    // O_EXCL makes an existing file an error instead of overwriting it, and O_NOFOLLOW refuses a
    // symbolic link as the last part of the path.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd < 0) throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
    std::size_t done = 0;
    int problem = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        // An interrupted write was retried above; a write of 0 bytes ends the loop as a full disk.
        if (wrote <= 0) {
            problem = wrote < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::close(fd) != 0 && problem == 0) problem = errno;
    if (problem != 0) throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(problem));
}

}  // namespace

fs::path unpack_to_private_folder(const Pack& pack, const fs::path& parent) {
    // mkdtemp replaces the X's inside this string, which is why it is not const and becomes the
    // path below.
    std::string pattern = (parent / "zorblax-pack.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a folder in " + parent.string() + ": " + std::strerror(errno));
    const fs::path folder = pattern;
    try {
        for (const auto& [number, text] : pack.levels)
            write_new_file(folder, level_file_name(static_cast<Integer>(number)), text);
        for (const auto& [name, bytes] : pack.pictures) write_new_file(folder, name, bytes);
    } catch (...) {
        // The error code keeps a failed clean-up from throwing, so the caller gets the original
        // exception.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        throw;
    }
    return folder;
}

}  // namespace zorblax
