#pragma once

namespace game {

// The saved scalar settings and choices: sound, music, match format, the
// chosen character, court, opponent and tournament, the coin balance and the
// player's own ranking points. Each value has a static mirror holding the
// last value read or saved; flags are stored as 1 (yes) and -1 (no) and read
// as yes when greater than 0. Reach these through GameData.
class SettingsData {
public:
    static constexpr int kDefaultCoins = 350000;

    static int version;
    static int isSoundEnable;
    static int isMusicEnable;
    static int firstServePlayer;
    static int hasChoosePlayer;
    static int isBoyPLaying;
    static int chooseWhichPlayer;  // the roster slot 0..31 the player takes
    static int is4vs4;             // tournament sets start at 4-4
    static int is3sets;            // tournament matches are played to two sets won
    static int isTieBreak;
    static int currentCourtNumber;      // a court kind 0..3
    static int AInumber;                // the current opponent 0..31
    static int choosedWorldTourNumber;  // the tournament chosen last 0..13
    static int playerSumCoin;
    static int playerCurrentScores;

    static int readVersion();
    static int saveVersion(int value);  // returns the value
    static bool readSound();
    static void saveSound(int value);
    static bool readMusic();
    static void saveMusic(int value);
    static bool readFirstServePlayer();
    static void saveFirstServePlayer(int value);
    static bool readHasChoosePlayer();
    static void saveHasChoosePlayer(int value);
    static bool readIsBoyPlaying();
    static void saveIsBoyPlaying(int value);
    static int readChooseWhichPlayer();  // out-of-range values give 0
    static bool readNumberOfGames();
    static void saveNumberOfGames(int value);
    static bool readNumberOfSets();
    static void saveNumberOfSets(int value);
    static bool readIsTieBreak();
    static void saveIsTieBreak(int value);
    static int readNumberOfCourt();  // out-of-range values give 0
    static void saveNumberOfCourt(int value);
    static int readCurrentAINumber();  // out-of-range values give 0
    static void saveCurrentAIDressNumber(int value);
    static int readWorldTourMode();  // out-of-range values give 0
    static void saveWorldTourMode(int value);
    static int readPlayerSumCoin();
    static void savePlayerSumCoin(int value);  // flushes
    static int readPlayerSumSocre();
    static void savePlayerSumSocre(int value);  // flushes

    static void ResetStatics();

protected:
    // The writes of the two flushing saves, for resets that flush once at the end.
    static void storePlayerSumCoin(int value);
    static void storePlayerSumSocre(int value);
    static void storeChooseWhichPlayer(int value);
};

}  // namespace game
