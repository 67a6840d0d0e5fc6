#pragma once

#include <filesystem>
#include <string>

/// A fresh folder that is removed, with all it holds, when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    /// Writes a file, making the folders above it, and returns its full path.
    std::string write(const std::string& name, const std::string& content) const;
    /// The bytes of a file; empty when there is none.
    std::string read(const std::string& name) const;

private:
    std::filesystem::path mPath;
};

/// Makes a folder the working folder for as long as the object lives.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    ~WorkingFolder() { std::filesystem::current_path(mBefore); }

private:
    std::filesystem::path mBefore = std::filesystem::current_path();
};
