#pragma once

namespace game {

// The coins a finished tournament run or quick match pays.
class TournamentPrize {
public:
    // The prize of GameRule's round counter for the current mode, rounded
    // to whole thousands; 0 outside a tournament or for an unknown round.
    static int OfRoundReached();
    // A remainder of 400 or less rounds down, more rounds up.
    static int RoundToThousands(int value);
    // Adds coins to the saved balance (and flushes); a balance never wraps
    // past the largest amount it can hold.
    static void Pay(int coins);

    TournamentPrize() = delete;
};

}  // namespace game
