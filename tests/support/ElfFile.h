#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What a 64-bit program or shared library names, read from the file itself.
class ElfFile {
public:
    explicit ElfFile(const std::string& path);

    /// The texts of the dynamic entries with this tag, such as DT_NEEDED or DT_RUNPATH, in file order.
    std::vector<std::string> dynamicTexts(std::int64_t tag) const;
    /// The mangled names of the symbol tables, the dynamic one included.
    std::vector<std::string> symbolNames() const;

private:
    template <class Entry>
    const Entry* at(std::uint64_t offset) const {
        return reinterpret_cast<const Entry*>(mImage.data() + offset);
    }

    std::string mImage;
};
