#pragma once

class QuelmApplication;

/// Plays the game and takes it down again, both under the error handling. Each error prints "quelmgame: " and its
/// description on standard error and makes the result EXIT_FAILURE; a cancelled configuration dialog is no error.
/// After a step of the teardown has failed, the steps after it still run.
int playGame(QuelmApplication& game);
