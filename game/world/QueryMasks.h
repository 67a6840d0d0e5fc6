#pragma once

/// The query flags of scene objects. Every spawned entity carries ENTITY_MASK.
enum QueryFlags {
    WATER_MASK = 1 << 7,
    ENTITY_MASK = 1 << 8,
    ROAD_MASK = 1 << 9,
    FOILAGE_MASK = 1 << 10,
    MOBILE_MASK = 1 << 11,
};
