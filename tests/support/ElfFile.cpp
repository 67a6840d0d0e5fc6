/*
 * Loads a whole ELF file into memory, then answers each query by walking its section headers and
 * picking sections by type, so nothing is read from disk after construction.
 */
#include "tests/support/ElfFile.h"

#include <elf.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

template <class Visit>
void forEachSection(const std::string& image, Visit visit) {
    const auto& header = *reinterpret_cast<const Elf64_Ehdr*>(image.data());
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + header.e_shoff);
    // sh_link is the index of a section's string table only for some types, so a visitor must
    // check sh_type before using the strings.
    for (const Elf64_Shdr* section = sections; section != sections + header.e_shnum; ++section)
        visit(*section, image.data() + sections[section->sh_link].sh_offset);
}

} // namespace

ElfFile::ElfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    mImage.assign(std::istreambuf_iterator<char>(file), {});
    // A file that cannot be opened leaves the image empty and is refused here too.
    if (mImage.size() < sizeof(Elf64_Ehdr) || mImage.compare(0, SELFMAG, ELFMAG) != 0)
        throw std::runtime_error(path + " is no ELF file");
}

std::vector<std::string> ElfFile::dynamicTexts(std::int64_t tag) const {
    std::vector<std::string> texts;
    forEachSection(mImage, [&](const Elf64_Shdr& section, char const* strings) {
        if (section.sh_type != SHT_DYNAMIC)
            return;
        // The table ends at its DT_NULL entry; d_val is an offset into the strings only for tags
        // that name a text.
        for (const auto* entry = at<Elf64_Dyn>(section.sh_offset); entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == tag)
                texts.emplace_back(strings + entry->d_un.d_val);
    });
    return texts;
}

std::vector<std::string> ElfFile::symbolNames() const {
    std::vector<std::string> names;
    forEachSection(mImage, [&](const Elf64_Shdr& section, char const* strings) {
        if (section.sh_type != SHT_SYMTAB && section.sh_type != SHT_DYNSYM)
            return;
        const auto* symbols = at<Elf64_Sym>(section.sh_offset);
        // A 72-byte table holds three 24-byte symbols; unnamed ones give empty strings, and a name
        // in both tables comes twice.
        for (std::uint64_t i = 0; i < section.sh_size / sizeof(Elf64_Sym); ++i)
            names.emplace_back(strings + symbols[i].st_name);
    });
    return names;
}
