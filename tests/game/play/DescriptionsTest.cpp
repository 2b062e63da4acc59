// Every theme states, for each feature that it has and for its big win, the rules on which themes differ.
#include "app/theme1001/Descriptor.h"
#include "app/theme1002/Descriptor.h"
#include "app/theme1003/Descriptor.h"
#include "app/theme1004/Descriptor.h"
#include "app/theme1005/Descriptor.h"
#include "app/theme1006/Descriptor.h"
#include "app/theme1007/Descriptor.h"
#include "app/theme1008/Descriptor.h"
#include "app/theme1009/Descriptor.h"
#include "app/theme1010/Descriptor.h"
#include "app/theme1011/Descriptor.h"
#include "app/theme1012/Descriptor.h"
#include "app/theme1013/Descriptor.h"
#include "app/theme1014/Descriptor.h"
#include "app/theme1015/Descriptor.h"
#include "app/theme1016/Descriptor.h"
#include "app/theme1017/Descriptor.h"
#include "app/theme1018/Descriptor.h"
#include "app/theme1019/Descriptor.h"
#include "app/theme1020/Descriptor.h"
#include "app/theme1021/Descriptor.h"
#include "app/theme1022/Descriptor.h"
#include "app/theme1023/Descriptor.h"
#include "app/theme1024/Descriptor.h"
#include "app/theme1025/Descriptor.h"
#include "app/theme1026/Descriptor.h"
#include "tests/support/GameTest.h"

namespace glim::test {
namespace {

// Needs nothing beyond GameTest; the name only groups the results.
struct Descriptions : GameTest {};

// Asks each theme's description for the rules that it has left open. A theme with a new feature
// fails here until it states how that feature behaves.
TEST_F(Descriptions, StateEveryRuleOfTheirOwn) {
    start();
    // The list is kept by hand: a new theme needs its include above and its call here, or it goes
    // unchecked without a failure.
    const Theme themes[] = {
        theme1001::describe(), theme1002::describe(), theme1003::describe(), theme1004::describe(),
        theme1005::describe(), theme1006::describe(), theme1007::describe(), theme1008::describe(),
        theme1009::describe(), theme1010::describe(), theme1011::describe(), theme1012::describe(),
        theme1013::describe(), theme1014::describe(), theme1015::describe(), theme1016::describe(),
        theme1017::describe(), theme1018::describe(), theme1019::describe(), theme1020::describe(),
        theme1021::describe(), theme1022::describe(), theme1023::describe(), theme1024::describe(),
        theme1025::describe(), theme1026::describe(),
    };
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the names of the open rules, and the id says whose they are. The loop goes on, so one run
    // reports all themes.
    for (const Theme& theme : themes) EXPECT_EQ(unstatedRules(theme), std::vector<std::string>{}) << theme.id;
}

}  // namespace
}  // namespace glim::test
