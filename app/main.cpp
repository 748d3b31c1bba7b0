/*
 * Starts the suite with the command line and returns its exit code.
 */
#include "Suite.h"

int main(int argc, char *argv[])
{
    return hexaloom::runSuite(argc, argv);
}
