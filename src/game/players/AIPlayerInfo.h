/*
 * Holds compile-time strength tables for the computer opponents, plus a check for slot numbers. A
 * caller settles on a man or a woman and on one slot, then reads that same slot from the name
 * table and from the rating tables of that roster. The tables are constants, so they need no
 * set-up and no order of calls.
 */
#pragma once
#include <array>
#include <string_view>

namespace game {

// The two rosters of computer opponents, 32 men and 32 women, as parallel
// tables indexed by the opponent number 0..31. Read-only; the ratings fall
// roughly with the index, which is also the opponent's rank.
class AIPlayerInfo {
public:
    // Sizes the tables and bounds CheckedSlot, so a roster of another length needs a matching edit
    // in the lists. std::array rejects a list that is too long but fills up a short one with zeros
    // or empty names, without an error.
    static constexpr int kRosterSize = 32;
    using Ratings = std::array<int, kRosterSize>;
    using Names = std::array<std::string_view, kRosterSize>;

    // Slot 2, for instance, is Corvane with forehand 98, backhand 88, speed 95, serve 95, net play
    // 60 and precision 95. Moving a name alone would give its player someone else's ratings.
    static constexpr Names AI_Man_Name = {
        "Arvenco",  "Belisto",  "Corvane",  "Darrowin", "Estovar",  "Falkenry", "Garbosi",  "Hollemar",
        "Istrand",  "Jorvell",  "Kastemir", "Lonnaway", "Morvesto", "Nebrand",  "Ostrevin", "Pellegor",
        "Quarnet",  "Rostavel", "Sandrevo", "Tolvenko", "Ulbarric", "Varnessy", "Wendolar", "Xandrel",
        "Yorvatt",  "Zelbrino", "Ambrelk",  "Brontaro", "Cassivel", "Drenmoor", "Efrondi",  "Gorvalis"};
    static constexpr Names AI_Girl_Name = {
        "Amerelle", "Brisolde", "Calvetta", "Delmirae", "Esquena",  "Floravin", "Gessaline", "Halvina",
        "Ilvessa",  "Jorvanne", "Kestrelle", "Lunetria", "Morwenne", "Nevrissa", "Olvadine", "Pirella",
        "Quillane", "Rosavenn", "Sallimae", "Tervissa", "Umbrelle", "Valessor", "Wyndrelle", "Xaviette",
        "Yselmira", "Zorvanne", "Adrevia",  "Belvaroe", "Cindrava", "Dorvessa", "Elvarine", "Fennamir"};

    static constexpr Ratings AI_Man_Forehand = {98, 97, 98, 97, 95, 92, 95, 94, 90, 90, 90, 90, 88, 90, 88, 88,
                                                88, 85, 80, 80, 76, 80, 75, 75, 75, 70, 60, 70, 70, 70, 70, 70};
    static constexpr Ratings AI_Man_Backhand = {90, 85, 88, 88, 85, 80, 85, 78, 78, 88, 85, 75, 80, 85, 78, 76,
                                                75, 80, 60, 70, 70, 75, 70, 60, 60, 60, 50, 60, 60, 50, 60, 60};
    static constexpr Ratings AI_Man_Speed = {99, 97, 95, 97, 99, 92, 90, 88, 90, 88, 88, 88, 85, 88, 85, 80,
                                             80, 85, 82, 84, 84, 85, 83, 80, 80, 80, 80, 80, 80, 80, 80, 80};
    static constexpr Ratings AI_Man_Serveice = {99, 97, 95, 96, 98, 93, 90, 95, 94, 90, 92, 92, 92, 92, 92, 92,
                                                92, 92, 88, 88, 88, 88, 86, 86, 85, 85, 86, 85, 84, 80, 82, 80};
    // Net play does not follow the rank: the best value, 80, belongs to slot 7 and the lowest, 45,
    // to slot 8.
    static constexpr Ratings AI_Man_NetAttack = {75, 75, 60, 70, 65, 75, 50, 80, 45, 78, 60, 75, 75, 70, 75, 60,
                                                 60, 50, 60, 60, 55, 78, 60, 60, 70, 60, 70, 70, 60, 70, 75, 70};
    static constexpr Ratings AI_Man_Precision = {97, 97, 95, 98, 98, 92, 92, 90, 90, 88, 88, 88, 88, 90, 88, 85,
                                                 84, 90, 80, 80, 85, 85, 82, 80, 80, 80, 80, 80, 80, 80, 80, 80};

    static constexpr Ratings AI_Girl_Forehand = {98, 97, 95, 94, 98, 92, 95, 94, 90, 90, 90, 90, 88, 90, 88, 88,
                                                 88, 85, 80, 80, 76, 80, 75, 75, 75, 70, 60, 70, 70, 70, 70, 70};
    static constexpr Ratings AI_Girl_Backhand = {80, 85, 88, 80, 85, 80, 85, 78, 78, 88, 85, 75, 80, 85, 78, 76,
                                                 75, 80, 60, 70, 70, 75, 70, 60, 60, 60, 50, 60, 60, 50, 60, 60};
    static constexpr Ratings AI_Girl_Speed = {97, 97, 95, 93, 99, 92, 90, 88, 90, 88, 88, 88, 85, 88, 85, 80,
                                              80, 85, 82, 84, 84, 85, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80};
    // Equals the men's table except in slot 0, 90 against 99, so the strongest serve here is the
    // 98 of slot 4.
    static constexpr Ratings AI_Girl_Serveice = {90, 97, 95, 96, 98, 93, 90, 95, 94, 90, 92, 92, 92, 92, 92, 92,
                                                 92, 92, 88, 88, 88, 88, 86, 86, 85, 85, 86, 85, 84, 80, 82, 80};
    static constexpr Ratings AI_Girl_NetAttack = {65, 75, 65, 50, 65, 75, 50, 80, 45, 78, 60, 75, 75, 70, 75, 60,
                                                  60, 50, 60, 60, 55, 78, 60, 60, 70, 60, 70, 70, 60, 70, 75, 70};
    // Editing the men's precision changes the women's too; tuning them apart needs a separate list
    // here.
    static constexpr Ratings AI_Girl_Precision = AI_Man_Precision;

    // Index i has rank i + 1.
    static constexpr Ratings capacityRank = [] {
        // Computed during compilation, so it follows kRosterSize without a hand-kept list.
        Ratings rank{};
        for (int i = 0; i < kRosterSize; ++i) rank[i] = i + 1;
        return rank;
    }();

    // A roster slot read back from saved data, checked before it indexes the
    // tables: out-of-range values are logged and become slot 0.
    static int CheckedSlot(int slot);

    // The class is only a scope for static members, so creating an object is a compile error.
    AIPlayerInfo() = delete;
};

}  // namespace game
