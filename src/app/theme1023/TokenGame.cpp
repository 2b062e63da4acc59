/*
 * Parses the dealt tokens and plays them out on a board of four by four. The constructor hides the
 * meter's marks and builds the covered tokens; play() then lets the board kit call reveal() for
 * each pick, which updates the meter and the running sum, and showOther() for the tokens left.
 * Both work from the dealt lists by entry index, and the token index only says where to draw. The
 * sum stays in bet multiples, and score() is to be read once play() has ended.
 */
#include "app/theme1023/TokenGame.h"

#include <fmt/format.h>

#include "app/layer/common/DrawTools.h"
#include "app/machine/FeaturePopup.h"
#include "app/machine/ReelView.h"
#include "app/machine/SpinReply.h"
#include "app/machine/families/GroveFamily.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1023/Descriptor.h"

namespace glim::theme1023 {
namespace {

constexpr int columns = 4;
constexpr int rows = 4;
constexpr Vec2 step{140, -100};
constexpr int marksToEnd = 3;
constexpr Seconds beforeFace = 0.5s;
constexpr Seconds beforeOthers = 1.5s;
constexpr Seconds afterOthers = 3s;
constexpr Seconds resultPanel = 3s;
constexpr Seconds countTime = 1.6s;
const Animation burst{"1023_extract_anim", "1023_extract_item_effect_loop"};

// Type 2 is red and 3 is blue; any other number becomes a score, so an unknown type does not stop
// the parse.
std::vector<Token> tokensOf(const Json& list) {
    return list.map([](const Json& entry) {
        const int type = entry["type"].integer();
        return Token{.type = type == 2   ? Token::Type::red
                             : type == 3 ? Token::Type::blue
                                         : Token::Type::score,
                     .betNum = parseAmount(entry["betNum"])};
    });
}

}  // namespace

TokenBonus TokenBonus::parse(const Json& result) {
    TokenBonus bonus{.picks = tokensOf(result["winSt1"]),
                     .others = tokensOf(result["awardSt1s"]),
                     .freeSpins = std::max(0, result["scatterNum"].integer(0))};
    // Free spins and the multiplier exclude each other. With free spins dealt, the second stage is
    // not read, and the multiplier keeps its default of 1 with no others. A negative count has
    // been raised to 0 above and so takes the multiplier's way.
    if (bonus.freeSpins == 0) {
        bonus.multiplier = result["winSt2"]["betNum"].integer();
        bonus.otherMultipliers =
            result["awardSt2s"].map([](const Json& entry) { return entry["betNum"].integer(); });
    }
    return bonus;
}

std::string tokenFace(Token::Type type) {
    switch (type) {
        case Token::Type::red: return "1023_extract_item_3.png";
        case Token::Type::blue: return "1023_extract_item_2.png";
        case Token::Type::score: break;
    }
    return "1023_extract_item_13.png";
}

// count_ writes to winlabel_ through its callback, and winlabel_ is looked up in layout_, so the
// three must stay declared in this order.
TokenGame::TokenGame(TokenBonus bonus, Coins bet)
    : FeatureScreen(Beneath::live),
      bonus_(std::move(bonus)),
      bet_(bet),
      layout_(addChild<Layout>(0, "theme1023_mgame")),
      winlabel_(replaceByDigits(layout_, "scorelabel", smallDigits, "0", 0.6)),
      count_(*this, [this](Coins shown) { winlabel_.setText(atlasText(shown)); }) {
    layout_.node("contentlayer").setVisible(true);
    layout_.node("winlayer").setVisible(false);
    for (const std::string colour : {"redboxer", "blueboxer"})
        for (int slot = 1; slot <= marksToEnd; ++slot)
            layout_.node(fmt::format("{}{}", colour, slot)).setVisible(false);

    Node& placeholder = layout_.node("item1");
    // The parent has to be fetched while the placeholder is still attached; the tokens then share
    // its coordinates.
    Node& board = placeholder.parent() ? *placeholder.parent() : layout_;
    const Vec2 first = placeholder.position();
    placeholder.removeFromParent();
    std::vector<Node*> tokens;
    // Tokens are numbered down each column, from the left: index = column * 4 + row. Token 6 is
    // column 1, row 2, and lies at first + (140, -200). The board kit's token numbers follow this
    // order.
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vec2 place = first + Vec2{step.x * column, step.y * row};
            tokens.push_back(&board.addChild<Sprite>(0, "1023_extract_item_1.png", place));
        }
    }
    board_ = &board.addChild<TokenBoard>(2, std::move(tokens), Animation{}, grove::ownTouches);
    musicPlay().playBonusMusic();
}

Task TokenGame::play() {
    const TokenBoard::Show show = [this](int token, int entry) { return reveal(token, bonus_.picks[entry]); };
    co_await board_->play(static_cast<int>(bonus_.picks.size()), show);
    // The last pick's burst may still be running when the board is done, since reveal() starts it
    // without waiting for it.
    co_await lastBurst_;
    co_await wait(beforeOthers);
    musicPlay().playThemeSound("bonus_fp", 1s);
    const TokenBoard::Turn turn = [this](int token, std::optional<int> entry) {
        return showOther(token, entry);
    };
    board_->turnOthers(static_cast<int>(bonus_.others.size()), turn, TokenBoard::Beyond::none);
    // turnOthers is not awaited, so this fixed pause is what gives the player time to see the
    // others.
    co_await wait(afterOthers);
    count_.stop();
    // For the multiplier the screen ends here; the caller reads score() and opens the next stage.
    // Only free spins go on to the result panel.
    if (bonus_.freeSpins == 0) co_return;

    layout_.node("contentlayer").setVisible(false);
    layout_.node("winlayer").setVisible(true);
    replaceByDigits(layout_, "score_label", smallDigits, atlasText(targetnum_));
    replaceByDigits(layout_, "timer_label", smallDigits, std::to_string(bet_));
    // The sum is in bet multiples until here: 12 at a bet of 500 shows 6000.
    replaceByDigits(layout_, "total_label", smallDigits, atlasText(targetnum_ * bet_));
    co_await wait(resultPanel);
}

// The count-up of one pick holds the next back, unless a colour is complete.
Task TokenGame::reveal(int token, const Token& entry) {
    musicPlay().playThemeSound("bonus_fp", 1s);
    lastBurst_ = burstOn(board_->place(token));
    musicPlay().playThemeSound("bonus_fp", 1s);
    // The comparison adds 1 or 0, so a score leaves both meters as they are.
    red_ += entry.type == Token::Type::red;
    blue_ += entry.type == Token::Type::blue;
    co_await wait(beforeFace);

    board_->token<Sprite>(token).setImage(tokenFace(entry.type));
    if (entry.type == Token::Type::score) addValue(token, entry.betNum);
    // The whole meter is set anew from the counts: with two reds, slots 1 and 2 show and 3 stays
    // hidden.
    for (int slot = 1; slot <= marksToEnd; ++slot) {
        layout_.node(fmt::format("redboxer{}", slot)).setVisible(slot <= red_);
        layout_.node(fmt::format("blueboxer{}", slot)).setVisible(slot <= blue_);
    }
    targetnum_ += entry.betNum;
    const Job counting = count_.countTo(targetnum_, countTime, gameFrameRate);
    if (red_ < marksToEnd && blue_ < marksToEnd) co_await counting;
}

// At depth 1 the number lies over the token sprites at 0 and under the board kit's node at 2.
Node& TokenGame::addValue(int token, Coins betNum) {
    Node& board = *board_->parent();
    Node& label = board.addChild<GlyphLabel>(1, std::to_string(betNum), smallDigits.image, smallDigits.cell);
    return label.setPosition(board_->place(token)).setScale(0.5);
}

// The burst is removed after one run of its movement, whose length is asked of the effect itself.
Task TokenGame::burstOn(Vec2 place) {
    Armature& effect = glim::play(burst, layout_.node("boxerlayer"), place, 1);
    co_await wait(effect.duration(burst.movement));
    effect.removeFromParent();
}

// In grey, under a burst that stays; a token beyond the dealt list stays covered.
Task TokenGame::showOther(int token, std::optional<int> entry) {
    // An empty entry must leave before the dereference below. Nothing here is awaited, so an empty
    // Task is returned on both ways.
    if (!entry) return {};
    const Token& other = bonus_.others[*entry];
    Sprite& face = board_->token<Sprite>(token);
    face.setImage(tokenFace(other.type));
    if (other.type == Token::Type::score) greyOut(addValue(token, other.betNum));
    greyOut(face);
    glim::play(burst, layout_.node("boxerlayer"), board_->place(token), 1);
    return {};
}

}  // namespace glim::theme1023
