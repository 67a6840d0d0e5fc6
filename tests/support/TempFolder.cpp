/*
 * Makes a uniquely named folder under the system's temporary path and reads and writes whole files
 * in it as unchanged bytes.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "quelm-XXXXXX";
    // Replaces the X's in place, so name then holds the real path.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    mPath = name;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& content) const {
    const fs::path file = mPath / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(mPath / name, std::ios::binary).rdbuf();
    return content.str();
}
