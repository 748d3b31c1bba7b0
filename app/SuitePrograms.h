#pragma once

namespace hexaloom {

class Forms;

// Registers every program of the suite, in the order the build's list of
// programs gives them. The build makes it from that list (cmake/Programs.cmake).
void registerPrograms(Forms &forms);

} // namespace hexaloom
