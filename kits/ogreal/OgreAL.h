#pragma once

// The sound kit: Ogg Vorbis files played through OpenAL, placed by the scene's nodes.

#include "kits/ogreal/Listener.h"
#include "kits/ogreal/Sound.h"
#include "kits/ogreal/SoundManager.h"
