/*
 * Builds a zip archive in memory and, when asked, puts it on disk in one step. write_pack_archive
 * has libarchive send its output through append() into a string, adding one entry at a time.
 * save_pack finishes that string before it touches the disk, writes it to a temporary file in the
 * target's folder, and renames that over the target. Errors from either half become
 * std::runtime_error.
 */
#include "pack/pack_writer.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/level_file_name.h"
#include "pack/pack_info_json.h"
#include "pack/pack_names.h"

namespace zorblax {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kEntryMode = 0644;  // what an unpacking tool gives each file

struct WriteArchiveFree {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct EntryFree {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

// libarchive calls this with each block of output; `out` is the string given to
// archive_write_open2. Returning the full size tells it that the block was taken.
la_ssize_t append(archive*, void* out, const void* data, size_t size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    return static_cast<la_ssize_t>(size);
}

[[noreturn]] void failed(archive* a) {
    const char* why = archive_error_string(a);
    throw std::runtime_error(std::string("cannot write the pack: ") + (why ? why : "libarchive failed"));
}

// No time is set: the zip header then holds the earliest time it can, 1980-01-01 00:00,
// whatever the writer's clock and time zone.
void add_entry(archive* a, const std::string& name, const std::string& bytes) {
    std::unique_ptr<archive_entry, EntryFree> entry(archive_entry_new());
    archive_entry_set_pathname(entry.get(), name.c_str());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), kEntryMode);
    // The size is declared before the data, so the header and the bytes that follow agree.
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes.size()));
    archive_entry_set_uid(entry.get(), 0);
    archive_entry_set_gid(entry.get(), 0);
    if (archive_write_header(a, entry.get()) != ARCHIVE_OK) failed(a);
    // An empty file needs a header only. For others, a count short of the full size is a failure
    // too.
    if (!bytes.empty() && archive_write_data(a, bytes.data(), bytes.size()) != static_cast<la_ssize_t>(bytes.size()))
        failed(a);
}

}  // namespace

std::string write_pack_archive(const Pack& pack) {
    // Declared before the archive handle and so destroyed after it: if an exception frees the
    // handle early, append() still has a living string to write to.
    std::string out;
    std::unique_ptr<archive, WriteArchiveFree> a(archive_write_new());
    if (!a) throw std::runtime_error("cannot write the pack: out of memory");
    if (archive_write_set_format_zip(a.get()) != ARCHIVE_OK) failed(a.get());
    // no padding of the last block: the archive ends where the zip ends
    archive_write_set_bytes_in_last_block(a.get(), 1);
    if (archive_write_open2(a.get(), &out, nullptr, append, nullptr, nullptr) != ARCHIVE_OK) failed(a.get());
    add_entry(a.get(), std::string(kPackInfoName), write_pack_info(pack.info));
    for (const auto& [number, text] : pack.levels)
        add_entry(a.get(), level_file_name(static_cast<Integer>(number)), text);
    // Walking the fixed list, not the map, sets the order; a picture the pack lacks is skipped,
    // and one under any other name is not written.
    for (const std::string_view name : pack_picture_names())
        if (const auto picture = pack.pictures.find(std::string(name)); picture != pack.pictures.end())
            add_entry(a.get(), picture->first, picture->second);
    // Closing writes the zip's central directory through append(), so `out` is complete only after
    // this.
    if (archive_write_close(a.get()) != ARCHIVE_OK) failed(a.get());
    return out;
}

void save_pack(const Pack& pack, const fs::path& file) {
    const std::string bytes = write_pack_archive(pack);
    // A temporary file beside the target is on the same file system, which rename needs to replace
    // the target in one step. mkstemp fills in the X's in place, so `name` then holds the real
    // path.
    fs::path fresh = file;
    fresh += ".XXXXXX";
    std::string name = fresh.string();
    const int fd = mkstemp(name.data());
    if (fd < 0) throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(errno));
    int problem = 0;
    for (std::size_t done = 0; done < bytes.size() && problem == 0;) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A write may take only part: if 4 of 10 bytes go out, the next call sends the other 6. A
        // result of 0 counts as a full disk, since repeating it could loop forever.
        if (wrote > 0)
            done += static_cast<std::size_t>(wrote);
        else if (wrote == 0)
            problem = ENOSPC;
        else if (errno != EINTR)
            problem = errno;
    }
    // mkstemp makes the file for its owner alone; a pack is for sharing
    if (problem == 0 && (fchmod(fd, kEntryMode) != 0 || fsync(fd) != 0)) problem = errno;
    // The descriptor is closed even after a failure, but the first error is the one reported.
    if (::close(fd) != 0 && problem == 0) problem = errno;
    if (problem != 0) {
        ::unlink(name.c_str());
        throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(problem));
    }
    std::error_code error;
    fs::rename(name, file, error);
    if (error) {
        ::unlink(name.c_str());
        throw std::runtime_error("cannot write " + file.string() + ": " + error.message());
    }
}

}  // namespace zorblax
