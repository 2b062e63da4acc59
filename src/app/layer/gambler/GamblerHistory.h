// The two windows that the hall opens to be read: the past contests, and the rules.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/layer/gambler/Replies.h"
#include "platform/ui/ScrollList.h"

namespace glim {

class GamblerHistory : public Window {
public:
    GamblerHistory();

private:
    void onHistory(const Json& param);
    std::unique_ptr<Node> makeRow(const GamblerHistoryRecord& record) const;

    ScrollList& list_;
    std::vector<GamblerHistoryRecord> records_;
};

class GamblerHelpLayer : public Window {
public:
    GamblerHelpLayer();
};

}  // namespace glim
