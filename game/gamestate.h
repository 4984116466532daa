#pragma once

// The main window's game states and what its controls show as each begins.
// The controls not named here ("End Game", the support button, the captions)
// never change; "Enter" is closed at the start of every state and opens only
// as the player types.
enum class GameState { Idle, Playing, BetweenTurns, GameOver };

struct StateControls
{
    bool typing;        // the entry field: enabled, with the keyboard focus
    bool newGame;       // "Start Game": enabled, and the button Return presses
    bool newTurn;       // "Start Turn": enabled
    bool options;       // the three option boxes: enabled
    bool countdown;     // the seconds left: shown
    bool turnNumber;    // the turn's caption and number: shown
    bool timers;        // the countdown and the marquee: running
    const char *banner; // the banner's text, or nullptr when it is hidden
};

constexpr StateControls ControlsIn(GameState state)
{
    switch (state) {
    case GameState::Idle:
        return {false, true, false, true, false, false, false, nullptr};
    case GameState::Playing:
        return {true, false, false, false, true, true, true, nullptr};
    case GameState::BetweenTurns:
        return {false, false, true, false, false, true, false, "Turn Over"};
    case GameState::GameOver:
        return {false, true, false, true, false, true, false, "Game Over"};
    }
    return {};
}
