// The scenes and machines that the application is shipped with.
#pragma once

namespace glim {

class Modules;

void addPackagedModules(Modules& modules);

}  // namespace glim
