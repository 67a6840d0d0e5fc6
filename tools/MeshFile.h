#pragma once

#include "tools/Model.h"

#include <filesystem>
#include <string>

/// A looping animation. The pose gives a bone's rotation about its joint at a phase from 0 to 1.
struct Motion {
    std::string name;
    float seconds;
    std::function<Ogre::Quaternion(unsigned short bone, float phase)> pose;
};

/// A skeleton: where each bone's joint is in the model, and how they move. Bone 0 carries all others.
struct Rig {
    std::vector<Ogre::Vector3> joints;
    std::vector<Motion> motions;
};

/// Writes the model as a mesh with one part to each surface. A rig goes into a ".skeleton" file of the same name.
void saveMesh(const std::filesystem::path& file, const Model& model, const Rig& rig = {});
