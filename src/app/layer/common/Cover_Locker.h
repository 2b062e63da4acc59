// The padlock over the cover of a locked theme, placed by its centre. Touches pass through.
#pragma once

#include "platform/ui/Layout.h"

namespace glim {

class Cover_Locker : public Layout {
public:
    Cover_Locker();

    void setUnlockLevel(int level);
    // For a theme that no level opens.
    void setComingSoon();
    void playLockAnimation() { play("loop"); }
};

}  // namespace glim
