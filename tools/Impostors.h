#pragma once

#include "tools/Model.h"

#include <filesystem>
#include <string>

/// Paints the six flat views that stand in for an up-close object from afar: "<name>_front.png", and so on for rear,
/// left, right, top and bottom. They show the square of 25 by 25 about (10, 10, 10), as the game's billboards do.
void saveImpostors(const std::filesystem::path& folder, const std::string& name, const Model& model);
