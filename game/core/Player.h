#pragma once

/// The measures of the player's body, in world units.
namespace Player {

constexpr float EyeHeight = 10;
constexpr float CollisionRadius = 2.5f;
/// The height, against the eye, at which a move is tested for obstacles.
constexpr float CollisionLevel = -1;
/// The ground is probed under the player and this far to one side.
constexpr float Stance = 2;
/// How far the player can pick something up, along the crosshair's ray from the near clip plane: about 14 units from
/// the eye.
constexpr float Reach = 12;

} // namespace Player
