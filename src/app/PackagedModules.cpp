/*
 * Fills a Modules registry with the scenes and slot machines built into the program, each under
 * the string by which other code asks for it. A call stores only a maker, so nothing is
 * constructed here; Modules::make builds a new object at each request. The compiler cannot check
 * these strings against their users, so a mistyped one shows only at run time, when make throws.
 */
#include "app/PackagedModules.h"

#include "app/layer/common/Modules.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/lobby/LevelScene.h"
#include "app/scenes/play/MainScene.h"
#include "app/scenes/play/MainSceneGambler.h"
#include "app/theme1001/Machine.h"
#include "app/theme1002/Machine.h"
#include "app/theme1003/Machine.h"
#include "app/theme1004/Machine.h"
#include "app/theme1005/Machine.h"
#include "app/theme1006/Machine.h"
#include "app/theme1007/Machine.h"
#include "app/theme1008/Machine.h"
#include "app/theme1009/Machine.h"
#include "app/theme1010/Machine.h"
#include "app/theme1011/Machine.h"
#include "app/theme1012/Machine.h"
#include "app/theme1013/Machine.h"
#include "app/theme1014/Machine.h"
#include "app/theme1015/Machine.h"
#include "app/theme1016/Machine.h"
#include "app/theme1017/Machine.h"
#include "app/theme1018/Machine.h"
#include "app/theme1019/Machine.h"
#include "app/theme1020/Machine.h"
#include "app/theme1021/Machine.h"
#include "app/theme1022/Machine.h"
#include "app/theme1024/Machine.h"
#include "app/theme1025/Machine.h"
#include "app/theme1026/Machine.h"

namespace glim {

// Adding a name that is already there replaces its maker. Whatever is added after this call under
// one of these names takes its place, and calling this again would put these back.
void addPackagedModules(Modules& modules) {
    // enterScene casts what it makes to Scene, so a class that is a Node but no Scene would
    // compile here and throw there.
    modules.add<LoginScene>("LoginScene");
    modules.add<LevelScene>("LevelScene");
    modules.add<MainScene>("MainScene");
    modules.add<MainSceneGambler>("MainSceneGambler");

    // The order of these calls does not matter, as no name occurs twice.
    modules.add<theme1001::Machine>("theme1001.SlotMachineLayer");
    modules.add<theme1002::Machine>("theme1002.SlotMachineLayer");
    // The same class under a second name. It is constructed without arguments, so the machine is
    // not told which name was used.
    modules.add<theme1002::Machine>("theme1002.SlotMachineLayerGambler");
    modules.add<theme1003::Machine>("theme1003.SlotMachineLayer");
    modules.add<theme1004::Machine>("theme1004.SlotMachineLayer");
    modules.add<theme1005::Machine>("theme1005.SlotMachineLayer");
    modules.add<theme1006::Machine>("theme1006.SlotMachineLayer");
    modules.add<theme1011::Machine>("theme1011.SlotMachineLayer");
    modules.add<theme1012::Machine>("theme1012.SlotMachineLayer");
    modules.add<theme1013::Machine>("theme1013.SlotMachineLayer");
    modules.add<theme1007::Machine>("theme1007.SlotMachineLayer");
    modules.add<theme1008::Machine>("theme1008.SlotMachineLayer");
    modules.add<theme1009::Machine>("theme1009.SlotMachineLayer");
    modules.add<theme1010::Machine>("theme1010.SlotMachineLayer");
    modules.add<theme1014::Machine>("theme1014.SlotMachineLayer");
    modules.add<theme1015::Machine>("theme1015.SlotMachineLayer");
    modules.add<theme1016::Machine>("theme1016.SlotMachineLayer");
    // As with theme 1002, both names make the same class.
    modules.add<theme1016::Machine>("theme1016.SlotMachineLayerGambler");
    modules.add<theme1017::Machine>("theme1017.SlotMachineLayer");
    modules.add<theme1018::Machine>("theme1018.SlotMachineLayer");
    modules.add<theme1019::Machine>("theme1019.SlotMachineLayer");
    modules.add<theme1020::Machine>("theme1020.SlotMachineLayer");
    modules.add<theme1021::Machine>("theme1021.SlotMachineLayer");
    modules.add<theme1022::Machine>("theme1022.SlotMachineLayer");
    modules.add<theme1024::Machine>("theme1024.SlotMachineLayer");
    modules.add<theme1025::Machine>("theme1025.SlotMachineLayer");
    modules.add<theme1026::Machine>("theme1026.SlotMachineLayer");
}

}  // namespace glim
