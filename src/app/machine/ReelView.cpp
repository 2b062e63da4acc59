/*
 * Turns a theme into nodes on the machine: scenery and line pads first, then the reel widget with
 * its symbol rules, its motion and its first board. The remaining functions serve effects over the
 * reels, by starting an animation at a point, finding a symbol's centre and reducing a list of
 * cells to one per symbol.
 */
#include "app/machine/ReelView.h"

#include <fmt/format.h>

#include "app/layer/play/LineNumPad.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/GameData.h"

namespace glim {
namespace {

void addPicture(Node& machine, const Picture& picture, TitleSigns& signs) {
    if (picture.tabletOnly && !config().Device_Is_Ipad) return;
    Node& sprite = machine.addChild<Sprite>(picture.depth, picture.image, picture.position)
                       .setAnchor(picture.anchor)
                       .setScale({picture.mirrored ? -1 : 1, 1});
    // As a child of the picture, the overlay is mirrored along with it.
    if (!picture.overlay.empty()) sprite.addChild<Sprite>(0, picture.overlay, picture.overlayAt);
    if (picture.makesWay) signs.add(sprite);
}

}  // namespace

LineNumPad& addPad(Node& machine, const LinePad& style) {
    auto& pad = machine.addChild<LineNumPad>(style.depth);
    pad.setPadPosition(style.position);
    pad.setLineNum(style.lines);
    if (!style.image.empty()) pad.setPadTexture(style.image);
    pad.setPadVisible(style.plated);
    pad.setPadFlipX(style.mirrored);
    pad.moveLineNumBy(style.numberOffset);
    pad.setLineNumScale(style.textScale);
    // The caption shows only if the style gives it an offset; without one it is hidden and the
    // move below is by zero.
    pad.setLineFontVisible(style.captionOffset.has_value());
    pad.moveLineFontBy(style.captionOffset.value_or(Vec2()));
    pad.setFontNumScale(style.textScale);
    if (style.tint) {
        pad.setPadColor(*style.tint);
        if (style.tinted == LinePad::Tinted::plateAndNumber) pad.setNumColor(*style.tint);
    }
    // This comes after the tint so that the number's own colour replaces one that plateAndNumber
    // has just set.
    if (style.numberColor) {
        pad.setNumColor(*style.numberColor);
        pad.setNumOutline(0);
    }
    if (style.numberSize) pad.setNumSize(*style.numberSize);
    if (style.numberUnderPlate) pad.setNumUnderPad();
    if (const auto& digits = style.digits) {
        Label& number = pad.showDigits(digits->atlas.image, digits->atlas.cell, digits->at);
        number.setScale(digits->scale).setGrey(digits->grey).setName("pad_digits");
    }
    return pad;
}

namespace {

// With a damaged file the reels still turn, from a board of one symbol.
void applyPackagedData(SlotReelWidget& reels, const Theme& theme) {
    const std::string key = fmt::format("theme{}", theme.id);
    Board board(theme.grid.colnum, theme.grid.rownum);
    // The fallback is filled in before anything is parsed. If the board fails to parse, the
    // assignment does not happen and this one stays, with the motion left unread; if only the
    // motion fails, the packaged board is kept.
    for (const Cell cell : board.cells()) board[cell] = {theme.symbols.Color_Max};
    try {
        board = Board::parse(gameData().getInitialBoards()[key], board.columns(), board.rows());
        reels.setMoveParameters(MoveParameters::parse(gameData().getInitialMoveParams()[key]));
    } catch (const JsonError&) {
        reportMissing("the first board or the reel motion of " + key);
    }
    reels.showInitBoard(board);
}

}  // namespace

// The animation's own offset is added here, so callers pass the bare point.
Armature& play(const Animation& animation, Node& parent, Vec2 point, int depth) {
    auto& armature = parent.addChild<Armature>(depth, animation.name, point + animation.offset);
    armature.play(animation.movement);
    return armature;
}

SlotReelWidget& buildReels(Node& machine, const Theme& theme, TitleSigns& signs) {
    for (const Picture& picture : theme.scenery) addPicture(machine, picture, signs);
    for (const LinePad& pad : theme.pads) addPad(machine, pad);

    const Symbols& symbols = theme.symbols;
    auto& reels =
        machine.addChild<SlotReelWidget>(SlotZorder::baseElementDepth, theme.grid, symbols.Color_Max);
    reels.setSlotType(symbols.slotType);
    // The symbol rules are set ahead of applyPackagedData(), so that they are in place when the
    // first board is shown.
    for (const auto& [id, cells, kind] : symbols.tall) reels.markLongCell(id, cells, kind);
    if (symbols.wildLong)
        reels.setWildLong(symbols.wildLong->id, symbols.wildLong->image, symbols.wildLong->col);
    reels.setBonusCheckType(theme.anticipation.bonus);
    reels.setScatterCheckType(theme.anticipation.scatter);
    applyPackagedData(reels, theme);
    return reels;
}

Vec2 symbolCenter(const SlotReelWidget& reels, Cell cell) {
    const Sprite* symbol = reels.symbolAt(cell);
    // The sprite's box gives the middle of a symbol taller than its cell; a cell without a sprite
    // falls back on the grid. The column's nudge is added in both cases.
    const Vec2 center = symbol ? reels.toLocal(symbol->screenBox().center()) : reels.grid().center(cell);
    return center + reels.grid().nudge(cell.col);
}

std::vector<Cell> onePerSymbol(const SlotReelWidget& reels, std::span<const Cell> cells) {
    std::vector<Cell> chosen;
    std::set<const Sprite*> seen;
    for (const Cell cell : cells) {
        // Cells that share a sprite count once, by the first in the given order: three cells of
        // one tall symbol yield one. Cells without a sprite share the null pointer, so they too
        // yield a single cell.
        if (seen.insert(reels.symbolAt(cell)).second) chosen.push_back(cell);
    }
    return chosen;
}

}  // namespace glim
