/*
 * Defines the two modes as constant records, each tying a module name and a spin message to the
 * NetManager member that sends the request, so code holding a mode can send through the pointer
 * without branching.
 */
#include "app/machine/PlayMode.h"

#include "app/publicdata/NetManager.h"

namespace glim {

const PlayMode PlayMode::coins{.machineModule = "SlotMachineLayer",
                               .spinMessage = GameConst::MSGID_SPIN,
                               .requestSpin = &NetManager::requestSpin,
                               .forCoins = true};

const PlayMode PlayMode::gambler{.machineModule = "SlotMachineLayerGambler",
                                 .spinMessage = GameConst::MSGID_GamblerSPIN,
                                 .requestSpin = &NetManager::requestGamblerSpin,
                                 .forCoins = false};

}  // namespace glim
