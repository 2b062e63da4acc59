// The styles and palette that the recipes of one directory share, on top of those of the directory above.
#pragma once

#include <map>

#include "tools/bake/base/Recipe.h"

namespace bake {

class Library {
public:
    explicit Library(const Library* outer = nullptr) : outer_(outer) {}

    /// Moves the `style` and `palette` statements of a parsed file into the library.
    void takeDefinitions(std::vector<Statement>& file);

    const Statement* style(const std::string& name) const;
    /// A palette entry as it is written: it is worked out where it is used, so it follows a theme's
    /// overrides.
    const std::string* paletteEntry(const std::string& name) const;

private:
    const Library* outer_;
    std::map<std::string, Statement> styles_;
    std::map<std::string, std::string> palette_;
};

}  // namespace bake
