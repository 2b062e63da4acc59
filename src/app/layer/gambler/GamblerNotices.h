// The King of Gamblers' news, which the server pushes to every player.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/layer/gambler/Replies.h"

namespace glim {

// The thrones have changed hands. It takes every touch for the five seconds that it stays.
class GamblerKingAffiche : public Window {
public:
    explicit GamblerKingAffiche(const ThroneChangePush& push);
};

// A running line that congratulates the holder of the first throne.
class GamblerSliderLight : public Layout {
public:
    explicit GamblerSliderLight(const GamblerThrone& champion);
};

// From now on the scene shows that notice at every push; but none in the clean configuration.
void hearThroneChanges(Node& scene);
void hearChampions(Node& scene);

}  // namespace glim
