// What the windows that post to Facebook have in common: the share counter, the message field and the post.
#pragma once

#include <string>

#include "platform/ui/Layout.h"

namespace glim {

class TextField;

// Puts the field for a message where the layout has this marker.
TextField& replaceByField(Node& marker, std::string hint);

class SharePanel : public Node {
public:
    // The theme being played, which every post is about.
    static int themeId();
    static std::string themeName();

    // `post` is sent unless the player writes a message. Touching the field removes `countdown`.
    SharePanel(Layout& layout, Node& countdown, std::string hint, std::string post);

    // A share that succeeds is reported to the server even if the panel has gone by then; `done` runs,
    // whatever the result, only if it has not.
    void share(const std::string& title, std::function<void()> done);

private:
    std::string post_;
};

}  // namespace glim
