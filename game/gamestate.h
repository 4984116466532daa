#pragma once

// The main window's game states and what its controls show as each begins.
// The controls not named here ("End Game", the support button, the captions)
// never change; "Enter" is closed at the start of every state and opens only
// as the player types.
enum class GameState { Idle, Playing, BetweenTurns, GameOver };

// The button that takes the game on, once the window offers it: it takes the
// keyboard focus, drawn as such, so that Space presses it, and "Start Game"
// is the default button too, which Return presses. "Start Turn" is never the
// default button.
enum class Offer { Nothing, StartGame, StartTurn };

struct StateControls
{
    bool typing;        // the entry field: enabled, with the keyboard focus
    bool newGame;       // "Start Game": enabled
    bool newTurn;       // "Start Turn": enabled
    bool options;       // the three option boxes: enabled
    bool countdown;     // the seconds left: shown
    bool turnNumber;    // the turn's caption and number: shown
    bool timers;        // the countdown and the marquee: running
    const char *banner; // the banner's text, or nullptr when it is hidden
    Offer offer;        // the button the keyboard is offered
    // A turn or a game ends while the player may still be typing: the offer
    // waits until the keys have rested, so that a key on its way presses
    // nothing.
    bool offerOnceKeysRest;
};

constexpr StateControls ControlsIn(GameState state)
{
    switch (state) {
    case GameState::Idle:
        return {false, true, false, true, false, false, false, nullptr, Offer::StartGame, false};
    case GameState::Playing:
        return {true, false, false, false, true, true, true, nullptr, Offer::Nothing, false};
    case GameState::BetweenTurns:
        return {false, false, true, false, false, true, false, "Turn Over", Offer::StartTurn, true};
    case GameState::GameOver:
        return {false, true, false, true, false, true, false, "Game Over", Offer::StartGame, true};
    }
    return {};
}
