/*
 * Lists the past contests, and has a second window that shows the rules. The list makes its rows
 * through a callback that reads `records_` by index, so the records are kept in the window and not
 * just in the reply's handler.
 */
#include "app/layer/gambler/GamblerHistory.h"

#include "app/layer/common/Avatar.h"
#include "app/layer/tournament/Lists.h"
#include "app/publicdata/NetManager.h"

namespace glim {
namespace {

void flash(Node& frame, Color first, Color second) {
    frame.tween().tintTo(first, 0.16s).tintTo(second, 0.16s).forever();
}

}  // namespace

GamblerHistory::GamblerHistory() : Window("kog_history"), list_(listIn(layout().node("contentlayer"), 200)) {
    layout().onTap("close_btn", [this] { removeFromParent(); });
    netManager().registerMsg(GameConst::MSGID_GamblerHistory, *this,
                             [this](const Json& param) { onHistory(param); });
    netManager().requestGamblerHistory();
}

void GamblerHistory::onHistory(const Json& param) {
    auto records = param["records"].map(GamblerHistoryRecord::parse);
    // An empty answer leaves the list as it is.
    if (records.empty()) return;
    // Must come before `setRows`, whose count and callback both rely on the new records.
    records_ = std::move(records);
    list_.setRows(records_.size(), [this](std::size_t index) { return makeRow(records_[index]); });
}

std::unique_ptr<Node> GamblerHistory::makeRow(const GamblerHistoryRecord& record) const {
    auto made = std::make_unique<ListRow>("kog_history_item", "itemlayer");
    Layout& row = *made;
    row.label("time_label").setText(record.recordDate);
    for (int throne = 1; throne <= throneCount; ++throne) {
        const std::string n = std::to_string(throne);
        // Thrones count from 1 and pictures from 0, so throne 3 shows `pictures[2]`.
        showAvatar(row.node("head_icon" + n), record.pictures[throne - 1]);
        // The player's own throne alone gets the flashing border; a rank of 0 matches none.
        if (record.meRank != throne) continue;
        row.node("kogborder" + n).parent()->setVisible(true);
        flash(row.node("kogborder" + n), Color::hex(0xff3e1e), Color::hex(0xaf2b00));
        flash(row.node("kogborder" + n + "_2"), Color::white(), Color::hex(0xffd500));
    }
    return made;
}

GamblerHelpLayer::GamblerHelpLayer() : Window("window_kog_help") {
    for (const char* control : {"ok_btn", "close_btn"})
        layout().onTap(control, [this] { removeFromParent(); });
}

}  // namespace glim
