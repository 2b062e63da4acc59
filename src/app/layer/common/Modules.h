// Scenes and machines by name. Whatever is made through here can be replaced by a code package.
#pragma once

#include <map>

#include "platform/core/Current.h"
#include "platform/scene/Node.h"

namespace glim {

class Modules : public Current<Modules> {
public:
    // The last one added under a name wins. A module is constructed without arguments.
    template <class T>
    void add(std::string name) {
        makers_[std::move(name)] = []() -> std::unique_ptr<Node> { return std::make_unique<T>(); };
    }

    bool has(std::string_view name) const { return makers_.contains(name); }

    // Throws when there is no such module, or it is no T.
    template <class T>
    std::unique_ptr<T> make(std::string_view name) const {
        std::unique_ptr<Node> node = makeNode(name);
        T& made = dynamic_cast<T&>(*node);
        node.release();
        return std::unique_ptr<T>(&made);
    }

private:
    std::unique_ptr<Node> makeNode(std::string_view name) const;

    std::map<std::string, std::unique_ptr<Node> (*)(), std::less<>> makers_;
};

inline Modules& modules() {
    return Modules::current();
}

// Makes the scene of that name the running one.
void enterScene(std::string_view name, Seconds fade = 0s);

}  // namespace glim
