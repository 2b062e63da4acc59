// What is heard and seen as the columns stop: their thuds, and the suspense when a feature is near.
#pragma once

#include "app/machine/ReelView.h"

namespace glim {

class Anticipation : public Component {
public:
    Anticipation(Node& machine, SlotReelWidget& reels, const AnticipationStyle& style);

    // The board that the reels are about to stop on. In auto spin only a feature that does come is hinted at.
    void expect(const Board& board, bool mayHint);
    void removeBonusThree();

private:
    void columnStopped(int col);
    void onBonusThree(int col);
    bool completesPair(int col, CheckType type, SymbolKind kind) const;
    bool completesFirstPair(int col) const;
    // Half way up the column, at its anchor.
    Vec2 columnCenter(int col) const;
    // Where the first glow stands on that column.
    Vec2 glowPlace(int col) const;

    Node& machine_;
    const ReelGrid& grid_;
    const AnticipationStyle& style_;
    Board board_;
    bool mayHint_ = true;
    Handle<Node> glow_;
};

}  // namespace glim
