#pragma once

/// The measures of the player's body, in world units.
namespace Player {

constexpr float EyeHeight = 10;
constexpr float CollisionRadius = 2.5f;
/// The height, against the eye, at which a move is tested for obstacles.
constexpr float CollisionLevel = -1;
/// The ground is probed under the player and this far to one side.
constexpr float Stance = 2;
/// How far from the eye the player can pick something up.
constexpr float Reach = 12;

} // namespace Player
