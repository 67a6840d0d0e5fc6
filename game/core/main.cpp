#include "game/core/PlayGame.h"
#include "game/core/QuelmGame.h"

int main() {
    // Outlives the handlers: an exception from one of the engine's plug-ins can't even be destroyed once that is
    // unloaded. All the teardown that can fail runs under them, in playGame.
    QuelmGame game;
    return playGame(game);
}
