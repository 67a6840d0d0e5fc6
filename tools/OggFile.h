#pragma once

#include <filesystem>
#include <vector>

/// Writes one channel of samples between -1 and 1 as Ogg Vorbis. Throws when the file cannot be written.
void saveOgg(const std::filesystem::path& file, const std::vector<float>& samples, int rate);
