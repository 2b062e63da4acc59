// A theme's descriptor: everything about its machine that is data, to be read like a form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/machine/Repeats.h"
#include "app/machine/Stated.h"
#include "app/publicdata/Constants.h"
#include "platform/reels/SlotReelWidget.h"

namespace glim {

// A movement of a skeletal animation, and where it plays from the point that it belongs to.
struct Animation {
    std::string name;
    std::string movement;
    Vec2 offset;

    explicit operator bool() const { return !name.empty(); }
};

// Its glyphs begin at "0"; the one after "9" is the thousands separator.
struct DigitAtlas {
    std::string image;
    Size cell;
};

struct Picture {
    std::string image;
    Vec2 position;
    int depth = 0;
    Vec2 anchor{0.5, 0.5};
    bool mirrored = false;  // about its anchor
    bool tabletOnly = false;
    // A title sign that hides while a pop-up of the round stands over it, whose own title it would meet.
    bool makesWay = false;
    std::string overlay;  // a picture laid on it, at `overlayAt` from its bottom left
    Vec2 overlayAt;
};

// The number stands at the plate's centre, and the caption below it, until moved.
struct LinePad {
    Vec2 position;
    int lines;
    std::string image;      // the plate; empty for the usual one
    bool plated = true;     // false where the number stands alone
    bool mirrored = false;  // the plate alone
    Vec2 numberOffset;
    std::optional<Vec2> captionOffset;  // the caption shows only with one
    double textScale = 1;
    int depth = 1;
    std::optional<Color> tint;
    enum class Tinted { plateAndNumber, plate };
    Tinted tinted = Tinted::plateAndNumber;  // what the tint takes
    // A number of the theme's own: of this colour, drawn flat, without the white one's outline, and of this
    // size in points where it has one.
    std::optional<Color> numberColor;
    std::optional<double> numberSize;
    bool numberUnderPlate = false;  // whose picture leaves it a window
    // The number in an atlas's glyphs, from the plate's lower left, in place of the font.
    struct Digits {
        DigitAtlas atlas;
        Vec2 at;
        double scale = 1;
        bool grey = false;
    };
    std::optional<Digits> digits;
};

struct Symbols {
    struct Long {
        CellId id;
        int cells;
        LongCellKind kind = LongCellKind::always;
    };
    struct WildLong {
        CellId id;
        std::string image;
        int col = -1;
    };

    CellId Color_Max;  // the highest plain one
    SlotType slotType = SlotType::regular;
    std::vector<Long> tall;
    std::optional<WildLong> wildLong;
};

// The columns that a feature's symbols count in, and the glow on the column that may complete it.
struct AnticipationStyle {
    enum class InFreeSpins { never, afterFirst, always };

    CheckType bonus = CheckType::none;
    CheckType scatter = CheckType::none;
    Animation glow;  // from the column's centre
    bool hintsInAutoSpin = true;
    bool cutsSound = true;  // when the glow goes
    // With one, the first hint sounds on the column after the first that holds the bonus symbol, if it holds
    // one too and lies no further right than this; without, where the first two watched columns both hold it.
    std::optional<int> firstPairUpTo;
    std::optional<int> soundAgainAt;  // the suspense starts over as the glow reaches that column
    // With one, the first glow also plays the suspense once on its own, ducking the music for so long.
    std::optional<Seconds> firstGlowSound;
    InFreeSpins inFreeSpins = InFreeSpins::never;
    // A paid spin that wins free spins by the trigger's rule holds its columns back, as one that wins the
    // bonus game does; free spins won otherwise (a `scatterNum` that also wins them) never hold them.
    bool freeSpinTriggerHolds = true;
    // The re-spins on boards that a paid reply brought hold their columns back as any spin does.
    bool inReplays = false;
    // Where the glow of a later run stands on its own column; without one, where the first run's does.
    std::optional<Vec2> laterGlowOffset;
    Vec2 glowScale{1, 1};
    // Where the glow of a later run stands on these columns, from their centres; on any other it stays
    // where it is. With these, `laterGlowOffset` is not read.
    struct GlowOn {
        int col;
        Vec2 offset;
    };
    std::vector<GlowOn> laterGlowOn;
    // By column, from the first: where the glow stands from that column's anchor, in place of its own offset.
    std::vector<Vec2> glowByColumn;
    bool soundAgainWhereMade = false;  // at `soundAgainAt` also when the glow is made there
};

// What a winning symbol does while its line is on show.
struct WinEffect {
    CellId first;
    CellId last = first;
    Animation animation;       // from the symbol's centre; "{}" in a name stands for the symbol's id
    std::string then;          // the movement that follows
    std::optional<Rect> clip;  // from the symbol's centre
    bool frame = false;
    bool pulse = false;
    Seconds hideCell{};         // how long the symbol's own picture is hidden
    bool goesWithHide = false;  // the effect hides as the symbol's picture shows again; its frame stays
    // For a symbol of any span: a second "{}" stands for its height up to its highest part in the window, and
    // `clip` is that of one cell.
    bool byHeight = false;
    bool onItsCell = false;  // a tall symbol's effects stand on the winning cell, not on the symbol's middle
    Animation overlay;       // over it and never clipped, as `animation`
    int overlayDepth = SlotZorder::wildLongDepth;  // on the machine
};

// A winning symbol grows, shrinks below its size and settles back, taking these times.
struct PulseSteps {
    Seconds grow = 0.5s;
    Seconds shrink = 0.5s;
    Seconds settle = 0.5s;
};

struct WinStyle {
    Seconds cyclePeriod = 2s;
    Seconds effectDelay = 0.25s;  // from a line to its symbols' effects
    Animation frame;
    double frameHeight = 1;  // the frame's vertical stretch
    PulseSteps pulse;
    bool clipToReels = false;                 // the symbols' animations, not their frames
    bool framesClipToReels = false;           // the frames too
    int clipDepth = SlotZorder::effectDepth;  // on the machine, of what is cut at the window
    std::vector<WinEffect> effects;
    bool loneLineBlinks = false;
    int kindSoundShift = 0;  // a line of five asks for the of-a-kind sound of five plus this
    // By column, from the first: how far right of its column's anchor a column's effects and frames stand,
    // and how much further right its symbols' own animations stand. A column without an entry takes 0.
    std::vector<double> effectNudges;
    std::vector<double> animationNudges;
};

// After a spin that drew lines, and after one that drew none.
struct Pause {
    template <class Rep, class Period>
    constexpr Pause(std::chrono::duration<Rep, Period> both) : Pause(both, both) {}
    constexpr Pause(Seconds withLines, Seconds withoutLines)
        : withLines(withLines), withoutLines(withoutLines) {}

    Seconds withLines;
    Seconds withoutLines;
};

// When the stop button comes on, or the machine stops the reels itself.
enum class Stop {
    afterBoard,               // `beforeStop` after the board is in
    leastSpinTime,            // once every column has turned a whole window, counted from the spin's start
    leastSpinTimeAfterBoard,  // the same time again, counted from the board's arrival
    never,                    // the reels come to rest unaided
};

struct Pauses {
    Stop paidStop = Stop::afterBoard;
    Stop freeStop = paidStop;
    std::optional<Stop> firstFreeStop;  // the one whose board comes with the reply; without one, `freeStop`
    Seconds beforeStop = 1.4s;
    // With one, the stop button of a paid spin in manual play comes on after so many of the reels' column
    // delays instead; an auto spin still stops after `beforeStop`.
    std::optional<int> stopButtonInColumnDelays;
    Seconds afterReels = 0.5s;
    Pause nextAutoSpin{1.5s, 0.1s};
    Pause nextFreeSpin{1.5s};
    Pause beforeFreeSpinBigWin{1.5s, 0s};
    Pause beforeFreeSpinEnd{1.5s};
    Seconds freeSpinEndAfterBigWin = 1.5s;  // from the last free spin's big win to the end pop-up
    Seconds afterBonus = 2s;
    Seconds afterBigWin{};  // before the next auto spin
    Seconds afterFreeSpins{};
};

// The symbols that won a feature dance.
struct Celebration {
    CellId symbol = 0;
    Animation animation;  // from the symbol's centre, at its column's anchor
    // By column, from the first: how much further right of the anchor it stands; a column without one, 0.
    std::vector<double> nudges;
    // By the part of the symbol that shows highest in the window, from 1: where it stands from the symbol's
    // centre in place of the animation's own offset; a part past the list takes that.
    std::vector<Vec2> offsetByTopPart;
    Animation frame;            // round each symbol, until the next spin
    std::vector<int> columns;   // those that it looks in; without any, all
    bool onePerColumn = false;  // the highest symbol of each column dances alone
    // A symbol that shows in the top row dances at the window's upper edge, whichever of its cells stands
    // there; else at its middle.
    bool topRowAtUpperEdge = false;
    // A symbol whose lower part lies below the window dances on the window's lower edge, without the
    // animation's own offset.
    bool cutAtLowerEdge = false;
    int loops = 3;
    std::string sound = "scatter";  // empty for none
    // The theme whose effect it is, where not the theme's own; its file then comes with this theme's art too.
    int soundOf = 0;
    std::vector<int> soundAfter;  // so many loops; without any, as each loop begins
    Seconds duck = 3s;
    // The sound's plays as it begins, all at once, each ducking the music for so long; without any, one that
    // ducks it for `duck`.
    std::vector<Seconds> opening;
    bool openingPerSymbol = false;  // in place of `opening`: one for each symbol that dances, as `duck` says
    bool clipToReels = false;
    // Each theme states these for the features that it has.
    Stated<bool> lingers;  // it dances on, under the pop-up that follows, until the next spin
    // The spin's win lines and its five-of-a-kind banner, as it begins; else the lines stand until the next
    // spin, and the banner closes by itself.
    Stated<bool> hidesLines;
};

// What becomes of a touch that none of a feature's screens' own controls takes: it stops there, as on a
// modal window, or it goes on to what lies beneath, as through a plain layer, where the machine and whichever
// of the play scene's controls are on still answer it. Themes differ on it screen by screen, so each states
// it for every one of its screens.
enum class Beneath { shut, live };

// A layout whose buttons all do one thing, which its countdown does too.
struct PopupStyle {
    std::string layout;
    std::vector<std::string> buttons;
    std::string amountLabel;
    std::optional<double> countdownDrop = 275;  // below the screen's centre; without one it waits for a tap
    double countdownLeft = 0;                   // of the screen's centre
    int depth = 100;
    bool onMachine = false;   // among the machine's layers, under the play scene's controls; else over them
    Stated<Beneath> beneath;  // each theme states it for every pop-up that it has
    std::optional<int> depthAfterBigWin;  // a bonus's end pop-up's, when the bonus's big win has come first
    std::string shownWithReply;  // a node; with one, the pop-up stays until the reply that it waits for is in
    // What that node and a press are before the reply.
    enum class BeforeReply {
        pressWaits,      // the node is hidden, and a press waits: the pop-up goes as the reply comes
        pressIgnored,    // the node is hidden, and the countdown presses every second from 0 on, to no effect
        buttonDisabled,  // the button stands disabled, and a countdown that runs out first only goes
    };
    BeforeReply beforeReply = BeforeReply::pressWaits;
    bool silent = false;
    bool plainDigits = false;  // without thousands separators
    // A bonus game's end pop-up may also show the prize before the bet multiplier, and the multiplier.
    std::string baseLabel;
    std::string betLabel;
    bool groupedBet = false;    // the multiplier with thousands separators, as the amounts
    bool betFromTotal = false;  // the multiplier shown is the total divided by the prize before it
    std::string betSuffix;      // written after the multiplier, as "X"
    // A node that rises from below the screen as it opens and drops away before it acts.
    std::string slidingNode;
    std::string sound;       // a theme effect as it opens and as it is pressed
    bool pressDucks = true;  // the sound at the press lowers the music, as the one at the opening does
    // Shadows along the screen's top and bottom edges, over the play scene's controls until it is pressed.
    std::optional<std::pair<std::string, std::string>> edgeShadows;
    // "blackbg.png" over the whole screen at this opacity, under the layout, which then has no dim of its
    // own.
    std::optional<double> backdrop;
    // The backdrop at the picture's own opacity, which hides the machine beneath.
    static constexpr double opaqueBackdrop = 255;
};

// A pop-up of a layout with its buttons, its amount and its countdown's place (none: it waits for a button),
// as most themes' are.
inline PopupStyle popupStyle(std::string layout, std::vector<std::string> buttons, std::string amount,
                             std::optional<double> countdownDrop) {
    return {.layout = std::move(layout),
            .buttons = std::move(buttons),
            .amountLabel = std::move(amount),
            .countdownDrop = countdownDrop};
}
// A feature's start pop-up of the layout "theme" + prefix + "_" + name, its countdown 275 below the screen's
// centre; an end pop-up's stands 290 below.
inline PopupStyle startPopup(std::string_view prefix, std::string_view name, std::vector<std::string> buttons,
                             std::string amount = {}) {
    return popupStyle("theme" + std::string(prefix) + "_" + std::string(name), std::move(buttons),
                      std::move(amount), 275);
}
inline PopupStyle endPopup(std::string_view prefix, std::string_view name, std::vector<std::string> buttons,
                           std::string amount) {
    return popupStyle("theme" + std::string(prefix) + "_" + std::string(name), std::move(buttons),
                      std::move(amount), 290);
}

// The left half of a symmetric picture, standing on the screen's centre; mirrored, the right half.
inline Picture centredHalf(std::string image, int depth, bool mirrored = false) {
    return {.image = std::move(image),
            .position = screenCenter(),
            .depth = depth,
            .anchor = {1, 0.5},
            .mirrored = mirrored};
}

// Where a feature uses up an auto spin.
struct AutoSpinUse {
    bool atTrigger = false;
    bool atEnd = false;  // unless it ends in a big win
    bool atBigWinEnd = false;
    // The last one, at the trigger or at the end, leaves the count at 0 and auto spin's controls up, their
    // stop button off, until the feature's prize is collected; else the spin button is back at once. Each
    // theme states it for a feature that uses one up at the trigger or at the end.
    Stated<bool> restsAtZero;
};

// What becomes of a big win on the spin that triggers a feature. Free spins may take it beside them: it
// begins with their dance, and their start pop-up opens after the dance whether the show is over or not; they
// begin only once it has ended. A level-up that is due puts them after the show.
enum class TriggerBigWin { dropped, shownFirst, shownBeside, cancelsFeature };

// What a feature that a spin has won does to the buttons that neither spin nor change the bet: the lobby's,
// the shop's, the options' and the paytable's, which the spin's result turns on unless auto spin runs. The
// spin and bet buttons stay off whatever this says, since a feature is played at the bet that won it, and
// free spins turn every button off as their start is pressed, unless they keep these on.
struct ButtonLock {
    enum class From {
        never,
        dance,       // `into` the dance of the feature's symbols, or as it ends where it is shorter
        startPopup,  // as the start pop-up opens, once the symbols have danced
    };
    bool freed = false;  // they go on as the dance begins, in auto spin too
    From from = From::never;
    Seconds into{};
    // Free spins' own: these stay on from the start's press until the end pop-up is collected, but for the
    // show of the last spin's big win, which turns them off as the theme's big win says.
    bool onThroughFreeSpins = false;

    static ButtonLock never() { return {}; }
    static ButtonLock freedForDance() { return {.freed = true}; }
    static ButtonLock freedThroughFreeSpins() { return {.freed = true, .onThroughFreeSpins = true}; }
    static ButtonLock asDanceBegins() { return {.from = From::dance}; }
    static ButtonLock freedFor(Seconds span) { return {.freed = true, .from = From::dance, .into = span}; }
    static ButtonLock asStartPopupOpens() { return {.from = From::startPopup}; }

    bool offAtOnce() const { return from == From::dance && into <= Seconds{}; }
};

struct Trigger {
    enum class By { never, bonusGameWayPresent, bonusGameWayAbove0, bonusGameWayIs1, scatterNum };

    By by = By::never;
    TriggerBigWin bigWin = TriggerBigWin::dropped;
    AutoSpinUse autoSpins;
    Celebration celebration;
    // Each theme states these for the features that it has.
    Stated<ButtonLock> locksButtons;
    // The spin's coin piles as the celebration begins: left as they are (a bonus game hides them until the
    // count-up is over), sunk, or gone at once; either way their coins fly to the counter. A spin that wins
    // free spins lays none.
    enum class Piles { left, sink, go };
    Stated<Piles> piles;
};

struct FreeSpinRules {
    // In at the trigger, where `atTriggerAndPress` plays its entry once more at the start pop-up's press.
    enum class PanelIn { atTrigger, atTriggerAndPress, withPopup, atPress };
    enum class PanelOut { afterLastSpin, atCollection };
    // One at a time, each reply's `scatterNum` tells how many are still to come, and its `coin` the balance.
    enum class Source { batch, oneAtATime };
    enum class Record { missedBonus, balance };
    enum class BigWinScore { total, lastSpin };

    Trigger trigger;
    int act = 4;
    Source source = Source::batch;
    Record record = Record::missedBonus;  // what a reply leaves in the player's store
    BigWinScore bigWinScore = BigWinScore::total;
    // Like a paid spin, without the end pop-up, and with the free spins' music playing on; in manual play
    // the last one's lines stay drawn, still, until the next spin.
    bool endsQuietlyWithoutWin = false;
    // The spin that wins them shows its win as a free spin's, with the count won still to come: under
    // "Total Win", without coin piles, counted as quickly, and its banner sounds whatever big win its reply
    // names.
    bool triggerShownAsFreeSpin = false;
    std::optional<int> count;  // without one, `scatterNum`
    // By `bonusGameWay`, from 1. Another way keeps the last count, at first `count`.
    std::vector<int> countByWay;
    // A paid spin's `scatterNum` above 0 wins them too, that many, whatever the way says; that is then the
    // last count.
    bool scatterNumAlsoWins = false;
    // The panel counts the batch's own length once it is in, whatever the trigger said.
    bool batchLengthCounts = false;
    // The panel's total stays the count won all through, whatever the batch's length; without it, the total
    // is the batch's length from its first spin's end.
    bool totalStaysWon = false;
    // One at a time, a reply that raises the count left makes it the panel's total, even below the last one;
    // without it, the total only grows.
    bool raiseSetsTotal = false;
    // By how many cells of the celebration's symbol the board shows, from `fewestCells`, in place of the way.
    // Another number keeps the last count too.
    std::vector<int> countByCells;
    int fewestCells = 3;
    bool countLastsTheRun = false;  // the last count outlives the machine, until the game closes
    // Other players' jackpot notices wait from the trigger until the batch is in, as they do for a bonus
    // game.
    bool quietsNoticesUntilBatch = false;
    bool ownMusic = true;  // from the start pop-up's press; else the music that plays goes on
    PanelIn panelIn = PanelIn::atPress;
    PanelOut panelOut = PanelOut::afterLastSpin;
    PopupStyle
        start;  // its amount is the number of spins; without a layout, they begin after the celebration
    PopupStyle end;
};

struct BonusRules {
    enum class Request { withStartPopup, withGame };
    // Those of the spin that won it: all at once as they stood and then in their turns, all fading in afresh
    // and then in their turns, all at once and standing still until the next spin, none until the first of
    // their turns, or gone.
    enum class LinesAfter { shownAtOnce, fadedIn, standStill, inTheirTurns, gone };

    Trigger trigger;
    Request request = Request::withGame;
    // Every reply decides afresh whether a bonus game is due, those of free spins too; one that a batch wins
    // follows the free spins.
    bool flagOnEveryReply = false;
    // When the play scene's controls and win box make way for the game, and when they come back. Whatever
    // the rule, they are back for the big win that the game earns.
    struct Hud {
        enum class Goes {
            withStartPopup,  // as the celebration ends, or the game opens straight after it
            atPlay,          // as the start pop-up goes
            afterEntry,      // once `enterBonus` has made way
            never,
        };
        enum class ComesBack {
            atCollection,  // as the end pop-up goes
            atGameEnd,     // as the game's own screen ends, before its big win or end pop-up
        };
        Goes goes = Goes::withStartPopup;
        ComesBack comesBack = ComesBack::atCollection;
    };
    Hud hud;
    bool musicLastsUntilFreeSpins = false;  // those that the same spin has won
    bool silencesLines = false;             // the spin that wins it draws its lines without their sound
    bool showsBigWin = true;
    // A game that wins free spins is credited with them: it ends without a collection of its own, so that
    // its win is not counted, the auto spin that it used up is not ended, the music is left alone and the
    // side panels that it sent away stay away.
    bool creditedWithFreeSpins = false;
    Stated<LinesAfter> linesAfter;  // each theme with a bonus game states it
    bool hidesSidePanels = true;    // the tournament panel and the jackpot title, from the game's opening
    PopupStyle start;               // without a layout, the game opens straight after the celebration
    PopupStyle end;
};

struct BigWinStyle {
    // The title's movements. One that only loops has neither `appear` nor `disappear`.
    struct Title {
        std::string appear;
        std::string loop;
        std::string disappear;
        std::string animation;  // where it is not in the style's
    };

    // When the show turns off the side buttons that the result before it turned on: never, as it begins, or
    // as its title shows after the fanfare. A spin's result turns them on unless auto spin runs, and so does
    // a bonus game's, which the win box counts up as the game hands over to its show.
    enum class LocksButtons { never, atOnce, withTitle };

    std::string animation;
    Title big;
    Title mega;
    std::optional<Size> clip;        // about the screen's centre
    std::optional<Vec2> clipCorner;  // the clip's lower left, where it is not centred
    // Where a show stands: on the machine, or on the play scene over its controls and win box.
    struct Stand {
        bool onScene = false;
        int depth = SlotZorder::bigWinDepth;
    };
    Stand stand;
    std::optional<Stand> afterBonus;  // that of a bonus game's show that no touch has opened early
    double backdropOpacity = 255;
    DigitAtlas digits;
    Vec2 scorePlace{1, 0.7};  // in multiples of the screen's centre
    // A picture behind the score where it is counted, for a theme whose title cannot hold one: its score
    // stands at a share of the screen's height, which differs between screen shapes.
    std::string scorePlate;
    int scoreDepth = SlotZorder::bigWinDepth;  // on the play scene, where it can land on the win box
    std::optional<int> jumpDepth;              // the score's from its jump on, where it changes
    double scoreScale = 1;
    double jumpScale = 1.5;
    double landingScale = 0.8;
    std::optional<double> haltScale;  // the score's, at once, as a touch cuts the show short
    Seconds scoreGrowth{};            // from nothing to `scoreScale`, as the score shows
    // The score fades in over this time, then runs through these scales, a second each; a touch stops it,
    // whole.
    Seconds scoreFadeIn{};
    std::vector<double> scorePulse;
    Seconds countTime = 2s;
    // The score jumps to the win box after this time or, without one, after that many loops of the title.
    std::optional<Seconds> hold;
    int loops = 2;
    Seconds afterLoops{};
    // Without a hold, the score also jumps this long after its count-up has shown the win, unless the loops
    // have sent it first; a touch before the count-up has shown the win, in the lead-in too, sends it as
    // soon.
    std::optional<Seconds> jumpAfterCount;
    bool haltable = true;
    bool haltsInLeadIn = true;  // if not, a touch before the show begins uses the halt up
    bool defersResult = false;  // the show, not the end of the spin, starts the counters
    // The score shows only once the title has appeared, and a touch sends the title off ahead of it.
    bool titleLeads = false;
    bool haltSendsTitleOff = false;  // a touch sends the title off at once, not as the score jumps
    bool haltRebuildsTitle = false;  // a touch while the title shows opens it anew, with the score at rest
    Color scoreTint;
    bool plainDigits = false;  // without thousands separators
    bool silent = false;
    Seconds fadeOut{};           // once the score has landed; play goes on meanwhile
    bool endsWithTitle = false;  // when the title's disappear ends, once the score has landed
    // Of the title alone, as the score jumps by itself, not after a touch: for a title without `disappear`.
    Seconds titleFadeOut{};
    // The title appears, loops `loops` times and disappears whatever the score does, and the show ends with
    // it; the score still jumps after `hold` and lands on its own.
    bool titleRunsItsCourse = false;
    // The title runs that course whatever the score or a touch does, but the show ends as the score lands,
    // wherever the title has got to; where it cycles, it begins again after each disappear.
    bool titlePlaysOn = false;
    bool titleCycles = false;
    Stated<LocksButtons> locksButtons;              // each theme states it
    std::optional<LocksButtons> bonusLocksButtons;  // a bonus game's show's, where it differs
    bool pilesBeforeFreeSpins = true;  // the coins fly to the counter even when free spins follow
    // After the last free spin's show, the share window stays open beside the free spins' end; else that
    // waits.
    bool sharesBesideFreeSpinEnd = false;
    bool hidesLines = false;  // until the score has landed, for a show that lies under them
    Vec2 titleOffset;         // from the screen's centre
    // After the big win of an auto run's last spin its lines stand still, without taking turns.
    bool linesStandAfterLastAutoSpin = false;
};

struct Theme {
    int id;
    std::string sheet;
    ReelGrid grid;
    Symbols symbols;
    std::vector<Picture> scenery;
    std::vector<LinePad> pads;
    AnticipationStyle anticipation;
    WinStyle wins;
    Pauses pauses;
    FreeSpinRules freeSpins;
    BonusRules bonus;
    BigWinStyle bigWin;
    bool stopButtonInGambler = false;  // shown in that mode too, though never enabled
    // From the second free spin on, never enabled; in auto spin it hides the count of those left.
    bool stopPanelInFreeSpins = false;
    // A cell that a wild event's list names twice: played twice, or once.
    Repeats wildRepeats = Repeats::dropped;
};

// The rules that a theme's description must state and leaves unstated, by name: those of each feature that it
// has, and of its big win.
std::vector<std::string> unstatedRules(const Theme& theme);

}  // namespace glim
