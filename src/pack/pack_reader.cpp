/*
 * Opens a pack by name, sending a folder to read_pack_folder and the bytes of a packed file or
 * standard input to read_pack_archive.
 */
#include "pack/pack_reader.h"

#include <filesystem>

#include "pack/archive_reader.h"
#include "pack/folder_reader.h"
#include "pack/pack_error.h"
#include "pack/pack_names.h"
#include "play/input_file.h"

namespace zorblax {

Pack read_pack(const std::string& name, const PackLimits& limits) {
    std::error_code error;
    // With an error code is_directory does not throw; a name it cannot examine is tried as a file.
    if (name != kStandardInput && std::filesystem::is_directory(name, error)) return read_pack_folder(name, limits);
    const InputFile file = read_input_file(name, kPackFileLimit);
    if (file.status != InputFile::Status::Ok)
        throw BadPack("cannot read the pack " + shown_name(name) + ": " + input_file_problem(file, kPackFileLimit));
    return read_pack_archive(file.text, limits);
}

}  // namespace zorblax
