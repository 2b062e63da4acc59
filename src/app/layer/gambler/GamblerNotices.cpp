/*
 * Hooks a scene to two server pushes, and each push adds a notice to that scene. One notice shows
 * the three thrones, the other runs a line of praise across a strip. Both remove themselves by a
 * timer of their own, so nobody has to keep hold of them.
 */
#include "app/layer/gambler/GamblerNotices.h"

#include "app/layer/common/Avatar.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/NumFormatTool.h"
#include "platform/scene/Shapes.h"

namespace glim {
namespace {

constexpr int noticeDepth = 1000;
// The line runs out this far to the left, jumps as far to the right in no time, and comes back in
// to its rest, so it is seen to move one way.
constexpr Vec2 marqueeRun{900, 0};

Label& addWords(Node& parent, std::string words) {
    TextStyle style;
    style.size = 30;
    return parent.addChild<TtfLabel>(0, std::move(words), style);
}

Node& addCongratulation(Node& parent, const GamblerThrone& champion) {
    const std::string deed = champion.name + " won the 1st places in King of Gamblers!";
    // Either form comes back as a single node, so the caller can place and move the plain label
    // and the group with the icon alike.
    if (champion.vipLevel <= 0) return addWords(parent, "Congratulations! " + deed);

    Node& group = parent.addChild<Node>(0).setSize({750, 60}).setAnchor({0.5, 0.5});
    addWords(group, "Congratulations!").setFit(180).setPosition({104, 30});
    group.addChild<Sprite>(0, vipIcon(champion.vipLevel), Vec2{214, 28}).setSize({36, 36});
    addWords(group, deed).setFit(534).setPosition({503, 30});
    return group;
}

}  // namespace

GamblerKingAffiche::GamblerKingAffiche(const ThroneChangePush& push) : Window("kog_affiche") {
    layout().setPosition({screenSize().width - 150, screenSize().height - 150});
    tween().wait(5s).remove();
    for (int throne = 1; throne <= throneCount; ++throne) {
        const std::string n = std::to_string(throne);
        const GamblerThrone& holder = push.rank[throne - 1];
        // A `meRank` of 0 marks no throne as the player's own.
        layout().node("kogtag" + n).setVisible(push.meRank == throne);
        showAvatar(layout().node("head_icon" + n), holder.picture);
        layout().label("coin_label" + n).setText(NumFormatTool::getResultNum(holder.score));
    }
}

GamblerSliderLight::GamblerSliderLight(const GamblerThrone& champion) : Layout("slider_light") {
    // One round takes 14 s, so 35 s is two and a half: the strip goes just as the words have
    // finished running out to the left.
    tween().wait(35s).remove();
    Node& strip = *node("content_layer").parent();
    const Size size = strip.size();
    // Cuts the words off 10 short of either end of the strip while they slide.
    Node& window = strip.addChild<RectClip>(1, Rect{{10, 0}, {size.width - 20, size.height}});

    const Vec2 rest = size.center() + Vec2{0, 8};
    addCongratulation(window, champion)
        .setPosition(rest)
        .tween()
        .moveTo(rest - marqueeRun, 7s)
        .moveTo(rest + marqueeRun, 0s)
        .moveTo(rest, 7s)
        .forever();
}

void hearThroneChanges(Node& scene) {
    if (config().IsNoramlConfig) return;
    netManager().registerMsg(GameConst::MSGID_OtherGamblerWiner, scene, [&scene](const Json& push) {
        scene.addChild<GamblerKingAffiche>(noticeDepth, ThroneChangePush::parse(push));
    });
}

void hearChampions(Node& scene) {
    if (config().IsNoramlConfig) return;
    netManager().registerMsg(GameConst::MSGID_GamblerRANK_1st, scene, [&scene](const Json& push) {
        // Reads the first entry of the list alone, as the line names just the holder of the first
        // throne.
        scene.addChild<GamblerSliderLight>(noticeDepth, GamblerThrone::parse(push["rank"][0]));
    });
}

}  // namespace glim
