#pragma once

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom {

// Registers every program of the suite, in the order the build's list of
// programs gives them. The build makes it from that list (cmake/Programs.cmake).
void registerPrograms(Forms &forms);

} // namespace hexaloom
