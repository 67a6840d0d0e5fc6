#pragma once

#include <filesystem>

// The generator's chapters. Each writes its files into the folder it is given.

using Folder = std::filesystem::path;

void makeHeightmaps(const Folder& heightmaps);
void makeTextures(const Folder& textures);
void makeMusic(const Folder& music);

void makeFigure(const Folder& meshes);
void makePlants(const Folder& meshes);
/// The textures are the impostors of the up-close object.
void makeBuildings(const Folder& meshes, const Folder& textures);
void makeDungeons(const Folder& meshes);
